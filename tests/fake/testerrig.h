#ifndef TESTERRIG_H
#define TESTERRIG_H

#include <QHostAddress>
#include <QTest>

#include "dorvix.h"
#include "faketester.h"
#include "oldproto.h"
#include "tcpsocket.h"

// The device model, the protocol engine and the TCP transport wired the way
// the main window wires them, and the fake tester listening on a loopback
// address of its own: the preferred one, or another when that is taken.
struct TesterRig {
    Dorvix dev;
    OldProto proto{&dev};
    TcpSocket sock;
    FakeTester tester;
    QString host;    // where the fake listens, the address the program dials
    QString failure; // why connectTester() failed

    explicit TesterRig(const QString& preferred)
    {
        QObject::connect(&proto, SIGNAL(snd_pckt(QByteArray)), &sock, SLOT(snd_pckt(QByteArray)));
        QObject::connect(&sock, SIGNAL(pckt_rcv(QByteArray)), &proto, SLOT(pckt_rcv(QByteArray)));
        QObject::connect(&proto, SIGNAL(disc_sock()), &sock, SLOT(disc_sock()));
        QObject::connect(&sock, SIGNAL(sock_conn(QString)), &proto, SLOT(sock_conn(QString)));
        QObject::connect(&sock, SIGNAL(sock_disc()), &proto, SLOT(sock_disc()));
        QObject::connect(&dev, SIGNAL(upd_status()), &proto, SLOT(upd_status()));
        QObject::connect(&dev, SIGNAL(upd_res()), &proto, SLOT(upd_res()));
        QObject::connect(&proto, &OldProto::qx_conn, &dev, &Dorvix::startStatusTimer);
        QObject::connect(&proto, &OldProto::qx_disc, &dev, &Dorvix::stopStatusTimer);
        if (tester.listenOnLoopback(QHostAddress(preferred)))
            host = tester.address().toString();
    }

    // Connects and waits until the first status answer has been filed and
    // nothing is left in flight; the status timer keeps running only when asked.
    bool connectTester(bool polling = false)
    {
        if (!tester.isListening()) {
            failure = tester.errorString();
            return false;
        }
        sock.conn_sock(host);
        if (!QTest::qWaitFor([this] { return dev.connected != 0; }, 5000)) {
            failure = QStringLiteral("the program did not connect to the fake tester at %1 within 5 s").arg(host);
            return false;
        }
        if (!polling)
            dev.stopStatusTimer();
        if (!settle()) {
            failure = QStringLiteral("requests still in flight 5 s after connecting");
            return false;
        }
        return true;
    }

    // Waits until the engine has no request in flight or queued.
    bool settle(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this] { return !proto.inFlight() && proto.queued() == 0; }, timeoutMs);
    }
};

#endif // TESTERRIG_H
