#ifndef DORVIX_H
#define DORVIX_H

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "pdfcreator.h"
#include "records.h"

// Everything the program knows about the tester. The protocol object's
// decoder is the only writer of the tester's data; test forms edit the
// settings records in place and read the rest.
class Dorvix : public QObject
{
    Q_OBJECT
public:
    static constexpr int ScreenWidth = 320;
    static constexpr int ScreenHeight = 240;
    static constexpr int ScreenSize = ScreenWidth * ScreenHeight;

    explicit Dorvix(QObject* parent = nullptr);
    ~Dorvix() override;

    void startStatusTimer();
    void stopStatusTimer();

    // Status, as the last status reply reported it (index 0 port A, 1 port B).
    quint8 modelB = 0;
    quint8 connected = 0;
    quint32 linkType = 0;          // 0 none, 1 COM port, 2 TCP
    quint8 spare9 = 0;
    quint32 portState[2] = {0, 0}; // bit n transmitting, bit 16+n receiving (TestCode n)
    quint8 process = 0;            // 0 port A, 1 port B
    quint32 shownForm = 0;         // FormBit of the form on show
    quint8 topology[2] = {0, 0};
    quint8 lbLevel[2] = {0, 0};
    quint8 noSync = 0;
    quint16 serialNumber = 0;
    quint8 cpuVersion[3] = {0, 0, 0};
    quint8 fpgaVersion[3] = {0, 0, 0};
    quint8 spareStatus[3] = {0, 0, 0};
    quint8 linkSpeed[2] = {0, 0};  // 10^n Mbps, 0 no link
    quint8 duplexBits = 0;         // low nibble A, high nibble B; 1 = half duplex
    quint32 testElapsed[2] = {0, 0};
    quint32 txRate[2] = {0, 0};
    quint32 rxRate[2] = {0, 0};
    quint8 portFault[2] = {0, 0};
    QString releaseName;

    // Settings and results of both processes, in the tester's layout.
    TestStateBlock testState;

    quint8 statsAutoReset = 0;
    PortCounters portCounters[4];  // Rx A, Tx A, Rx B, Tx B
    quint32 dhcpIp[3] = {0, 0, 0}; // by IfaceIndex: A, B, RC
    quint32 dhcpMask[3] = {0, 0, 0};
    quint32 dhcpGateway[3] = {0, 0, 0};
    PingEntry pingEntries[2][6];
    PingStats pingStats[2];
    TraceHop traceHops[2][100];
    qint32 tracePage[2] = {0, 0};
    CableResults cableResults;
    qint32 frlRateIndex[2] = {0, 0};
    OamResults oamResults[2];
    PtpResults ptpResults[2];

    // Screenshot, stored files and report download.
    QByteArray screenBytes;
    QImage screenImage;
    qint32 screenCount = 0;
    QStringList fileList;
    QString fileName;
    QByteArray reportData;
    QString reportDir;
    QString screenPath;
    quint32 reportMask = 0;

    PDFCreator reportWriter;
    QTimer statusTimer;

    // What the box after a report job says; success only when at least one
    // report was written and none failed.
    static QString reportOutcomeText(const ReportOutcome& outcome, bool* success = nullptr);

    // How a screenshot or a report download ended (transferEnded).
    enum TransferOutcome {
        TransferDone,       // PNG written, or the download handed to the report writer
        TransferRefused,    // the tester answered without "OK"
        TransferTooLarge,   // the stored file is larger than any tester file
        TransferLinkLost,   // the link went down before the end
        TransferNotWritten, // the PNG file could not be written
        TransferNoLink,     // no link to ask over: nothing was sent
        TransferNotAsked,   // the name is too long for a request: nothing was sent
    };

signals:
    void upd_status();
    void upd_res();
    // End of the screenshot (op 0) or report download (op 1) the protocol
    // object ran; detail is the PNG path or the stored file's name.
    void transferEnded(uchar op, int outcome, QString detail);

private slots:
    void tUpdStatustmout();
    void pdf_finished();

private:
    quint32 toldReportJob = 0; // the last job whose end the user was told
};

#endif // DORVIX_H
