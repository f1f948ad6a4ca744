// The page rules and table painters every report section draws with, and the
// report header with the device information and interface settings.
#include "pdfcreator.h"

#include <QPagedPaintDevice>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "formathelpers.h"

namespace {

// Fill for label cells: the first cell of a row, or the whole row when drawTextRow is given
// greyWhole.
const QColor labelGrey(217, 217, 217);
const QColor titleCyan(102, 255, 255);
// Row height in device units at the printer's high resolution. Text baselines are placed within
// it: 170 in a single row, 150 and 300 or 270 in a double row.
constexpr int RowHeight = 200;

} // namespace

// --- Page geometry and the page-break rule ---------------------------------

int PDFCreator::pageTop(const QPainter* painter)
{
    // E.g. a viewport 9000 high puts the top of each page at 600.
    return painter->viewport().height() / 15;
}

int PDFCreator::pageLimit(const QPainter* painter)
{
    // E.g. a viewport 9000 high gives a limit of 8400; a block that would end below it moves to a
    // new page.
    return (painter->viewport().height() * 28) / 30;
}

int PDFCreator::pageLeft(const QPainter* painter)
{
    // The A4 width is 21 cm, so this is a 2 cm left margin; e.g. a width of 6300 gives 600.
    return (2 * painter->viewport().width()) / 21;
}

void PDFCreator::startNewPage(QPainter* painter, int* y)
{
    // Only a paged device gets a new page; on any other device, y just returns to the top.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(painter->device()))
        paged->newPage();
    *y = pageTop(painter);
}

bool PDFCreator::breakPageIfNeeded(QPainter* painter, int* y, int needed)
{
    // E.g. with limit 8400 and y 8000, needing 400 stays on the page, while needing 600 starts a
    // new one. The result tells the caller whether y was reset.
    if (*y + needed <= pageLimit(painter))
        return false;
    startNewPage(painter, y);
    return true;
}

// --- Row painters ----------------------------------------------------------

int PDFCreator::coordinate(double value)
{
    // Far beyond any page, yet small enough that sums of a few coordinates
    // stay inside int.
    constexpr double bound = 1 << 24;
    // NaN is tested first, because every comparison with NaN is false and the value would reach
    // int(NaN).
    if (std::isnan(value))
        return 0;
    if (value > bound)
        return int(bound);
    if (value < -bound)
        return -int(bound);
    // Truncates towards zero: 2.9 gives 2 and -2.9 gives -2.
    return int(value);
}

void PDFCreator::drawFittedText(QPainter* painter, int x, int baseline, int room, const QString& text)
{
    if (text.isEmpty())
        return;
    // A text wider than its cell would run over the next cell's text and
    // both would be unreadable; such a text is drawn smaller instead.
    const QFont font = painter->font();
    const int advance = QFontMetrics(font, painter->device()).horizontalAdvance(text);
    // With no room at all, or when the text fits, it is drawn at the painter's own size.
    if (room <= 0 || advance <= room) {
        painter->drawText(x, baseline, text);
        return;
    }
    QFont smaller = font;
    // The size is scaled by room over advance; e.g. 11 pt with advance 1000 and room 800 gives 8.8
    // pt. The 4 pt floor means a very long text can still be wider than its cell.
    smaller.setPointSizeF(qMax(SmallestPointSize, font.pointSizeF() * room / advance));
    painter->setFont(smaller);
    painter->drawText(x, baseline, text);
    // Restores the caller's font, so the smaller size does not carry over into the next cell.
    painter->setFont(font);
}

bool PDFCreator::fitsRoom(QPainter* painter, int room, const QString& text)
{
    // With no room, only an empty text counts as fitting.
    if (room <= 0)
        return text.isEmpty();
    const QFont font = painter->font();
    const double advance = QFontMetricsF(font, painter->device()).horizontalAdvance(text);
    // Mirrors the floor in drawFittedText: at 4 pt the width is advance * 4 / size. E.g. 11 pt,
    // advance 2200 and room 800 gives 8800 <= 8800, so it fits.
    return advance * SmallestPointSize <= room * font.pointSizeF();
}

void PDFCreator::drawCell(QPainter* painter, int left, int top, int width, int height, const QString& text)
{
    // The corners are inclusive, hence the -1; e.g. left 0 and width 2500 covers 0..2499, and the
    // next cell starts at 2500.
    painter->drawRect(QRect(QPoint(left, top), QPoint(left + width - 1, top + height - 1)));
    // The text is inset 30 from the left edge with its baseline 170 into the row; a room of width
    // - 45 leaves 15 clear on the right.
    drawFittedText(painter, left + 30, top + 170, width - 45, text);
}

void PDFCreator::drawTitleRow(int x, int* y, QPainter* painter, const QString& text, int rowsAhead,
                              const QColor& colour)
{
    // rowsAhead keeps a title together with the rows after it; e.g. 5 reserves 1000 units. A title
    // row given 0 never breaks the page.
    if (rowsAhead > 0)
        breakPageIfNeeded(painter, y, rowsAhead * RowHeight);
    // tableWidth is set per table by the caller; printHeader uses 6000, then 4000, and leaves 5000
    // for the sections.
    const int w = tableWidth;
    painter->fillRect(QRect(QPoint(x, *y), QPoint(x + w - 1, *y + RowHeight - 1)), colour);
    drawCell(painter, x, *y, w, RowHeight, text);
    *y += RowHeight;
}

void PDFCreator::drawTextRow(int x, int* y, QPainter* painter, const QString& label, const QString& value,
                             bool greyWhole)
{
    const int w = tableWidth;
    const int fillWidth = greyWhole ? w : w / 2;
    painter->fillRect(QRect(QPoint(x, *y), QPoint(x + fillWidth - 1, *y + RowHeight - 1)), labelGrey);
    drawCell(painter, x, *y, w / 2, RowHeight, label);
    drawCell(painter, x + w / 2, *y, w / 2, RowHeight, value);
    *y += RowHeight;
}

void PDFCreator::drawCheckRow(int x, int* y, QPainter* painter, const QString& label, bool checked)
{
    const int w = tableWidth;
    painter->fillRect(QRect(QPoint(x, *y), QPoint(x + w / 2 - 1, *y + RowHeight - 1)), labelGrey);
    drawCell(painter, x, *y, w / 2, RowHeight, label);
    drawCell(painter, x + w / 2, *y, w / 2, RowHeight, QString());
    // The image sits at the value cell's top-left corner, one unit in and one unit up; printHeader
    // scales it to at most 200 square so it fits the row.
    painter->drawImage(QPoint(x + w / 2 + 1, *y - 1), checked ? checkImage : uncheckImage);
    *y += RowHeight;
}

void PDFCreator::drawRow3(int x, int* y, QPainter* painter, const QString& text1, const QString& text2,
                          const QString& text3)
{
    drawRowList(x, y, painter, {text1, text2, text3});
}

void PDFCreator::drawRow4(int x, int* y, QPainter* painter, const QString& text1, const QString& text2,
                          const QString& text3, const QString& text4, bool fifths)
{
    if (!fifths) {
        drawRowList(x, y, painter, {text1, text2, text3, text4});
        return;
    }
    const int w = tableWidth;
    // The fifths layout has three one-fifth cells and a last cell two fifths wide; e.g. w 4000
    // gives widths 800, 800, 800 and 1600 at offsets 0, 800, 1600 and 2400.
    const int lefts[4] = {x, x + w / 5, x + (2 * w) / 5, x + (3 * w) / 5};
    const int widths[4] = {w / 5, w / 5, w / 5, coordinate(w * 0.4)};
    const QString texts[4] = {text1, text2, text3, text4};
    painter->fillRect(QRect(QPoint(x, *y), QPoint(x + widths[0] - 1, *y + RowHeight - 1)), labelGrey);
    for (int i = 0; i < 4; ++i)
        drawCell(painter, lefts[i], *y, widths[i], RowHeight, texts[i]);
    *y += RowHeight;
}

void PDFCreator::drawRowList(int x, int* y, QPainter* painter, const QStringList& texts)
{
    const int n = texts.size();
    if (n > 0) {
        const int w = tableWidth;
        // Lefts are computed as i * w / n, so rounding does not accumulate; e.g. w 5000 and n 3
        // gives lefts 0, 1666 and 3333, each 1666 wide. An empty list still moves y down one row.
        painter->fillRect(QRect(QPoint(x, *y), QPoint(x + w / n - 1, *y + RowHeight - 1)), labelGrey);
        for (int i = 0; i < n; ++i)
            drawCell(painter, x + (i * w) / n, *y, w / n, RowHeight, texts.at(i));
    }
    *y += RowHeight;
}

void PDFCreator::drawRowWidths(int x, int* y, QPainter* painter, const QStringList& texts,
                               const QList<int>& widths)
{
    // A caller's list of widths shorter than its texts draws only the cells it
    // has widths for.
    const int n = qMin(texts.size(), widths.size());
    if (n > 0)
        painter->fillRect(QRect(QPoint(x, *y), QPoint(x + widths.at(0) - 1, *y + RowHeight - 1)), labelGrey);
    // Cells sit side by side at the given widths, so this row's width is their sum and not
    // tableWidth.
    int left = x;
    for (int i = 0; i < n; ++i) {
        drawCell(painter, left, *y, widths.at(i), RowHeight, texts.at(i));
        left += widths.at(i);
    }
    *y += RowHeight;
}

void PDFCreator::drawRowWidths2(int x, int* y, QPainter* painter, const QStringList& texts,
                                const QList<int>& widths)
{
    const int height = 2 * RowHeight;
    const int n = qMin(texts.size(), widths.size());
    if (n > 0)
        painter->fillRect(QRect(QPoint(x, *y), QPoint(x + widths.at(0) - 1, *y + height - 1)), labelGrey);
    int left = x;
    for (int i = 0; i < n; ++i) {
        const int c = widths.at(i);
        painter->drawRect(QRect(QPoint(left, *y), QPoint(left + c - 1, *y + height - 1)));
        // A text with exactly one newline is drawn as two lines at baselines 150 and 300. Any
        // other text is drawn once, a third of the way into the cell, at baseline 270.
        const QStringList parts = texts.at(i).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
        if (parts.size() == 2) {
            drawFittedText(painter, left + 30, *y + 150, c - 45, parts.at(0));
            drawFittedText(painter, left + 30, *y + 300, c - 45, parts.at(1));
        } else {
            drawFittedText(painter, left + c / 3, *y + 270, c - c / 3 - 15, texts.at(i));
        }
        left += c;
    }
    *y += height;
}

// --- Header ----------------------------------------------------------------

void PDFCreator::printHeader(int x, int* y, QPainter* painter, const QString& title)
{
    // The flag is a member, so the images are scaled only for the first header the object draws;
    // later reports and jobs reuse the scaled images.
    if (!imagesScaled) {
        checkImage = checkImage.scaled(200, 200, Qt::KeepAspectRatio, Qt::FastTransformation);
        uncheckImage = uncheckImage.scaled(200, 200, Qt::KeepAspectRatio, Qt::FastTransformation);
        imagesScaled = true;
    }

    QFont font = painter->font();
    // The size is saved so the body font returns after the 16 pt title.
    const int pointSize = font.pointSize();
    font.setPointSize(16);
    painter->setFont(font);
    painter->drawText(x, *y - 30, title);
    *y += RowHeight;
    font.setPointSize(pointSize);
    painter->setFont(font);

    tableWidth = 6000;
    drawTitleRow(x, y, painter, tr("Device information"), 5, titleCyan);
    drawTextRow(x, y, painter, tr("Manufactured by"),
                tr("CJSC") + QStringLiteral(" \"") + tr("RP Enterprise Velmora") + QLatin1Char('"'));
    drawTextRow(x, y, painter, tr("Device"), modelB ? tr("DORV-QXB") : tr("DORV-QX"));
    drawTextRow(x, y, painter, tr("Serial number"), QStringLiteral("%1").arg(serialNumber));
    // The record time is printed as three two-digit date fields, then hh:mm:ss, each padded with
    // zeros; e.g. 7 gives "07".
    const quint8* t = testState.head.recordTime;
    auto two = [](quint8 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString when = two(t[RecordDate1]) + QLatin1Char('/') + two(t[RecordDate2]) + QLatin1Char('/')
        + two(t[RecordDate3]) + QStringLiteral("  ") + two(t[RecordHour]) + QLatin1Char(':')
        + two(t[RecordMinute]) + QLatin1Char(':') + two(t[RecordSecond]);
    drawTextRow(x, y, painter, tr("Date & time"), when);
    *y += RowHeight;

    tableWidth = 4000;
    const int top = *y;
    printIfaceSettings(x, y, painter, 0);
    // Port B's table starts at the same top as port A's, 4100 to the right. Both tables draw the
    // same rows, so y ends below both of them.
    if (!modelB) {
        *y = top;
        printIfaceSettings(x + 4000 + 100, y, painter, 1);
    }
    tableWidth = 5000;
}

void PDFCreator::printIfaceSettings(int x, int* y, QPainter* painter, int port)
{
    // Any port other than 1 is read as port A, keeping the index within the arrays of two.
    port = port == 1 ? 1 : 0;
    const IfaceSettings& s = testState.iface[port];
    QString speed;
    if (testState.tail.reportLinkSync[port] == 0) {
        speed = tr("No Sync");
    } else {
        // The speed is shown as 10 to the power n; e.g. n 3 gives "1000", and n outside 1..9 gives
        // "1".
        const int n = testState.tail.reportLinkSpeed[port];
        quint64 value = 1;
        if (n >= 1 && n <= 9)
            for (int i = 0; i < n; ++i)
                value *= 10;
        speed = QStringLiteral("%1").arg(value);
    }
    drawTitleRow(x, y, painter,
                 tr("Interface settings") + QLatin1Char(' ') + (port == 0 ? tr("(Port A)") : tr("(Port B)")), 0,
                 titleCyan);
    drawTextRow(x, y, painter, tr("Link speed"), speed);
    // The mode mask holds bit pairs: 0x03 for 10, 0x0C for 100 and 0x30 for 1000. A box is ticked
    // when either bit of its pair is set.
    drawCheckRow(x, y, painter, QStringLiteral("10"), (s.modeMask & 0x03) != 0);
    drawCheckRow(x, y, painter, QStringLiteral("100"), (s.modeMask & 0x0C) != 0);
    drawCheckRow(x, y, painter, QStringLiteral("1000"), (s.modeMask & 0x30) != 0);
    drawTextRow(x, y, painter, tr("MAC"), macToText(s.mac));
    const bool dhcp = s.dhcp != 0;
    drawCheckRow(x, y, painter, tr("DHCP"), dhcp);
    // With DHCP, the addresses come from the live values in ReportParams, cut to their low 32
    // bits; without it, from the stored settings.
    const quint32 ipValue = dhcp ? quint32(ip[port]) : s.ip;
    const quint32 maskValue = dhcp ? quint32(mask[port]) : s.mask;
    const quint32 gatewayValue = dhcp ? quint32(gateway[port]) : s.gateway;
    drawTextRow(x, y, painter, tr("IP address"), ipToText(ipValue, false));
    drawTextRow(x, y, painter, tr("Subnet mask"), ipToText(maskValue, false));
    drawTextRow(x, y, painter, tr("Gateway"), ipToText(gatewayValue, false));
    *y += RowHeight;

    drawTextRow(x, y, painter, tr("VLAN counts"), QStringLiteral("%1").arg(s.vlanCount));
    drawRow4(x, y, painter, QStringLiteral("#"), tr("TPID"), tr("PCP"), tr("VID"));
    for (int i = 0; i < VlanTagCount; ++i) {
        quint16 tpid = 0;
        quint16 tci = 0;
        // Each 16-bit entry is read with memcpy from its byte offset plus 2 * i, so the entry
        // needs no alignment.
        std::memcpy(&tpid, reinterpret_cast<const char*>(&s) + offsetof(IfaceSettings, tpid) + 2 * i, 2);
        std::memcpy(&tci, reinterpret_cast<const char*>(&s) + offsetof(IfaceSettings, tci) + 2 * i, 2);
        // TPID is shown in hex, PCP as the top three bits of TCI and VID as its low 12 bits; e.g.
        // TCI 0x6064 gives PCP 3 and VID 100.
        drawRow4(x, y, painter, QStringLiteral("%1").arg(i), QString::number(tpid, 16),
                 QStringLiteral("%1").arg(tci >> 13), QStringLiteral("%1").arg(tci & 0x0FFF));
    }
    *y += RowHeight;

    drawTextRow(x, y, painter, tr("MPLS counts"), QStringLiteral("%1").arg(s.mplsCount));
    drawRow4(x, y, painter, QStringLiteral("#"), tr("Value"), tr("QoS"), tr("TTL"));
    for (int i = 0; i < MplsLabelCount; ++i) {
        quint32 entry = 0;
        // The label value is the bits from 12 up, in hex; QoS is bits 8-10 and TTL the low byte.
        // E.g. 0x000645FF gives value 64, QoS 5 and TTL 255.
        std::memcpy(&entry, reinterpret_cast<const char*>(&s) + offsetof(IfaceSettings, mpls) + 4 * i, 4);
        drawRow4(x, y, painter, QStringLiteral("%1").arg(i), QString::number(entry >> 12, 16),
                 QStringLiteral("%1").arg((entry >> 8) & 7), QStringLiteral("%1").arg(entry & 0xFF));
    }
    *y += RowHeight;
}
