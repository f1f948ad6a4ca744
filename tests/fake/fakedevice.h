#ifndef FAKEDEVICE_H
#define FAKEDEVICE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include "records.h"

// What the fake tester reports in its status answer (command 0). The
// defaults are a realistic two-port tester whose firmware is new enough for
// every version-gated status field to be decoded.
struct FakeStatus {
    quint8 cpuVersion[3] = {0, 26, 26};
    quint8 fpgaVersion[3] = {1, 4, 2};
    quint8 noSync = 0;
    quint8 spare9 = 0;
    quint8 topology[2] = {0, 0};
    quint32 portState[2] = {0, 0};
    quint8 lbLevel[2] = {0, 0};
    quint8 spareStatus[3] = {0, 0, 0};
    quint16 serialNumber = 1234;
    quint8 modelB = 0;
    quint8 linkSpeed[2] = {3, 2};       // 1000 and 100 Mbps
    QByteArray releaseName = "1.17f";   // at most 8 characters fit before byte 43
    quint8 duplexBits = 0x10;           // port B half duplex
    quint32 txRate[2] = {12500000, 1250000};
    quint32 rxRate[2] = {12400000, 1240000};
    quint32 testElapsed[2] = {0, 0};
    quint8 portFault[2] = {0, 0};
    quint8 mplsCount[2] = {0, 0};
    quint32 mpls[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// The tester's side of the protocol, independent of the link: takes one whole
// request frame (263 bytes, start byte 0x40) and builds the answer frame
// (263 bytes, start byte 0x24, check byte set), or nothing.
//
// Everything it answers from is public, so tests and the hand-run program can
// set it: the status, the settings block of both ports (starting from the
// program's built-in defaults, the rest zero), every results record, the DHCP
// addresses and the register file.
class FakeDevice
{
public:
    FakeDevice();
    virtual ~FakeDevice();

    FakeStatus status;

    TestStateBlock state;              // settings and block results of both ports
    quint8 statsAutoReset = 0;
    PortCounters counters[PortCounterRecordCount]; // Rx A, Tx A, Rx B, Tx B
    PingEntry pingEntries[ProcessCount][PingEntryCount];
    PingStats pingStats[ProcessCount];
    TraceHop traceHops[ProcessCount][TraceHopCount];
    CableResults cable;
    OamResults oam[ProcessCount];
    PtpResults ptp[ProcessCount];
    quint32 dhcpIp[IfaceCount] = {0, 0, 0};
    quint32 dhcpMask[IfaceCount] = {0, 0, 0};
    quint32 dhcpGateway[IfaceCount] = {0, 0, 0};
    QHash<quint32, quint8> registers;  // FPGA register file of command 30

    quint8 portMode[ProcessCount] = {0, 0}; // last PortMode of command 69
    int statsResets = 0;               // count of command 68
    // Every answer first puts the longest results into every results record
    // (longestvalues.h), so the forms fill with them through the protocol.
    bool longestResults = false;
    // The digits of the 64-bit counts those results hold: 20 is the largest
    // a count can have; 12 is what a tester in long use shows.
    int countDigits = 20;
    void fillLongestResults();
    // The next run command that would start a test is refused (and this clears).
    bool refuseNextStart = false;

    // Stored files: the names the list shows (as the tester sends them,
    // blanks included), the screen image (one byte per pixel, 320 x 240) and
    // the stored result file a report download receives.
    QStringList storedFiles;
    QByteArray screen;
    QByteArray resultFile;
    // Answer of save/load/delete/open/piece in place of "OK"/"NO" (e.g. "OX").
    QByteArray forcedFileAnswer;
    // Size the open answer reports, in place of resultFile's (-1: the real one).
    qint64 reportSizeOverride = -1;
    // The download piece request of this number (0 the first) is answered "NO"
    // instead of "OK": a tester that ends a download halfway (-1: none).
    int refusedPiece = -1;
    QStringList fileOps;      // "<command> <name>" of every save, load, delete
    QString openedFile;       // name of the last download opened
    QList<int> pieceRequests; // bytes asked for by every download piece request
    // Settings a tester in use would hold (addresses, rates, lengths,
    // durations, some counters), for the hand-run fake and pictures; tests
    // keep the plain defaults. rcAddress is the address the fake listens on.
    void loadDemoSettings(quint32 rcAddress);

    // The stored result file the tester serves (20356 bytes, ResultFile::build()).
    QByteArray makeResultFile() const;

    // The answer to one request; an empty array means the tester stays silent.
    virtual QByteArray answer(const QByteArray& request);

    // A 263-byte answer frame for the command with the given field bytes from
    // byte 2 on; the check byte is computed.
    static QByteArray answerFrame(quint8 command, const QByteArray& fields = QByteArray());
    // A 263-byte request frame as the program builds it (start byte 0x40).
    static QByteArray requestFrame(quint8 command, const QByteArray& fields = QByteArray());
    static void seal(QByteArray& frame);

    QByteArray statusFields() const;


protected:
    // Answers of the file commands (32, 42, 44, 45, 46, 75, 76, 77).
    virtual QByteArray fileAnswer(const QByteArray& request);

private:
    int listCursor = 0;
    int downloadOffset = 0;
    QByteArray settingsAnswer(const QByteArray& request);
    QByteArray resultsAnswer(const QByteArray& request);
    QByteArray ifaceAnswer(const QByteArray& request);
    QByteArray runAnswer(const QByteArray& request);
    QByteArray registerAnswer(const QByteArray& request);
};

#endif // FAKEDEVICE_H
