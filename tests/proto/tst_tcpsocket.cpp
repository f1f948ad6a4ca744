// The TCP transport on its own against a bare server: the 261-byte framing
// both ways, the 10 ms answer polling, its log lines and the link signals.
#include <QtTest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "devpacket.h"
#include "fakedevice.h"
#include "tcpsocket.h"

namespace {

QStringList logLines;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    logLines << msg;
}

QStringList linesStartingWith(const QString& prefix)
{
    QStringList out;
    for (const QString& l : logLines)
        if (l.startsWith(prefix))
            out << l;
    return out;
}

// An answer frame whose fields run through many byte values.
QByteArray answer(quint8 command, quint8 seed)
{
    QByteArray fields(DevPacket::FieldsSize, '\0');
    for (int i = 0; i < fields.size(); ++i)
        fields[i] = char(seed + i * 7);
    return FakeDevice::answerFrame(command, fields);
}

// What the tester writes for an answer frame: bytes 1..261.
QByteArray wire(const QByteArray& frame)
{
    return frame.mid(DevPacket::CommandPos, DevPacket::TcpSize);
}

// What the transport hands on for answer bytes read from the wire.
QByteArray handedOn(const QByteArray& wireBytes)
{
    return QByteArray(1, char(DevPacket::RequestStart)) + wireBytes;
}

// One listening address and the one connection the transport makes to it.
struct BareServer {
    QTcpServer server;
    QPointer<QTcpSocket> peer;
    int connections = 0;
    QByteArray received;

    explicit BareServer(const char* address)
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++connections;
                peer = s;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { received += s->readAll(); });
            }
        });
        server.listen(QHostAddress(QString::fromLatin1(address)), 0);
    }
    void send(const QByteArray& bytes)
    {
        peer->write(bytes);
        peer->flush();
    }
};

} // namespace

class tst_TcpSocket : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void framingAndLogLines();
    void answerInTwoSegments();
    void moreThanOneAnswerAtOnePoll();
    void sendWhileNotConnectedIsDropped();
    void connectWhileConnectedIsIgnored();
    void peerCloseReportsAtOnce();
    void discSockStopsPolling();

private:
    // Connects the transport to the server; false when it did not come up.
    bool connectTo(TcpSocket& sock, BareServer& server);

    QtMessageHandler oldHandler = nullptr;
};

void tst_TcpSocket::init()
{
    logLines.clear();
    oldHandler = qInstallMessageHandler(captureLog);
}

void tst_TcpSocket::cleanup()
{
    qInstallMessageHandler(oldHandler);
}

bool tst_TcpSocket::connectTo(TcpSocket& sock, BareServer& server)
{
    if (!server.server.isListening())
        return false;
    QSignalSpy conn(&sock, SIGNAL(sock_conn(QString)));
    sock.setPort(server.server.serverPort());
    sock.conn_sock(server.server.serverAddress().toString());
    return conn.wait(3000) && QTest::qWaitFor([&server] { return !server.peer.isNull(); }, 3000);
}

// A request travels as bytes 1..261; an answer of 261 bytes comes back with
// 0x40 in front. Both are logged with the command as a decimal number, in the
// same form as the COM-port transport's lines.
void tst_TcpSocket::framingAndLogLines()
{
    BareServer server("127.0.60.1");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QCOMPARE(linesStartingWith("TcpSocket::conn_sock"),
             QStringList{"TcpSocket::conn_sock(QString host) \"127.0.60.1\""});

    QSignalSpy rcv(&sock, SIGNAL(pckt_rcv(QByteArray)));
    const QByteArray request = FakeDevice::requestFrame(CmdTrafficSettings, QByteArray::fromHex("0100aabb"));
    sock.snd_pckt(request);
    QVERIFY(sock.polling());
    QTRY_COMPARE(server.received.size(), DevPacket::TcpSize);
    QCOMPARE(server.received, request.mid(1, DevPacket::TcpSize));
    QCOMPARE(linesStartingWith("TcpSocket: snd"), QStringList{"TcpSocket: snd packet ID: 61"});

    const QByteArray a = answer(CmdTrafficSettings, 0x24);
    server.send(wire(a));
    QVERIFY(rcv.wait(2000));
    QCOMPARE(rcv.size(), 1);
    const QByteArray got = rcv[0][0].toByteArray();
    QCOMPARE(got.size(), DevPacket::DecodedTcpSize);
    QCOMPARE(got, handedOn(wire(a)));
    QCOMPARE(linesStartingWith("TcpSocket: rcv"), QStringList{"TcpSocket: rcv packet ID: 61"});
    QVERIFY(!sock.polling());

    // A command above 127 is still a decimal number, not a character.
    sock.snd_pckt(FakeDevice::requestFrame(200));
    server.send(wire(answer(200, 1)));
    QVERIFY(rcv.wait(2000));
    QCOMPARE(linesStartingWith("TcpSocket: snd").value(1), QString("TcpSocket: snd packet ID: 200"));
    QCOMPARE(linesStartingWith("TcpSocket: rcv").value(1), QString("TcpSocket: rcv packet ID: 200"));
}

// 200 and then 61 bytes: handed on once, after the last byte is there.
void tst_TcpSocket::answerInTwoSegments()
{
    BareServer server("127.0.60.2");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QSignalSpy rcv(&sock, SIGNAL(pckt_rcv(QByteArray)));
    sock.snd_pckt(FakeDevice::requestFrame(CmdStatus));
    const QByteArray w = wire(answer(CmdStatus, 3));
    server.send(w.left(200));
    QVERIFY(!rcv.wait(150));
    QVERIFY(sock.polling());
    server.send(w.mid(200));
    QVERIFY(rcv.wait(2000));
    QCOMPARE(rcv.size(), 1);
    QCOMPARE(rcv[0][0].toByteArray(), handedOn(w));
}

// 300 bytes at one poll: 261 are handed on, 39 stay in the socket until the
// next request restarts polling, and then lead the next answer read.
void tst_TcpSocket::moreThanOneAnswerAtOnePoll()
{
    BareServer server("127.0.60.3");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QSignalSpy rcv(&sock, SIGNAL(pckt_rcv(QByteArray)));
    const QByteArray first = wire(answer(CmdStatus, 5));
    const QByteArray second = wire(answer(CmdTrafficResults, 9));
    // Both in the socket before polling starts, so one poll sees all 300.
    server.send(first + second.left(39));
    QTest::qWait(100);
    sock.snd_pckt(FakeDevice::requestFrame(CmdStatus));
    QVERIFY(rcv.wait(2000));
    QCOMPARE(rcv[0][0].toByteArray(), handedOn(first));
    QVERIFY(!rcv.wait(150)); // polling has stopped; the 39 bytes wait
    QCOMPARE(rcv.size(), 1);
    QVERIFY(!sock.polling());

    sock.snd_pckt(FakeDevice::requestFrame(CmdTrafficResults));
    QVERIFY(!rcv.wait(150)); // 39 bytes are not an answer
    server.send(second.mid(39));
    QVERIFY(rcv.wait(2000));
    QCOMPARE(rcv.size(), 2);
    QCOMPARE(rcv[1][0].toByteArray(), handedOn(second));
}

void tst_TcpSocket::sendWhileNotConnectedIsDropped()
{
    TcpSocket sock;
    sock.snd_pckt(FakeDevice::requestFrame(CmdStatus));
    QVERIFY(!sock.polling());
    QVERIFY(logLines.isEmpty());
}

void tst_TcpSocket::connectWhileConnectedIsIgnored()
{
    BareServer server("127.0.60.4");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QSignalSpy conn(&sock, SIGNAL(sock_conn(QString)));
    QSignalSpy disc(&sock, SIGNAL(sock_disc()));
    logLines.clear();
    sock.conn_sock(server.server.serverAddress().toString());
    QTest::qWait(200);
    QCOMPARE(conn.size(), 0);
    QCOMPARE(disc.size(), 0);
    QCOMPARE(server.connections, 1);
    QVERIFY(logLines.isEmpty());
    QVERIFY(sock.connectedNow());
}

void tst_TcpSocket::peerCloseReportsAtOnce()
{
    BareServer server("127.0.60.5");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QSignalSpy disc(&sock, SIGNAL(sock_disc()));
    QSignalSpy rcv(&sock, SIGNAL(pckt_rcv(QByteArray)));
    sock.snd_pckt(FakeDevice::requestFrame(CmdStatus));
    server.send(wire(answer(CmdStatus, 1)).left(100));
    QElapsedTimer clock;
    clock.start();
    server.peer->disconnectFromHost();
    QVERIFY(disc.wait(2000));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!sock.connectedNow());
    QVERIFY(!sock.polling());
    QTest::qWait(100);
    QCOMPARE(rcv.size(), 0);
}

void tst_TcpSocket::discSockStopsPolling()
{
    BareServer server("127.0.60.6");
    TcpSocket sock;
    QVERIFY(connectTo(sock, server));
    QSignalSpy disc(&sock, SIGNAL(sock_disc()));
    sock.snd_pckt(FakeDevice::requestFrame(CmdStatus));
    QVERIFY(sock.polling());
    sock.disc_sock();
    QVERIFY(disc.size() >= 1);
    QVERIFY(!sock.polling());
    QVERIFY(!sock.connectedNow());
    // The tester sees the connection closed.
    QTRY_VERIFY(server.peer.isNull() || server.peer->state() == QAbstractSocket::UnconnectedState);
}

QTEST_GUILESS_MAIN(tst_TcpSocket)
#include "tst_tcpsocket.moc"
