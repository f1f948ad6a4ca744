#ifndef PDFREAD_H
#define PDFREAD_H

// Reads a written report back with poppler's tools: its text, page count,
// page size and the positions of its words.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PdfRead {

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (1-based), or of all pages with page 0, as laid out.
inline QString text(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

inline QString info(const QString& pdf, const QString& key)
{
    const QString out = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(key)),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// -1 when the file is no readable PDF.
inline int pages(const QString& pdf)
{
    bool ok = false;
    const int n = info(pdf, QStringLiteral("Pages")).toInt(&ok);
    return ok ? n : -1;
}

inline bool isA4(const QString& pdf)
{
    return info(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842"));
}

struct Word {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the top-left corner
    QString text;
};

// Every word with its box, in reading order, pages counted from 1.
inline QList<Word> words(const QString& pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> result;
    int page = 0;
    const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = wordRe.match(line);
        if (!m.hasMatch())
            continue;
        Word w;
        w.page = page;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        w.text = m.captured(5);
        w.text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        result << w;
    }
    return result;
}

// The first word equal to text, or one with page 0 when there is none.
inline Word find(const QList<Word>& all, const QString& text, int from = 0)
{
    for (int i = from; i < all.size(); ++i)
        if (all.at(i).text == text)
            return all.at(i);
    return Word();
}

} // namespace PdfRead

#endif // PDFREAD_H
