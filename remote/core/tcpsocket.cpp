#include "tcpsocket.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include "devpacket.h"
#include "logging.h"

TcpSocket::TcpSocket(QObject* parent)
    : QObject(parent)
    , pollTimer(new QTimer)
    , connTimer(new QTimer)
{
    pollTimer->setInterval(PollMs);
    connTimer->setInterval(ConnectTimeoutMs);
    connect(pollTimer, SIGNAL(timeout()), this, SLOT(tmrTimeout()));
    connect(connTimer, SIGNAL(timeout()), this, SLOT(tConTimeout()));
    makeSocket();
}

TcpSocket::~TcpSocket()
{
    pollTimer->stop();
    connTimer->stop();
    socket->disconnect(this);
    socket->abort();
    delete socket;
    delete pollTimer;
    delete connTimer;
}

void TcpSocket::makeSocket()
{
    socket = new QTcpSocket;
    connect(socket, SIGNAL(connected()), this, SLOT(socketConn()));
    connect(socket, SIGNAL(disconnected()), this, SLOT(socketDisc()));
    connect(socket, &QAbstractSocket::errorOccurred, this, &TcpSocket::socketError);
}

bool TcpSocket::polling() const
{
    return pollTimer->isActive();
}

void TcpSocket::conn_sock(QString host)
{
    if (isConnected)
        return;
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState && !socket->waitForDisconnected(1000)) {
            socket->disconnect(this);
            socket->abort();
            delete socket;
            makeSocket();
        }
    }
    qCDebug(lcTcp).noquote() << "TcpSocket::conn_sock(QString host)" << ('"' + host + '"');
    connTimer->start();
    // The address is read as a number: every field decimal, leading zeros
    // included, so 010.001.2.3 is 10.1.2.3 and never a name to look up.
    QHostAddress address;
    const QStringList fields = host.split(QLatin1Char('.'));
    bool numeric = fields.size() == 4;
    quint32 ip = 0;
    for (const QString& f : fields) {
        bool ok = false;
        const uint v = f.toUInt(&ok, 10);
        if (!ok || v > 255) {
            numeric = false;
            break;
        }
        ip = (ip << 8) | v;
    }
    if (numeric)
        socket->connectToHost(QHostAddress(ip), tcpPort, QIODevice::ReadWrite);
    else
        socket->connectToHost(host, tcpPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TcpSocket::socketConn()
{
    connTimer->stop();
    isConnected = 1;
    emit sock_conn(socket->peerName());
}

void TcpSocket::tConTimeout()
{
    // The timer still runs only when it fired itself: the connect was not
    // answered in time.
    if (connTimer->isActive() && !isConnected)
        emit sock_fault(ConnectTimeout);
    connTimer->stop();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->disconnectFromHost();
    emit sock_disc();
}

void TcpSocket::socketDisc()
{
    // A link that is still up here was closed by the tester; one this side
    // closed was marked down first.
    if (isConnected)
        emit sock_fault(ClosedByPeer);
    isConnected = 0;
    // Nothing more is handed on from a dead link.
    pollTimer->stop();
    tConTimeout();
}

// A connect that fails is over at once: the user learns why without waiting
// for the time-out. Errors of a link that is up end in socketDisc.
void TcpSocket::socketError(QAbstractSocket::SocketError error)
{
    if (isConnected || !connTimer->isActive() || socket->state() != QAbstractSocket::UnconnectedState)
        return;
    connTimer->stop();
    emit sock_fault(error == QAbstractSocket::ConnectionRefusedError ? Refused : Unreachable);
    tConTimeout();
}

void TcpSocket::disc_sock()
{
    isConnected = 0;
    pollTimer->stop();
    connTimer->stop();
    socket->disconnectFromHost();
    emit sock_disc();
}

void TcpSocket::snd_pckt(QByteArray packet)
{
    if (!isConnected)
        return;
    if (packet.size() < 2)
        return;
    socket->write(packet.mid(1, packet.size() - 2));
    qCDebug(lcTcp) << "TcpSocket: snd packet ID:" << int(static_cast<quint8>(packet.at(DevPacket::CommandPos)));
    pollTimer->start();
}

void TcpSocket::tmrTimeout()
{
    if (!isConnected) {
        pollTimer->stop();
        return;
    }
    if (socket->bytesAvailable() <= DevPacket::TcpSize - 1)
        return;
    pollTimer->stop();
    // The answer is read straight behind the start byte: one buffer, no prepend.
    rxBuffer.resize(DevPacket::DecodedTcpSize);
    rxBuffer[0] = static_cast<char>(DevPacket::RequestStart);
    const qint64 got = socket->read(rxBuffer.data() + 1, DevPacket::TcpSize);
    if (got <= 0) {
        rxBuffer.clear();
        return;
    }
    rxBuffer.resize(int(got) + 1);
    qCDebug(lcTcp) << "TcpSocket: rcv packet ID:" << int(static_cast<quint8>(rxBuffer.at(DevPacket::CommandPos)));
    emit pckt_rcv(rxBuffer);
}
