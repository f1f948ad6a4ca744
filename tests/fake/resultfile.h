#ifndef RESULTFILE_H
#define RESULTFILE_H

// A stored result file as the tester keeps it, built byte by byte at the
// record's documented offsets. It shares nothing with the program's record
// structs, so tests that read it through the program also check those.

#include <QByteArray>
#include <QtGlobal>

#include "pdfcreator.h"

namespace ResultFile {

// Offsets in the record.
constexpr int Size = 20356;
constexpr int RecordTime = 0x10;       // six bytes: hour, minute, second, then the three date fields
constexpr int Iface = 24;              // IfaceSettings[3], 56 bytes each
constexpr int IfaceSize = 56;
constexpr int LinkSpeed = 0x3C8D;      // two bytes, port A then B: 10^n
constexpr int LinkSync = 0x3C8F;       // two bytes, 0 = no sync
constexpr int PingEntries = 15528;     // [2][6] x 7 bytes
constexpr int PingStats = 15612;       // [2] x 24 bytes
constexpr int TraceHops = 15660;       // [2][100] x 10 bytes
constexpr int PtpResults = 17660;      // 2024 bytes, port A
constexpr int PortCounters = 19684;    // [4] x 168 bytes: Rx A, Tx A, Rx B, Tx B
constexpr int PortCountersSize = 168;

// Little-endian writes at absolute offsets; an offset outside the record is
// a fault of the test and stops it.
class Writer
{
public:
    explicit Writer(QByteArray& bytes) : b(bytes) {}
    void u8(int offset, quint8 value);
    void u16(int offset, quint16 value);
    void u32(int offset, quint32 value);
    void u64(int offset, quint64 value);
    void f32(int offset, float value);
    void f64(int offset, double value);
    void bytes(int offset, const QByteArray& value);
    // IPv4 with the first octet in the most significant byte.
    void ipv4(int offset, quint8 a, quint8 b, quint8 c, quint8 d);
    QByteArray& record() { return b; }

private:
    void check(int offset, int width) const;
    QByteArray& b;
};

// The values the header and statistics tests look for.
constexpr quint16 SerialNumber = 1234;
// Port A obtains its address by DHCP; the record's static ones must not show.
constexpr quint32 DhcpIpA = 0x0A000005;       // 010.000.000.005
constexpr quint32 DhcpMaskA = 0xFFFFFF00;
constexpr quint32 DhcpGatewayA = 0x0A000001;
constexpr quint32 StaticIpA = 0xC0A80A63;     // 192.168.010.099, hidden by DHCP
constexpr quint32 StaticIpB = 0xC0A8010A;     // 192.168.001.010
constexpr quint32 StaticMaskB = 0xFFFF0000;
constexpr quint32 StaticGatewayB = 0xC0A80101;

// The full record: every area filled with realistic values, the edge values
// the reports must handle included.
QByteArray build();
// What the protocol object hands over for it; modelB for the one-port tester.
constexpr quint32 AllReports = 0x2A9F2; // the ten report bits
ReportParams params(bool modelB = false, quint32 reportMask = AllReports);

// Each area of the record has its own filler.
void fillHeader(Writer& w);
void fillStatistics(Writer& w);
void fillLoadSections(Writer& w);   // BERT, traffic, jitter, multistream, ping, trace
void fillBenchSections(Writer& w);  // RFC 2544, Y.1564, PTP

} // namespace ResultFile

#endif // RESULTFILE_H
