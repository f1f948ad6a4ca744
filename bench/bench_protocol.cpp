// Requests answered per second by the protocol engine and the TCP transport
// against the fake tester on loopback, and the decoder's cost per status
// answer. The transport polls for an answer every 10 ms, which caps a link
// at about 100 requests a second whatever the tester does.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTextStream>
#include <QTimer>

#include "devpacket.h"
#include "dorvix.h"
#include "fakedevice.h"
#include "faketester.h"
#include "oldproto.h"
#include "tcpsocket.h"

// The link logs every packet; keep only what is worse than debug output.
static void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg)
        QTextStream(stderr) << msg << '\n';
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietDebug);
    QTextStream out(stdout);

    // 1. Round trips over TCP.
    FakeTester tester;
    if (!tester.listen(QHostAddress(QStringLiteral("127.0.90.1")))) {
        out << "cannot listen on 127.0.90.1:55555\n";
        return 1;
    }
    Dorvix dev;
    OldProto proto(&dev);
    TcpSocket sock;
    QObject::connect(&proto, SIGNAL(snd_pckt(QByteArray)), &sock, SLOT(snd_pckt(QByteArray)));
    QObject::connect(&sock, SIGNAL(pckt_rcv(QByteArray)), &proto, SLOT(pckt_rcv(QByteArray)));
    QObject::connect(&sock, SIGNAL(sock_conn(QString)), &proto, SLOT(sock_conn(QString)));
    QObject::connect(&sock, SIGNAL(sock_disc()), &proto, SLOT(sock_disc()));

    sock.conn_sock(QStringLiteral("127.0.90.1"));
    QElapsedTimer wait;
    wait.start();
    while (!dev.connected && wait.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!dev.connected) {
        out << "no connection to the fake tester\n";
        return 1;
    }
    while (proto.inFlight() || proto.queued())
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);

    const int requests = 300;
    int answered = 0;
    QObject::connect(&proto, &OldProto::status_upd, [&answered] { ++answered; });
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < requests; ++i)
        proto.upd_status();
    while (answered < requests && clock.elapsed() < 60000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    out << "TCP round trips: " << answered << " status requests in " << QString::number(seconds, 'f', 2)
        << " s = " << QString::number(answered / seconds, 'f', 1) << " requests/s"
        << " (ceiling set by the 10 ms answer poll: about 100 requests/s)\n";

    // 2. Decoder cost per status answer, no socket involved.
    FakeDevice fake;
    QByteArray answer = fake.answer(FakeDevice::requestFrame(CmdStatus));
    answer[0] = char(DevPacket::RequestStart); // as the TCP transport hands it on
    answer.chop(1);
    const int decodes = 200000;
    clock.restart();
    for (int i = 0; i < decodes; ++i) {
        QByteArray copy = answer; // shared, no deep copy
        proto.dec(&copy);
    }
    const double ns = double(clock.nsecsElapsed()) / decodes;
    out << "Decoder: " << QString::number(ns, 'f', 0) << " ns per status answer ("
        << QString::number(1e9 / ns / 1e6, 'f', 2) << " million answers/s)\n";
    out.flush();
    return 0;
}
