// The report writer: copies the downloaded result file into its members and
// writes the selected reports, one A4 PDF each, in its own thread.
#include "pdfcreator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <cstring>

namespace {

struct ReportEntry {
    quint32 bit;
    const char* fileName;
    const char* title;
    const char* subTitle;
};

// Indexed by PDFCreator::ReportKind, in the order the reports are written.
const ReportEntry reportTable[PDFCreator::ReportKindCount] = {
    {0x20000, "/stat.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Statistics report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Statistics")},
    {0x100, "/bert.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Bit Error Rate testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "BERT")},
    {0x20, "/traffic.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Trafic testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Traffic test")},
    {0x2000, "/y1564.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Y1564 testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Y1564 test")},
    {0x10, "/ping.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Ping testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Ping")},
    {0x40, "/trace.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Trace testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Trace")},
    {0x80, "/jitter.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Jitter testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Jitter")},
    {0x2, "/rfc2544.pdf", QT_TRANSLATE_NOOP("PDFCreator", "RFC 2544 testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "RFC-2544")},
    {0x800, "/multi.pdf", QT_TRANSLATE_NOOP("PDFCreator", "Multistream testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "Multistream")},
    {0x8000, "/ptp.pdf", QT_TRANSLATE_NOOP("PDFCreator", "PTP testing report."),
     QT_TRANSLATE_NOOP("PDFCreator", "PTP")},
};

// The name the printer writes into until the report is complete; a stopped
// or failed report never leaves a file under the report's own name.
QString partName(const QString& finalName)
{
    return finalName + QStringLiteral(".part");
}

} // namespace

struct PDFCreator::ReportPage {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    QString finalName;
    int x0 = 0;
    int y = 0;
};

// Both check images are loaded from the Qt resource paths here and stay at full size until
// printHeader scales them on the first report.
PDFCreator::PDFCreator(QObject* parent)
    : QThread(parent)
    , checkImage(QStringLiteral(":check.png"))
    , uncheckImage(QStringLiteral(":uncheck.png"))
{
    // The copies of the record are zeroed before any job, so an entry that copySections does not
    // fill reads as zero and never as indeterminate bytes.
    std::memset(pingEntries, 0, sizeof(pingEntries));
    std::memset(pingStats, 0, sizeof(pingStats));
    std::memset(traceHops, 0, sizeof(traceHops));
    std::memset(ptpResults, 0, sizeof(ptpResults));
    std::memset(portCounters, 0, sizeof(portCounters));
    std::memset(&testState, 0, sizeof(testState));
    // Fills the status words for the translation in force when the object is made.
    fillStatusNames();
}

PDFCreator::~PDFCreator() = default;

// A kind outside the table gives 0, so a mask test with it selects nothing.
quint32 PDFCreator::reportBit(int kind)
{
    return kind >= 0 && kind < ReportKindCount ? reportTable[kind].bit : 0;
}

// A kind outside the table gives an empty string; a valid kind keeps its leading slash, e.g.
// StatReport gives "/stat.pdf".
QString PDFCreator::reportFileName(int kind)
{
    return kind >= 0 && kind < ReportKindCount ? QLatin1String(reportTable[kind].fileName) : QString();
}

// With statusNames as the list, code 1 gives "OK", while code 10 or -1 gives "---" instead of
// reading past the list.
QString PDFCreator::codeWord(const QStringList& words, int code)
{
    if (code < 0 || code >= words.size())
        return QStringLiteral("---");
    return words.at(code);
}

// The word order is the status code order, from 0 "Wait" to 9 "RxTx", so codeWord(statusNames,
// code) finds the word by index. Clearing first keeps a second call from appending a second set.
void PDFCreator::fillStatusNames()
{
    statusNames.clear();
    statusNames << tr("Wait") << tr("OK") << tr("Error") << tr("Running") << tr("Stop")
                << tr("No Sync") << tr("No Tx") << tr("No Rx") << tr("Off") << tr("RxTx");
}

// Runs in the owner's thread and fills the members that run() then reads in the new thread. The
// previous job's thread must have ended first (finished, or stopAndWait), because start() does
// nothing on a thread that is still running.
void PDFCreator::start_report(const QString& folder, const QByteArray& data, const ReportParams* params)
{
    this->folder = folder;
    this->data = data;
    // With null params, the mask, model, serial number and addresses keep the previous job's
    // values; on a new object they are zero, so no report is selected.
    if (params) {
        reportMask = params->reportMask;
        modelB = params->modelB != 0;
        serialNumber = params->serialNumber;
        for (int port = 0; port < 2; ++port) {
            ip[port] = params->ip[port];
            mask[port] = params->mask[port];
            gateway[port] = params->gateway[port];
        }
    }
    // Made here so the owner's folder exists even when the record turns out
    // short; whether it worked is told in the outcome.
    folderMade = QDir().mkpath(folder) && QFileInfo(folder).isDir();
    // The outcome is reset and numbered before the thread starts. The owner reading outcome()
    // after finished() therefore sees only this job, and the first job is numbered 1.
    lastOutcome = ReportOutcome();
    lastOutcome.job = ++jobCount;
    lastOutcome.folder = folder;
    start(QThread::InheritPriority);
}

// Asks run() to stop at its next check and blocks until the thread has ended; on a thread that is
// not running, wait() returns at once.
void PDFCreator::stopAndWait()
{
    requestInterruption();
    wait();
}

bool PDFCreator::stopRequested() const
{
    return isInterruptionRequested();
}

// Precondition: data holds at least ReportRecord::Size bytes, which run() checks before the call.
// Each section is copied from its fixed offset into the member of the same size, and only the
// first PTP entry is filled.
void PDFCreator::copySections()
{
    // The sections are copied so that the reports show the stored state only.
    const char* src = data.constData();
    std::memcpy(&testState, src + ReportRecord::TestStateOffset, sizeof(testState));
    std::memcpy(pingEntries, src + ReportRecord::PingEntriesOffset, sizeof(pingEntries));
    std::memcpy(pingStats, src + ReportRecord::PingStatsOffset, sizeof(pingStats));
    std::memcpy(traceHops, src + ReportRecord::TraceHopsOffset, sizeof(traceHops));
    std::memcpy(&ptpResults[0], src + ReportRecord::PtpResultsOffset, sizeof(ptpResults[0]));
    std::memcpy(portCounters, src + ReportRecord::PortCountersOffset, sizeof(portCounters));
}

void PDFCreator::run()
{
    ReportOutcome& out = lastOutcome;
    // A report is selected when its bit is set in the mask, except the PTP report on model B,
    // which is never written.
    auto selected = [this](int kind) {
        return (reportMask & reportTable[kind].bit) != 0 && !(kind == PtpReport && modelB);
    };
    // The count is taken before the length check, so the outcome tells how many reports were asked
    // for even when the record is too short.
    for (int kind = 0; kind < ReportKindCount; ++kind)
        if (selected(kind))
            ++out.selected;

    out.recordSize = data.size();
    // A short record ends the job with finished set, before anything is copied or written.
    if (data.size() < ReportRecord::Size) {
        out.tooShort = true;
        out.finished = true;
        return;
    }
    // A missing folder only matters when something would be written; with nothing selected, the
    // job runs to its end with selected equal to 0.
    if (out.selected > 0 && !folderMade) {
        out.folderMissing = true;
        out.finished = true;
        return;
    }
    copySections();

    // Reports are written in ReportKind order. A stop seen before a report keeps the reports
    // already written and returns without setting finished.
    for (int kind = 0; kind < ReportKindCount; ++kind) {
        if (stopRequested()) {
            out.stopped = true;
            return;
        }
        if (!selected(kind))
            continue;
        switch (kind) {
        case StatReport: makeStatReport(); break;
        case BertReport: makeBertReport(); break;
        case TrafficReport: makeTrafficReport(); break;
        case Y1564Report: makeY1564Report(); break;
        case PingReport: makePingReport(); break;
        case TraceReport: makeTraceReport(); break;
        case JitterReport: makeJitterReport(); break;
        case RfcReport: makeRfcReport(); break;
        case MultiReport: makeMultiReport(); break;
        case PtpReport: makePtpReport(); break;
        default: break;
        }
    }
    // Records a stop that came while the last report was being written; endReport has already
    // removed that report's part file.
    out.stopped = stopRequested();
    out.finished = true;
}

// --- Page set-up ----------------------------------------------------------

bool PDFCreator::beginReport(ReportPage& page, int kind)
{
    // E.g. folder "/r" and StatReport give "/r/stat.pdf", while the printer writes into
    // "/r/stat.pdf.part".
    page.finalName = folder + QLatin1String(reportTable[kind].fileName);
    // A full page makes the painter's viewport the whole A4 sheet, which pageTop, pageLeft and
    // pageLimit divide into margins.
    page.printer.setFullPage(true);
    page.printer.setPageSize(QPageSize(QPageSize::A4));
    page.printer.setPageOrientation(QPageLayout::Portrait);
    page.printer.setOutputFormat(QPrinter::PdfFormat);
    page.printer.setOutputFileName(partName(page.finalName));
    page.printer.setOutputFormat(QPrinter::PdfFormat);

    QFont font(QStringLiteral("Arial"), 11);
    QPen pen;
    pen.setColor(QColor(31, 31, 31));
    // begin() fails when the part file cannot be opened. The report is then listed as failed under
    // its name without the slash (fileName + 1), e.g. "stat.pdf".
    if (!page.painter.begin(&page.printer)) {
        QFile::remove(partName(page.finalName));
        lastOutcome.failed << QLatin1String(reportTable[kind].fileName + 1);
        return false;
    }
    page.painter.setPen(pen);
    page.painter.setFont(font);
    page.x0 = pageLeft(&page.painter);
    page.y = pageTop(&page.painter);
    return true;
}

void PDFCreator::endReport(ReportPage& page, int kind)
{
    const QString name = QLatin1String(reportTable[kind].fileName + 1);
    // end() finishes the PDF, so it must come before the rename; its result is checked only after
    // the stop test.
    const bool painted = page.painter.end();
    const QString part = partName(page.finalName);
    if (stopRequested()) {
        // Cut short: the reports before it stand, this one leaves nothing.
        QFile::remove(part);
        return;
    }
    // A printer error during writing also counts as a failed report, even when end() returned
    // true.
    if (!painted || page.printer.printerState() == QPrinter::Error) {
        QFile::remove(part);
        lastOutcome.failed << name;
        return;
    }
    // An earlier job's file of the same name is replaced.
    if (QFileInfo::exists(page.finalName))
        QFile::remove(page.finalName);
    // The rename replaces nothing, which is why an existing file of the final name is removed
    // first; on failure the part file goes too.
    if (!QFile::rename(part, page.finalName)) {
        QFile::remove(part);
        lastOutcome.failed << name;
        return;
    }
    // Only a report that reaches this point is listed as written.
    lastOutcome.written << name;
}

// --- Report writers -------------------------------------------------------

void PDFCreator::writePortReport(int kind, const QList<Section>& sections, bool bothPorts)
{
    // The page is local to this call. When beginReport fails, nothing is drawn and endReport is
    // not called.
    ReportPage page;
    if (!beginReport(page, kind))
        return;
    QPainter* painter = &page.painter;
    const int x0 = page.x0;
    int y = page.y;
    printHeader(x0, &y, painter, tr(reportTable[kind].title));
    // Model B, or bothPorts false, gives one pass for port 0; e.g. BERT on the two-port model
    // gives ports 0 and 1.
    const int ports = bothPorts && !modelB ? 2 : 1;
    // The RFC report puts each port on new pages headed by a sub-title naming the port. Every
    // other report draws one sub-title, then all of port A's sections and port B's in one flow.
    if (kind == RfcReport) {
        // Each port on pages of its own.
        for (int port = 0; port < ports && !stopRequested(); ++port) {
            startNewPage(painter, &y);
            const QString sub = tr(reportTable[kind].subTitle) + QLatin1Char(' ')
                + (port == 0 ? tr("(Port A)") : tr("(Port B)"));
            painter->drawText(x0 + 30, y - 30, sub);
            y += 200;
            // Each section is a member-function pointer called on this with the port; it advances
            // y, and the row painters it uses break pages.
            for (const Section s : sections) {
                if (stopRequested())
                    break;
                (this->*s)(x0, &y, painter, port);
            }
        }
    } else {
        y += 200;
        painter->drawText(x0 + 30, y - 30, tr(reportTable[kind].subTitle));
        y += 200;
        // A stop breaks only the inner loop; the next port's first check breaks again, and
        // endReport then removes the part file.
        for (int port = 0; port < ports; ++port) {
            for (const Section s : sections) {
                if (stopRequested())
                    break;
                (this->*s)(x0, &y, painter, port);
            }
        }
    }
    endReport(page, kind);
}

void PDFCreator::makeStatReport()
{
    ReportPage page;
    if (!beginReport(page, StatReport))
        return;
    QPainter* painter = &page.painter;
    const int x0 = page.x0;
    int y = page.y;
    printHeader(x0, &y, painter, tr(reportTable[StatReport].title));
    y += 200;
    painter->drawText(x0, y, tr(reportTable[StatReport].subTitle));
    y += 200;
    // When stopped, the statistics are skipped and endReport removes the part file.
    if (!stopRequested())
        printStatistics(x0, &y, painter);
    endReport(page, StatReport);
}

void PDFCreator::makeBertReport()
{
    writePortReport(BertReport, {&PDFCreator::printBertSettings, &PDFCreator::printBertResults}, true);
}

void PDFCreator::makeTrafficReport()
{
    writePortReport(TrafficReport, {&PDFCreator::printTrafficSettings, &PDFCreator::printTrafficResults},
                    true);
}

void PDFCreator::makeY1564Report()
{
    writePortReport(Y1564Report, {&PDFCreator::printY1564Settings, &PDFCreator::printY1564Results}, true);
}

void PDFCreator::makePingReport()
{
    writePortReport(PingReport, {&PDFCreator::printPingSettings, &PDFCreator::printPingResults}, true);
}

void PDFCreator::makeTraceReport()
{
    writePortReport(TraceReport, {&PDFCreator::printTraceSettings, &PDFCreator::printTraceResults}, true);
}

void PDFCreator::makeJitterReport()
{
    writePortReport(JitterReport, {&PDFCreator::printJitterSettings, &PDFCreator::printJitterResults},
                    true);
}

void PDFCreator::makeRfcReport()
{
    writePortReport(RfcReport,
                    {&PDFCreator::printRfcSettings, &PDFCreator::printThroughput, &PDFCreator::printLatency,
                     &PDFCreator::printBackToBack, &PDFCreator::printFrameLoss},
                    true);
}

void PDFCreator::makeMultiReport()
{
    writePortReport(MultiReport, {&PDFCreator::printMultiSettings, &PDFCreator::printMultiResults}, true);
}

// With bothPorts false, the port loop in writePortReport runs once, for port 0.
void PDFCreator::makePtpReport()
{
    // The record carries PTP results of port A only.
    writePortReport(PtpReport, {&PDFCreator::printPtpSettings, &PDFCreator::printPtpResults}, false);
}
