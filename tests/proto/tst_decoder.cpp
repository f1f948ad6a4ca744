// Answers filed by OldProto::dec into the device model and the ids announced.
#include <QtTest>

#include <cstring>
#include <vector>

#include "devpacket.h"
#include "dorvix.h"
#include "fakedevice.h"
#include "oldproto.h"

// Static accessors that hand out OldProto's pending window and column lists, result flags, last
// DHCP values, retry count and reply timer by reference, so tests can arrange and inspect them.
class OldProtoTestAccess
{
public:
    static QList<int>& windowOffsets(OldProto& p) { return p.rfcWindowOffsets; }
    static QList<int>& windowLengths(OldProto& p) { return p.rfcWindowLengths; }
    static QList<quint8>& frlColumns(OldProto& p) { return p.frlColumns; }
    // These return references to whole arrays, so the sizes, three result flags and two DHCP
    // slots, are part of the types.
    static quint8 (&resultFlag(OldProto& p))[3] { return p.resultFlag; }
    static quint64 (&lastDhcpIp(OldProto& p))[2] { return p.lastDhcpIp; }
    static quint64 (&lastDhcpMask(OldProto& p))[2] { return p.lastDhcpMask; }
    static quint64 (&lastDhcpGateway(OldProto& p))[2] { return p.lastDhcpGateway; }
    static quint8& attempts(OldProto& p) { return p.attempts; }
    static QTimer& replyTimer(OldProto& p) { return p.replyTimer; }
};
using Access = OldProtoTestAccess;

// Parts of the device model a decoder may write, in the order of the model image.
enum Area { Block, Counters, PingRows, PingStat, Hops, Cable, Oam, Ptp, DhcpIp, DhcpMask, DhcpGateway, AreaCount };

// `len` answer bytes from frame byte `src` land at byte `offset` of `area`.
struct Copy {
    int area;
    int offset;
    int src;
    int len;
};
// Registered so QFETCH can carry lists of Copy in data rows.
Q_DECLARE_METATYPE(QVector<Copy>)

namespace {

// Byte offset in Block of port A's RFC 2544 results table; RfcResSize is its length, and port B's
// table follows directly at RfcResA + RfcResSize.
constexpr int RfcResA = 1680;
constexpr int RfcResSize = 4480;

// Raw bytes of one model area, read straight from memory; any value outside the enum gives an
// empty array.
QByteArray areaBytes(const Dorvix& d, int area)
{
    auto raw = [](const void* p, size_t n) { return QByteArray(static_cast<const char*>(p), int(n)); };
    switch (area) {
    case Block: return raw(&d.testState, sizeof(d.testState));
    case Counters: return raw(d.portCounters, sizeof(d.portCounters));
    case PingRows: return raw(d.pingEntries, sizeof(d.pingEntries));
    case PingStat: return raw(d.pingStats, sizeof(d.pingStats));
    case Hops: return raw(d.traceHops, sizeof(d.traceHops));
    case Cable: return raw(&d.cableResults, sizeof(d.cableResults));
    case Oam: return raw(d.oamResults, sizeof(d.oamResults));
    case Ptp: return raw(d.ptpResults, sizeof(d.ptpResults));
    case DhcpIp: return raw(d.dhcpIp, sizeof(d.dhcpIp));
    case DhcpMask: return raw(d.dhcpMask, sizeof(d.dhcpMask));
    case DhcpGateway: return raw(d.dhcpGateway, sizeof(d.dhcpGateway));
    default: return QByteArray();
    }
}

// One array per Area in enum order, then the statsAutoReset byte, so comparing two images finds
// any stray write to these parts.
QVector<QByteArray> modelImage(const Dorvix& d)
{
    QVector<QByteArray> image;
    for (int a = 0; a < AreaCount; ++a)
        image << areaBytes(d, a);
    image << QByteArray(1, char(d.statsAutoReset));
    return image;
}

// An answer frame whose field bytes are all distinct from the zero-filled
// model, with the given bytes placed at their frame positions.
QByteArray answerWith(int command, const QVector<QPair<int, int>>& bytes = {})
{
    QByteArray fields(DevPacket::FieldsSize, '\0');
    // Every field byte lies between 1 and 251 and is never zero, so a copy of any length shows
    // against the zero-filled model.
    for (int i = 0; i < fields.size(); ++i)
        fields[i] = char(1 + ((i + 2) * 37) % 251);
    for (const auto& b : bytes)
        fields[b.first - DevPacket::FieldsPos] = char(b.second);
    return FakeDevice::answerFrame(quint8(command), fields);
}

// Filled by captureLog, which keeps no state of its own; init clears it.
QStringList logLines;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logLines << text;
}

QString note(const char* name, uint id)
{
    // Formats a signal name and id as, e.g., "res_rcv 0x0011": four hex digits with leading zeros.
    return QStringLiteral("%1 0x%2").arg(QLatin1String(name)).arg(id, 4, 16, QLatin1Char('0'));
}

} // namespace

class tst_Decoder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void records_data();
    void records();
    void autoReset_data();
    void autoReset();
    void dhcpForReports_data();
    void dhcpForReports();
    void status_data();
    void status();
    void statusConnectsOnce();
    void registerAnswer_data();
    void registerAnswer();
    void runAnswer_data();
    void runAnswer();
    void dropped_data();
    void dropped();
    void waitEnds_data();
    void waitEnds();
    void robustness();

private:
    // Decodes exactly the first 262 bytes, so a read past byte 261 is caught.
    void decode(const QByteArray& frame, int size = DevPacket::DecodedTcpSize);

    // Created fresh by init for each test function; cleanup deletes the protocol before the model
    // it was built on.
    Dorvix* dev = nullptr;
    OldProto* proto = nullptr;
    QStringList events;
    QtMessageHandler previousHandler = nullptr;
};

void tst_Decoder::init()
{
    dev = new Dorvix;
    proto = new OldProto(dev);
    events.clear();
    // Each signal is recorded as text in arrival order, so tests check both which signals came and
    // their order.
    connect(proto, &OldProto::cfg_rcv, this, [this](ushort id) { events << note("cfg_rcv", id); });
    connect(proto, &OldProto::res_rcv, this, [this](ushort id) { events << note("res_rcv", id); });
    connect(proto, &OldProto::cantstart, this, [this](ushort t) { events << note("cantstart", t); });
    connect(proto, &OldProto::debug_fpga_rcv, this,
            [this](uint v) { events << QStringLiteral("debug_fpga_rcv 0x%1").arg(v, 8, 16, QLatin1Char('0')); });
    connect(proto, &OldProto::status_upd, this, [this] { events << QStringLiteral("status_upd"); });
    connect(proto, &OldProto::qx_conn, this, [this] { events << QStringLiteral("qx_conn"); });
    connect(proto, &OldProto::snd_pckt, this, [this] { events << QStringLiteral("snd_pckt"); });
    logLines.clear();
    // The previous handler is kept so cleanup can restore it.
    previousHandler = qInstallMessageHandler(captureLog);
}

void tst_Decoder::cleanup()
{
    // The handler is restored before the objects are deleted.
    qInstallMessageHandler(previousHandler);
    delete proto;
    delete dev;
}

void tst_Decoder::decode(const QByteArray& frame, int size)
{
    // At most size bytes go into a vector of exactly that length; fromRawData wraps it without
    // copying, so the packet ends where the vector's memory ends.
    std::vector<char> exact(frame.constData(), frame.constData() + qMin(size, frame.size()));
    QByteArray packet = QByteArray::fromRawData(exact.data(), int(exact.size()));
    proto->dec(&packet);
}

void tst_Decoder::records_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("selectorPos"); // 0: none
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("setup");       // page, window, column or result flag
    QTest::addColumn<QVector<Copy>>("copies");
    QTest::addColumn<QString>("announced");

    auto row = [](const char* name, int command, int process, int selectorPos, int selector, int setup,
                  const QVector<Copy>& copies, const QString& announced) {
        // Each row holds the command, the process, an optional selector byte with its frame
        // position, a setup value, the expected copies and the expected signal.
        QTest::newRow(name) << command << process << selectorPos << selector << setup << copies << announced;
    };

    // Settings: ping, trace, jitter, traffic, RFC 2544 from byte 4, the rest from byte 2.
    row("50 loopback B", 50, 1, 0, 0, 0, {{Block, 11720, 2, 40}}, note("cfg_rcv", 0x0100));
    row("51 ping A", 51, 0, 0, 0, 0, {{Block, 416, 4, 8}}, note("cfg_rcv", 0x0004));
    row("52 trace B", 52, 1, 0, 0, 0, {{Block, 440, 4, 8}}, note("cfg_rcv", 0x0106));
    row("53 jitter A", 53, 0, 0, 0, 0, {{Block, 592, 4, 44}}, note("cfg_rcv", 0x0007));
    row("61 traffic B", 61, 1, 0, 0, 0, {{Block, 496, 4, 48}}, note("cfg_rcv", 0x0105));
    row("67 RFC 2544 A", 67, 0, 0, 0, 0, {{Block, 192, 4, 112}}, note("cfg_rcv", 0x0001));
    row("67 RFC 2544 B", 67, 1, 0, 0, 0, {{Block, 304, 4, 112}}, note("cfg_rcv", 0x0101));
    row("70 BERT B", 70, 1, 0, 0, 0, {{Block, 568, 2, 24}}, note("cfg_rcv", 0x0108));
    row("73 DNS host B", 73, 1, 0, 0, 0, {{Block, 1449, 2, 33}}, note("cfg_rcv", 0x0109));
    row("78 OAM mode B", 78, 1, 0, 0, 0, {{Block, 24 + 56 + 52, 2, 1}}, note("cfg_rcv", 0x010A));
    row("80 multistream 1 A", 80, 0, 0, 0, 0, {{Block, 680, 2, 188}}, note("cfg_rcv", 0x000B));
    row("81 multistream 2 B", 81, 1, 0, 0, 0, {{Block, 1236, 2, 180}}, note("cfg_rcv", 0x010B));
    row("83 PTP A", 83, 0, 0, 0, 0, {{Block, 11648, 2, 16}}, note("cfg_rcv", 0x000F));
    row("85 Y.1564 common B", 85, 1, 0, 0, 0, {{Block, 12032, 2, 16}}, note("cfg_rcv", 0x010D));
    // The stream index comes from frame byte 2 and its data from byte 3: stream 3 of port A lands
    // past the 16-byte common part at its port's base 11760, at 3 * 64 = 192.
    row("86 Y.1564 stream 3 A", 86, 0, 2, 3, 0, {{Block, 11760 + 16 + 192, 3, 64}}, note("cfg_rcv", 0x000D));
    row("86 Y.1564 stream 0 B", 86, 1, 2, 0, 0, {{Block, 12032 + 16, 3, 64}}, note("cfg_rcv", 0x010D));

    // Interface settings: the index the answer names, announced by the request's result flag.
    const QVector<Copy> rc = {{Block, 24 + 112, 5, 56}, {DhcpIp, 8, 61, 4}, {DhcpMask, 8, 65, 4},
                              {DhcpGateway, 8, 69, 4}};
    row("62 RC as result", 62, 0, 4, 2, 1, rc, note("res_rcv", 0x0210));
    row("62 A as settings", 62, 1, 4, 0, 0,
        {{Block, 24, 5, 56}, {DhcpIp, 0, 61, 4}, {DhcpMask, 0, 65, 4}, {DhcpGateway, 0, 69, 4}},
        note("cfg_rcv", 0x0010));
    row("62 B as result", 62, 0, 4, 1, 1,
        {{Block, 80, 5, 56}, {DhcpIp, 4, 61, 4}, {DhcpMask, 4, 65, 4}, {DhcpGateway, 4, 69, 4}},
        note("res_rcv", 0x0110));

    // Results.
    row("48 rx counters B while A", 48, 0, 2, 1, 0, {{Counters, 2 * 168, 3, 168}}, note("res_rcv", 0x0111));
    row("49 tx counters A while B", 49, 1, 2, 0, 0, {{Counters, 168, 3, 168}}, note("res_rcv", 0x0011));
    row("49 tx counters B", 49, 0, 2, 1, 0, {{Counters, 3 * 168, 3, 168}}, note("res_rcv", 0x0111));
    row("54 ping B", 54, 1, 0, 0, 0, {{PingRows, 42, 2, 42}, {PingStat, 24, 44, 24}}, note("res_rcv", 0x0104));
    row("55 trace page 0 A", 55, 0, 0, 0, 0, {{Hops, 0, 2, 80}}, note("res_rcv", 0x0006));
    // A trace page is 80 bytes at page * 80 in its port's hop block, which for B starts at 1000:
    // page 3 gives 1000 + 240, and page 12, the last, carries only 40 bytes.
    row("55 trace page 3 B", 55, 1, 0, 0, 3, {{Hops, 1000 + 240, 2, 80}}, note("res_rcv", 0x0106));
    row("55 trace page 12 A", 55, 0, 0, 0, 12, {{Hops, 960, 2, 40}}, note("res_rcv", 0x0006));
    row("56 jitter A", 56, 0, 0, 0, 0, {{Block, 10640, 2, 104}}, note("res_rcv", 0x0007));
    row("57 cable while B", 57, 1, 0, 0, 0, {{Cable, 0, 2, 23}}, note("res_rcv", 0x0102));
    row("63 traffic B", 63, 1, 0, 0, 0, {{Block, 1616, 6, 64}}, note("res_rcv", 0x0105));
    // Setup packs offset << 16 | length: 0x00A000C0 asks for 192 bytes at offset 160 of port B's
    // table; the next row's 4220 + 260 ends exactly at 4480, the table's end.
    row("64 window B", 64, 1, 0, 0, 0x00A000C0, {{Block, RfcResA + RfcResSize + 160, 2, 192}},
        note("res_rcv", 0x0101));
    row("64 window at the end", 64, 0, 0, 0, (4220 << 16) | 260, {{Block, RfcResA + 4220, 2, 260}},
        note("res_rcv", 0x0001));
    // For columns 0 and 99, each of 8 rows, 504 bytes apart, gets one byte at its start, a 4-byte
    // value at 4 + 4 * column and one byte at 404 + column, from six frame bytes per row starting
    // at byte 2.
    for (int column : {0, 99}) {
        QVector<Copy> copies;
        const int frl = RfcResA + RfcResSize + 448;
        for (int r = 0; r < 8; ++r) {
            copies << Copy{Block, frl + 504 * r, 2 + 6 * r, 1}
                   << Copy{Block, frl + 504 * r + 4 + 4 * column, 3 + 6 * r, 4}
                   << Copy{Block, frl + 504 * r + 404 + column, 7 + 6 * r, 1};
        }
        QTest::addRow("65 frame-loss column %d B", column)
            << 65 << 1 << 0 << 0 << column << copies << note("res_rcv", 0x0101);
    }
    row("72 BERT B", 72, 1, 0, 0, 0, {{Block, 10880, 2, 32}}, note("res_rcv", 0x0108));
    row("74 DNS A", 74, 0, 0, 0, 0, {{Block, 11568, 2, 40}}, note("res_rcv", 0x0009));
    row("79 OAM B", 79, 1, 0, 0, 0, {{Oam, 26, 2, 26}}, note("res_rcv", 0x010A));
    row("84 PTP server 9 B", 84, 1, 2, 9, 0, {{Ptp, 2024 + 1800, 3, 200}}, note("res_rcv", 0x010F));
    row("84 PTP server 0 A", 84, 0, 2, 0, 0, {{Ptp, 0, 3, 200}}, note("res_rcv", 0x000F));
    row("87 Y.1564 head A", 87, 0, 0, 0, 0, {{Block, 12304, 2, 24}}, note("res_rcv", 0x000D));
    row("88 Y.1564 entry 5 B", 88, 1, 2, 5, 0, {{Block, 12304 + 1592 + 24 + 5 * 224, 3, 224}},
        note("res_rcv", 0x010D));
    row("89 Y.1564 entry 3 A", 89, 0, 2, 3, 0, {{Block, 12304 + 1368 + 168, 3, 56}}, note("res_rcv", 0x000D));
    // Multistream part 1 is filed without a signal; only part 2 announces.
    row("91 multistream 1 B", 91, 1, 0, 0, 0, {{Block, 10912 + 328, 2, 168}}, QString());
    row("92 multistream 2 B", 92, 1, 0, 0, 0, {{Block, 10912 + 328 + 168, 2, 160}}, note("res_rcv", 0x010B));

    // Accepted silently.
    row("68 stats reset", 68, 0, 0, 0, 0, {}, QString());
    row("69 port mode", 69, 1, 0, 0, 0, {}, QString());
}

void tst_Decoder::records()
{
    QFETCH(int, command);
    QFETCH(int, process);
    QFETCH(int, selectorPos);
    QFETCH(int, selector);
    QFETCH(int, setup);
    QFETCH(QVector<Copy>, copies);
    QFETCH(QString, announced);

    // The process chooses the port for answers that carry no selector.
    dev->process = quint8(process);
    QVector<QPair<int, int>> bytes;
    if (selectorPos)
        bytes << qMakePair(selectorPos, selector);
    // Arranges the pending state the decoder reads: the trace page, the interface's result flag,
    // or a request sent through enc that queues an RFC window or a frame-loss column.
    switch (command) {
    case 55: dev->tracePage[process] = setup; break;
    case 62: Access::resultFlag(*proto)[selector] = quint8(setup); break;
    case 64: proto->enc(64, uint(setup)); break;
    case 65:
        dev->frlRateIndex[process] = setup;
        proto->enc(65, 0);
        break;
    default: break;
    }
    const QByteArray frame = answerWith(command, bytes);

    // The expected image is the model before decoding with exactly the listed bytes replaced from
    // the frame; any other change fails.
    QVector<QByteArray> expected = modelImage(*dev);
    for (const Copy& c : copies)
        expected[c.area].replace(c.offset, c.len, frame.mid(c.src, c.len));

    decode(frame);

    const QVector<QByteArray> image = modelImage(*dev);
    for (int a = 0; a < expected.size(); ++a)
        QVERIFY2(image[a] == expected[a], qPrintable(QStringLiteral("area %1 differs").arg(a)));
    QCOMPARE(events, announced.isEmpty() ? QStringList() : QStringList{announced});
    // The answer must have used up every pending window and column.
    QVERIFY(Access::windowOffsets(*proto).isEmpty());
    QVERIFY(Access::frlColumns(*proto).isEmpty());
    QVERIFY2(logLines.isEmpty(), qPrintable(logLines.join('\n')));
}

void tst_Decoder::autoReset_data()
{
    QTest::addColumn<int>("byte2");
    QTest::addColumn<int>("stored");

    QTest::newRow("off") << 0 << 0;
    QTest::newRow("on") << 1 << 1;
    QTest::newRow("any non-zero") << 0x80 << 1;
}

void tst_Decoder::autoReset()
{
    QFETCH(int, byte2);
    QFETCH(int, stored);

    dev->process = 1;
    // The model starts at the opposite value so the write is visible.
    dev->statsAutoReset = quint8(1 - stored);
    decode(answerWith(58, {{2, byte2}}));
    QCOMPARE(int(dev->statsAutoReset), stored);
    // The id is 0x0011 although the process is 1: this answer always announces with high byte 0.
    QCOMPARE(events, QStringList{note("cfg_rcv", 0x0011)});
}

// Ports A and B keep their DHCP values for the report parameters; RC does not.
void tst_Decoder::dhcpForReports_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("A") << 0;
    QTest::newRow("B") << 1;
    QTest::newRow("RC") << 2;
}

void tst_Decoder::dhcpForReports()
{
    QFETCH(int, index);

    // Distinct stale values per port so the checks below show which slot was overwritten.
    for (int i = 0; i < 2; ++i) {
        Access::lastDhcpIp(*proto)[i] = 0xAAAA0000ull + quint64(i);
        Access::lastDhcpMask(*proto)[i] = 0xBBBB0000ull + quint64(i);
        Access::lastDhcpGateway(*proto)[i] = 0xCCCC0000ull + quint64(i);
    }
    // Bytes 61-64, 65-68 and 69-72 hold IP, mask and gateway low byte first: 01 00 A8 C0 reads as
    // 0xC0A80001.
    const QByteArray frame = answerWith(62, {{4, index}, {61, 0x01}, {62, 0x00}, {63, 0xA8}, {64, 0xC0},
                                             {65, 0x00}, {66, 0xFF}, {67, 0xFF}, {68, 0xFF},
                                             {69, 0xFE}, {70, 0x00}, {71, 0xA8}, {72, 0xC0}});
    decode(frame);

    QCOMPARE(dev->dhcpIp[index], 0xC0A80001u);
    QCOMPARE(dev->dhcpMask[index], 0xFFFFFF00u);
    QCOMPARE(dev->dhcpGateway[index], 0xC0A800FEu);
    // Only the answered port's slot takes the new values; for RC, index 2, both ports keep theirs.
    for (int i = 0; i < 2; ++i) {
        const bool kept = i == index;
        QCOMPARE(Access::lastDhcpIp(*proto)[i], kept ? 0xC0A80001ull : 0xAAAA0000ull + quint64(i));
        QCOMPARE(Access::lastDhcpMask(*proto)[i], kept ? 0xFFFFFF00ull : 0xBBBB0000ull + quint64(i));
        QCOMPARE(Access::lastDhcpGateway(*proto)[i], kept ? 0xC0A800FEull : 0xCCCC0000ull + quint64(i));
    }
}

// The status answer; fields after byte 29 depend on the model and the CPU version.
void tst_Decoder::status_data()
{
    QTest::addColumn<int>("model");     // byte 27
    QTest::addColumn<QByteArray>("cpu"); // bytes 2..4
    QTest::addColumn<bool>("release");
    QTest::addColumn<bool>("rates");
    QTest::addColumn<bool>("duplex");
    QTest::addColumn<bool>("veryOld");

    // On A the release name needs 0.22.22, rates 0.22.20 and duplex 0.26.26; on B release needs
    // 0.3.4 and rates 0.3.5, and duplex never shows; any non-zero model byte counts as B, and FD
    // FC 01 gets every field plus a log line.
    QTest::newRow("A 0.22.22") << 0 << QByteArray("\x00\x16\x16", 3) << true << true << false << false;
    QTest::newRow("A 0.22.21") << 0 << QByteArray("\x00\x16\x15", 3) << false << true << false << false;
    QTest::newRow("A 0.22.20") << 0 << QByteArray("\x00\x16\x14", 3) << false << true << false << false;
    QTest::newRow("A 0.22.19") << 0 << QByteArray("\x00\x16\x13", 3) << false << false << false << false;
    QTest::newRow("A 0.26.25") << 0 << QByteArray("\x00\x1A\x19", 3) << true << true << false << false;
    QTest::newRow("A 0.26.26") << 0 << QByteArray("\x00\x1A\x1A", 3) << true << true << true << false;
    QTest::newRow("B 0.3.3") << 1 << QByteArray("\x00\x03\x03", 3) << false << false << false << false;
    QTest::newRow("B 0.3.4") << 1 << QByteArray("\x00\x03\x04", 3) << true << false << false << false;
    QTest::newRow("B 0.3.5") << 1 << QByteArray("\x00\x03\x05", 3) << true << true << false << false;
    QTest::newRow("B by any non-zero, 0.26.26") << 0x80 << QByteArray("\x00\x1A\x1A", 3) << true << true
                                                << false << false;
    QTest::newRow("very old FD FC 01") << 0 << QByteArray("\xFD\xFC\x01", 3) << true << true << true << true;
}

void tst_Decoder::status()
{
    QFETCH(int, model);
    QFETCH(QByteArray, cpu);
    QFETCH(bool, release);
    QFETCH(bool, rates);
    QFETCH(bool, duplex);
    QFETCH(bool, veryOld);

    // Values a gated field must overwrite with empty or 0.
    dev->releaseName = QStringLiteral("stale");
    dev->duplexBits = 0x55;
    dev->txRate[0] = dev->rxRate[0] = dev->txRate[1] = dev->rxRate[1] = 77;
    dev->connected = 1;

    // Field array indexed by frame position minus 2, as put does.
    QByteArray f(DevPacket::FieldsSize, '\0');
    auto put = [&f](int pos, const QByteArray& bytes) { f.replace(pos - 2, bytes.size(), bytes); };
    put(2, cpu);
    put(5, QByteArray::fromHex("010203"));
    // Bytes 8 to 26; words are low byte first, e.g. 20 00 00 00 gives portState[0] = 0x20, 00 08
    // 01 00 gives 0x10800 and 34 12 gives serial 0x1234.
    put(8, QByteArray::fromHex("0199" "0102" "20000000" "00080100" "0304" "070809" "3412"));
    put(27, QByteArray(1, char(model)));
    put(28, QByteArray::fromHex("0302"));
    put(34, QByteArray("1.17f\xE9", 7)); // Latin-1, then its zero byte
    put(43, QByteArray::fromHex("10"));
    put(44, QByteArray::fromHex("01000000" "02000000" "03000000" "04000000"));
    // 10 27 00 00 gives testElapsed[0] = 10000.
    put(64, QByteArray::fromHex("10270000"));
    put(72, QByteArray::fromHex("20000000"));
    // Bytes 81 and 82 give the port faults; then each port has a label count and three 4-byte
    // labels, 2 for A and 3 for B.
    put(81, QByteArray::fromHex("0200" "02" "11111100" "22222200" "33333300"
                                "03" "44444400" "55555500" "66666600"));
    decode(FakeDevice::answerFrame(0, f));

    QCOMPARE(logLines, veryOld ? QStringList{"Proto: the tester's firmware is very old; some of what it reports may be shown wrongly."} : QStringList());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dev->cpuVersion), 3), cpu);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dev->fpgaVersion), 3), QByteArray::fromHex("010203"));
    QCOMPARE(int(dev->noSync), 1);
    QCOMPARE(int(dev->spare9), 0x99);
    QCOMPARE(int(dev->topology[0]), 1);
    QCOMPARE(int(dev->topology[1]), 2);
    QCOMPARE(dev->portState[0], 0x20u);
    QCOMPARE(dev->portState[1], 0x10800u);
    QCOMPARE(int(dev->lbLevel[0]), 3);
    QCOMPARE(int(dev->lbLevel[1]), 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dev->spareStatus), 3), QByteArray::fromHex("070809"));
    QCOMPARE(int(dev->serialNumber), 0x1234);
    QCOMPARE(int(dev->modelB), model ? 1 : 0);
    QCOMPARE(int(dev->linkSpeed[0]), 3);
    QCOMPARE(int(dev->linkSpeed[1]), 2);
    // A gated field the firmware lacks is cleared, not left stale: the release name becomes empty,
    // duplex and rates 0.
    QCOMPARE(dev->releaseName, release ? QString::fromLatin1("1.17f\xE9") : QString());
    QCOMPARE(int(dev->duplexBits), duplex ? 0x10 : 0);
    const quint32 r[4] = {dev->txRate[0], dev->rxRate[0], dev->txRate[1], dev->rxRate[1]};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(r[i], rates ? quint32(i + 1) : 0u);
    QCOMPARE(dev->testElapsed[0], 10000u);
    QCOMPARE(dev->testElapsed[1], 32u);
    QCOMPARE(int(dev->portFault[0]), 2);
    QCOMPARE(int(dev->portFault[1]), 0);
    const IfaceSettings a = dev->testState.iface[0];
    const IfaceSettings b = dev->testState.iface[1];
    QCOMPARE(int(a.mplsCount), 2);
    QCOMPARE(int(b.mplsCount), 3);
    const quint32 mplsA[3] = {a.mpls[0], a.mpls[1], a.mpls[2]};
    const quint32 mplsB[3] = {b.mpls[0], b.mpls[1], b.mpls[2]};
    QCOMPARE(mplsA[0], 0x00111111u);
    QCOMPARE(mplsA[2], 0x00333333u);
    QCOMPARE(mplsB[0], 0x00444444u);
    QCOMPARE(mplsB[2], 0x00666666u);
    QCOMPARE(events, QStringList{"status_upd"});
}

void tst_Decoder::statusConnectsOnce()
{
    // The fake's own status answer; the first decode emits qx_conn before status_upd, the second
    // only status_upd because connected is already 1.
    const QByteArray frame = FakeDevice().answer(FakeDevice::requestFrame(0));
    decode(frame);
    QCOMPARE(int(dev->connected), 1);
    QCOMPARE(events, (QStringList{"qx_conn", "status_upd"}));
    events.clear();
    decode(frame);
    QCOMPARE(events, QStringList{"status_upd"});
}

void tst_Decoder::registerAnswer_data()
{
    QTest::addColumn<QByteArray>("fields"); // bytes 2..8
    QTest::addColumn<QStringList>("expected");

    // Only the exact bytes "OK" at positions 7 and 8 pass; "OX" and lower-case "ok" emit nothing.
    QTest::newRow("OK") << QByteArray::fromHex("34120000AB4F4B")
                        << QStringList{"debug_fpga_rcv 0x00ab1234"};
    QTest::newRow("OK, address above 16 bits") << QByteArray::fromHex("3412010001" "4F4B")
                                               << QStringList{"debug_fpga_rcv 0x00021234"};
    QTest::newRow("OX") << QByteArray::fromHex("34120000AB4F58") << QStringList();
    QTest::newRow("ok") << QByteArray::fromHex("34120000AB6F6B") << QStringList();
}

void tst_Decoder::registerAnswer()
{
    QFETCH(QByteArray, fields);
    QFETCH(QStringList, expected);
    decode(FakeDevice::answerFrame(30, fields));
    QCOMPARE(events, expected);
}

void tst_Decoder::runAnswer_data()
{
    QTest::addColumn<int>("byte2");
    QTest::addColumn<int>("byte4");
    QTest::addColumn<QStringList>("expected");

    // A zero byte 2 means refused and cantstart carries the test from byte 4; any non-zero byte 2
    // is accepted silently, and neither case touches the model.
    QTest::newRow("refused traffic") << 0 << 3 << QStringList{note("cantstart", 3)};
    QTest::newRow("refused PTP") << 0 << 11 << QStringList{note("cantstart", 11)};
    QTest::newRow("accepted") << 1 << 3 << QStringList();
    QTest::newRow("accepted, any non-zero") << 0x80 << 5 << QStringList();
}

void tst_Decoder::runAnswer()
{
    QFETCH(int, byte2);
    QFETCH(int, byte4);
    QFETCH(QStringList, expected);
    const QVector<QByteArray> before = modelImage(*dev);
    decode(answerWith(60, {{2, byte2}, {4, byte4}}));
    QCOMPARE(events, expected);
    QVERIFY(modelImage(*dev) == before);
}

// Answers that name what the model does not have: logged, nothing filed or
// announced; a pending window or column is used up all the same.
void tst_Decoder::dropped_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("selectorPos");
    QTest::addColumn<int>("selector");
    QTest::addColumn<qint64>("setup"); // page, window or column; -1: nothing pending
    QTest::addColumn<QString>("log");

    // The rows show the valid ranges: interfaces 0-2, ports 0-1, PTP servers 0-9, Y.1564 streams
    // 0-3, configuration entries 0-5, performance entries 0-3 and trace pages 0-12.
    QTest::newRow("62 interface 3") << 62 << 4 << 3 << qint64(0)
                                    << "Proto: the tester answered for interface 3, which does not exist; the answer was ignored.";
    QTest::newRow("62 interface 255") << 62 << 4 << 255 << qint64(0)
                                      << "Proto: the tester answered for interface 255, which does not exist; the answer was ignored.";
    QTest::newRow("48 port 2") << 48 << 2 << 2 << qint64(0)
                               << "Proto: the tester answered for port 2, which does not exist; the answer was ignored.";
    QTest::newRow("49 port 255") << 49 << 2 << 255 << qint64(0)
                                 << "Proto: the tester answered for port 255, which does not exist; the answer was ignored.";
    QTest::newRow("84 server 10") << 84 << 2 << 10 << qint64(0)
                                  << "Proto: the tester answered for PTP server 10, which does not exist; the answer was ignored.";
    QTest::newRow("86 stream 4") << 86 << 2 << 4 << qint64(0)
                                 << "Proto: the tester answered for Y.1564 stream 4, which does not exist; the answer was ignored.";
    QTest::newRow("88 entry 6") << 88 << 2 << 6 << qint64(0)
                                << "Proto: the tester answered for Y.1564 configuration entry 6, which does not exist; the answer was ignored.";
    QTest::newRow("89 entry 4") << 89 << 2 << 4 << qint64(0)
                                << "Proto: the tester answered for Y.1564 performance entry 4, which does not exist; the answer was ignored.";
    QTest::newRow("55 page 13") << 55 << 0 << 0 << qint64(13)
                                << "Proto: the tester answered for trace page 13, which does not exist; the answer was ignored.";
    QTest::newRow("55 page -1") << 55 << 0 << 0 << qint64(-1)
                                << "Proto: the tester answered for trace page -1, which does not exist; the answer was ignored.";
    QTest::newRow("55 page 2^31-1") << 55 << 0 << 0 << qint64(0x7FFFFFFF)
                                    << "Proto: the tester answered for trace page 2147483647, which does not exist; the answer was ignored.";
    QTest::newRow("64 nothing pending") << 64 << 0 << 0 << qint64(-1)
                                        << "Proto: RFC 2544 results arrived that were not asked for; they were ignored.";
    // 4221 + 260 ends one byte past 4480, and 261 bytes at offset 0 is more than the answer
    // carries.
    QTest::newRow("64 past the record") << 64 << 0 << 0 << qint64((4400 << 16) | 100)
                                        << "Proto: RFC 2544 results of 100 bytes at offset 4400 do not fit the results table; they were ignored.";
    QTest::newRow("64 one byte past") << 64 << 0 << 0 << qint64((4221 << 16) | 260)
                                      << "Proto: RFC 2544 results of 260 bytes at offset 4221 do not fit the results table; they were ignored.";
    QTest::newRow("64 past the packet") << 64 << 0 << 0 << qint64(261)
                                        << "Proto: RFC 2544 results of 261 bytes at offset 0 do not fit the results table; they were ignored.";
    QTest::newRow("64 far offset") << 64 << 0 << 0 << qint64(0xFFFF0020)
                                   << "Proto: RFC 2544 results of 32 bytes at offset 65535 do not fit the results table; they were ignored.";
    QTest::newRow("65 nothing pending") << 65 << 0 << 0 << qint64(-1)
                                        << "Proto: an RFC 2544 frame-loss column arrived that was not asked for; it was ignored.";
    QTest::newRow("65 column 100") << 65 << 0 << 0 << qint64(100)
                                   << "Proto: the tester answered for frame-loss column 100, which does not exist; the answer was ignored.";
    // 0x1FF is reported as column 255, so only the low byte of frlRateIndex becomes the column.
    QTest::newRow("65 column 255") << 65 << 0 << 0 << qint64(0x1FF)
                                   << "Proto: the tester answered for frame-loss column 255, which does not exist; the answer was ignored.";
}

void tst_Decoder::dropped()
{
    QFETCH(int, command);
    QFETCH(int, selectorPos);
    QFETCH(int, selector);
    QFETCH(qint64, setup);
    QFETCH(QString, log);

    // Process 1, so the trace page and column set for port B are the ones read.
    dev->process = 1;
    if (command == 55)
        dev->tracePage[1] = qint32(setup);
    if (command == 64 && setup >= 0)
        proto->enc(64, uint(setup));
    if (command == 65 && setup >= 0) {
        dev->frlRateIndex[1] = qint32(setup);
        proto->enc(65, 0);
    }
    QVector<QPair<int, int>> bytes;
    if (selectorPos)
        bytes << qMakePair(selectorPos, selector);
    // Interface 2 is marked for a result answer, yet nothing may be announced.
    Access::resultFlag(*proto)[2] = 1;
    const QVector<QByteArray> before = modelImage(*dev);
    // The last DHCP IPs lie outside the model image, so they are checked apart.
    const quint64 lastIp[2] = {Access::lastDhcpIp(*proto)[0], Access::lastDhcpIp(*proto)[1]};

    decode(answerWith(command, bytes));

    QVERIFY(modelImage(*dev) == before);
    QCOMPARE(Access::lastDhcpIp(*proto)[0], lastIp[0]);
    QCOMPARE(Access::lastDhcpIp(*proto)[1], lastIp[1]);
    QCOMPARE(events, QStringList());
    QCOMPARE(logLines, QStringList{log});
    // Dropped answers still use up the pending window or column.
    QVERIFY(Access::windowOffsets(*proto).isEmpty());
    QVERIFY(Access::windowLengths(*proto).isEmpty());
    QVERIFY(Access::frlColumns(*proto).isEmpty());
}

// Whatever arrives ends the wait for the request in flight.
void tst_Decoder::waitEnds_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("log");

    // 262 bytes is a whole decoded answer and 263 a whole COM frame, both accepted; anything
    // shorter is cut short.
    QTest::newRow("traffic results") << answerWith(63) << 262 << QStringList();
    QTest::newRow("whole COM frame") << answerWith(63) << 263 << QStringList();
    QTest::newRow("261 bytes") << answerWith(63) << 261 << QStringList{"Proto: the tester's answer was cut short (261 of 262 bytes); it was ignored."};
    QTest::newRow("empty") << QByteArray() << 0 << QStringList{"Proto: the tester's answer was cut short (0 of 262 bytes); it was ignored."};
    QTest::newRow("unknown 59") << answerWith(59) << 262 << QStringList{"Proto: the tester sent an answer this program does not know (command 59); it was ignored."};
    QTest::newRow("unknown 66") << answerWith(66) << 262 << QStringList{"Proto: the tester sent an answer this program does not know (command 66); it was ignored."};
    QTest::newRow("dropped PTP server") << answerWith(84, {{2, 10}}) << 262
                                        << QStringList{"Proto: the tester answered for PTP server 10, which does not exist; the answer was ignored."};
    QTest::newRow("port mode") << answerWith(69) << 262 << QStringList();
}

void tst_Decoder::waitEnds()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, size);
    QFETCH(QStringList, log);

    // A request in flight: a running reply timer and three attempts; any answer, even a rejected
    // one, must stop the timer and reset attempts to 0.
    Access::replyTimer(*proto).start(60000);
    Access::attempts(*proto) = 3;
    const QVector<QByteArray> before = modelImage(*dev);
    decode(frame, size);
    QVERIFY(!Access::replyTimer(*proto).isActive());
    QCOMPARE(int(Access::attempts(*proto)), 0);
    QCOMPARE(logLines, log);
    // Logged answers must neither change the model nor emit signals.
    if (!log.isEmpty()) {
        QVERIFY(modelImage(*dev) == before);
        QVERIFY(events.isEmpty());
    }
}

// Random, truncated and oversized answers of every command number: nothing
// crashes, nothing is read past the answer, and the fields no decoder writes
// keep their values.
void tst_Decoder::robustness()
{
    // Random answers log freely, and their messages are not checked.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A fixed seed so every run decodes the same frames.
    QRandomGenerator rng(0x51D0C0DE);
    dev->linkType = 0; // requests the file answers would queue go nowhere
    // Sentinel values for fields no decoder writes, checked after the loop.
    dev->shownForm = 0x20;
    dev->fileName = QStringLiteral("KEEP1");
    dev->reportDir = QStringLiteral("/nonexistent/reports");
    dev->screenPath = QStringLiteral("/nonexistent/screen.png");
    dev->reportMask = 0x2A;
    dev->setObjectName(QStringLiteral("model"));
    // Mirrors of the last values the loop sets, since decoders only read these fields.
    qint32 tracePage[2] = {0, 0};    // as last set here; decoders only read them
    qint32 frlRateIndex[2] = {0, 0};

    for (int i = 0; i < 20000; ++i) {
        dev->process = quint8(rng.bounded(2));
        const int p = dev->process;
        if (rng.bounded(4) == 0)
            dev->tracePage[p] = tracePage[p] = rng.bounded(3) ? int(rng.bounded(-3, 16)) : int(rng.generate());
        if (rng.bounded(4) == 0) {
            // The window is either a random word or an offset below 4480 with a length below 300,
            // which often fits.
            const uint window = rng.bounded(2) ? rng.generate()
                                               : (rng.bounded(4480u) << 16) | rng.bounded(300u);
            proto->enc(64, window);
        }
        if (rng.bounded(4) == 0) {
            dev->frlRateIndex[p] = frlRateIndex[p] = int(rng.generate());
            proto->enc(65, 0);
        }

        int size;
        // Three draws in eight give a short frame of 0 to 261 bytes, a full Size or up to 39 bytes
        // more; the other five give the decoded size.
        switch (rng.bounded(8)) {
        case 0: size = int(rng.bounded(DevPacket::DecodedTcpSize)); break;
        case 1: size = DevPacket::Size; break;
        case 2: size = DevPacket::Size + int(rng.bounded(40)); break;
        default: size = DevPacket::DecodedTcpSize; break;
        }
        std::vector<char> bytes(static_cast<size_t>(size));
        for (char& b : bytes)
            b = char(rng.bounded(256));
        if (size > 1)
            bytes[1] = char(i & 0xFF); // every command number, many times over
        if (size > 8 && rng.bounded(4) == 0)
            bytes[2] = char(rng.bounded(12)); // indices in and around their range
        QByteArray packet = QByteArray::fromRawData(bytes.data(), size);
        proto->dec(&packet);
    }

    QCOMPARE(dev->linkType, 0u);
    QCOMPARE(dev->shownForm, 0x20u);
    QCOMPARE(dev->fileName, QStringLiteral("KEEP1"));
    QCOMPARE(dev->reportDir, QStringLiteral("/nonexistent/reports"));
    QCOMPARE(dev->screenPath, QStringLiteral("/nonexistent/screen.png"));
    QCOMPARE(dev->reportMask, 0x2Au);
    // The process must still be 0 or 1.
    QVERIFY(dev->process <= 1);
    // The screen buffers keep their fixed sizes, and the status timer and report writer stay as
    // they were.
    QCOMPARE(dev->screenBytes.size(), Dorvix::ScreenSize);
    QCOMPARE(dev->screenImage.size(), QSize(Dorvix::ScreenWidth, Dorvix::ScreenHeight));
    QCOMPARE(dev->statusTimer.interval(), 1000);
    QVERIFY(!dev->statusTimer.isActive());
    QVERIFY(!dev->reportWriter.isRunning());
    QCOMPARE(dev->objectName(), QStringLiteral("model"));
    QCOMPARE(dev->tracePage[0], tracePage[0]);
    QCOMPARE(dev->tracePage[1], tracePage[1]);
    QCOMPARE(dev->frlRateIndex[0], frlRateIndex[0]);
    QCOMPARE(dev->frlRateIndex[1], frlRateIndex[1]);

    // The engine and the model still work together afterwards.
    qInstallMessageHandler(captureLog);
    events.clear();
    // A fresh traffic answer for port A must still give res_rcv 0x0005, with no qx_conn though
    // connected is 0.
    dev->process = 0;
    dev->connected = 0;
    decode(answerWith(63));
    QCOMPARE(events, QStringList{note("res_rcv", 0x0005)});
}

QTEST_MAIN(tst_Decoder)
#include "tst_decoder.moc"
