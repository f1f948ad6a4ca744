// The fake tester's answers: golden frames for the byte layouts, and the
// encoder, the fake and the decoder agreeing on every command.
#include <QtTest>

#include <cstring>

#include "crc8.h"
#include "devpacket.h"
#include "dorvix.h"
#include "fakedevice.h"
#include "oldproto.h"
#include "testids.h"

namespace {

// Returns the hex text for n zero bytes, two '0' characters per byte, so expected frames can spell
// padding by size; z(8) gives 16 characters that decode to 8 zero bytes.
QByteArray z(int n)
{
    return QByteArray(2 * n, '0');
}

// Builds a request as the program would send it. The field hex is decoded first, so an empty
// string gives a request with no fields.
QByteArray request(int command, const QByteArray& fieldsHex)
{
    return FakeDevice::requestFrame(quint8(command), QByteArray::fromHex(fieldsHex));
}

// `expectedHex` gives bytes 0..n-1; the rest up to 261 must be zero and byte
// 262 the CRC.
void verifyFrame(const QByteArray& frame, const QByteArray& expectedHex)
{
    // Checks three things: the bytes from `expectedHex`, zeros up to the CRC, and a CRC computed
    // over the first CrcSpan bytes of the answer itself. An answer that stops early or leaves
    // stray bytes in the tail therefore fails.
    const QByteArray head = QByteArray::fromHex(expectedHex);
    QCOMPARE(frame.size(), DevPacket::Size);
    // Compares as hex so a mismatch prints readable bytes rather than raw characters.
    QCOMPARE(frame.left(head.size()).toHex(), head.toHex());
    QCOMPARE(frame.mid(head.size(), DevPacket::CrcPos - head.size()),
             QByteArray(DevPacket::CrcPos - head.size(), '\0'));
    QCOMPARE(quint8(frame[DevPacket::CrcPos]),
             crc8(reinterpret_cast<const unsigned char*>(frame.constData()), DevPacket::CrcSpan));
}

// Fills every byte of a record, padding included, from a multiplicative hash of its index plus
// `seed`, keeping the top 8 bits of the 32-bit product. For k = 0 and seed 1 the byte is
// 2654435761 >> 24 = 158. Different seeds give different patterns, so two records are unlikely to
// match by accident.
template <typename T>
void fillPattern(T& record, quint32 seed)
{
    auto* b = reinterpret_cast<quint8*>(&record);
    for (size_t k = 0; k < sizeof(T); ++k)
        b[k] = quint8(((quint32(k) + seed) * 2654435761u) >> 24);
}

// Copies the record's raw bytes, padding included, so whole structures can be compared byte for
// byte.
template <typename T>
QByteArray bytesOf(const T& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(T)));
}

// Message handler that drops everything. answersEveryCommand installs it so log output from the
// 256-command sweep stays out of the test log.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so every row
// starts from the same freshly seeded fake.
class tst_FakeDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void golden_data();
    void golden();
    void runCommand_data();
    void runCommand();
    void answersEveryCommand();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void resultsRoundTrip();

private:
    // Owned by the test, created in init and deleted in cleanup.
    FakeDevice* fake = nullptr;
};

void tst_FakeDevice::init()
{
    fake = new FakeDevice;
    FakeDevice& f = *fake;

    // Port B ping settings that the "51 ping B read" row expects at byte 4 in little-endian order:
    // ip gives 0100a8c0, frame size 64 gives 4000 and pause 1000 gives e803.
    f.state.ping[1].ip = 0xC0A80001;
    f.state.ping[1].frameSize = 64;
    f.state.ping[1].pause = 1000;

    // Traffic results for port B, matching the "63 traffic B" row: the frame counts appear
    // reversed byte for byte, rate 125000000 is 40597307 and load 100 is the final 64.
    TrafficResults& t = f.state.trafficRes[1];
    t.txFrames = 0x0102030405060708ull;
    t.rxFrames = 0x0102030405060700ull;
    t.rate = 125000000;
    t.load = 100;

    // Port B receive counters: the byte count leads the "48 rx counters B" answer, 1000 frames
    // give e803 padded to eight bytes, and the L3 rate gives the trailing 05.
    f.counters[CountersRxB].c[PcBytes] = 0x1122334455667788ull;
    f.counters[CountersRxB].c[PcFrames] = 1000;
    f.counters[CountersRxB].c[PcRateL3] = 5;

    f.ptp[0].servers[9].ip = 0x0100A8C0; // 192.168.0.1 in network order
    f.ptp[0].servers[9].syncCount = 16;

    // Hops 96 and 99 of port B sit on trace page 12. The answer shows hop 96 first, then two
    // all-zero 10-byte entries as z(20), then hop 99 with its status byte and hop number 100,
    // which is 64.
    f.traceHops[1][96].status = TraceAnswered;
    f.traceHops[1][96].ip = 0x0100000A;
    f.traceHops[1][96].time = 5;
    f.traceHops[1][96].hop = 97;
    f.traceHops[1][99].status = TraceTimeout;
    f.traceHops[1][99].hop = 100;

    // A double at byte 168 of port B's RFC results; the "64 window B" row reads offset a8 with
    // length 8 and gets 1500.0 as 0000000000709740.
    f.state.rfcRes[1].lat[0].latency = 1500.0;
    // Gives each of port A's eight frame-loss rows its own status (1..8), a 0.5 loss and a load of
    // 10·r in column 99. The "65 frame-loss column 99 A" answer then holds eight 6-byte entries:
    // status, 0000003f, load.
    for (int r = 0; r < 8; ++r) {
        RfcFrameLossRow& row = f.state.rfcRes[0].frl[r];
        row.status = quint8(r + 1);
        const float half = 0.5f;
        // Writes the float's bytes straight at loss plus 99 floats inside the row.
        std::memcpy(reinterpret_cast<char*>(&row) + offsetof(RfcFrameLossRow, loss) + 99 * sizeof(float), &half,
                    sizeof(half));
        row.loads[99] = quint8(10 * r);
    }

    // DHCP values for interface 2, which the RC write answer appends after its record: 0500000a,
    // 00ffffff, 0100000a.
    f.dhcpIp[2] = 0x0A000005;
    f.dhcpMask[2] = 0xFFFFFF00;
    f.dhcpGateway[2] = 0x0A000001;
}

void tst_FakeDevice::cleanup()
{
    delete fake;
}

// Requests as the program sends them and the answers, byte for byte. A write
// is then read back: the tester keeps what it was sent.
void tst_FakeDevice::golden_data()
{
    // `fields` starts at byte 2 because bytes 0 and 1 of a request are the start byte and the
    // command. The same holds in answers, where 24 leads and the command follows.
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("fields");   // request bytes from byte 2, hex
    QTest::addColumn<QByteArray>("expected"); // answer bytes from byte 0, hex; empty: no answer
    QTest::addColumn<QByteArray>("readBack"); // request fields of a read that must give the same answer

    // Settings read, record at byte 4 in both directions.
    QTest::newRow("51 ping B read") << 51 << QByteArray("0100") << QByteArray("2433" "0000" "0100a8c0" "4000" "e803")
                                    << QByteArray();

    // Writes, one per way the record travels.
    const QByteArray traffic = "00" "03" "6400" "4000" "0000" "3c000000" "e803" "e803"
                               "00" "000000" "c800a8c0" "000102030405" "00" "00" "00" "ff" "00" "00" "7b00" "c801"
                               "01" "01" "0000"
                               "6f12833a";
    // Request fields "0001" mean port 0 with the write flag set; the answer echoes the port and
    // carries the record at byte 4, as in the request.
    QTest::newRow("61 traffic A write, 4 to 4") << 61 << "0001" + traffic << "243d" "0000" + traffic
                                                << QByteArray("0000");
    const QByteArray loopback = "00" "01" "01" "00" "0100000a" "0200000a" "02" "00" "b8" "01" "00" "000000"
                                "64000000" "07" "01" "01" "001122334455" "66778899aabb" "00";
    // Here the record moves from request byte 4 to answer byte 2; the port and flag bytes are not
    // echoed.
    QTest::newRow("50 loopback B write, 4 to 2") << 50 << "0101" + loopback << "2432" + loopback
                                                 << QByteArray("0100");
    QTest::newRow("78 OAM mode A write, one byte") << 78 << QByteArray("000102") << QByteArray("244e02")
                                                   << QByteArray("0000");
    const QByteArray rc = "00" "3f" "001122334455" "0500000a" "00ffffff" "0100000a" "0000" "01" "00"
                          "0081" "0000" "0000" "0a20" "0000" "0000" "00" "000000" + z(12) + "02" "000000";
    // Interface 2 write: the answer repeats the interface byte at 4, the record from 5, then the
    // DHCP values seeded in init.
    QTest::newRow("62 RC write, 4 to 5 and DHCP") << 62 << "0201" + rc
                                                  << "243e" "0000" "02" + rc + "0500000a" "00ffffff" "0100000a"
                                                  << QByteArray("0200");
    const QByteArray stream = "01" "00" "4000" + z(17) + "40" + z(10) + "00002041" "00000000" "03" + z(23);
    // Port 1, write, stream 2: the answer echoes the stream index at byte 2 and the record from
    // byte 3.
    QTest::newRow("86 Y.1564 stream 2 B write, 5 to 3") << 86 << "010102" + stream << "245602" + stream
                                                        << QByteArray("010002");
    // The read row asks with flag 00 and value 01 yet gets 00. The value byte is ignored on a
    // read, and the fresh fake from init has not kept the other row's write.
    QTest::newRow("58 auto reset write") << 58 << QByteArray("0101") << QByteArray("243a01") << QByteArray("0000");
    QTest::newRow("58 auto reset read") << 58 << QByteArray("0001") << QByteArray("243a00") << QByteArray();

    // Results.
    QTest::newRow("63 traffic B") << 63 << QByteArray("01")
                                  << "243f" "00000000" + z(8) + "0807060504030201" "0007060504030201" + z(8)
                                         + "40597307" + z(24) + "64"
                                  << QByteArray();
    // The port byte is echoed at byte 2, ahead of the 64-bit counters.
    QTest::newRow("48 rx counters B") << 48 << QByteArray("01")
                                      << "243001" "8877665544332211" "e803000000000000" + z(8 * 18) + "05"
                                      << QByteArray();
    // The server index 09 is echoed at byte 2.
    QTest::newRow("84 PTP server 9 A") << 84 << QByteArray("0009") << "245409" "c0a80001" + z(132) + "10"
                                       << QByteArray();
    QTest::newRow("55 trace page 12 B") << 55 << QByteArray("010c")
                                        << "2437" "02" "0a000001" "05000000" "61" + z(20) + "03" + z(8) + "64"
                                        << QByteArray();
    // Fields are the port, then a 32-bit little-endian offset (168) and length (8); the answer is
    // just that slice of the results.
    QTest::newRow("64 window B") << 64 << QByteArray("01" "a8000000" "08000000")
                                 << QByteArray("2440" "0000000000709740") << QByteArray();
    // Port 0, frame-loss column 0x63, that is 99.
    QTest::newRow("65 frame-loss column 99 A")
        << 65 << QByteArray("000063")
        << QByteArray("2441" "010000003f00" "020000003f0a" "030000003f14" "040000003f1e"
                      "050000003f28" "060000003f32" "070000003f3c" "080000003f46")
        << QByteArray();

    // Commands without data.
    QTest::newRow("30 register write") << 30 << QByteArray("01ab34120000") << QByteArray("241e34120000ab4f4b")
                                       << QByteArray("000034120000");
    // The write row's fields are flag, value, then a 4-bit-little-endian-free 4-byte address,
    // echoed with the value in the answer. An address never written reads back value 00.
    QTest::newRow("30 register never written") << 30 << QByteArray("000099000000")
                                               << QByteArray("241e99000000004f4b") << QByteArray();
    // These commands answer with the header alone.
    QTest::newRow("69 port mode") << 69 << QByteArray("0108") << QByteArray("2445") << QByteArray();
    QTest::newRow("68 stats reset") << 68 << QByteArray() << QByteArray("2444") << QByteArray();

    // Silence.
    QTest::newRow("59 unknown") << 59 << QByteArray("00") << QByteArray() << QByteArray();
    // An interface, port or server index past the last one gets no answer, the same as the unknown
    // command 59.
    QTest::newRow("62 interface 3") << 62 << QByteArray("0300") << QByteArray() << QByteArray();
    QTest::newRow("51 port 2") << 51 << QByteArray("0200") << QByteArray() << QByteArray();
    QTest::newRow("84 server 10") << 84 << QByteArray("000a") << QByteArray() << QByteArray();
}

void tst_FakeDevice::golden()
{
    QFETCH(int, command);
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, readBack);

    // An empty `expected` means the fake must stay silent.
    const QByteArray answer = fake->answer(request(command, fields));
    if (expected.isEmpty()) {
        QVERIFY(answer.isEmpty());
        return;
    }
    verifyFrame(answer, expected);
    // The read-back goes to the same fake, so it shows the write was stored. It is skipped after a
    // failure so one fault is reported once.
    if (!readBack.isEmpty() && !QTest::currentTestFailed())
        verifyFrame(fake->answer(request(command, readBack)), expected);
}

void tst_FakeDevice::runCommand_data()
{
    QTest::addColumn<quint32>("stateA");
    QTest::addColumn<quint32>("stateB");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QByteArray>("fields");   // port, start flag, DeviceTest
    QTest::addColumn<QByteArray>("expected");
    // Bytes 12..19 of the status answer carry the two 32-bit port state words, port A first,
    // little-endian.
    QTest::addColumn<QByteArray>("status");   // status answer bytes 12..19 afterwards
    QTest::addColumn<bool>("refuseAfter");

    // The command 60 answer is 24 3c, an accepted byte, then the start flag and test echoed.
    // Starting test 3 on port A sets 0x20 in its state word.
    QTest::newRow("start traffic A") << 0u << 0u << false << QByteArray("000103") << QByteArray("243c010103")
                                     << QByteArray("20000000" "00000000") << false;
    // Stopping clears only the test's own bit: 0x22 becomes 0x02.
    QTest::newRow("stop traffic A") << 0x22u << 0u << false << QByteArray("000003") << QByteArray("243c010003")
                                    << QByteArray("02000000" "00000000") << false;
    // Starting PTP on port B sets 0x8000 beside the existing 0x1, giving 01800000.
    QTest::newRow("start PTP B") << 0u << 0x1u << false << QByteArray("01010b") << QByteArray("243c01010b")
                                 << QByteArray("00000000" "01800000") << false;
    QTest::newRow("start OAM A") << 0u << 0u << false << QByteArray("000109") << QByteArray("243c010109")
                                 << QByteArray("00040000" "00000000") << false;
    // A refused start answers 00 in the accepted byte, leaves the states alone and uses up the
    // refusal.
    QTest::newRow("refused BERT B") << 0u << 0u << true << QByteArray("010102") << QByteArray("243c000102")
                                    << QByteArray("00000000" "00000000") << false;
    // A stop is accepted even with a refusal pending, and the refusal stays armed for the next
    // start.
    QTest::newRow("a stop is not refused") << 0x20u << 0u << true << QByteArray("000003")
                                           << QByteArray("243c010003") << QByteArray("00000000" "00000000")
                                           << true;
    // An unknown test is declined with 00 and changes nothing.
    QTest::newRow("unknown test 12") << 0u << 0u << false << QByteArray("00010c") << QByteArray("243c00010c")
                                     << QByteArray("00000000" "00000000") << false;
}

void tst_FakeDevice::runCommand()
{
    QFETCH(quint32, stateA);
    QFETCH(quint32, stateB);
    QFETCH(bool, refuse);
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, status);
    QFETCH(bool, refuseAfter);

    fake->status.portState[0] = stateA;
    fake->status.portState[1] = stateB;
    fake->refuseNextStart = refuse;
    verifyFrame(fake->answer(request(60, fields)), expected);
    // Command 0 with no fields is the status request read for the port state words.
    const QByteArray statusAnswer = fake->answer(FakeDevice::requestFrame(0));
    QCOMPARE(statusAnswer.mid(12, 8).toHex(), status);
    QCOMPARE(fake->refuseNextStart, refuseAfter);
}

// Every request the encoder builds gets an answer with the same command, but
// the file commands, which the fake leaves unanswered for now.
void tst_FakeDevice::answersEveryCommand()
{
    Dorvix dev;
    OldProto proto(&dev);
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    QList<int> answered;
    for (int command = 0; command < 256; ++command) {
        // CmdRun is given a real test so the encoder builds a start request. Every other command
        // gets argument 0, and a command the encoder declines yields an empty request and is
        // skipped.
        const QByteArray req = proto.enc(quint8(command), command == CmdRun ? DevTestTraffic : 0);
        if (req.isEmpty())
            continue;
        const QByteArray answer = fake->answer(req);
        if (answer.isEmpty())
            continue;
        answered << command;
        QCOMPARE(answer.size(), DevPacket::Size);
        QCOMPARE(quint8(answer[0]), DevPacket::AnswerStart);
        QCOMPARE(int(quint8(answer[1])), command);
    }
    qInstallMessageHandler(previous);
    // The list pins the exact set of answered commands, so a command that starts or stops getting
    // an answer fails here until the list is updated.
    QCOMPARE(answered, (QList<int>{0,  30, 32, 42, 44, 45, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 67,
                                   68, 69, 70, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 83, 84, 85, 86, 87, 88, 89, 91, 92}));
}

// A write sends the program's record to the tester and files the echo; a
// read files the tester's record. Either way exactly one record moves, and it
// lands where the other side keeps it.
void tst_FakeDevice::settingsRoundTrip_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("process");
    // The argument passed to the encoder for a read; adding 1 turns it into the write.
    QTest::addColumn<uint>("readArgument"); // +1 writes
    QTest::addColumn<int>("offset");        // of the record in the settings block
    QTest::addColumn<int>("size");

    QTest::newRow("50 loopback B") << 50 << 1 << 0u << 11720 << 40;
    QTest::newRow("51 ping A") << 51 << 0 << 0u << 416 << 8;
    QTest::newRow("52 trace B") << 52 << 1 << 0u << 440 << 8;
    QTest::newRow("53 jitter A") << 53 << 0 << 0u << 592 << 44;
    QTest::newRow("61 traffic B") << 61 << 1 << 0u << 496 << 48;
    // For 62 the interface comes from the argument, not the process: "62 A" uses process 1 yet
    // lands at 24, and B and RC follow at 80 and 136, 56 bytes apart.
    QTest::newRow("62 A") << 62 << 1 << 0x00u << 24 << 56;
    QTest::newRow("62 B") << 62 << 0 << 0x40u << 80 << 56;
    QTest::newRow("62 RC") << 62 << 0 << 0x80u << 136 << 56;
    QTest::newRow("67 RFC 2544 A") << 67 << 0 << 0u << 192 << 112;
    QTest::newRow("70 BERT B") << 70 << 1 << 0u << 568 << 24;
    QTest::newRow("73 DNS host A") << 73 << 0 << 0u << 1416 << 33;
    QTest::newRow("78 OAM mode B") << 78 << 1 << 0u << 24 + 56 + 52 << 1;
    QTest::newRow("80 multistream 1 A") << 80 << 0 << 0u << 680 << 188;
    QTest::newRow("81 multistream 2 B") << 81 << 1 << 0u << 1236 << 180;
    QTest::newRow("83 PTP B") << 83 << 1 << 0u << 11664 << 16;
    QTest::newRow("85 Y.1564 common A") << 85 << 0 << 0u << 11760 << 16;
    // Stream index 1 rides in the argument's upper byte; its record lies one 64-byte record past
    // stream 0's.
    QTest::newRow("86 Y.1564 stream 1 B") << 86 << 1 << 0x0100u << 12032 + 16 + 64 << 64;
}

void tst_FakeDevice::settingsRoundTrip()
{
    QFETCH(int, command);
    QFETCH(int, process);
    QFETCH(uint, readArgument);
    QFETCH(int, offset);
    QFETCH(int, size);

    // Each direction gets a fresh model and protocol, while the fake is reseeded, so the two
    // passes do not see each other's changes.
    for (const bool write : {true, false}) {
        Dorvix dev;
        OldProto proto(&dev);
        QSignalSpy cfg(&proto, &OldProto::cfg_rcv);
        QSignalSpy res(&proto, &OldProto::res_rcv);
        dev.process = quint8(process);
        fillPattern(fake->state, 1);
        // Both sides start from the same pattern, then the model is XORed with 0x5A so that every
        // byte differs. Any byte that moves, or fails to move, shows up in the comparison.
        fillPattern(dev.testState, 1);
        auto* model = reinterpret_cast<quint8*>(&dev.testState);
        for (size_t k = 0; k < sizeof(TestStateBlock); ++k)
            model[k] ^= 0x5A; // every byte differs from the tester's
        const QByteArray modelBefore = bytesOf(dev.testState);
        const QByteArray fakeBefore = bytesOf(fake->state);

        QByteArray answer = fake->answer(proto.enc(quint8(command), readArgument + (write ? 1 : 0)));
        QVERIFY(!answer.isEmpty());
        proto.dec(&answer);

        // The side that sent the record keeps it; the other now holds it at the same place.
        const QByteArray& source = write ? modelBefore : fakeBefore;
        QByteArray expectedModel = modelBefore;
        QByteArray expectedFake = fakeBefore;
        (write ? expectedFake : expectedModel).replace(offset, size, source.mid(offset, size));
        QVERIFY2(bytesOf(dev.testState) == expectedModel, write ? "model after write" : "model after read");
        QVERIFY2(bytesOf(fake->state) == expectedFake, write ? "tester after write" : "tester after read");
        // Exactly one of the two signals fires, whichever one the decoder uses for this answer.
        QCOMPARE(cfg.count() + res.count(), 1);
    }
}

// Polling every result of both ports fills the model with the tester's results.
void tst_FakeDevice::resultsRoundTrip()
{
    Dorvix dev;
    OldProto proto(&dev);
    FakeDevice& f = *fake;
    // Clears the settings as well as the results, so only the filled results carry pattern bytes
    // into the whole-block comparison at the end.
    std::memset(&f.state, 0, sizeof(f.state));
    fillPattern(f.state.trafficRes, 2);
    fillPattern(f.state.rfcRes, 3);
    fillPattern(f.state.jitterRes, 4);
    fillPattern(f.state.bertRes, 5);
    fillPattern(f.state.multiRes, 6);
    fillPattern(f.state.dnsRes, 7);
    fillPattern(f.state.y1564Res, 8);
    fillPattern(f.counters, 9);
    fillPattern(f.pingEntries, 10);
    fillPattern(f.pingStats, 11);
    fillPattern(f.traceHops, 12);
    fillPattern(f.cable, 13);
    fillPattern(f.oam, 14);
    for (PtpResults& r : f.ptp) {
        fillPattern(r.servers, 15);
        std::memset(r.reserved2000, 0, sizeof(r.reserved2000)); // nothing carries these
    }

    // The command number goes in the failure message, so a silent command is named.
    auto poll = [&](int command, uint argument) {
        QByteArray answer = f.answer(proto.enc(quint8(command), argument));
        QVERIFY2(!answer.isEmpty(), qPrintable(QString::number(command)));
        proto.dec(&answer);
    };
    // Counters are chosen by the port in the argument; the later polls pick the port from
    // `dev.process`.
    for (int port = 0; port < 2; ++port) {
        poll(CmdRxCounters, uint(port));
        poll(CmdTxCounters, uint(port));
    }
    for (int p = 0; p < 2; ++p) {
        dev.process = quint8(p);
        for (int c : {54, 56, 57, 63, 72, 74, 79, 87, 91, 92})
            poll(c, 0);
        // The trace page comes from the model's tracePage, not the argument; pages 0 to 12 are
        // polled.
        for (int page = 0; page <= 12; ++page) {
            dev.tracePage[p] = page;
            poll(CmdTraceResults, 0);
        }
        // The argument packs the window offset in the upper 16 bits and the length 224 in the
        // lower ones; offset 448 gives 0x01C000E0.
        for (uint offset = 0; offset < sizeof(RfcResults); offset += 224)
            poll(CmdRfcWindow, offset << 16 | 224);
        // The frame-loss column likewise comes from the model's frlRateIndex.
        for (int column = 0; column < RfcFrameLossSteps; ++column) {
            dev.frlRateIndex[p] = column;
            poll(CmdRfcFrameLoss, 0);
        }
        for (uint s = 0; s < PtpServerCount; ++s)
            poll(CmdPtpServer, s);
        for (uint e = 0; e < Y1564ConfigPhaseCount; ++e)
            poll(CmdY1564ConfigEntry, e);
        for (uint e = 0; e < Y1564StreamCount; ++e)
            poll(CmdY1564PerfEntry, e);
    }

    // Byte-for-byte equality with the fake's stores shows that every result region was reached by
    // some poll and decoded into the same place.
    QCOMPARE(bytesOf(dev.testState), bytesOf(f.state));
    QCOMPARE(bytesOf(dev.portCounters), bytesOf(f.counters));
    QCOMPARE(bytesOf(dev.pingEntries), bytesOf(f.pingEntries));
    QCOMPARE(bytesOf(dev.pingStats), bytesOf(f.pingStats));
    QCOMPARE(bytesOf(dev.traceHops), bytesOf(f.traceHops));
    QCOMPARE(bytesOf(dev.cableResults), bytesOf(f.cable));
    QCOMPARE(bytesOf(dev.oamResults), bytesOf(f.oam));
    QCOMPARE(bytesOf(dev.ptpResults), bytesOf(f.ptp));
}

QTEST_MAIN(tst_FakeDevice)
#include "tst_fakedevice.moc"
