// Report sections of the BERT, traffic, jitter, multistream, ping and trace
// reports.
//
// The record is outside input: every code is looked up through codeWord, every
// count is bounded by the record's own arrays, and arithmetic that could wrap
// or divide by zero prints the sound value instead.
#include "pdfcreator.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVector>
#include <algorithm>

#include "formathelpers.h"

namespace {

// Fill of the grey sub-title rows: "Advanced" and each stream's block title.
const QColor labelGrey(217, 217, 217);
const QColor titleCyan(102, 255, 255);
constexpr int RowHeight = 200;
constexpr int ColumnGap = 100;
// Width of one stream block. Two blocks and the gap sit side by side.
constexpr int StreamTableWidth = 4000;
// The width every other section expects. The stream sections restore it when they finish.
constexpr int SectionTableWidth = 5000;

QString trPdf(const char* text)
{
    // Uses the PDFCreator context, so strings marked with QT_TRANSLATE_NOOP("PDFCreator", ...)
    // share PDFCreator::tr's translations.
    return QCoreApplication::translate("PDFCreator", text);
}

// Element of a per-port array: anything but port A reads port B's element,
// as the title then says "(Port B)".
int portIndex(int port)
{
    return port == 0 ? 0 : 1;
}

QString portWord(int port)
{
    return port == 0 ? trPdf(QT_TRANSLATE_NOOP("PDFCreator", "(Port A)"))
                     : trPdf(QT_TRANSLATE_NOOP("PDFCreator", "(Port B)"));
}

// "BERT settings (Port A)": each word translated on its own.
QString sectionTitle(const QString& test, const QString& part, int port)
{
    return test + QLatin1Char(' ') + part + QLatin1Char(' ') + portWord(port);
}

QString number(quint64 value)
{
    // Every count is widened to 64 bits unsigned before printing.
    return QStringLiteral("%1").arg(value);
}

// Six significant digits, exponent only for very small or large values.
QString general(double value)
{
    return QStringLiteral("%1").arg(value);
}

QString scientific(double value)
{
    // Three decimals and an upper-case E. 1500 prints "1.500E+03".
    return QStringLiteral("%1").arg(value, 0, 'E', 3);
}

QString percent(double value)
{
    // Two decimals, no percent sign.
    return QStringLiteral("%1").arg(value, 0, 'f', 2);
}

// A ratio of counts; a zero denominator gives 0 rather than infinity.
QString ratio(quint64 numerator, quint64 denominator)
{
    // 3 over 1000 prints "0.003".
    return denominator == 0 ? QStringLiteral("0") : general(double(numerator) / double(denominator));
}

QString unitName(quint8 rateUnits)
{
    static const char* const units[4] = {
        "%",
        QT_TRANSLATE_NOOP("PDFCreator", "bps"),
        QT_TRANSLATE_NOOP("PDFCreator", "kbps"),
        QT_TRANSLATE_NOOP("PDFCreator", "Mbps"),
    };
    // Only the low two bits select the unit, so code 5 reads as 1, "bps". Code 0 gives a "%" that
    // is not translated.
    const int index = rateUnits & 3;
    return index == 0 ? QString(QLatin1String(units[0])) : trPdf(units[index]);
}

QString patternName(quint8 pattern)
{
    // Code 0 is the only translated name. The others are fixed pattern labels.
    const QStringList names = {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "User")),
                               QStringLiteral("CRTP"),
                               QStringLiteral("2E11-1"),
                               QStringLiteral("2E15-1"),
                               QStringLiteral("2E20-1"),
                               QStringLiteral("2E23-1"),
                               QStringLiteral("2E29-1"),
                               QStringLiteral("2E31-1")};
    return PDFCreator::codeWord(names, pattern);
}

QString pingStatusWord(quint8 status)
{
    // Index = status code; code 0 has no word.
    const QStringList words = {QString(),
                               trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Request")),
                               trPdf(QT_TRANSLATE_NOOP("PDFCreator", "OK")),
                               trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Timeout")),
                               trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Interrupted")),
                               trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Stopped"))};
    // Code 0 prints "---" directly rather than the empty word at index 0.
    return status == 0 ? QStringLiteral("---") : PDFCreator::codeWord(words, status);
}

// The address cell of a trace hop: its address when answered, a mark while
// running or timed out. Any other code (the end of the trace, 4, or one the
// tester has no word for) leaves the cell empty.
QString traceHopText(const TraceHop& hop)
{
    switch (hop.status) {
    case TraceRunning: return QStringLiteral("...");
    case TraceAnswered:
    case TraceAnsweredAlt: return ipToText(hop.ip, true);
    case TraceTimeout: return trPdf(QT_TRANSLATE_NOOP("PDFCreator", "timeout"));
    default: return QString();
    }
}

// Label of jitter bucket i of 9: eighths of the threshold, the last one open.
QString bucketLabel(quint16 threshold, int bucket)
{
    // Each bound goes through general, then padThreeDecimals.
    auto bound = [](double value) {
        QString text = general(value);
        padThreeDecimals(text);
        return text;
    };
    // The last bucket has no upper bound and shows ">=threshold".
    if (bucket >= JitterBucketCount - 1) {
        QString text = QStringLiteral(">=%1").arg(threshold);
        padThreeDecimals(text);
        return text;
    }
    // Threshold 16, bucket 2 gives bounds 4 and 6, padded before they are joined with "-".
    return bound(double(threshold) * bucket / 8.0) + QLatin1Char('-')
        + bound(double(threshold) * (bucket + 1) / 8.0);
}

using TextRows = QVector<QPair<QString, QString>>;
using TableRows = QVector<QStringList>;

// The head and frame counts that the traffic and multistream result tables
// share: "Count"/"Coef" head, load, frames sent and received.
TableRows frameCountRows(quint8 load, quint64 txFrames, quint64 rxFrames)
{
    // Every row has three cells, as drawRow3 reads cells 0 to 2.
    return {
        {QString(), trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Count")),
         trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Coef"))},
        {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Load")), QStringLiteral("%1%").arg(load), QString()},
        {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Tx frames")), number(txFrames), QString()},
        {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Rx frames")), number(rxFrames), QString()},
    };
}

QStringList txBytesRow(const QString& bytes)
{
    return {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Tx bytes")), bytes, QString()};
}

QStringList lossRow(quint64 txFrames, quint64 rxFrames)
{
    const quint64 lost = lostFrames(txFrames, rxFrames);
    // The loss ratio is taken over frames sent, and is 0 when nothing was sent.
    return {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Loss frames")), number(lost), ratio(lost, txFrames)};
}

// "Elapsed time" (the stored record keeps none: always zero) and "Estimate
// time" (the configured duration) heading the load-test results.
TextRows timeRows(quint32 estimate)
{
    return {
        {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Elapsed time")), secToHms(0)},
        {trPdf(QT_TRANSLATE_NOOP("PDFCreator", "Estimate time")), secToHms(estimate)},
    };
}

// Stream blocks side by side, two per row of blocks: the left block's title
// row has passed the page-break check, so its right neighbour starts level
// with it; the section goes on below the lowest left block.
class StreamColumns
{
public:
    // leftEnd starts at the first block's y, so with no blocks end() returns the starting y.
    StreamColumns(int x, int y) : left(x), leftEnd(y) {}

    // After an even number of blocks the next one goes left. Otherwise it goes right, at left +
    // width + ColumnGap, for example x + 4100.
    int columnX(int width) const { return left + (blocks % 2 == 0 ? 0 : width + ColumnGap); }
    // Right after the block's title row (which may have started a page).
    void titleDrawn(const int* y)
    {
        // Only a left block records the top. The right block reuses it so both titles share one
        // row.
        if (blocks % 2 == 0)
            top = *y - RowHeight;
    }
    void blockDrawn(int* y)
    {
        if (blocks % 2 == 0) {
            // The section resumes one row below the last left block. y then goes back up to the
            // title row for the right neighbour.
            leftEnd = *y + RowHeight;
            *y = top;
        } else {
            *y += RowHeight;
        }
        ++blocks;
    }
    int end() const { return leftEnd; }

private:
    int left;
    int top = 0;
    int leftEnd;
    int blocks = 0;
};

} // namespace

// --- BERT ---------------------------------------------------------------------

void PDFCreator::printBertSettings(int x, int* y, QPainter* painter, int port)
{
    const BertSettings& s = testState.bert[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("BERT"), tr("settings"), port), 7, titleCyan);
    const TextRows rows = {
        {tr("Pattern type"), patternName(s.pattern)},
        {tr("User pattern"), QStringLiteral("%1").arg(quint32(s.userPattern), 8, 16, QLatin1Char('0'))},
        {tr("Frame size"), number(s.frameSize)},
        {tr("Units"), unitName(s.rateUnits)},
        {tr("Rate"), number(s.rate)},
        {tr("Duration"), secToHms(s.duration)},
        {tr("Offset, bytes"), number(s.patternOffset)},
    };
    for (const auto& row : rows)
        drawTextRow(x, y, painter, row.first, row.second);
    *y += RowHeight;
}

void PDFCreator::printBertResults(int x, int* y, QPainter* painter, int port)
{
    const BertResults& r = testState.bertRes[portIndex(port)];
    const quint32 duration = testState.bert[portIndex(port)].duration;
    const quint32 elapsed = r.elapsed;
    // Past the configured duration nothing remains; the difference would wrap.
    const quint32 remaining = duration > elapsed ? duration - elapsed : 0;
    // Events per elapsed second. LSS 3 over 60 s prints "0.05", and zero elapsed prints "0".
    auto perSecond = [elapsed](quint32 count) {
        return elapsed == 0 ? QStringLiteral("0") : general(double(count) / double(elapsed));
    };

    drawTitleRow(x, y, painter, sectionTitle(tr("BERT"), tr("results"), port), 10, titleCyan);
    const TextRows rows = {
        {tr("Elapsed time"), secToHms(elapsed)},
        {tr("Estimate time"), secToHms(remaining)},
        {tr("Rx bits"), number(r.rxBits)},
        {tr("Rx ebits"), number(r.errBits)},
        {tr("BER"), ratio(r.errBits, r.rxBits)},
        {tr("LSS"), number(r.lss)},
        {tr("LOS"), number(r.los)},
        {tr("LSS") + QLatin1Char('%'), perSecond(r.lss)},
        {tr("LOS") + QLatin1Char('%'), perSecond(r.los)},
    };
    for (const auto& row : rows)
        drawTextRow(x, y, painter, row.first, row.second);
    *y += RowHeight;
}

// --- Traffic ------------------------------------------------------------------

void PDFCreator::printTrafficSettings(int x, int* y, QPainter* painter, int port)
{
    const TrafficSettings& s = testState.traffic[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Traffic test"), tr("settings"), port), 20, titleCyan);
    printHeaderLevels(x, y, painter, &s.frameHeader);
    drawTitleRow(x, y, painter, tr("Advanced"), 0, labelGrey);
    const TextRows rows = {
        {tr("Loading type"), tr("Constant")},
        {tr("Units"), unitName(s.rateUnits)},
        {tr("Rate"), number(s.rate)},
        {tr("Threshold FLR"), QStringLiteral("%1").arg(double(s.flrThreshold), 0, 'f', 5)},
        {tr("Frame size"), number(s.packetLength)},
        {tr("Duration"), secToHms(s.duration)},
    };
    for (const auto& row : rows)
        drawTextRow(x, y, painter, row.first, row.second);
    *y += RowHeight;
}

void PDFCreator::printTrafficResults(int x, int* y, QPainter* painter, int port)
{
    const TrafficResults& r = testState.trafficRes[portIndex(port)];
    const quint64 tx = r.txFrames;
    // Taken in 64 bits: the 32-bit sum and product the counters come in
    // would wrap.
    const quint64 errors = quint64(r.runt) + r.jabber + r.crc;
    // The stored PDV times 8, taken in 64 bits: 1000 becomes 8000, passed as float to
    // nsToShortText.
    const quint64 pdvNs = quint64(r.pdv) * 8;

    drawTitleRow(x, y, painter, sectionTitle(tr("Traffic test"), tr("results"), port), 14, titleCyan);
    for (const auto& row : timeRows(testState.traffic[portIndex(port)].duration))
        drawTextRow(x, y, painter, row.first, row.second);

    // Rows are three cells each: name, count, and ratio over frames sent or empty.
    TableRows rows = frameCountRows(r.load, r.txFrames, r.rxFrames);
    rows << txBytesRow(number(r.txBytes))
         << QStringList{QStringLiteral("Vrt"), byteRateToText(r.rate), QString()}
         << QStringList{QStringLiteral("PDV"), nsToShortText(float(pdvNs)), QString()}
         << lossRow(r.txFrames, r.rxFrames)
         << QStringList{tr("runt"), number(r.runt), ratio(r.runt, tx)}
         << QStringList{tr("jabber"), number(r.jabber), ratio(r.jabber, tx)}
         << QStringList{tr("CRC"), number(r.crc), ratio(r.crc, tx)}
         << QStringList{tr("runt") + QLatin1Char('+') + tr("jabber") + QLatin1Char('+') + tr("CRC"),
                        number(errors), ratio(errors, tx)}
         << QStringList{tr("Pause"), number(r.pause), QString()};
    for (const QStringList& row : rows)
        drawRow3(x, y, painter, row.at(0), row.at(1), row.at(2));
    *y += RowHeight;
}

// --- Jitter -------------------------------------------------------------------

void PDFCreator::printJitterSettings(int x, int* y, QPainter* painter, int port)
{
    const JitterSettings& s = testState.jitter[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Jitter"), tr("settings"), port), 19, titleCyan);
    printHeaderLevels(x, y, painter, &s.frameHeader);
    drawTitleRow(x, y, painter, tr("Advanced"), 0, labelGrey);
    const TextRows rows = {
        {tr("Units"), unitName(s.rateUnits)},
        {tr("Rate"), number(s.rate)},
        {tr("Frame size"), number(s.packetLength)},
        {tr("Duration"), secToHms(s.duration)},
        {tr("Threshold") + QLatin1Char(',') + tr("s"), number(s.threshold)},
    };
    for (const auto& row : rows)
        drawTextRow(x, y, painter, row.first, row.second);
    *y += RowHeight;
}

void PDFCreator::printJitterResults(int x, int* y, QPainter* painter, int port)
{
    const JitterResults& r = testState.jitterRes[portIndex(port)];
    const JitterSettings& s = testState.jitter[portIndex(port)];
    const quint64 all = r.all;
    const quint64 inOrder = r.inOrder;
    const quint64 outOfOrder = lostFrames(all, inOrder);
    auto share = [all](quint64 count) {
        // Share of all frames, two decimals. With no frames the cell is left empty.
        return all == 0 ? QString() : percent(double(count) * 100.0 / double(all));
    };

    drawTitleRow(x, y, painter, sectionTitle(tr("Jitter"), tr("results"), port), 7, titleCyan);
    for (const auto& row : timeRows(s.duration))
        drawTextRow(x, y, painter, row.first, row.second);
    drawRow3(x, y, painter, tr("Rx frames"), tr("Count"), QStringLiteral("%"));
    drawRow3(x, y, painter, tr("All"), scientific(double(all)), QString());
    drawRow3(x, y, painter, tr("In order"), scientific(double(inOrder)), share(inOrder));
    drawRow3(x, y, painter, tr("Not in order"), scientific(double(outOfOrder)), share(outOfOrder));
    *y += RowHeight;

    drawTitleRow(x, y, painter, sectionTitle(tr("Jitter"), tr("distribution"), port), 11, titleCyan);
    drawTextRow(x, y, painter, tr("Jitter") + QLatin1Char(',') + tr("ms"), tr(" % "));
    for (int i = 0; i < JitterBucketCount; ++i) {
        // Each bucket is a percentage of all frames, or "---" when none were received.
        const QString value = all == 0 ? QStringLiteral("---")
                                       : general(double(r.distribution[i]) * 100.0 / double(all));
        drawTextRow(x, y, painter, bucketLabel(s.threshold, i), value);
    }
    *y += RowHeight;
}

// --- Multistream --------------------------------------------------------------

void PDFCreator::printMultiSettings(int x, int* y, QPainter* painter, int port)
{
    const MultiSettings& s = testState.multi[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Multistream"), tr("settings"), port), 0, titleCyan);
    *y += RowHeight;
    // columnX and the block tables use this width until the section restores the default.
    tableWidth = StreamTableWidth;
    StreamColumns columns(x, *y);
    for (int k = 0; k < MultiStreamCount; ++k) {
        const StreamSettings& stream = s.streams[k];
        // An inactive stream takes no column, so the active ones pack two to a row.
        if (stream.active == 0)
            continue;
        const int xc = columns.columnX(tableWidth);
        drawTitleRow(xc, y, painter, tr("Stream #") + number(quint64(k) + 1), 20, labelGrey);
        // Called right after the title row, so the recorded top is on the page the title ended up
        // on.
        columns.titleDrawn(y);
        printHeaderLevels(xc, y, painter, &stream.frameHeader);
        drawTitleRow(xc, y, painter, tr("Advanced"), 0, labelGrey);
        drawCheckRow(xc, y, painter, tr("Active"), stream.active != 0);
        const TextRows rows = {
            {tr("Loading type"), tr("Constant")},
            {tr("Units"), unitName(stream.rateUnits)},
            {tr("Rate"), number(stream.rate)},
            {tr("Frame size"), number(stream.packetLength)},
        };
        for (const auto& row : rows)
            drawTextRow(xc, y, painter, row.first, row.second);
        columns.blockDrawn(y);
    }
    *y = columns.end();
    tableWidth = SectionTableWidth;
}

void PDFCreator::printMultiResults(int x, int* y, QPainter* painter, int port)
{
    const MultiSettings& s = testState.multi[portIndex(port)];
    const MultiResults& r = testState.multiRes[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Multistream test"), tr("results"), port), 0, titleCyan);
    for (const auto& row : timeRows(s.duration))
        drawTextRow(x, y, painter, row.first, row.second);
    *y += RowHeight;
    tableWidth = StreamTableWidth;
    StreamColumns columns(x, *y);
    for (int k = 0; k < MultiStreamCount; ++k) {
        if (s.streams[k].active == 0)
            continue;
        const StreamResults& stream = r.streams[k];
        const int xc = columns.columnX(tableWidth);
        drawTitleRow(xc, y, painter, tr("Stream #") + number(quint64(k) + 1), 7, labelGrey);
        columns.titleDrawn(y);

        // A product past 64 bits has no true count to print.
        const quint64 txFrames = stream.txFrames;
        const quint64 frameSize = s.streams[k].packetLength;
        quint64 bytes = 0;
        // The builtin stores the product in bytes and returns true when it does not fit in 64
        // bits.
        const bool fits = !__builtin_mul_overflow(txFrames, frameSize, &bytes);
        TableRows rows = frameCountRows(stream.load, stream.txFrames, stream.rxFrames);
        rows << txBytesRow(fits ? number(bytes) : QStringLiteral("---"))
             << lossRow(stream.txFrames, stream.rxFrames)
             << QStringList{tr("Latency"), nsToShortText(float(stream.latency)), QString()};
        for (const QStringList& row : rows)
            drawRow3(xc, y, painter, row.at(0), row.at(1), row.at(2));
        columns.blockDrawn(y);
    }
    *y = columns.end();
    tableWidth = SectionTableWidth;
}

// --- Ping ---------------------------------------------------------------------

void PDFCreator::printPingSettings(int x, int* y, QPainter* painter, int port)
{
    const PingSettings& s = testState.ping[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Ping"), tr("settings"), port), 4, titleCyan);
    drawTextRow(x, y, painter, tr("IP destination"), ipToText(s.ip, false));
    drawTextRow(x, y, painter, tr("Frame size"), number(s.frameSize));
    drawTextRow(x, y, painter, tr("Pause, ms"), number(s.pause));
    *y += RowHeight;
}

void PDFCreator::printPingResults(int x, int* y, QPainter* painter, int port)
{
    const int p = portIndex(port);
    const PingStats& stats = pingStats[p];

    drawTitleRow(x, y, painter, sectionTitle(tr("Ping"), tr("results"), port), 8, titleCyan);
    drawRow4(x, y, painter, QStringLiteral("#"), tr("Status"), tr("Frame") + QLatin1Char(',') + tr("b"),
             tr("Lat") + QLatin1Char(',') + tr("ms"));
    // The six rows print by sequence number, equal numbers in stored order,
    // empty rows (number 0) not at all.
    int order[PingEntryCount];
    for (int i = 0; i < PingEntryCount; ++i)
        order[i] = i;
    const PingEntry* entries = pingEntries[p];
    // Stable sort by sequence number keeps entries with equal numbers in stored order.
    std::stable_sort(order, order + PingEntryCount,
                     [entries](int a, int b) { return quint16(entries[a].seq) < quint16(entries[b].seq); });
    for (const int i : order) {
        const PingEntry& e = entries[i];
        if (e.seq == 0)
            continue;
        // The frame column is left empty. Latency shows only for a PingOk reply.
        drawRow4(x, y, painter, number(e.seq), pingStatusWord(e.status), QString(),
                 e.status == PingOk ? number(e.latency) : QString());
    }
    *y += RowHeight;

    // Taken in 64 bits: a 32-bit difference of the two counts can wrap.
    const qint64 lost = qAbs(qint64(stats.sent) - qint64(stats.received));
    drawTitleRow(x, y, painter, sectionTitle(tr("Ping"), tr("statistics"), port), 4, titleCyan);
    drawTextRow(x, y, painter, tr("Sent"), number(stats.sent));
    drawTextRow(x, y, painter, tr("Recieved"), number(stats.received));
    drawTextRow(x, y, painter, tr("Lost"), number(quint64(lost)));
    *y += RowHeight;

    const qint32 minimum = stats.min;
    // The translated "latency, ms " ends in its own blank.
    drawTitleRow(x, y, painter, tr("Ping") + QLatin1Char(' ') + tr("latency, ms ") + portWord(port), 4, titleCyan);
    drawTextRow(x, y, painter, tr("Average"), general(double(stats.average)));
    // A stored minimum of -1 prints "0". Any other value prints as unsigned.
    drawTextRow(x, y, painter, tr("Minimum"), minimum == -1 ? QStringLiteral("0") : number(quint32(minimum)));
    drawTextRow(x, y, painter, tr("Maximum"), number(quint32(stats.max)));
    *y += RowHeight;
}

// --- Trace --------------------------------------------------------------------

void PDFCreator::printTraceSettings(int x, int* y, QPainter* painter, int port)
{
    const TraceSettings& s = testState.trace[portIndex(port)];
    drawTitleRow(x, y, painter, sectionTitle(tr("Trace"), tr("settings"), port), 4, titleCyan);
    drawTextRow(x, y, painter, tr("IP destination"), ipToText(s.ip, false));
    drawTextRow(x, y, painter, tr("Packet size, b"), number(s.packetSize));
    drawTextRow(x, y, painter, tr("Pause, ms"), number(s.pause));
    *y += RowHeight;
}

void PDFCreator::printTraceResults(int x, int* y, QPainter* painter, int port)
{
    drawTitleRow(x, y, painter, sectionTitle(tr("Trace"), tr("results"), port), 3, titleCyan);
    drawRow3(x, y, painter, QStringLiteral("#"), tr("IP"), tr("Latency") + QLatin1Char(',') + tr("ms"));
    const TraceHop* hops = traceHops[portIndex(port)];
    // The table is long and announces no rows: it checks the room left after
    // every row and goes on at the top of a new page without a head row.
    for (int i = 0; i < TraceHopCount; ++i) {
        const TraceHop& hop = hops[i];
        // Two status codes count as answered. Only those show a time.
        const bool answered = hop.status == TraceAnswered || hop.status == TraceAnsweredAlt;
        // The empty entry that ends the trace is drawn as a blank row before the loop stops.
        drawRow3(x, y, painter, hop.status != TraceEmpty ? number(hop.hop) : QString(), traceHopText(hop),
                 answered ? number(hop.time) : QString());
        if (hop.status == TraceEmpty)
            break;
        const int height = painter->viewport().height();
        // A page starts when less than a fifteenth of the page height remains. With a height of
        // 15000, that is under 1000 units.
        if (height - *y < height / 15)
            startNewPage(painter, y);
    }
    *y += RowHeight;
}
