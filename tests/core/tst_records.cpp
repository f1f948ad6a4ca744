// Record layouts, the ReportRecord offsets, the
// bit-packing helpers and the built-in defaults image.

#include "records.h"

#include <QByteArray>
#include <QtTest>

#include <cstring>

namespace {

// This overload copies n raw bytes from p, for byte-by-byte comparison with golden data.
QByteArray bytesOf(const void* p, int n)
{
    return QByteArray(static_cast<const char*>(p), n);
}

// This overload takes the whole object, sizeof(T) bytes, including reserved and padding bytes.
template <typename T>
QByteArray bytesOf(const T& record)
{
    return bytesOf(&record, int(sizeof(T)));
}

// pattern(i) = (i*7+3) & 0xFF; for example pattern(16) = 115. Because 7 is odd, 256 consecutive
// offsets all get different values, so a byte moved by fewer than 256 places reads back wrong.
quint8 pattern(int i)
{
    return quint8((i * 7 + 3) & 0xFF);
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void reservedBytesSurviveRoundTrip();
    void namedFieldWriteKeepsReservedBytes();
    void tci_data();
    void tci();
    void mpls_data();
    void mpls();
    void dnsHost_data();
    void dnsHost();
    void dnsHostUnterminatedField();
    void lostFrames_data();
    void lostFrames();
    void ptpCounters_data();
    void ptpCounters();
    void defaultHeaders_data();
    void defaultHeaders();
    void defaultFieldValues();
    void defaultsZeroElsewhere();
};

// Each row holds a measured size or offset next to the expected byte count. The macros stringize
// the type and field, so a failing row names them. The block members follow one another without
// gaps. For example, iface starts at 24 (the head's size), rfc at 24 + 3 × 56 = 192, and ping at
// 192 + 2 × 112 = 416.
void TestRecords::layout_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");

#define SIZE(T, n) QTest::newRow("sizeof " #T) << int(sizeof(T)) << (n)
#define OFF(T, f, n) QTest::newRow(#T "::" #f) << int(offsetof(T, f)) << (n)
    SIZE(IfaceSettings, 56);
    SIZE(FrameHeader, 28);
    SIZE(RfcFrameSize, 4);
    SIZE(RfcSettings, 112);
    SIZE(PingSettings, 8);
    SIZE(TraceSettings, 8);
    SIZE(TrafficSettings, 48);
    SIZE(BertSettings, 24);
    SIZE(JitterSettings, 44);
    SIZE(StreamSettings, 36);
    SIZE(MultiSettings, 368);
    SIZE(PtpSettings, 16);
    SIZE(LoopbackSettings, 40);
    SIZE(Y1564Common, 16);
    SIZE(Y1564Stream, 64);
    SIZE(Y1564Settings, 272);
    SIZE(TrafficResults, 64);
    SIZE(RfcSizeEntry, 4);
    SIZE(RfcThroughputRow, 16);
    SIZE(RfcLatencyRow, 24);
    SIZE(RfcBackToBackRow, 12);
    SIZE(RfcFrameLossRow, 504);
    SIZE(RfcResults, 4480);
    SIZE(JitterResults, 104);
    SIZE(BertResults, 32);
    SIZE(StreamResults, 32);
    SIZE(MultiResults, 328);
    SIZE(DnsResult, 40);
    SIZE(Y1564StreamResult, 56);
    SIZE(Y1564Results, 1592);
    SIZE(PortCounters, 168);
    SIZE(PingEntry, 7);
    SIZE(PingStats, 24);
    SIZE(TraceHop, 10);
    SIZE(CableResults, 23);
    SIZE(OamResults, 26);
    SIZE(PtpServer, 200);
    SIZE(PtpResults, 2024);
    SIZE(TestStateHead, 24);
    SIZE(TestStateTail, 40);
    SIZE(TestStateBlock, 15528);

    OFF(TestStateBlock, head, 0);
    OFF(TestStateBlock, iface, 24);
    OFF(TestStateBlock, rfc, 192);
    OFF(TestStateBlock, ping, 416);
    OFF(TestStateBlock, trace, 432);
    OFF(TestStateBlock, traffic, 448);
    OFF(TestStateBlock, bert, 544);
    OFF(TestStateBlock, jitter, 592);
    OFF(TestStateBlock, multi, 680);
    OFF(TestStateBlock, dnsHost, 1416);
    OFF(TestStateBlock, reserved1482, 1482);
    OFF(TestStateBlock, trafficRes, 1552);
    OFF(TestStateBlock, rfcRes, 1680);
    OFF(TestStateBlock, jitterRes, 10640);
    OFF(TestStateBlock, bertRes, 10848);
    OFF(TestStateBlock, multiRes, 10912);
    OFF(TestStateBlock, dnsRes, 11568);
    OFF(TestStateBlock, ptp, 11648);
    OFF(TestStateBlock, loopback, 11680);
    OFF(TestStateBlock, y1564, 11760);
    OFF(TestStateBlock, y1564Res, 12304);
    OFF(TestStateBlock, tail, 15488);
    OFF(TestStateHead, recordTime, 16);
    // A field nested in the tail is located by adding offsets: 15488 + 13 = 15501 for
    // reportLinkSpeed, and two bytes on, 15503, for reportLinkSync.
    QTest::newRow("tail reportLinkSpeed in block")
        << int(offsetof(TestStateBlock, tail) + offsetof(TestStateTail, reportLinkSpeed)) << 15501;
    QTest::newRow("tail reportLinkSync in block")
        << int(offsetof(TestStateBlock, tail) + offsetof(TestStateTail, reportLinkSync)) << 15503;

    // A sample of inner fields the forms and the codec lean on.
    OFF(IfaceSettings, vlanCount, 22);
    OFF(IfaceSettings, tci, 30);
    OFF(IfaceSettings, mpls, 40);
    OFF(IfaceSettings, oamMode, 52);
    OFF(FrameHeader, ipDst, 4);
    OFF(FrameHeader, qosMode, 15);
    OFF(FrameHeader, udpDst, 22);
    OFF(RfcSettings, latCount, 48);
    OFF(RfcSettings, frames, 78);
    OFF(TrafficSettings, frameHeader, 16);
    OFF(TrafficSettings, flrThreshold, 44);
    OFF(BertSettings, reserved16, 16);
    OFF(BertSettings, patternOffset, 20);
    OFF(JitterSettings, frameHeader, 16);
    OFF(StreamSettings, frameHeader, 8);
    OFF(MultiSettings, streams, 8);
    OFF(LoopbackSettings, macDst, 33);
    OFF(Y1564Stream, frameHeader, 4);
    OFF(Y1564Stream, rateUnits, 40);
    OFF(TrafficResults, load, 60);
    OFF(RfcResults, thr, 32);
    OFF(RfcResults, lat, 160);
    OFF(RfcResults, btb, 352);
    OFF(RfcResults, frl, 448);
    OFF(RfcFrameLossRow, loads, 404);
    OFF(JitterResults, distribution, 32);
    OFF(StreamResults, latency, 24);
    OFF(DnsResult, ip, 36);
    OFF(Y1564Results, perfResults, 1368);
    OFF(PingStats, outstanding, 20);
    OFF(TraceHop, hop, 9);
    OFF(CableResults, pairState, 11);
    OFF(OamResults, oamConfig, 10);
    OFF(OamResults, vendorInfo, 16);
    OFF(OamResults, peerMac, 20);
    OFF(PtpServer, announceCount, 180);
    OFF(PtpResults, reserved2000, 2000);
#undef SIZE
#undef OFF

    // The report sections start right after the block, since 15528 = sizeof(TestStateBlock). Each
    // gap is a whole number of records: 84 = 12 × 7 PingEntry, 48 = 2 × 24 PingStats, 2000 = 200 ×
    // 10 TraceHop, 2024 = one PtpResults, and 672 = 4 × 168 PortCounters.
    QTest::newRow("ReportRecord ping entries") << ReportRecord::PingEntriesOffset << 15528;
    QTest::newRow("ReportRecord ping stats") << ReportRecord::PingStatsOffset << 15612;
    QTest::newRow("ReportRecord trace hops") << ReportRecord::TraceHopsOffset << 15660;
    QTest::newRow("ReportRecord PTP results") << ReportRecord::PtpResultsOffset << 17660;
    QTest::newRow("ReportRecord port counters") << ReportRecord::PortCountersOffset << 19684;
    QTest::newRow("ReportRecord end") << ReportRecord::Size << 20356;
}

void TestRecords::layout()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void TestRecords::reservedBytesSurviveRoundTrip()
{
    QByteArray in(int(sizeof(TestStateBlock)), '\0');
    for (int i = 0; i < in.size(); ++i)
        in[i] = char(pattern(i));

    TestStateBlock block;
    // The block is zeroed first and then overwritten with the full pattern, so every byte checked
    // below comes from the input.
    std::memset(&block, 0, sizeof(block));
    std::memcpy(&block, in.constData(), size_t(in.size()));

    // The reserved bytes land where the map puts them.
    QCOMPARE(block.head.reserved0[0], pattern(0));
    QCOMPARE(block.head.recordTime[RecordHour], pattern(16));
    QCOMPARE(block.head.recordTime[RecordDate3], pattern(21));
    // iface[2] starts at 24 + 2 × 56. reserved53 begins at byte 53 of the record, so index 2 is
    // byte 55.
    QCOMPARE(block.iface[2].reserved53[2], pattern(24 + 2 * 56 + 55));
    QCOMPARE(block.rfc[1].reserved110[1], pattern(192 + 112 + 111));
    QCOMPARE(block.bert[1].reserved16[0], pattern(544 + 24 + 16));
    QCOMPARE(block.reserved1482[0], pattern(1482));
    QCOMPARE(block.reserved1482[69], pattern(1551));
    // y1564[0] starts at 11760. The streams follow the 16-byte common part, so stream 3 is at 16 +
    // 3 × 64 = 208, and reserved41[22] is 41 + 22 = 63 bytes into it.
    QCOMPARE(block.y1564[0].streams[3].reserved41[22], pattern(11760 + 208 + 63));
    QCOMPARE(block.y1564Res[1].reserved0[0], pattern(12304 + 1592));
    QCOMPARE(block.tail.reportLinkSpeed[0], pattern(15501));
    QCOMPARE(block.tail.reportLinkSpeed[1], pattern(15502));
    QCOMPARE(block.tail.reportLinkSync[0], pattern(15503));
    QCOMPARE(block.tail.reportLinkSync[1], pattern(15504));
    // This is the last byte of the block: 15488 + 17 + 22 = 15527.
    QCOMPARE(block.tail.reserved17[22], pattern(15527));

    // A copy of the whole block (as the device model and the report copy it)
    // keeps every byte.
    TestStateBlock copy = block;
    QCOMPARE(bytesOf(copy), in);

    QByteArray out(int(sizeof(TestStateBlock)), '\0');
    std::memcpy(out.data(), &copy, sizeof(copy));
    QCOMPARE(out, in);
}

void TestRecords::namedFieldWriteKeepsReservedBytes()
{
    // A reply with non-zero reserved bytes, stored, edited and sent back.
    QByteArray reply(int(sizeof(IfaceSettings)), '\0');
    for (int i = 0; i < reply.size(); ++i)
        reply[i] = char(0xA0 + i);

    IfaceSettings rec;
    std::memcpy(&rec, reply.constData(), sizeof(rec));
    // Bytes 8..11 hold 0xA8, 0xA9, 0xAA and 0xAB, and read little-endian they give 0xABAAA9A8.
    QCOMPARE(rec.ip, quint32(0xABAAA9A8)); // bytes 8..11 little-endian
    rec.ip = makeIpv4(10, 0, 0, 1);
    rec.tci[0] = makeTci(100, 3);

    QByteArray request = bytesOf(rec);
    QByteArray expected = reply;
    // makeIpv4(10,0,0,1) puts the first octet in the high byte, 0x0A000001, which is stored
    // little-endian as 01 00 00 0A.
    const char ip[4] = {0x01, 0x00, 0x00, 0x0A};
    expected.replace(8, 4, ip, 4);
    // makeTci(100, 3) is 0x6064, stored little-endian as 64 60 at offset 30.
    const char tci[2] = {0x64, 0x60};
    expected.replace(30, 2, tci, 2);
    QCOMPARE(request.toHex(' '), expected.toHex(' '));
}

// The VLAN id takes the low 12 bits and the priority the top 3 bits. Bit 12 stays clear. For
// example, 3 << 13 = 0x6000 plus 100 = 0x64 gives 0x6064.
void TestRecords::tci_data()
{
    QTest::addColumn<int>("vlanId");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("tci");
    QTest::newRow("VLAN 4095 prio 7") << 4095 << 7 << 0xEFFF;
    QTest::newRow("VLAN 0 prio 0") << 0 << 0 << 0x0000;
    QTest::newRow("VLAN 1 prio 0") << 1 << 0 << 0x0001;
    QTest::newRow("VLAN 0 prio 7") << 0 << 7 << 0xE000;
    QTest::newRow("VLAN 100 prio 3") << 100 << 3 << 0x6064;
}

void TestRecords::tci()
{
    QFETCH(int, vlanId);
    QFETCH(int, priority);
    QFETCH(int, tci);
    QCOMPARE(int(makeTci(quint16(vlanId), quint8(priority))), tci);
    QCOMPARE(int(tciVlanId(quint16(tci))), vlanId);
    QCOMPARE(int(tciPriority(quint16(tci))), priority);
    QCOMPARE(tci & 0x1000, 0);
}

// The rows place the label in bits 12..31, the QoS in bits 8..10 and the TTL in bits 0..7, with
// bit 11 clear. Label 16 gives 0x10000 and TTL 64 gives 0x40, so together they make 0x00010040.
// QoS 5 gives 0x500, and adding TTL 1 makes 0x501.
void TestRecords::mpls_data()
{
    QTest::addColumn<quint32>("label");
    QTest::addColumn<int>("qos");
    QTest::addColumn<int>("ttl");
    QTest::addColumn<quint32>("entry");
    QTest::newRow("label 1048575 QoS 7 TTL 255") << 1048575u << 7 << 255 << 0xFFFFF7FFu;
    QTest::newRow("all zero") << 0u << 0 << 0 << 0u;
    QTest::newRow("label 16 QoS 0 TTL 64") << 16u << 0 << 64 << 0x00010040u;
    QTest::newRow("label 0 QoS 5 TTL 1") << 0u << 5 << 1 << 0x00000501u;
}

void TestRecords::mpls()
{
    QFETCH(quint32, label);
    QFETCH(int, qos);
    QFETCH(int, ttl);
    QFETCH(quint32, entry);
    QCOMPARE(makeMpls(label, quint8(qos), quint8(ttl)), entry);
    QCOMPARE(mplsLabel(entry), label);
    QCOMPARE(int(mplsQos(entry)), qos);
    QCOMPARE(int(mplsTtl(entry)), ttl);
    QCOMPARE(entry & 0x800u, 0u);
}

void TestRecords::dnsHost_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("stored");
    // This name is exactly 32 characters, the longest that is kept. One more character is dropped.
    const QByteArray name32 = "abcdefghijklmnopqrstuvwxyz.12345";
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("short") << QByteArray("ya.ru") << QByteArray("ya.ru");
    QTest::newRow("exactly 32") << name32 << name32;
    QTest::newRow("33 cut to 32") << (name32 + "6") << name32;
}

void TestRecords::dnsHost()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, stored);

    TestStateBlock block;
    // The block is filled with 0x5A, so any byte setDnsHost skips, inside or outside the field,
    // stands out.
    std::memset(&block, 0x5A, sizeof(block));
    const int n = setDnsHost(block.dnsHost[0], name.constData(), name.size());
    QCOMPARE(n, stored.size());
    QVERIFY(n <= DnsHostMaxLength);

    QByteArray field = bytesOf(block.dnsHost[0], DnsHostSize);
    QByteArray expected = stored;
    // The field after the name is zero-filled up to its 33 bytes, not left as it was.
    expected.append(QByteArray(DnsHostSize - stored.size(), '\0'));
    QCOMPARE(field, expected);
    QCOMPARE(field.at(DnsHostSize - 1), '\0'); // the 33rd byte is the NUL of a 32-char name
    QCOMPARE(fieldTextLength(block.dnsHost[0]), n);
    // The neighbours are untouched.
    QCOMPARE(quint8(block.dnsHost[1][0]), quint8(0x5A));
    QCOMPARE(block.multi[1].streams[9].frameHeader.reserved26[1], quint8(0x5A));
    QCOMPARE(block.reserved1482[0], quint8(0x5A));

    // The NUL-terminated form of the call stores the same.
    char other[DnsHostSize];
    std::memset(other, 0x5A, sizeof(other));
    const QByteArray terminated = name; // QByteArray keeps a NUL after its data
    QCOMPARE(setDnsHost(other, terminated.constData()), n);
    QCOMPARE(bytesOf(other, DnsHostSize), expected);
}

void TestRecords::dnsHostUnterminatedField()
{
    DnsResult r;
    // With no NUL anywhere, the length is capped at the array size instead of running past it.
    std::memset(&r, 'x', sizeof(r));
    QCOMPARE(fieldTextLength(r.host), DnsResultHostSize);
    r.host[4] = '\0';
    QCOMPARE(fieldTextLength(r.host), 4);
    char nothing[DnsHostSize] = {};
    // A null name stores nothing and returns 0.
    QCOMPARE(setDnsHost(nothing, nullptr), 0);
    QCOMPARE(fieldTextLength(nothing), 0);
}

// Lost frames are tx minus rx, but 0 whenever rx exceeds tx. So 3 sent and 5 received gives 0, not
// a wrapped 64-bit value.
void TestRecords::lostFrames_data()
{
    QTest::addColumn<quint64>("tx");
    QTest::addColumn<quint64>("rx");
    QTest::addColumn<quint64>("lost");
    QTest::newRow("none sent") << quint64(0) << quint64(0) << quint64(0);
    QTest::newRow("all received") << quint64(1000) << quint64(1000) << quint64(0);
    QTest::newRow("some lost") << quint64(1000) << quint64(993) << quint64(7);
    QTest::newRow("all lost") << quint64(1000) << quint64(0) << quint64(1000);
    QTest::newRow("tx below rx gives 0") << quint64(3) << quint64(5) << quint64(0);
    QTest::newRow("tx 0 rx max gives 0") << quint64(0) << ~quint64(0) << quint64(0);
    QTest::newRow("max tx") << ~quint64(0) << quint64(1) << (~quint64(0) - 1);
}

void TestRecords::lostFrames()
{
    QFETCH(quint64, tx);
    QFETCH(quint64, rx);
    QFETCH(quint64, lost);
    QCOMPARE(::lostFrames(tx, rx), lost);
}

// A PTP server's five message counters as the tester sends them
// (little-endian, at 136, 140, 168, 172 and 180): unsigned, and the four
// received ones summed without wrapping.
void TestRecords::ptpCounters_data()
{
    QTest::addColumn<QByteArray>("hex"); // sync, delay req, follow up, delay resp, announce
    QTest::addColumn<QList<quint32>>("counts");
    QTest::addColumn<quint64>("rx");
    QTest::newRow("0xFFFFFFFD each") << QByteArray("fdffffff fdffffff fdffffff fdffffff fdffffff")
                                     << QList<quint32>{0xFFFFFFFDu, 0xFFFFFFFDu, 0xFFFFFFFDu, 0xFFFFFFFDu,
                                                       0xFFFFFFFDu}
                                     << quint64(4) * 0xFFFFFFFDu;
    QTest::newRow("2^31 sync") << QByteArray("00000080 01000000 00000000 00000000 00000000")
                               << QList<quint32>{0x80000000u, 1u, 0u, 0u, 0u} << quint64(0x80000000u);
    QTest::newRow("small") << QByteArray("20030000 64000000 20030000 64000000 c8000000")
                           << QList<quint32>{800u, 100u, 800u, 100u, 200u} << quint64(1900);
}

void TestRecords::ptpCounters()
{
    QFETCH(QByteArray, hex);
    QFETCH(QList<quint32>, counts);
    QFETCH(quint64, rx);
    // Spaces are removed before decoding. Five 4-byte counters make 20 bytes.
    const QByteArray bytes = QByteArray::fromHex(hex.replace(' ', ""));
    QCOMPARE(bytes.size(), 20);
    QByteArray raw(int(sizeof(PtpServer)), '\0');
    const int offsets[5] = {136, 140, 168, 172, 180};
    // Each counter is spliced into an otherwise zero record at its offset, then the record is
    // copied into the struct.
    for (int i = 0; i < 5; ++i)
        raw.replace(offsets[i], 4, bytes.mid(4 * i, 4));
    PtpServer s;
    std::memcpy(&s, raw.constData(), sizeof(s));
    QCOMPARE((QList<quint32>{s.syncCount, s.delayReqCount, s.followUpCount, s.delayRespCount, s.announceCount}),
             counts);
    // rx counts sync, follow-up, delay response and announce, but not delay request. The small row
    // gives 800 + 800 + 100 + 200 = 1900, and the 1 in the 2^31 row adds nothing. The first row
    // gives 4 × 0xFFFFFFFD, which needs 64 bits.
    QCOMPARE(ptpRxFrames(s), rx);
}

// Golden bytes written by hand from the table of built-in defaults.
// Frame header: autoIpDst, 3 reserved, ipDst LE, mac, arpEnable, qosMode, tos,
// ttl, dscp, reserved, udpSrc LE, udpDst LE, l3On, l4On, 2 reserved.
static const char rfcAHex[] =
    "00 000000 c900a8c0 005544332211 01 00 00 ff 00 00 7b00 c801 01 01 0000" // header 0..27
    "d007 d007"                                     // learnInt, waitInt 2000
    "01 01 01 01"                                   // thr, lat, frl, btb enabled
    "3c000000"                                      // thrDur 60
    "64 01 0000"                                    // thrMaxrate 100, thrMinrate 1, reserved
    "78000000"                                      // latDur 120
    "14000000"                                      // latCount 20
    "6464646464646464"                              // userLoad 100 x 8
    "00 000000"                                     // latRateman 0, reserved
    "3c000000"                                      // frlDur 60
    "64 01 0a 00"                                   // frlMaxrate, frlMinrate, frlStep, reserved
    "0200 6400 3200"                                // btbMin 2, btbMax 100, btbCount 50
    "01004000 01008000 01000001 01000002"           // 64, 128, 256, 512 enabled
    "01000004 01000005 0100ee05 00004000"           // 1024, 1280, 1518 enabled, 64 off
    "0000";                                         // reserved 110..111

// The layout is the same as rfcAHex. Only the ipDst and mac bytes differ.
static const char rfcBHex[] =
    "00 000000 c800a8c0 006655443322 01 00 00 ff 00 00 7b00 c801 01 01 0000"
    "d007 d007 01010101 3c000000 64 01 0000 78000000 14000000 6464646464646464"
    "00 000000 3c000000 64 01 0a 00 0200 6400 3200"
    "01004000 01008000 01000001 01000002 01000004 01000005 0100ee05 00004000 0000";

// Unlike the RFC headers, these carry 00 in the arpEnable position.
static const char trafficHeaderAHex[] =
    "00 000000 c800a8c0 000102030405 00 00 00 ff 00 00 7b00 c801 01 01 0000";
static const char trafficHeaderBHex[] =
    "00 000000 c800a8c0 000607080910 00 00 00 ff 00 00 7b00 c801 01 01 0000";
static const char streamHeaderHex[] =
    "00 000000 c900a8c0 002233445566 00 00 00 ff 00 00 7b00 c801 01 01 0000";
static const char streamHeaderA2Hex[] =
    "00 000000 ca00a8c0 002233445566 00 00 00 ff 00 00 7b00 c801 01 01 0000";
static const char streamHeaderA3Hex[] =
    "00 000000 cb00a8c0 002233445566 00 00 00 ff 00 00 7b00 c801 01 01 0000";

// Both jitter headers expect the traffic B bytes. Every multi stream header expects
// streamHeaderHex, except process A streams 2 and 3, which have their own variants.
void TestRecords::defaultHeaders_data()
{
    const TestStateBlock& d = builtInDefaults();
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("RfcSettings A") << bytesOf(d.rfc[0]) << QByteArray::fromHex(rfcAHex);
    QTest::newRow("RfcSettings B") << bytesOf(d.rfc[1]) << QByteArray::fromHex(rfcBHex);
    QTest::newRow("traffic header A") << bytesOf(d.traffic[0].frameHeader)
                                      << QByteArray::fromHex(trafficHeaderAHex);
    QTest::newRow("traffic header B") << bytesOf(d.traffic[1].frameHeader)
                                      << QByteArray::fromHex(trafficHeaderBHex);
    QTest::newRow("jitter header A") << bytesOf(d.jitter[0].frameHeader)
                                     << QByteArray::fromHex(trafficHeaderBHex);
    QTest::newRow("jitter header B") << bytesOf(d.jitter[1].frameHeader)
                                     << QByteArray::fromHex(trafficHeaderBHex);
    for (int p = 0; p < ProcessCount; ++p) {
        for (int s = 0; s < MultiStreamCount; ++s) {
            const char* hex = streamHeaderHex;
            if (p == 0 && s == 1)
                hex = streamHeaderA2Hex;
            else if (p == 0 && s == 2)
                hex = streamHeaderA3Hex;
            // Rows get names such as "multi A stream 2 header", so a failure points at one stream.
            QTest::addRow("multi %c stream %d header", p == 0 ? 'A' : 'B', s + 1)
                << bytesOf(d.multi[p].streams[s].frameHeader) << QByteArray::fromHex(hex);
        }
    }
}

void TestRecords::defaultHeaders()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex makes a mismatch show byte by byte.
    QCOMPARE(actual.toHex(' '), expected.toHex(' '));
}

void TestRecords::defaultFieldValues()
{
    const TestStateBlock& d = builtInDefaults();
    // Two calls return the same address, so there is a single shared image, not a new one per
    // call.
    QCOMPARE(&d, &builtInDefaults()); // one image
    QCOMPARE(d.rfc[0].frameHeader.ipDst, 0xC0A800C9u);
    QCOMPARE(d.rfc[1].frameHeader.ipDst, 0xC0A800C8u);
    QCOMPARE(d.multi[0].streams[1].frameHeader.ipDst, makeIpv4(192, 168, 0, 202));
    QCOMPARE(d.multi[0].streams[2].frameHeader.ipDst, makeIpv4(192, 168, 0, 203));
    QCOMPARE(d.multi[1].streams[1].frameHeader.ipDst, makeIpv4(192, 168, 0, 201));
    for (int p = 0; p < ProcessCount; ++p) {
        QCOMPARE(d.traffic[p].learnInt, quint16(1000));
        QCOMPARE(d.traffic[p].waitInt, quint16(1000));
        QCOMPARE(d.multi[p].learnInt, quint16(1000));
        QCOMPARE(d.multi[p].waitInt, quint16(1000));
        QCOMPARE(d.jitter[p].threshold, quint16(10));
        // Entry 6 is 1518 bytes and entry 7 is switched off, as the last two entries of rfcAHex
        // show.
        QCOMPARE(d.rfc[p].frames[6].size, quint16(1518));
        QCOMPARE(d.rfc[p].frames[7].enabled, quint8(0));
    }
}

void TestRecords::defaultsZeroElsewhere()
{
    // Remove every value the defaults are meant to hold; nothing may remain.
    TestStateBlock d = builtInDefaults();
    // This zeroing must list every field the defaults set. A default added without a line here
    // leaves a nonzero byte.
    std::memset(&d.rfc, 0, sizeof(d.rfc));
    for (int p = 0; p < ProcessCount; ++p) {
        std::memset(&d.traffic[p].frameHeader, 0, sizeof(FrameHeader));
        d.traffic[p].learnInt = 0;
        d.traffic[p].waitInt = 0;
        std::memset(&d.jitter[p].frameHeader, 0, sizeof(FrameHeader));
        d.jitter[p].threshold = 0;
        d.multi[p].learnInt = 0;
        d.multi[p].waitInt = 0;
        for (StreamSettings& s : d.multi[p].streams)
            std::memset(&s.frameHeader, 0, sizeof(FrameHeader));
    }
    const QByteArray rest = bytesOf(d);
    int firstNonZero = -1;
    // firstNonZero gives the offset of the first leftover byte. The offsets in layout_data locate
    // its field.
    for (int i = 0; i < rest.size() && firstNonZero < 0; ++i) {
        if (rest.at(i) != 0)
            firstNonZero = i;
    }
    QCOMPARE(firstNonZero, -1);
}

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
