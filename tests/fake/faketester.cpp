/*
 * Serves the program's TCP link. onNewConnection keeps one client. onReadyRead cuts the stream
 * into TcpSize requests, wraps each in a start byte and a sealed trailing byte, records it and
 * calls handle. handle takes the next scripted Behaviour, or Answer when none is left, and writes
 * the device's answer from CommandPos. pending counts answers still held by Delay or Split timers
 * and feeds the overlap check. The FakeTester owns dev and deletes it when it is replaced and on
 * destruction.
 */
#include "faketester.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "devpacket.h"

FakeTester::FakeTester(QObject* parent)
    : QObject(parent)
    , server(new QTcpServer(this))
    , dev(new FakeDevice)
{
    connect(server, &QTcpServer::newConnection, this, &FakeTester::onNewConnection);
}

FakeTester::~FakeTester()
{
    delete dev;
}

void FakeTester::setDevice(FakeDevice* device)
{
    // The old device is deleted, so a reference taken from device() before this call no longer
    // points at a live object.
    delete dev;
    dev = device;
}

bool FakeTester::listen(const QHostAddress& address, quint16 port)
{
    error.clear();
    // The address is checked before any listen, so a non-loopback address never binds.
    if (!loopback::isLoopback(address))
        error = QStringLiteral("the fake tester listens only in 127.0.0.0/8, not on %1").arg(address.toString());
    else if (!server->listen(address, port))
        error = QStringLiteral("the fake tester could not listen on %1 at port %2: %3")
                    .arg(address.toString()).arg(port).arg(server->errorString());
    return error.isEmpty();
}

bool FakeTester::listenOnLoopback(const QHostAddress& preferred, quint16 port)
{
    QString reason;
    // The lambda reports success as a null QString and failure as the server's error text.
    const QHostAddress got = loopback::takeFree(preferred, [this, port](const QHostAddress& a) {
        return server->listen(a, port) ? QString() : server->errorString();
    }, &reason);
    error = got.isNull() ? QStringLiteral("the fake tester could not listen on any loopback address at port %1: %2")
                               .arg(port).arg(reason)
                         : QString();
    return !got.isNull();
}

bool FakeTester::isListening() const
{
    return server->isListening();
}

quint16 FakeTester::port() const
{
    return server->serverPort();
}

QHostAddress FakeTester::address() const
{
    return server->serverAddress();
}

bool FakeTester::hasClient() const
{
    // client is a QPointer, so it reads null once the socket has been deleted.
    return client && client->state() == QAbstractSocket::ConnectedState;
}

void FakeTester::closeClient()
{
    if (client)
        client->disconnectFromHost();
}

QList<quint8> FakeTester::commands() const
{
    QList<quint8> out;
    for (const QByteArray& r : requests)
        out << static_cast<quint8>(r[DevPacket::CommandPos]);
    return out;
}

void FakeTester::onNewConnection()
{
    // All waiting connections are taken; any that arrives while a client is held is aborted.
    while (QTcpSocket* s = server->nextPendingConnection()) {
        if (client) {
            // One program at a time, as the tester allows.
            s->abort();
            s->deleteLater();
            continue;
        }
        client = s;
        // A new client starts with an empty buffer, so bytes left by the last one cannot join its
        // first request.
        rx.clear();
        connect(s, &QTcpSocket::readyRead, this, &FakeTester::onReadyRead);
        connect(s, &QTcpSocket::disconnected, this, &FakeTester::onDisconnected);
        emit clientConnected();
    }
}

void FakeTester::onReadyRead()
{
    if (!client)
        return;
    rx.append(client->readAll());
    // The program waits for each answer before it sends again, so a second
    // whole request in the buffer, or one while an answer is still due,
    // means two were in flight.
    if (rx.size() >= 2 * DevPacket::TcpSize || (pending > 0 && rx.size() >= DevPacket::TcpSize)) {
        ++overlaps;
        // qFail is called only while a test function runs; otherwise the overlap is just counted.
        if (failOnOverlap && QTest::currentTestFunction())
            QTest::qFail("the fake tester got a request while another was in flight", __FILE__, __LINE__);
    }
    // The loop also ends once client is null, as after a Close step.
    while (rx.size() >= DevPacket::TcpSize && client) {
        // The start byte, the 261 request bytes and a placeholder that seal fills rebuild the
        // 263-byte frame the device expects.
        QByteArray frame(1, static_cast<char>(DevPacket::RequestStart));
        frame.append(rx.left(DevPacket::TcpSize));
        frame.append('\0');
        FakeDevice::seal(frame);
        rx.remove(0, DevPacket::TcpSize);
        requests.append(frame);
        emit requestReceived(frame);
        handle(frame);
    }
}

void FakeTester::script(Behaviour behaviour, int param)
{
    behaviours.append(Step{behaviour, param});
}

void FakeTester::handle(const QByteArray& frame)
{
    const Step step = behaviours.isEmpty() ? Step{Answer, 0} : behaviours.takeFirst();
    if (step.behaviour == Close) {
        closeClient();
        return;
    }
    // A dropped request raises no pending count.
    if (step.behaviour == Drop)
        return;
    const QByteArray answer = dev->answer(frame);
    if (answer.size() < DevPacket::Size)
        return;
    // The wire form leaves out the frame's start byte and its check byte.
    QByteArray wire = answer.mid(DevPacket::CommandPos, DevPacket::TcpSize);
    switch (step.behaviour) {
    case Delay:
        ++pending;
        // The timer keeps its own copy of the answer and lowers pending before writing it.
        QTimer::singleShot(step.param, this, [this, wire] {
            --pending;
            writeAnswer(wire);
        });
        break;
    case Garbage: {
        QByteArray noise(DevPacket::TcpSize, '\0');
        for (char& c : noise)
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        writeAnswer(noise);
        break;
    }
    case Split:
        ++pending;
        // qMax keeps param 0 from cutting zero-byte pieces, which would never end.
        writePieces(wire, qMax(1, step.param));
        break;
    case Duplicate:
        writeAnswer(wire + wire);
        break;
    default:
        writeAnswer(wire);
        break;
    }
}

void FakeTester::writeAnswer(const QByteArray& wire)
{
    // With no connected client the answer is simply lost.
    if (client && client->state() == QAbstractSocket::ConnectedState) {
        client->write(wire);
        client->flush();
    }
}

void FakeTester::writePieces(QByteArray rest, int piece)
{
    writeAnswer(rest.left(piece));
    rest.remove(0, piece);
    if (rest.isEmpty()) {
        // pending is lowered only after the last piece has gone.
        --pending;
        return;
    }
    // A short pause so each piece leaves as a segment of its own.
    QTimer::singleShot(20, this, [this, rest, piece] { writePieces(rest, piece); });
}

void FakeTester::onDisconnected()
{
    if (client) {
        client->deleteLater();
        client = nullptr;
    }
    rx.clear();
    // The count of unwritten answers starts again from zero for the next client.
    pending = 0;
    emit clientDisconnected();
}
