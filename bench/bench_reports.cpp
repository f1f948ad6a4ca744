// Time to write the statistics report and all ten reports of the test result
// file, beside the time plain QPrinter needs for as many A4 files and pages
// holding one line of text each, in the same run.
//   bench_reports [rounds]
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

#include "pdfcreator.h"
#include "pdfread.h"
#include "resultfile.h"

namespace {

// Best of the rounds: the least disturbed by other work on the machine.
template <typename F>
qint64 bestOf(int rounds, F job)
{
    qint64 best = -1;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        job(i);
        const qint64 ms = clock.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

void plainPages(const QString& file, int pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.drawText(1000, 1000, QStringLiteral("Page %1").arg(page + 1));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(remote);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir tmp;
    const QByteArray record = ResultFile::build();
    PDFCreator writer;

    struct Case {
        const char* name;
        quint32 mask;
    };
    const Case cases[] = {{"statistics report", 0x20000}, {"all ten reports", ResultFile::AllReports}};
    for (const Case& c : cases) {
        const ReportParams params = ResultFile::params(false, c.mask);
        QString folder;
        const qint64 reportMs = bestOf(rounds, [&](int i) {
            folder = tmp.filePath(QStringLiteral("%1-%2").arg(c.mask).arg(i));
            writer.start_report(folder, record, &params);
            writer.wait();
        });
        // The same files and pages, one line each.
        QList<int> pages;
        int total = 0;
        for (const QString& f : writer.outcome().written) {
            pages << PdfRead::pages(folder + QLatin1Char('/') + f);
            total += pages.last();
        }
        const qint64 plainMs = bestOf(rounds, [&](int i) {
            const QString plain = tmp.filePath(QStringLiteral("plain-%1-%2").arg(c.mask).arg(i));
            QDir().mkpath(plain);
            for (int k = 0; k < pages.size(); ++k)
                plainPages(plain + QStringLiteral("/%1.pdf").arg(k), pages.at(k));
        });
        out << c.name << ": " << writer.outcome().written.size() << " files, " << total << " pages: "
            << reportMs << " ms; plain QPrinter pages: " << plainMs << " ms; ratio "
            << QString::number(double(reportMs) / double(std::max<qint64>(plainMs, 1)), 'f', 2) << "\n";
    }
    out << "(best of " << rounds << " rounds)\n";
    return 0;
}
