#include <QtTest>
#include <QTcpSocket>
#include <QtEndian>

#include "crc8.h"
#include "devpacket.h"
#include "fakelinktools.h"
#include "fakeloadtests.h"
#include "faketester.h"
#include "loopback.h"
#include "testids.h"

namespace {

// What holds a loopback address at the tester's port: a fake tester, or a
// closed address where connects are refused.
enum Holder { Fake, Closed };

struct Place {
    FakeTester fake;
    ClosedAddress closed;
    Holder holder = Fake;

    bool take(Holder h, const QHostAddress& preferred)
    {
        holder = h;
        return h == Fake ? fake.listenOnLoopback(preferred) : closed.reserve(preferred);
    }
    QHostAddress address() const { return holder == Fake ? fake.address() : closed.address(); }
    QString errorString() const { return holder == Fake ? fake.errorString() : closed.errorString(); }
};

// Dials address:55555 as the program does: "connected", "refused" or the error.
QString dial(QTcpSocket& s, const QHostAddress& address)
{
    s.connectToHost(address, FakeTester::DefaultPort);
    if (s.waitForConnected(3000))
        return QStringLiteral("connected");
    return s.error() == QAbstractSocket::ConnectionRefusedError ? QStringLiteral("refused") : s.errorString();
}

} // namespace

// The fake tester over a real socket: what a test or a person connects to.
class tst_FakeTester : public QObject
{
    Q_OBJECT
private slots:
    void refusesNonLoopback_data();
    void refusesNonLoopback();
    void movesOnFromTakenAddress_data();
    void movesOnFromTakenAddress();
    void answersStatus();
    void countsOverlappingRequests();
    void portsFollowStartedTest_data();
    void portsFollowStartedTest();
};

void tst_FakeTester::refusesNonLoopback_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("ok");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.3.2.1") << "127.3.2.1" << true;
    QTest::newRow("tester default") << "192.168.0.202" << false;
    QTest::newRow("any") << "0.0.0.0" << false;
}

void tst_FakeTester::refusesNonLoopback()
{
    QFETCH(QString, address);
    QFETCH(bool, ok);
    FakeTester t;
    QCOMPARE(t.listen(QHostAddress(address), 0), ok);
    QCOMPARE(t.errorString().contains(address), !ok);
    FakeTester u;
    QCOMPARE(u.listenOnLoopback(QHostAddress(address), 0), ok);
    QCOMPARE(u.errorString().contains(address), !ok);
}

void tst_FakeTester::movesOnFromTakenAddress_data()
{
    QTest::addColumn<int>("holder");
    QTest::addColumn<int>("newcomer");
    QTest::newRow("fake after fake") << int(Fake) << int(Fake);
    QTest::newRow("fake after closed address") << int(Closed) << int(Fake);
    QTest::newRow("closed address after fake") << int(Fake) << int(Closed);
    QTest::newRow("closed address after closed address") << int(Closed) << int(Closed);
}

// Another run of the suite may hold the address a test prefers: the
// newcomer then takes another one in 127.0.0.0/8 and says which, and each
// address keeps answering as its holder does.
void tst_FakeTester::movesOnFromTakenAddress()
{
    QFETCH(int, holder);
    QFETCH(int, newcomer);
    static int row = 0;
    Place first;
    QVERIFY2(first.take(Holder(holder), QHostAddress(QStringLiteral("127.0.8.%1").arg(++row))),
             qPrintable(first.errorString()));
    const QHostAddress taken = first.address();

    // Nobody else listens there.
    FakeTester intruder;
    QVERIFY(!intruder.listen(taken));
    QVERIFY2(intruder.errorString().contains(taken.toString()), qPrintable(intruder.errorString()));

    Place second;
    QVERIFY2(second.take(Holder(newcomer), taken), qPrintable(second.errorString()));
    const QHostAddress got = second.address();
    QVERIFY(got != taken);
    QVERIFY2(loopback::isLoopback(got), qPrintable(got.toString()));

    for (Place* p : {&first, &second}) {
        const QString expected = p->holder == Fake ? QStringLiteral("connected") : QStringLiteral("refused");
        QTcpSocket s;
        QCOMPARE(dial(s, p->address()), expected);
        if (p->holder == Fake)
            QTRY_VERIFY(p->fake.hasClient());
    }
}


void tst_FakeTester::answersStatus()
{
    FakeTester t;
    QVERIFY(t.listen(QHostAddress("127.0.7.1"), 0));
    QTcpSocket s;
    s.connectToHost(t.address(), t.port());
    QTRY_COMPARE(s.state(), QAbstractSocket::ConnectedState);

    QByteArray request(DevPacket::TcpSize, '\0'); // command 0, no fields
    s.write(request);
    // The fake lives in this thread: wait with the event loop running.
    QTRY_VERIFY(s.bytesAvailable() >= DevPacket::TcpSize);
    const QByteArray a = s.read(DevPacket::TcpSize);
    QCOMPARE(a.size(), DevPacket::TcpSize);
    // a[i] is frame byte i + 1.
    auto at = [&a](int pos) { return quint8(a[pos - 1]); };
    auto u32 = [&a](int pos) { return qFromLittleEndian<quint32>(a.constData() + pos - 1); };
    QCOMPARE(at(1), quint8(CmdStatus));
    QCOMPARE(at(2), quint8(0));
    QCOMPARE(at(3), quint8(26));
    QCOMPARE(at(4), quint8(26));
    QCOMPARE(at(25) | at(26) << 8, 1234);
    QCOMPARE(at(27), quint8(0)); // two-port model
    QVERIFY(at(28) > 0 && at(29) > 0);
    QCOMPARE(a.mid(33, 6), QByteArray("1.17f\0", 6));
    QVERIFY(u32(44) > 0 && u32(48) > 0 && u32(52) > 0 && u32(56) > 0);

    QTRY_COMPARE(t.requests.size(), 1);
    const QByteArray frame = t.requests.first();
    QCOMPARE(frame.size(), DevPacket::Size);
    QCOMPARE(quint8(frame[0]), DevPacket::RequestStart);
    QCOMPARE(quint8(frame[DevPacket::CrcPos]), crc8(reinterpret_cast<const unsigned char*>(frame.constData()), DevPacket::CrcSpan));
    QCOMPARE(t.overlapCount(), 0);
}

void tst_FakeTester::countsOverlappingRequests()
{
    FakeTester t;
    t.failOnOverlap = false; // this test overlaps on purpose
    QVERIFY(t.listen(QHostAddress("127.0.7.2"), 0));
    QTcpSocket s;
    s.connectToHost(t.address(), t.port());
    QTRY_COMPARE(s.state(), QAbstractSocket::ConnectedState);
    s.write(QByteArray(2 * DevPacket::TcpSize, '\0'));
    QTRY_COMPARE(t.requests.size(), 2);
    QCOMPARE(t.overlapCount(), 1);
}

void tst_FakeTester::portsFollowStartedTest_data()
{
    // The fake's links: port A 1000 Mbps (125000000 bytes/s), port B 100 Mbps.
    // Topology as the status answer carries it: 0 two ports, 1 one port, 2 none.
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("startId");
    QTest::addColumn<int>("stopId");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("units");
    QTest::addColumn<QList<int>>("topology");      // port A, port B
    QTest::addColumn<QList<quint32>>("rates");     // Tx A, Rx A, Tx B, Rx B, bytes per second
    QTest::addColumn<QList<quint32>>("receiving"); // receive bits (TestCode + 16) of port A, port B

    QTest::newRow("traffic A->B, 5 Mbps") << 0 << 0x0005 << 0x0F05 << 5 << int(RateUnitMbps) << QList<int>{0, 2}
                                          << QList<quint32>{625000, 0, 0, 625000} << QList<quint32>{0, 1u << 21};
    QTest::newRow("BERT B->B, 10 Mbps") << 1 << 0x0108 << 0x0008 << 10 << int(RateUnitMbps) << QList<int>{2, 1}
                                        << QList<quint32>{0, 0, 1250000, 1250000} << QList<quint32>{0, 1u << 24};
    QTest::newRow("jitter A->A, 5000 kbps") << 0 << 0x0107 << 0x0F07 << 5000 << int(RateUnitKbps)
                                            << QList<int>{1, 2} << QList<quint32>{625000, 625000, 0, 0}
                                            << QList<quint32>{1u << 23, 0};
    // Two active streams of 10 % each on the 100 Mbps port.
    QTest::newRow("multistream B->A, 2 x 10 %") << 1 << 0x000B << 0x0F0B << 10 << int(RateUnitPercent)
                                                << QList<int>{2, 0} << QList<quint32>{0, 2500000, 2500000, 0}
                                                << QList<quint32>{1u << 27, 0};
    // Throughput of the only enabled frame size (row 2) runs at 90 %; port B
    // receives no more than its 100 Mbps.
    QTest::newRow("RFC 2544 A->B, 90 %") << 0 << 0x0001 << 0x0F01 << 0 << 0 << QList<int>{0, 2}
                                         << QList<quint32>{112500000, 0, 0, 12500000} << QList<quint32>{0, 1u << 17};
}

// A started test through the real engine: the port mode and run commands go
// out, and the next status answer, decoded into the device model, carries the
// test's topology, its load and the receiving port's receive bit; after Stop
// the ports read idle again.
void tst_FakeTester::portsFollowStartedTest()
{
    QFETCH(int, process);
    QFETCH(int, startId);
    QFETCH(int, stopId);
    QFETCH(int, rate);
    QFETCH(int, units);
    QFETCH(QList<int>, topology);
    QFETCH(QList<quint32>, rates);
    QFETCH(QList<quint32>, receiving);

    static int row = 0;
    TesterRig rig(QStringLiteral("127.0.140.%1").arg(++row));
    auto* fake = new FakeLoadDevice;
    fake->finishAtDuration = false;
    fake->rfcTicksPerStep = 10; // the first step lasts through the test
    rig.tester.setDevice(fake);
    TestStateBlock& st = fake->state;
    const int p = process;
    st.traffic[p].rate = st.jitter[p].rate = st.bert[p].rate = quint16(rate);
    st.traffic[p].rateUnits = st.jitter[p].rateUnits = st.bert[p].rateUnits = quint8(units);
    for (int s = 0; s < MultiStreamCount; ++s) {
        st.multi[p].streams[s].active = s < 2 ? 1 : 0;
        st.multi[p].streams[s].rate = quint16(rate);
        st.multi[p].streams[s].rateUnits = quint8(units);
    }
    st.rfc[p].thrEnabled = 1;
    st.rfc[p].latEnabled = st.rfc[p].frlEnabled = st.rfc[p].btbEnabled = 0;
    st.rfc[p].thrMaxrate = 100;
    for (int r = 0; r < RfcFrameSizeCount; ++r)
        st.rfc[p].frames[r].enabled = r == 2 ? 1 : 0;

    auto ports = [&rig] {
        return QString("topology %1 %2, rates %3 %4 %5 %6, receiving %7 %8")
            .arg(rig.dev.topology[0]).arg(rig.dev.topology[1])
            .arg(rig.dev.txRate[0]).arg(rig.dev.rxRate[0]).arg(rig.dev.txRate[1]).arg(rig.dev.rxRate[1])
            .arg(rig.dev.portState[0] & 0xFFFF0000u, 0, 16).arg(rig.dev.portState[1] & 0xFFFF0000u, 0, 16);
    };
    const QString idle = QStringLiteral("topology 2 2, rates 0 0 0 0, receiving 0 0");
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    QCOMPARE(ports(), idle);

    rig.dev.process = quint8(process);
    rig.proto.start_test(ushort(startId));
    QVERIFY(rig.settle());
    QVERIFY(pollOnce(rig));
    const QString running = QString("topology %1 %2, rates %3 %4 %5 %6, receiving %7 %8")
                                .arg(topology[0]).arg(topology[1])
                                .arg(rates[0]).arg(rates[1]).arg(rates[2]).arg(rates[3])
                                .arg(receiving[0], 0, 16).arg(receiving[1], 0, 16);
    QCOMPARE(ports(), running);
    // The next second shows the same.
    QVERIFY(pollOnce(rig));
    QCOMPARE(ports(), running);

    rig.proto.start_test(ushort(stopId));
    QVERIFY(rig.settle());
    QVERIFY(pollOnce(rig));
    QCOMPARE(ports(), idle);
}

QTEST_GUILESS_MAIN(tst_FakeTester)
#include "tst_faketester.moc"
