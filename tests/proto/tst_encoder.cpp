// Request frames built by OldProto::enc, byte for byte.
#include <QtTest>

#include <cstring>

#include "crc8.h"
#include "devpacket.h"
#include "dorvix.h"
#include "oldproto.h"

// Hands tests references to OldProto's remembered window lists, frame-loss column list and
// result-flag array, so a test can preset them before enc() and read what enc() left there.
class OldProtoTestAccess
{
public:
    static QList<int>& windowOffsets(OldProto& p) { return p.rfcWindowOffsets; }
    static QList<int>& windowLengths(OldProto& p) { return p.rfcWindowLengths; }
    static QList<quint8>& frlColumns(OldProto& p) { return p.frlColumns; }
    // Returns a reference to the whole three-entry array rather than a copy, so writes through it,
    // such as refused() setting entry 0 to 5, land in the OldProto object itself.
    static quint8 (&resultFlag(OldProto& p))[3] { return p.resultFlag; }
};
using Access = OldProtoTestAccess;

namespace {

// Byte k of the settings block as the tests fill it: a pattern with no short
// period, so a record copied from the wrong offset or port never matches.
quint8 blockByte(int k)
{
    // The product wraps modulo 2^32 because both operands are unsigned, and only its top 8 bits
    // are kept; for example k = 0 gives 0x00 and k = 1 gives 0x9E.
    return quint8((quint32(k) * 2654435761u) >> 24);
}

// Hex text of the block pattern at block offsets offset..offset+n-1.
QByteArray blk(int offset, int n)
{
    // Expected frames are written as hex text, so a failed comparison in layout() prints the bytes
    // that differ in readable form.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(blockByte(offset + i));
    return b.toHex();
}

// Only the name's own characters are turned into hex; layout() checks the zero byte that follows
// the name as part of the zero-filled tail.
QByteArray hexOf(const QByteArray& text)
{
    return text.toHex();
}

// Every message that reaches captureLog between init() and cleanup() lands here, so a test can
// require either no line or exactly one expected line.
QStringList logLines;

// Type and context are ignored, so a message of any severity counts.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logLines << text;
}

} // namespace

class tst_Encoder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndColumnLists();
    void interfaceResultFlag_data();
    void interfaceResultFlag();
    void screenshotBuffer_data();
    void screenshotBuffer();
    void fileNames_data();
    void fileNames();
    void refused_data();
    void refused();

private:
    // Each of these is recreated by init() for every test function and every data row, so no row
    // sees state left by another.
    Dorvix* dev = nullptr;
    OldProto* proto = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

void tst_Encoder::init()
{
    dev = new Dorvix;
    proto = new OldProto(dev);
    // The settings block is treated as raw bytes and filled so that byte k equals blockByte(k);
    // blk(offset, n) then predicts exactly what the encoder should copy from that offset.
    auto* block = reinterpret_cast<quint8*>(&dev->testState);
    for (int k = 0; k < int(sizeof(TestStateBlock)); ++k)
        block[k] = blockByte(k);
    dev->tracePage[0] = 3;
    // The "55 trace page B" row expects 0x0A here, and the "65 column B" row expects 0x63 from
    // frlRateIndex[1].
    dev->tracePage[1] = 0x10A;      // only the low byte travels
    dev->frlRateIndex[0] = 7;
    dev->frlRateIndex[1] = 0x163;
    // This value shows up as byte 3 of the "58 auto reset read" row.
    dev->statsAutoReset = 1;
    dev->fileName = QStringLiteral("SETUP1");
    // The log is cleared before the handler is installed, and the previous handler is kept so
    // cleanup() can put it back.
    logLines.clear();
    previousHandler = qInstallMessageHandler(captureLog);
}

void tst_Encoder::cleanup()
{
    // The handler is restored first, so messages produced while the objects are deleted do not go
    // into logLines.
    qInstallMessageHandler(previousHandler);
    delete proto;
    delete dev;
}

// Every request layout. `expected` is the hex of bytes 0..n-1; bytes n..261
// must be zero and byte 262 the CRC of bytes 0..261.
void tst_Encoder::layout_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<uint>("argument");
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("portState");
    QTest::addColumn<QByteArray>("expected");

    // Header only.
    QTest::newRow("0 status") << 0 << 0u << 1 << 0u << QByteArray("4000");
    QTest::newRow("45 first file") << 45 << 0u << 1 << 0u << QByteArray("402d");
    QTest::newRow("46 next file") << 46 << 0u << 1 << 0u << QByteArray("402e");
    QTest::newRow("68 stats reset") << 68 << 1u << 1 << 0u << QByteArray("4044");

    // Port only (process B, so the port byte shows).
    const int portOnly[] = {54, 56, 57, 63, 72, 74, 79, 87, 91, 92};
    // The 0xFF argument never appears in the frame; byte 2 is 01 only because process 1 is port B.
    for (int c : portOnly)
        QTest::addRow("%d port only", c) << c << 0xFFu << 1 << 0u
                                         << QByteArray("40") + QByteArray(1, char(c)).toHex() + "01";

    // Port and argument.
    QTest::newRow("69 port mode") << 69 << 5u << 1 << 0u << QByteArray("40450105");
    // With process 0 the port byte becomes 00, and the argument 9 follows it as byte 3.
    QTest::newRow("84 PTP server") << 84 << 9u << 0 << 0u << QByteArray("40540009");
    QTest::newRow("88 Y.1564 entry") << 88 << 5u << 1 << 0u << QByteArray("40580105");
    QTest::newRow("89 Y.1564 entry") << 89 << 3u << 1 << 0u << QByteArray("40590103");

    // Settings records from byte 4, at their block offsets.
    QTest::newRow("50 loopback A read") << 50 << 0u << 0 << 0u << "40320000" + blk(11680, 40);
    QTest::newRow("50 loopback B write") << 50 << 1u << 1 << 0u << "40320101" + blk(11720, 40);
    QTest::newRow("51 ping B") << 51 << 1u << 1 << 0u << "40330101" + blk(424, 8);
    QTest::newRow("52 trace A") << 52 << 0u << 0 << 0u << "40340000" + blk(432, 8);
    QTest::newRow("53 jitter B") << 53 << 0u << 1 << 0u << "40350100" + blk(636, 44);
    QTest::newRow("61 traffic A") << 61 << 1u << 0 << 0u << "403d0001" + blk(448, 48);
    QTest::newRow("61 traffic B") << 61 << 0u << 1 << 0u << "403d0100" + blk(496, 48);
    QTest::newRow("67 RFC 2544 B") << 67 << 1u << 1 << 0u << "40430101" + blk(304, 112);
    QTest::newRow("70 BERT A") << 70 << 0u << 0 << 0u << "40460000" + blk(544, 24);
    QTest::newRow("73 DNS host B") << 73 << 1u << 1 << 0u << "40490101" + blk(1449, 33);
    // The offset is written as a sum; 24 + 56 + 52 = 132.
    QTest::newRow("78 OAM mode B") << 78 << 1u << 1 << 0u << "404e0101" + blk(24 + 56 + 52, 1);
    QTest::newRow("80 multistream 1 B") << 80 << 0u << 1 << 0u << "40500100" + blk(1048, 188);
    // Multistream 2 for port B at 1236 begins right after multistream 1 for B, which runs 188
    // bytes from 1048.
    QTest::newRow("81 multistream 2 A") << 81 << 1u << 0 << 0u << "40510001" + blk(868, 180);
    QTest::newRow("81 multistream 2 B") << 81 << 0u << 1 << 0u << "40510100" + blk(1236, 180);
    QTest::newRow("83 PTP B") << 83 << 1u << 1 << 0u << "40530101" + blk(11664, 16);
    QTest::newRow("85 Y.1564 common B") << 85 << 0u << 1 << 0u << "40550100" + blk(12032, 16);
    // A process other than 0 or 1 is taken as port B, never past the arrays.
    QTest::newRow("51 process 7") << 51 << 0u << 7 << 0u << "40330100" + blk(424, 8);

    // Other layouts.
    QTest::newRow("30 register write") << 30 << 0x01AB1234u << 0 << 0u << QByteArray("401e01ab34120000");
    QTest::newRow("30 register read") << 30 << 0x0000BEEFu << 1 << 0u << QByteArray("401e0000efbe");
    QTest::newRow("32 screenshot 0") << 32 << 0u << 0 << 0u << QByteArray("4020");
    // The offset goes into bytes 2..5 as 32-bit little-endian, so 76544 = 0x12B00 gives 00 2b 01
    // 00. Offset 0 leaves the whole body zero.
    QTest::newRow("32 screenshot 256") << 32 << 256u << 0 << 0u << QByteArray("402000010000");
    QTest::newRow("32 screenshot last") << 32 << 76544u << 1 << 0u << QByteArray("4020002b0100");
    QTest::newRow("42 open file") << 42 << 0u << 0 << 0u << "402a" + hexOf("SETUP1");
    QTest::newRow("44 next piece") << 44 << 88u << 0 << 0u << QByteArray("402c58000000");
    // The port byte follows the argument, not the process: argument 1 gives 01 even under process
    // 0, and argument 0 leaves the body zero under process 1.
    QTest::newRow("48 rx counters B from A") << 48 << 1u << 0 << 0u << QByteArray("403001");
    QTest::newRow("49 tx counters A from B") << 49 << 0u << 1 << 0u << QByteArray("4031");
    QTest::newRow("55 trace page A") << 55 << 0u << 0 << 0u << QByteArray("40370003");
    QTest::newRow("55 trace page B") << 55 << 0u << 1 << 0u << QByteArray("4037010a");
    QTest::newRow("58 auto reset read") << 58 << 0u << 1 << 0u << QByteArray("403a0001");
    QTest::newRow("58 auto reset write") << 58 << 1u << 0 << 0u << QByteArray("403a0101");
    // In these rows the argument's bits 6–7 pick the interface (0x90 gives 2, 0x41 gives 1, 0x10
    // gives 0), bit 0 becomes byte 3, and the 56-byte record sits at 24 + 56 × interface.
    QTest::newRow("62 RC from process B") << 62 << 0x90u << 1 << 0u << "403e0200" + blk(136, 56);
    QTest::newRow("62 B write") << 62 << 0x41u << 0 << 0u << "403e0101" + blk(80, 56);
    QTest::newRow("62 A as result") << 62 << 0x10u << 1 << 0u << "403e0000" + blk(24, 56);
    // The upper 16 bits of the argument give the window offset (0xA0 = 160) and the lower 16 bits
    // its length (0xC0 = 192), each sent as four little-endian bytes.
    QTest::newRow("64 window") << 64 << 0x00A000C0u << 1 << 0u << QByteArray("404001a0000000c0000000");
    QTest::newRow("65 column A") << 65 << 0u << 0 << 0u << QByteArray("4041000007");
    QTest::newRow("65 column B") << 65 << 0u << 1 << 0u << QByteArray("4041010063");
    // Saving puts a '$' in front of the name; load and delete send the name unchanged.
    QTest::newRow("75 save") << 75 << 0u << 0 << 0u << "404b" + hexOf("$SETUP1");
    QTest::newRow("76 load") << 76 << 0u << 1 << 0u << "404c" + hexOf("SETUP1");
    QTest::newRow("77 delete") << 77 << 0u << 0 << 0u << "404d" + hexOf("SETUP1");
    // The low byte of the argument becomes byte 3 and the high byte the stream number in byte 4.
    // Each 64-byte stream record follows a 16-byte common record, so stream 2 of B starts at 12032
    // + 16 + 2 × 64.
    QTest::newRow("86 stream 2 B") << 86 << 0x0201u << 1 << 0u << "4056010102" + blk(12032 + 16 + 128, 64);
    QTest::newRow("86 stream 3 A") << 86 << 0x0300u << 0 << 0u << "4056000003" + blk(11760 + 16 + 192, 64);

    // Run command: byte 3 stops a test whose transmit bit is set.
    struct Run { int test; int bit; };
    // Each pair gives a test number and the portState bit the encoder checks for it; for example
    // test 2 with portState 0x100 yields 40 3c 00 00 02.
    const Run runs[] = {{1, 1}, {2, 8}, {3, 5}, {4, 4}, {5, 6}, {6, 7}, {7, 2}, {10, 11}, {11, 15}};
    for (const Run& r : runs) {
        const QByteArray test = QByteArray(1, char(r.test)).toHex();
        QTest::addRow("60 test %d running", r.test)
            << 60 << uint(r.test) << 0 << (1u << r.bit) << "40" "3c" "00" "00" + test;
        QTest::addRow("60 test %d idle", r.test)
            << 60 << uint(r.test) << 1 << ~(1u << r.bit) << "40" "3c" "01" "01" + test;
    }
    QTest::newRow("60 traffic running") << 60 << 3u << 0 << 0x20u << QByteArray("403c000003");
    // Test 8 gets 01 in byte 3 even with every state bit set.
    QTest::newRow("60 DNS always starts") << 60 << 8u << 0 << 0xFFFFFFFFu << QByteArray("403c000108");
    // For test 9, byte 3 comes from the argument's second byte, whatever the port state.
    QTest::newRow("60 OAM start") << 60 << 0x0109u << 1 << 0u << QByteArray("403c010109");
    QTest::newRow("60 OAM stop") << 60 << 0x0009u << 0 << 0xFFFFFFFFu << QByteArray("403c000009");
}

void tst_Encoder::layout()
{
    QFETCH(int, command);
    QFETCH(uint, argument);
    QFETCH(int, process);
    QFETCH(uint, portState);
    QFETCH(QByteArray, expected);

    dev->process = quint8(process);
    // Any nonzero process uses state slot 1, matching how the encoder treats process 7 as port B.
    dev->portState[process ? 1 : 0] = portState;
    const QByteArray frame = proto->enc(quint8(command), argument);
    const QByteArray head = QByteArray::fromHex(expected);

    QCOMPARE(frame.size(), DevPacket::Size);
    QCOMPARE(frame.left(head.size()).toHex(), head.toHex());
    QCOMPARE(frame.mid(head.size(), DevPacket::CrcPos - head.size()),
             QByteArray(DevPacket::CrcPos - head.size(), '\0'));
    QCOMPARE(quint8(frame[DevPacket::CrcPos]),
             crc8(reinterpret_cast<const unsigned char*>(frame.constData()), DevPacket::CrcSpan));
    // Any log line fails the row, and the failure message shows the lines.
    QVERIFY2(logLines.isEmpty(), qPrintable(logLines.join('\n')));
}

// The windows and the frame-loss column are remembered in request order for
// the answers, which do not name them.
void tst_Encoder::windowAndColumnLists()
{
    // The first two requests append windows in order, 0x00000020 giving offset 0 and length 32.
    // The column requests record the low byte of each port's rate index, B before A.
    dev->process = 1;
    proto->enc(64, 0x00A000C0);
    proto->enc(64, 0x00000020);
    proto->enc(65, 0);
    dev->process = 0;
    proto->enc(65, 0);

    QCOMPARE(Access::windowOffsets(*proto), (QList<int>{160, 0}));
    QCOMPARE(Access::windowLengths(*proto), (QList<int>{192, 32}));
    QCOMPARE(Access::frlColumns(*proto), (QList<quint8>{0x63, 7}));
}

void tst_Encoder::interfaceResultFlag_data()
{
    QTest::addColumn<uint>("argument");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("flag");

    QTest::newRow("RC as result") << 0x90u << 2 << 1;
    QTest::newRow("B as result") << 0x50u << 1 << 1;
    QTest::newRow("B write") << 0x41u << 1 << 0;
    QTest::newRow("A read") << 0x00u << 0 << 0;
}

void tst_Encoder::interfaceResultFlag()
{
    QFETCH(uint, argument);
    QFETCH(int, index);
    QFETCH(int, flag);

    quint8(&flags)[3] = Access::resultFlag(*proto);
    // The value 7 can come from neither a read nor a write, so it shows which entries enc()
    // touched.
    for (quint8& f : flags)
        f = 7; // neither 0 nor 1: shows which entries were written
    // A non-empty frame proves the request was built, so any entry left at 7 was skipped on
    // purpose rather than abandoned by a refusal.
    QVERIFY(!proto->enc(62, argument).isEmpty());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(flags[i]), i == index ? flag : 7);
}

void tst_Encoder::screenshotBuffer_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<bool>("reset");

    QTest::newRow("first piece") << 0u << true;
    QTest::newRow("later piece") << 256u << false;
}

void tst_Encoder::screenshotBuffer()
{
    QFETCH(uint, offset);
    QFETCH(bool, reset);

    // The buffer and count are preloaded so the test can tell whether enc() reset them.
    dev->screenBytes = QByteArray(100, 'x');
    dev->screenCount = 512;
    // Offset 0 must reset the count to 0 and the buffer to ScreenSize zero bytes; later offsets
    // leave both as they were.
    proto->enc(32, offset);
    if (reset) {
        QCOMPARE(dev->screenCount, 0);
        QCOMPARE(dev->screenBytes, QByteArray(Dorvix::ScreenSize, '\0'));
    } else {
        QCOMPARE(dev->screenCount, 512);
        QCOMPARE(dev->screenBytes, QByteArray(100, 'x'));
    }
}

// Names travel as Latin-1 with a zero byte after them; one that does not fit
// bytes 2..261 is not sent and the name is left as it was.
void tst_Encoder::fileNames_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");      // bytes from byte 2; empty = refused
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("log");

    // Bytes 2..261 hold 260 bytes, so the name plus its zero byte may be at most 260. A saved n258
    // with its '$' fits exactly, while n259 becomes 260 characters and is refused.
    const QString n258(258, QLatin1Char('N'));
    const QString n259(259, QLatin1Char('N'));
    const QString n260(260, QLatin1Char('N'));

    // The length 6 includes the literal's terminating zero, which is the zero byte sent after the
    // name.
    QTest::newRow("save TEST") << 75 << "TEST" << QByteArray("$TEST", 6) << "$TEST" << QString();
    // The string is split before "e" so that the e is not read as a further hex digit of the \xDF
    // escape. The stored name gains the '$' as well.
    QTest::newRow("save Latin-1") << 75 << QString::fromUtf8("Größe")
                                  << QByteArray("$Gr\xF6\xDF" "e", 7) << QString::fromUtf8("$Größe")
                                  << QString();
    QTest::newRow("save longest") << 75 << n258 << QByteArray('$' + n258.toLatin1() + '\0')
                                  << '$' + n258 << QString();
    QTest::newRow("save too long") << 75 << n259 << QByteArray() << n259
                                   << "Proto: the file name is 260 bytes long, but the tester takes at most 259; the settings were not saved.";
    QTest::newRow("open longest") << 42 << n259 << QByteArray(n259.toLatin1() + '\0') << n259 << QString();
    QTest::newRow("open too long") << 42 << n260 << QByteArray() << n260
                                   << "Proto: the file name is 260 bytes long, but the tester takes at most 259; the download was not started.";
    QTest::newRow("load too long") << 76 << n260 << QByteArray() << n260
                                   << "Proto: the file name is 260 bytes long, but the tester takes at most 259; the settings were not loaded.";
    QTest::newRow("delete too long") << 77 << n260 << QByteArray() << n260
                                     << "Proto: the file name is 260 bytes long, but the tester takes at most 259; the file was not deleted.";
}

void tst_Encoder::fileNames()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    QFETCH(QString, nameAfter);
    QFETCH(QString, log);

    dev->fileName = name;
    const QByteArray frame = proto->enc(quint8(command), 0);
    // An empty expected byte string marks a refused name: no frame and exactly the one log line.
    if (sent.isEmpty()) {
        QVERIFY(frame.isEmpty());
        QCOMPARE(logLines, QStringList{log});
    } else {
        QCOMPARE(frame.size(), DevPacket::Size);
        // The expected bytes already include the zero after the name, and everything after them up
        // to the CRC must be zero.
        QCOMPARE(frame.mid(2, sent.size()), sent);
        QCOMPARE(frame.mid(2 + sent.size(), DevPacket::CrcPos - 2 - sent.size()),
                 QByteArray(DevPacket::CrcPos - 2 - sent.size(), '\0'));
        QVERIFY(logLines.isEmpty());
    }
    QCOMPARE(dev->fileName, nameAfter);
}

// Nothing to send: an empty result, nothing remembered for an answer.
void tst_Encoder::refused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<uint>("argument");
    QTest::addColumn<QString>("log"); // empty: no log line

    // These kinds have no request layout, so each is refused with a line naming the kind.
    QTest::newRow("59") << 59 << 0u << "Proto: the program has no request of kind 59 to send to the tester; nothing was sent.";
    QTest::newRow("93") << 93 << 0u << "Proto: the program has no request of kind 93 to send to the tester; nothing was sent.";
    QTest::newRow("1") << 1 << 0u << "Proto: the program has no request of kind 1 to send to the tester; nothing was sent.";
    QTest::newRow("66") << 66 << 0u << "Proto: the program has no request of kind 66 to send to the tester; nothing was sent.";
    QTest::newRow("255") << 255 << 0u << "Proto: the program has no request of kind 255 to send to the tester; nothing was sent.";
    // Run requests for tests 0 and 12 are refused without any log line.
    QTest::newRow("run test 0") << 60 << 0u << QString();
    QTest::newRow("run test 12") << 60 << 12u << QString();
    // 0xD0 selects interface 3 from bits 6–7, and 0x0401 selects stream 4 from the high byte; both
    // are out of range.
    QTest::newRow("interface 3") << 62 << 0xD0u << "Proto: there is no interface number 3 (0 is A, 1 B, 2 RC); nothing was sent.";
    QTest::newRow("Y.1564 stream 4") << 86 << 0x0401u << "Proto: there is no Y.1564 stream number 4 (they are 0 to 3); nothing was sent.";
}

void tst_Encoder::refused()
{
    QFETCH(int, command);
    QFETCH(uint, argument);
    QFETCH(QString, log);

    // The preset 5 shows that a refused request, including one for interface 3, writes no result
    // flag.
    Access::resultFlag(*proto)[0] = 5;
    QVERIFY(proto->enc(quint8(command), argument).isEmpty());
    QCOMPARE(logLines, log.isEmpty() ? QStringList() : QStringList{log});
    QVERIFY(Access::windowOffsets(*proto).isEmpty());
    QVERIFY(Access::frlColumns(*proto).isEmpty());
    QCOMPARE(int(Access::resultFlag(*proto)[0]), 5);
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT test class lives
// in this .cpp file.
QTEST_MAIN(tst_Encoder)
#include "tst_encoder.moc"
