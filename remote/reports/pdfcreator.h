#ifndef PDFCREATOR_H
#define PDFCREATOR_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>

#include "records.h"

// What the protocol object hands over with a completed download, besides the
// file itself: the live values a stored file does not carry.
struct ReportParams {
    quint32 reportMask = 0;   // bit n = report of TestCode n
    quint16 serialNumber = 0;
    quint8 modelB = 0;
    quint64 ip[2] = {0, 0};   // DHCP-obtained, ports A and B, low 32 bits
    quint64 mask[2] = {0, 0};
    quint64 gateway[2] = {0, 0};
};

// Turns one downloaded result file into PDF reports in a thread of its own.
// Stopping a job is cooperative: whoever stops it calls stopAndWait() (or
// requestInterruption() and then wait()); run() checks between pieces of work.
class PDFCreator : public QThread
{
    Q_OBJECT
public:
    explicit PDFCreator(QObject* parent = nullptr);
    ~PDFCreator() override;

    void start_report(const QString& folder, const QByteArray& data, const ReportParams* params);
    void stopAndWait();

protected:
    void run() override;

private:
    void fillStatusNames();

    QByteArray data;
    QString folder;
    quint32 reportMask = 0;
    bool modelB = false;
    quint16 serialNumber = 0;
    PingEntry pingEntries[2][6];
    PingStats pingStats[2];
    TraceHop traceHops[2][100];
    PtpResults ptpResults[2];
    PortCounters portCounters[4];
    TestStateBlock testState;
    bool imagesScaled = false;
    int tableWidth = 5000;
    QStringList statusNames;
    QImage checkImage;
    QImage uncheckImage;
    quint64 ip[2] = {0, 0};
    quint64 mask[2] = {0, 0};
    quint64 gateway[2] = {0, 0};

    friend class PDFCreatorTest;
};

#endif // PDFCREATOR_H
