// Report sections of the RFC 2544, Y.1564 and PTP reports (the RFC 2544
// charts are in pdfcharts.cpp). Everything here reads the writer's copy of a
// stored result file: codes and indices from it are outside input, so a code
// without a word prints "---", an index outside its array reads nothing, and
// sums and ratios are worked out in a width that cannot wrap.
#include "pdfcreator.h"

#include <QPainter>
#include <QPointF>

#include <limits>

#include "formathelpers.h"

namespace {

// Fill of the grey "Additionally" sub-title row over each Y.1564 stream's extra settings.
const QColor labelGrey(217, 217, 217);
// Fill of every section and table title row in these reports, fully opaque.
const QColor titleCyan(102, 255, 255, 255);
// One table row. Several sections subtract it from *y after a title row to get back to that row's
// top, so a second column can start level with it.
constexpr int RowHeight = 200;
// Size of each bar chart and frame-loss chart. printFrameLoss also uses ChartHeight to step back
// up beside a left chart.
constexpr int ChartWidth = 4000;
constexpr int ChartHeight = 2000;
// Horizontal space between a table and the chart or table drawn to its right. For example, a
// 4000-wide table at x puts the right column at x + 4100.
constexpr int ColumnGap = 100;

// Cell widths of the Y.1564 result rows.
const QList<int> widths3 = {1000, 620, 6480};
// Each width list sums to 8100, the table width printY1564Results sets. Here, 1000 + 620 + 3240 +
// 3240 is label, state and two wide spans. widths3 puts 6480 into one span.
const QList<int> widths4 = {1000, 620, 3240, 3240};
// Two spans of three 1080 columns each, for the min, avr and max of FTD and of FDV. Each span
// lines up under one 3240 cell of widths4.
const QList<int> widths6 = {1000, 620, 1080, 1080, 1080, 1080, 1080, 1080};
// Three 1080 columns lie under the IR span and two 1620 columns under the FL span, both spans 3240
// wide.
const QList<int> widths7 = {1000, 620, 1080, 1080, 1080, 1620, 1620};

// Text of any value QString::arg accepts, with default width and format.
template <typename T>
QString number(T value)
{
    return QStringLiteral("%1").arg(value);
}

// A row with status "Wait" (0) or "Off" (8) was not measured.
bool measured(quint8 status)
{
    // Only the low three bits count. Status 8 gives 8 & 7 = 0 and is not measured, while status 9
    // gives 1 and is measured.
    return (status & 7) != 0;
}

// A double from the record as a float for the formatters; beyond the float
// range it becomes an infinity rather than an undefined conversion.
float toFloat(double value)
{
    // The comparison is done in double so the float limit is exact. A NaN fails both tests and
    // converts to a float NaN.
    if (value > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (value < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

// Lost over sent frames; nothing sent is no loss.
QString lossRatio(quint32 lost, quint32 sent, int digits)
{
    // Guards the division below. For example, lost 5 and sent 2000 with digits 3 print "0.0025".
    if (sent == 0)
        return QStringLiteral("0");
    // Both counts go to double before dividing, so the ratio is not cut to an integer. digits is
    // the count of significant digits.
    return QString::number(double(lost) / double(sent), 'g', digits);
}

} // namespace

// What the sections of these three reports repeat: titles with the port
// word, the opening of an RFC 2544 result page, the RFC 2544 result rows and
// the Y.1564 rate, loss and delay rows.
struct PDFCreator::BenchRows {
    // Only port 1 is B. The print functions in this file first map every port to 0 or 1.
    static QString portWord(int port)
    {
        return port == 1 ? PDFCreator::tr("(Port B)") : PDFCreator::tr("(Port A)");
    }

    static QString title(const QString& first, int port)
    {
        return first + QLatin1Char(' ') + portWord(port);
    }

    // Page rule, sub-title, the status words in the language in force, and
    // the settings table's title and "Enabled" row.
    static void openRfcPage(PDFCreator* w, int x, int* y, QPainter* painter, int port, int roomNeeded,
                            bool rowBeforeSubTitle, const QString& name, int settingsRows, bool enabled)
    {
        // The caller passes the height the section needs (1599 or 2999). A page starts first when
        // the section would reach pageLimit.
        if (*y + roomNeeded >= pageLimit(painter))
            startNewPage(painter, y);
        // Only the throughput page asks for an extra blank row above its sub-title.
        if (rowBeforeSubTitle)
            *y += RowHeight;
        // The sub-title is drawn 30 units above the current y, and y then moves one row down.
        painter->drawText(x + 30, *y - 30, title(name, port));
        *y += RowHeight;
        // rfcRow reads w->statusNames through codeWord, so the names are filled here, before any
        // result row is built.
        w->fillStatusNames();
        // The settings table is 4000 wide. Callers widen it later for results and closeWithChart
        // sets 5000 at the end.
        w->tableWidth = 4000;
        w->drawTitleRow(x, y, painter, title(PDFCreator::tr("Settings"), port), settingsRows, titleCyan);
        w->drawCheckRow(x, y, painter, PDFCreator::tr("Enabled"), enabled);
    }

    // Status word and frame size, then the values, or "--" for each of them
    // when the row is switched off.
    static QStringList rfcRow(const PDFCreator* w, quint8 status, quint16 size, const QStringList& values)
    {
        // The cell count must equal the caller's head. drawRow4 callers read cells 0 to 3, so they
        // pass exactly two values.
        QStringList row{codeWord(w->statusNames, status), number(size)};
        // An off row keeps its width: each value becomes "--", so the row has as many cells as a
        // measured one.
        if (status == RfcOff) {
            for (int i = 0; i < values.size(); ++i)
                row << QStringLiteral("--");
        } else {
            row << values;
        }
        return row;
    }

    // The chart of a result page: one bar per enabled frame size, labelled
    // with the size. Ends the page's tables.
    template <typename ValueOf>
    static void closeWithChart(PDFCreator* w, int chartX, int* y, QPainter* painter, const QString& chartTitle,
                               const RfcSettings& s, ValueOf valueOf)
    {
        QStringList labels;
        QList<double> values;
        // labels and values grow together, so the k-th bar always carries its own size. valueOf
        // gets the frame-size index k, not the bar's position.
        for (int k = 0; k < RfcFrameSizeCount; ++k) {
            if (s.frames[k].enabled == 0)
                continue;
            labels << number(s.frames[k].size);
            values << valueOf(k);
        }
        w->drawChart(chartX, y, painter, chartTitle, labels, values, ChartWidth, ChartHeight);
        // The page after a chart goes back to the default 5000-wide tables.
        w->tableWidth = 5000;
        *y += RowHeight;
    }

    static QString durationText(quint32 seconds)
    {
        return PDFCreator::tr("Duration ") + number(seconds) + PDFCreator::tr(" s");
    }

    // "Fail" when any of the failure bits of the entry's result flags is set.
    static QString state(const Y1564Measure& m)
    {
        // The mask 0x1D leaves bit 1 out. Flags 0x02 print "Pass" and flags 0x04 print "Fail".
        return (m.resultFlags & 0x1D) != 0 ? PDFCreator::tr("Fail") : PDFCreator::tr("Pass");
    }

    static void lossHead(PDFCreator* w, int x, int* y, QPainter* painter)
    {
        // Upper head row over widths4: the IR cell spans the three rate columns below it, and the
        // FL cell spans Count and FLR.
        w->drawRowWidths2(x, y, painter,
                          {QString(), PDFCreator::tr("State"), PDFCreator::tr("IR"), PDFCreator::tr("FL")}, widths4);
        w->drawRowWidths(x, y, painter,
                         {PDFCreator::tr("Overall"), PDFCreator::tr("Stat"), PDFCreator::tr("Min"),
                          PDFCreator::tr("Avr"), PDFCreator::tr("Max"), PDFCreator::tr("Count"),
                          PDFCreator::tr("FLR")},
                         widths7);
    }

    static void delayHead(PDFCreator* w, int x, int* y, QPainter* painter)
    {
        // Same two-level head for delays: FTD and FDV each span three 1080 columns of widths6.
        w->drawRowWidths2(x, y, painter,
                          {QString(), PDFCreator::tr("State"), PDFCreator::tr("FTD"), PDFCreator::tr("FDV")}, widths4);
        w->drawRowWidths(x, y, painter,
                         {PDFCreator::tr("Overall"), PDFCreator::tr("Stat"), PDFCreator::tr("Min"),
                          PDFCreator::tr("Avr"), PDFCreator::tr("Max"), PDFCreator::tr("Min"),
                          PDFCreator::tr("Avr"), PDFCreator::tr("Max")},
                         widths6);
    }

    static void lossRow(PDFCreator* w, int x, int* y, QPainter* painter, const QString& label,
                        const Y1564Measure& m, int stream)
    {
        // Min and max are cast to float for rateWithUnit, while the average is passed as stored.
        // stream selects the unit word from that stream's settings.
        w->drawRowWidths(x, y, painter,
                         {label, state(m), w->rateWithUnit(float(m.irMin), stream),
                          w->rateWithUnit(m.irAvr, stream), w->rateWithUnit(float(m.irMax), stream),
                          number(m.lostFrames), lossRatio(m.lostFrames, m.txFrames, 3)},
                         widths7);
    }

    static void delayRow(PDFCreator* w, int x, int* y, QPainter* painter, const QString& label,
                         const Y1564Measure& m)
    {
        // Six delay values go through timeWithUnit: min, avr and max of FTD, then of FDV.
        w->drawRowWidths(x, y, painter,
                         {label, state(m), w->timeWithUnit(float(m.ftdMin)), w->timeWithUnit(m.ftdAvr),
                          w->timeWithUnit(float(m.ftdMax)), w->timeWithUnit(float(m.fdvMin)),
                          w->timeWithUnit(m.fdvAvr), w->timeWithUnit(float(m.fdvMax))},
                         widths6);
    }

    // The EIR+CIR and policy tests: one entry with its summary row.
    static void singleTest(PDFCreator* w, int x, int* y, QPainter* painter, const QString& name,
                           quint32 duration, const Y1564Measure& m, int stream)
    {
        // The summary row's state cell is the fixed word "Pass". The entry's own state comes from
        // state(m) in the loss and delay rows.
        lossHead(w, x, y, painter);
        w->drawRowWidths(x, y, painter, {name, PDFCreator::tr("Pass"), durationText(duration)}, widths3);
        lossRow(w, x, y, painter, QString(), m, stream);
        delayHead(w, x, y, painter);
        delayRow(w, x, y, painter, QString(), m);
    }
};

// --- RFC 2544 ----------------------------------------------------------------

QString PDFCreator::latencyWithUnit(float ns)
{
    // Thresholds are strict. 1,500,000 ns prints "1.500, ms", while exactly 1000 ns stays "1000,
    // ns" with no decimals.
    if (ns > 1e9f)
        return QString::number(double(ns) / 1e9, 'f', 3) + QStringLiteral(", ") + tr("s");
    if (ns > 1e6f)
        return QString::number(double(ns) / 1e6, 'f', 3) + QStringLiteral(", ") + tr("ms");
    if (ns > 1000.0f)
        return QString::number(double(ns) / 1000.0, 'f', 3) + QStringLiteral(", ") + tr("us");
    return QString::number(double(ns), 'f', 0) + QStringLiteral(", ") + tr("ns");
}

void PDFCreator::printRfcSettings(int x, int* y, QPainter* painter, int port)
{
    // Any port but 1 reads element 0, so the per-port arrays are indexed only by 0 or 1.
    port = port == 1 ? 1 : 0;
    const RfcSettings& s = testState.rfc[port];

    tableWidth = 4000;
    // The frame-size table goes in the right column, one table width plus the gap to the right of
    // x.
    const int xr = x + tableWidth + ColumnGap;
    drawTitleRow(xr, y, painter,
                 BenchRows::title(tr("RFC-2544") + QLatin1Char(' ') + tr("Frame size"), port), 9, titleCyan);
    // This is the top of the title row just drawn. After the size rows, y returns there so the
    // header table on the left starts level with it.
    const int top = *y - RowHeight;
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        drawCheckRow(xr, y, painter, number(s.frames[k].size), s.frames[k].enabled != 0);
    *y = top;

    drawTitleRow(x, y, painter,
                 BenchRows::title(tr("RFC-2544") + QLatin1Char(' ') + tr("header") + QLatin1Char(' ')
                                      + tr("settings"),
                                  port),
                 14, titleCyan);
    // The header levels of the frame used by all RFC 2544 tests on this port.
    printHeaderLevels(x, y, painter, &s.frameHeader);
    *y += RowHeight;

    drawTitleRow(x, y, painter, tr("Advansed"), 3, titleCyan);
    drawTextRow(x, y, painter, tr("Learning int, ms"), number(s.learnInt));
    drawTextRow(x, y, painter, tr("Wait interval, ms"), number(s.waitInt));
    *y += RowHeight;
    // Later sections expect the default width.
    tableWidth = 5000;
}

void PDFCreator::printThroughput(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const RfcSettings& s = testState.rfc[port];
    const RfcResults& r = testState.rfcRes[port];

    // Needs 1599 units of room and one blank row above the sub-title. The settings table has six
    // rows under its title.
    BenchRows::openRfcPage(this, x, y, painter, port, 1599, true, tr("Throughput"), 6, s.thrEnabled != 0);
    drawTextRow(x, y, painter, tr("Rate max") + QStringLiteral(", %"), number(s.thrMaxrate));
    drawTextRow(x, y, painter, tr("Rate min") + QStringLiteral(", %"), number(s.thrMinrate));
    drawTextRow(x, y, painter, tr("Interval") + QStringLiteral(", ") + tr("s"), number(s.thrDur));
    *y += RowHeight;

    drawTitleRow(x, y, painter, tr("Results"), 10, titleCyan);
    // Five result columns need a wider table than the 4000 settings table.
    tableWidth = 6000;
    drawRowList(x, y, painter,
                {tr("Status"), tr("Frame, b"), tr("Load") + QStringLiteral(", %"), tr("Thr L1"), tr("Thr L2")});
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        const RfcThroughputRow& row = r.thr[k];
        // Rates are shown in Mbps when L1 is at least 1. The L2 rate always takes the L1 rate's
        // unit, so both cells of a row agree.
        float r1 = row.rateL1;
        float r2 = row.rateL2;
        QString unit = tr("Mbps");
        // Written as !(r1 >= 1) so a NaN also scales. 0.25 becomes 250 Kbps, 0.0005 becomes 500
        // bps, and NaN or negatives land in bps.
        if (!(r1 >= 1.0f)) {
            if (r1 * 1000.0f >= 1.0f) {
                r1 *= 1000.0f;
                r2 *= 1000.0f;
                unit = tr("Kbps");
            } else {
                r1 *= 1e6f;
                r2 *= 1e6f;
                unit = tr("bps");
            }
        }
        // Three values give five cells, one per column of the head above.
        drawRowList(x, y, painter,
                    BenchRows::rfcRow(this, row.status, s.frames[k].size,
                                      {QString::number(double(row.load), 'f', 4),
                                       QString::number(double(r1), 'g', 3) + unit,
                                       QString::number(double(r2), 'g', 3) + unit}));
    }
    *y += RowHeight;

    BenchRows::closeWithChart(this, x, y, painter, tr("Throughput") + QStringLiteral(", %"), s,
                              [&](int k) { return measured(r.thr[k].status) ? double(r.thr[k].load) : 0.0; });
}

void PDFCreator::printLatency(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const RfcSettings& s = testState.rfc[port];
    const RfcResults& r = testState.rfcRes[port];

    // The latency settings run longer (13 rows, one per frame size after three fixed ones), so the
    // page break allows 2999 units.
    BenchRows::openRfcPage(this, x, y, painter, port, 2999, false, tr("Latency"), 13, s.latEnabled != 0);
    drawTextRow(x, y, painter, tr("Iteration "), number(s.latCount));
    drawTextRow(x, y, painter, tr("Interval, s"), number(s.latDur));
    drawCheckRow(x, y, painter, tr("User loading"), s.latRateman != 0);
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        drawTextRow(x, y, painter, number(s.frames[k].size), number(s.userLoad[k]), s.frames[k].enabled == 0);
    *y += RowHeight;

    drawTitleRow(x, y, painter, tr("Results"), 10, titleCyan);
    // The chart will start at this row, to the right of the results table.
    const int resultsTop = *y - RowHeight;
    drawRow4(x, y, painter, tr("Status"), tr("Frame, b"), tr("Load") + QStringLiteral(", %"), tr("Latency"), true);
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        const RfcLatencyRow& row = r.lat[k];
        // With user loading the configured load is shown. Otherwise it is the load the throughput
        // test found for the same frame size.
        const double load = s.latRateman != 0 ? double(s.userLoad[k]) : double(r.thr[k].load);
        const QStringList cells = BenchRows::rfcRow(
            this, row.status, s.frames[k].size,
            {QString::number(load, 'g', 3), latencyWithUnit(toFloat(row.latency))});
        drawRow4(x, y, painter, cells.at(0), cells.at(1), cells.at(2), cells.at(3), true);
    }

    // The chart's unit follows the last enabled, measured row above a unit's
    // threshold.
    const char* unit = QT_TR_NOOP("ns");
    double divisor = 1.0;
    // Later rows overwrite earlier ones, and rows at or below 1000 ns change nothing. Latencies
    // 2,000,000 then 5,000 give "us" with divisor 1000, so the first bar reads 2000.
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        const double latency = r.lat[k].latency;
        // Disabled sizes and unmeasured rows cannot set the unit.
        if (s.frames[k].enabled == 0 || !measured(r.lat[k].status))
            continue;
        if (latency > 1e9) {
            unit = QT_TR_NOOP("s");
            divisor = 1e9;
        } else if (latency > 1e6) {
            unit = QT_TR_NOOP("ms");
            divisor = 1e6;
        } else if (latency > 1000.0) {
            unit = QT_TR_NOOP("us");
            divisor = 1000.0;
        }
    }
    *y = resultsTop;
    BenchRows::closeWithChart(this, x + tableWidth + ColumnGap, y, painter,
                              tr("Latency") + QStringLiteral(", ") + tr(unit), s, [&](int k) {
                                  return measured(r.lat[k].status) ? double(r.lat[k].latency) / divisor : 0.0;
                              });
}

void PDFCreator::printBackToBack(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const RfcSettings& s = testState.rfc[port];
    const RfcResults& r = testState.rfcRes[port];

    BenchRows::openRfcPage(this, x, y, painter, port, 2999, false, tr("Back to back"), 13, s.btbEnabled != 0);
    drawTextRow(x, y, painter, tr("Iteration "), number(s.btbCount));
    drawTextRow(x, y, painter, tr("Minimal time, s"), number(s.btbMin));
    drawTextRow(x, y, painter, tr("Maximal time, s"), number(s.btbMax));
    *y += RowHeight;

    drawTitleRow(x, y, painter, tr("Results"), 10, titleCyan);
    const int resultsTop = *y - RowHeight;
    const QString maxT = tr("Max T") + QStringLiteral(", ") + tr("s");
    drawRow4(x, y, painter, tr("Status"), tr("Frame, b"), tr("Quantity"), maxT);
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        const RfcBackToBackRow& row = r.btb[k];
        const QStringList cells = BenchRows::rfcRow(
            this, row.status, s.frames[k].size, {QString::number(double(row.quantity), 'g', 4), number(row.maxT)});
        drawRow4(x, y, painter, cells.at(0), cells.at(1), cells.at(2), cells.at(3));
    }

    *y = resultsTop;
    BenchRows::closeWithChart(this, x + tableWidth + ColumnGap, y, painter,
                              tr("Back to back") + QLatin1Char(' ') + maxT, s, [&](int k) { return measured(r.btb[k].status) ? double(r.btb[k].maxT) : 0.0; });
}

void PDFCreator::printFrameLoss(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const RfcSettings& s = testState.rfc[port];
    const RfcResults& r = testState.rfcRes[port];

    BenchRows::openRfcPage(this, x, y, painter, port, 1599, false, tr("Frameloss"), 6, s.frlEnabled != 0);
    drawTextRow(x, y, painter, tr("Interval") + QStringLiteral(",") + tr("s"), number(s.frlDur));
    drawTextRow(x, y, painter, tr("Loading step") + QStringLiteral(", %"), number(s.frlStep));
    drawTextRow(x, y, painter, tr("Starting load") + QStringLiteral(", %"), number(s.frlMaxrate));
    drawTextRow(x, y, painter, tr("Ending load") + QStringLiteral(", %"), number(s.frlMinrate));
    *y += RowHeight;

    // One chart per enabled frame size, two side by side. A curve ends at the
    // first step without a load, and never runs past the record's steps.
    QList<int> enabled;
    // Enabled indices in frame-size order. They pick both the charts and the table columns.
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        if (s.frames[k].enabled != 0)
            enabled << k;
    // If no size is enabled, y stays as it is.
    int yAfterCharts = *y;
    for (int i = 0; i < enabled.size(); ++i) {
        const RfcFrameLossRow& row = r.frl[enabled.at(i)];
        QList<QPointF> points;
        // Each curve stops at the first zero load or after RfcFrameLossSteps points, whichever
        // comes first.
        for (int m = 0; m < RfcFrameLossSteps && row.loads[m] != 0; ++m)
            points << QPointF(row.loads[m], qMax(double(row.loss[m]), 0.0));
        const QString chartTitle = tr("Frameloss") + QStringLiteral(", ") + tr("frame")
            + QStringLiteral(" %1").arg(s.frames[enabled.at(i)].size) + tr("b");
        // Even positions go left and odd ones go right.
        const int column = i % 2 == 0 ? x : x + tableWidth + ColumnGap;
        drawFrameLossChart(column, y, painter, chartTitle, points, ChartWidth, ChartHeight);
        yAfterCharts = *y;
        // After a left chart, y moves back up one chart and one row so the right chart is drawn at
        // the same height. A right chart leaves y below the pair.
        if (i % 2 == 0)
            *y -= ChartHeight + RowHeight;
    }
    *y = yAfterCharts;

    // One load column plus one column per enabled size needs the wide table.
    tableWidth = 8000;
    drawTitleRow(x, y, painter, tr("Frameloss"), 3, titleCyan);
    // The first cell stays empty over the load column, so sizes and states line up with their loss
    // columns.
    QStringList sizes{QString()};
    QStringList states{QString()};
    for (int k : enabled) {
        sizes << number(s.frames[k].size);
        states << codeWord(statusNames, r.frl[k].status);
    }
    drawRowList(x, y, painter, sizes);
    drawRowList(x, y, painter, states);
    // The load column is entry 0's; its first empty step ends the table.
    const int height = painter->viewport().height();
    for (int m = 0; m < RfcFrameLossSteps; ++m) {
        // Checked before each step: a page starts when the room below y is less than pageTop.
        if (height - *y < pageTop(painter))
            startNewPage(painter, y);
        if (r.frl[0].loads[m] == 0)
            break;
        QStringList cells{number(r.frl[0].loads[m])};
        for (int k : enabled)
            cells << QString::number(double(r.frl[k].loss[m]), 'g', 6);
        drawRowList(x, y, painter, cells);
    }
    // Restores the default width and leaves one blank row.
    tableWidth = 5000;
    *y += RowHeight;
}

// --- Y.1564 ------------------------------------------------------------------

QString PDFCreator::timeWithUnit(float ns)
{
    // The magnitude picks the unit so negative delay variations scale too. -1500 ns prints "-1.50
    // us", while 999 ns stays "999.00 ns".
    const float magnitude = qAbs(ns);
    double value = double(ns);
    const char* unit = QT_TR_NOOP(" ns");
    if (magnitude > 1e9f) {
        value /= 1e9;
        unit = QT_TR_NOOP(" s");
    } else if (magnitude > 999999.0f) {
        value /= 1e6;
        unit = QT_TR_NOOP(" ms");
    } else if (magnitude > 999.0f) {
        value /= 1000.0;
        unit = QT_TR_NOOP(" us");
    }
    // The unit words carry their own leading blank.
    return QString::number(value, 'f', 2) + tr(unit);
}

QString PDFCreator::rateWithUnit(float value, int stream)
{
    quint8 units = 0;
    // With no settings selected, or a stream outside the array, the unit falls back to "%".
    if (y1564Settings && stream >= 0 && stream < Y1564StreamCount)
        units = y1564Settings->streams[stream].rateUnits;
    const char* word = QT_TR_NOOP(" % ");
    switch (units) {
    case 3: word = QT_TR_NOOP(" Mbps "); break;
    case 2: word = QT_TR_NOOP(" Kbps "); break;
    case 1: word = QT_TR_NOOP(" Bps "); break;
    default: break;
    }
    // Divides in float by one million and prints three decimals. 2,500,000 with Mbps gives "2.500"
    // followed by a blank and " Mbps ".
    return QString::number(double(value / 1000000.0f), 'f', 3) + QLatin1Char(' ') + tr(word);
}

void PDFCreator::printY1564Settings(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    // The caller's width comes back at the end, so this section leaves tableWidth as it found it.
    const int keptWidth = tableWidth;
    tableWidth = 4000;
    // rateWithUnit reads this member to pick each stream's unit, so it must point at the right
    // port before any rate is printed.
    y1564Settings = &testState.y1564[port];
    const Y1564Common& c = y1564Settings->common;
    *y += RowHeight;

    drawTitleRow(x, y, painter, port == 1 ? tr("Settings. (Port B)") : tr("Settings. (Port A)"), 11, titleCyan);
    // Speed and duplex are fixed text, not read from the record.
    drawTextRow(x, y, painter, tr("Speed"), QStringLiteral("1000"));
    drawTextRow(x, y, painter, tr("Duplex"), QStringLiteral("FDX"));
    drawTextRow(x, y, painter, tr("Learning Int."), number(c.learnInt));
    drawTextRow(x, y, painter, tr("Wait interval"), number(c.waitInt));
    drawCheckRow(x, y, painter, tr("Configuration test"), (c.testFlags & Y1564ConfigTest) != 0);
    drawTextRow(x, y, painter, tr("Test step"), number(c.testStep));
    drawCheckRow(x, y, painter, tr("Step load"), (c.testFlags & Y1564StepLoad) != 0);
    drawCheckRow(x, y, painter, tr("Policy"), (c.testFlags & Y1564Policy) != 0);
    drawCheckRow(x, y, painter, tr("Performance test"), (c.testFlags & Y1564PerfTest) != 0);
    drawTextRow(x, y, painter, tr("Duration"), secToHms(c.duration));

    // Breaks the page when less than 4000 units remain, before the stream blocks begin.
    breakPageIfNeeded(painter, y, 4000);
    int pairTop = *y;
    // Streams come in pairs. An even stream starts one row below the current y, and the odd one
    // goes to its right at the same top.
    for (int s = 0; s < Y1564StreamCount; ++s) {
        const Y1564Stream& st = y1564Settings->streams[s];
        int left = x;
        if (s % 2 == 0) {
            *y += RowHeight;
            pairTop = *y;
        } else {
            // 4200 is the 4000 table width plus 200 of gap.
            left = x + 4200;
            *y = pairTop;
        }
        drawTitleRow(left, y, painter,
                     tr("Y.1564 settings. Stream ") + number(s + 1) + BenchRows::portWord(port), 19, titleCyan);
        printHeaderLevels(left, y, painter, &st.frameHeader);
        drawTitleRow(left, y, painter, tr("Additionally"), 0, labelGrey);
        drawCheckRow(left, y, painter, tr("Active"), st.active == 1);
        drawTextRow(left, y, painter, tr("Packet length, "), number(st.packetLength));
        QString units = tr("< % >");
        // Unit codes other than 1 to 3 show the percent word.
        switch (st.rateUnits) {
        case 3: units = tr("< Mbps >"); break;
        case 2: units = tr("< Kbps >"); break;
        case 1: units = tr("< Bps >"); break;
        default: break;
        }
        drawTextRow(left, y, painter, tr("Units"), units);
        drawRow4(left, y, painter, tr("CIR "), QString::number(double(st.cir), 'f', 2), tr("EIR "),
                 QString::number(double(st.eir), 'f', 2));
        drawTextRow(left, y, painter, tr("Units"), tr("< KB >"));
        // CBS and EBS are fixed text "0.00".
        drawRow4(left, y, painter, tr("CBS "), QStringLiteral("0.00"), tr("EBS "), QStringLiteral("0.00"));
    }
    *y += RowHeight;
    tableWidth = keptWidth;
}

void PDFCreator::printY1564Results(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const int keptWidth = tableWidth;
    // 8100 is the sum of every widths list above, so the Y.1564 rows fill the table exactly.
    tableWidth = 8100;
    y1564Settings = &testState.y1564[port];
    const Y1564Results& res = testState.y1564Res[port];
    const Y1564Common& c = y1564Settings->common;
    // Only active streams count toward the configuration test's duration.
    quint32 activeStreams = 0;
    for (int s = 0; s < Y1564StreamCount; ++s)
        if (y1564Settings->streams[s].active != 0)
            ++activeStreams;
    const QString portText = port == 1 ? tr(" Port B.") : tr(" Port A.");
    *y += RowHeight;

    for (int s = 0; s < Y1564StreamCount; ++s) {
        const QString streamText = tr(" Stream ") + number(s + 1);
        const bool active = y1564Settings->streams[s].active != 0;

        drawTitleRow(x, y, painter, tr("Configuration test") + QLatin1Char('.') + portText + streamText, 31,
                     titleCyan);
        BenchRows::lossHead(this, x, y, painter);
        // The CIR test takes one test step per active stream. Three active streams with a 60 s
        // step print "Duration 180 s".
        drawRowWidths(x, y, painter,
                      {QStringLiteral("CIR test"), tr("Pass"),
                       BenchRows::durationText(activeStreams * c.testStep)},
                      widths3);
        // Entries 0 to 3 of configResults are steps 1 to 4, indexed [step][stream]. Entries 4 and
        // 5 are the EIR+CIR and policy tests.
        for (int k = 0; k < 4; ++k)
            BenchRows::lossRow(this, x, y, painter, tr("Step") + QStringLiteral(" %1").arg(k + 1),
                               res.configResults[k][s], s);
        BenchRows::delayHead(this, x, y, painter);
        for (int k = 0; k < 4; ++k)
            BenchRows::delayRow(this, x, y, painter, tr("Step") + QStringLiteral(" %1").arg(k + 1),
                                res.configResults[k][s]);
        // The EIR+CIR test runs one step for an active stream; the policy
        // test only when it is switched on as well.
        const quint32 eirDuration = active ? c.testStep : 0;
        const quint32 policyDuration = active && (c.testFlags & Y1564Policy) != 0 ? c.testStep : 0;
        BenchRows::singleTest(this, x, y, painter, QStringLiteral("EIR+CIR test"), eirDuration,
                              res.configResults[4][s], s);
        BenchRows::singleTest(this, x, y, painter, QStringLiteral("Policy"), policyDuration,
                              res.configResults[5][s], s);

        const Y1564Measure& p = res.perfResults[s];
        drawTitleRow(x, y, painter, tr("Performance test.") + portText + streamText, 9, titleCyan);
        drawTextRow(x, y, painter, QString(), BenchRows::durationText(c.duration));
        drawTextRow(x, y, painter, tr("FL"), number(p.lostFrames));
        drawTextRow(x, y, painter, tr("FLR"), lossRatio(p.lostFrames, p.txFrames, 6));
        drawTextRow(x, y, painter, tr("AVAIL"), number(p.availCount));
        // 64-bit: neither the sum nor 100 times the count may wrap.
        const quint64 periods = quint64(p.availCount) + p.unavailCount;
        drawTextRow(x, y, painter, tr("AVAIL,%"),
                    periods == 0 ? QStringLiteral("0") : number(100 * quint64(p.availCount) / periods));
        drawRow4(x, y, painter, tr("Parameter"), tr("Min."), tr("Avr."), tr("Max."));
        drawRow4(x, y, painter, tr("IR"), rateWithUnit(float(p.irMin), s), rateWithUnit(p.irAvr, s),
                 rateWithUnit(float(p.irMax), s));
        drawRow4(x, y, painter, tr("FTD"), timeWithUnit(float(p.ftdMin)), timeWithUnit(p.ftdAvr),
                 timeWithUnit(float(p.ftdMax)));
        drawRow4(x, y, painter, tr("FDV"), timeWithUnit(float(p.fdvMin)), timeWithUnit(p.fdvAvr),
                 timeWithUnit(float(p.fdvMax)));
    }
    tableWidth = keptWidth;
}

// --- PTP ---------------------------------------------------------------------

void PDFCreator::printPtpSettings(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const PtpSettings& r = testState.ptp[port];
    // Server data comes from the member ptpResults, not from testState.
    const PtpResults& results = ptpResults[port];

    drawTitleRow(x, y, painter, BenchRows::title(tr("PTP") + QLatin1Char(' ') + tr("settings"), port), 0,
                 titleCyan);
    drawCheckRow(x, y, painter, tr("External adjustment clock"), r.externalClock != 0);
    drawCheckRow(x, y, painter, tr("Unicast"), r.mode == PtpUnicast);
    drawCheckRow(x, y, painter, tr("Multicast"), r.mode == PtpMulticast);
    drawCheckRow(x, y, painter, tr("Auto detection domain"), r.autoDomain != 0);
    // Three digits with leading zeros, so domain 5 prints "005".
    drawTextRow(x, y, painter, tr("Domain"), QStringLiteral("%1").arg(r.domain, 3, 10, QLatin1Char('0')));
    drawTextRow(x, y, painter, tr("IP PTP Master"), ipToText(r.masterIp, false));
    drawTextRow(x, y, painter, tr("Duration"), secToHms(r.duration));
    *y += RowHeight;

    // A BMCA index outside the ten entries names no row.
    const int bmca = r.bmcaIndex;
    drawTitleRow(x, y, painter, tr("Servers list"), 10, titleCyan);
    for (int i = 0; i < PtpServerCount; ++i) {
        const quint32 address = results.servers[i].ip;
        // A zero address marks an empty entry even when it is the BMCA index.
        const QString name = address == 0 ? tr("None") : (bmca == i ? tr("BMCA") : tr("Server"));
        // Entries are numbered from 0.
        drawRow3(x, y, painter, number(i), name, ipToText(address, true));
    }
    *y += RowHeight;
}

void PDFCreator::printPtpResults(int x, int* y, QPainter* painter, int port)
{
    port = port == 1 ? 1 : 0;
    const PtpSettings& r = testState.ptp[port];
    // 0xFF is stored when no row was chosen; any index outside the ten
    // entries selects none.
    const int selected = quint8(r.selectedRow);

    drawTitleRow(x, y, painter, BenchRows::title(tr("PTP") + QLatin1Char(' ') + tr("results"), port), 30,
                 titleCyan);
    *y += RowHeight;
    if (selected >= PtpServerCount) {
        drawTextRow(x, y, painter, tr("Selected server"), tr("None"));
        *y += RowHeight;
        return;
    }
    // Index is below PtpServerCount here.
    const PtpServer& s = ptpResults[port].servers[selected];
    const quint8* a = s.announce;

    drawTitleRow(x, y, painter, tr("Information"), 12, titleCyan);
    // Read as a signed byte, so 0xFE prints -2.
    drawTextRow(x, y, painter, tr("Messages interval"), number(int(qint8(a[33]))));
    drawTextRow(x, y, painter, tr("IP"), ipToText(s.ip, true));
    drawTextRow(x, y, painter, tr("ID"), clockIdToText(a + 20).toUpper());
    // Two bytes, high one first. 0x01 and 0x02 give 258.
    drawTextRow(x, y, painter, tr("Port number"), number((uint(a[28]) << 8) | a[29]));
    drawTextRow(x, y, painter, tr("Domain"), number(a[4]));
    // Only the low four bits of that byte are printed.
    drawTextRow(x, y, painter, tr("PTP version"), number(a[1] & 0x0F));
    drawTextRow(x, y, painter, tr("Clock class"), number(a[48]));
    drawTextRow(x, y, painter, tr("Clock accuracy"), number(a[49]));
    drawTextRow(x, y, painter, tr("Time provider"), number(a[63]));
    drawTextRow(x, y, painter, tr("Priority #1"), number(a[47]));
    drawTextRow(x, y, painter, tr("Priority #2"), number(a[52]));

    drawTitleRow(x, y, painter, tr("Statistics"), 8, titleCyan);
    // The same numbers as the PTP form's statistics tab.
    drawTextRow(x, y, painter, tr("Rx frames"), number(ptpRxFrames(s)));
    drawTextRow(x, y, painter, tr("Announcement"), number(s.announceCount));
    drawTextRow(x, y, painter, tr("Synchronization"), number(s.syncCount));
    drawTextRow(x, y, painter, tr("Follow up"), number(s.followUpCount));
    drawTextRow(x, y, painter, tr("Delay response"), number(s.delayRespCount));
    drawTextRow(x, y, painter, tr("Tx frames"), number(s.delayReqCount));
    drawTextRow(x, y, painter, tr("Delay request"), number(s.delayReqCount));

    drawTitleRow(x, y, painter, tr("Measuring"), 6, titleCyan);
    drawTextRow(x, y, painter, tr("Tms"), nsToText(s.tms));
    drawTextRow(x, y, painter, tr("Tsm"), nsToText(s.tsm));
    drawTextRow(x, y, painter, tr("T average"), nsToText(s.tAverage));
    drawTextRow(x, y, painter, tr("Discrepancy"), nsToText(s.discrepancy));
    drawTextRow(x, y, painter, tr("Synchronization PDV"), nsToText(s.syncPdv));
    *y += RowHeight;
}
