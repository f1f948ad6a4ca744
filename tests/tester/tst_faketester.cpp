#include <QtTest>
#include <QTcpSocket>
#include <QtEndian>

#include "crc8.h"
#include "devpacket.h"
#include "faketester.h"

// The fake tester over a real socket: what a test or a person connects to.
class tst_FakeTester : public QObject
{
    Q_OBJECT
private slots:
    void refusesNonLoopback_data();
    void refusesNonLoopback();
    void answersStatus();
    void countsOverlappingRequests();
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

QTEST_GUILESS_MAIN(tst_FakeTester)
#include "tst_faketester.moc"
