#include "pdfcreator.h"

#include <QDir>
#include <cstring>

PDFCreator::PDFCreator(QObject* parent)
    : QThread(parent)
    , checkImage(QStringLiteral(":check.png"))
    , uncheckImage(QStringLiteral(":uncheck.png"))
{
    std::memset(pingEntries, 0, sizeof(pingEntries));
    std::memset(pingStats, 0, sizeof(pingStats));
    std::memset(traceHops, 0, sizeof(traceHops));
    std::memset(ptpResults, 0, sizeof(ptpResults));
    std::memset(portCounters, 0, sizeof(portCounters));
    std::memset(&testState, 0, sizeof(testState));
    fillStatusNames();
}

PDFCreator::~PDFCreator() = default;

void PDFCreator::fillStatusNames()
{
    statusNames.clear();
    statusNames << tr("Wait") << tr("OK") << tr("Error") << tr("Running") << tr("Stop")
                << tr("No Sync") << tr("No Tx") << tr("No Rx") << tr("Off") << tr("RxTx");
}

void PDFCreator::start_report(const QString& folder, const QByteArray& data, const ReportParams* params)
{
    this->folder = folder;
    this->data = data;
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
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    start(QThread::InheritPriority);
}

void PDFCreator::stopAndWait()
{
    requestInterruption();
    wait();
}

void PDFCreator::run()
{
    if (data.size() < ReportRecord::Size)
        return;

    // The sections are copied so that the reports show the stored state only.
    const char* src = data.constData();
    std::memcpy(&testState, src + ReportRecord::TestStateOffset, sizeof(testState));
    std::memcpy(pingEntries, src + ReportRecord::PingEntriesOffset, sizeof(pingEntries));
    std::memcpy(pingStats, src + ReportRecord::PingStatsOffset, sizeof(pingStats));
    std::memcpy(traceHops, src + ReportRecord::TraceHopsOffset, sizeof(traceHops));
    std::memcpy(&ptpResults[0], src + ReportRecord::PtpResultsOffset, sizeof(ptpResults[0]));
    std::memcpy(portCounters, src + ReportRecord::PortCountersOffset, sizeof(portCounters));
}
