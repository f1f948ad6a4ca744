#include "ipkit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>

#include <cstring>

namespace ipkit {

QString hostText(const char* bytes, int size)
{
    int length = 0;
    while (length < size && bytes[length] != '\0')
        ++length;
    return QString::fromLocal8Bit(bytes, length);
}

void storeHost(const QString& text, char* bytes, int size)
{
    if (size <= 0)
        return;
    QString kept = text;
    QByteArray encoded = kept.toLocal8Bit();
    while (encoded.size() > size - 1) {
        kept.chop(1);
        encoded = kept.toLocal8Bit();
    }
    std::memset(bytes, 0, size_t(size));
    std::memcpy(bytes, encoded.constData(), size_t(encoded.size()));
}

void fitTable(QTableWidget* table, const QStringList& widest, int iconColumn)
{
    const QFontMetrics cells = table->fontMetrics();
    const QFontMetrics heads = table->horizontalHeader()->fontMetrics();
    QHeaderView* rows = table->verticalHeader();
    const int rowHeight = qMax(17, cells.height() + 4);
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), rowHeight));
    rows->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, rowHeight);

    int width = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        int needed = 0;
        if (const QTableWidgetItem* head = table->horizontalHeaderItem(c))
            needed = heads.horizontalAdvance(head->text()) + 16;
        if (c < widest.size())
            needed = qMax(needed, cells.horizontalAdvance(widest.at(c)) + 12 + (c == iconColumn ? rowHeight + 4 : 0));
        if (needed > table->columnWidth(c))
            table->setColumnWidth(c, needed);
        width += table->columnWidth(c);
    }
    if (!rows->isHidden())
        width += rows->sizeHint().width();
    const int frame = 2 * table->frameWidth();
    const int height = table->horizontalHeader()->sizeHint().height() + rowHeight * table->rowCount();
    // Exactly that: a table that grew would only show empty space.
    table->setFixedSize(width + frame, height + frame);
}

void fitEdit(QLineEdit* edit, const QStringList& samples)
{
    const QFontMetrics fm = edit->fontMetrics();
    int text = 0;
    for (const QString& sample : samples)
        text = qMax(text, fm.horizontalAdvance(sample));
    // What the style keeps around the text: the frame, and the edit's own
    // two-pixel side margins and text margins.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 1000, qMax(edit->height(), edit->sizeHint().height()));
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    const int around = opt.rect.width() - contents.width() + margins.left() + margins.right() + 4;
    // One pixel more for the cursor after the last character.
    edit->setMinimumWidth(text + around + 1);
}

QString widestOf(const QFontMetrics& fm, const QString& pattern, const QString& digits)
{
    QChar widest = QLatin1Char('0');
    for (const QChar digit : digits) {
        if (fm.horizontalAdvance(digit) > fm.horizontalAdvance(widest))
            widest = digit;
    }
    QString text = pattern;
    text.replace(QLatin1Char('0'), widest);
    return text;
}

} // namespace ipkit
