#ifndef TCPSOCKET_H
#define TCPSOCKET_H

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// The tester link over TCP port 55555: a request goes out as bytes 1..261 of
// its frame, an answer comes back as 261 bytes to which the start byte is
// put in front again.
class TcpSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 Port = 55555;
    static constexpr int PollMs = 10;
    static constexpr int ConnectTimeoutMs = 3000;

    // Why a link did not come up or went down, told by sock_fault just
    // before sock_disc. Closing the link from this side tells nothing.
    enum Fault {
        Refused = 1,     // nothing listens at the address
        Unreachable,     // no route to the address
        ConnectTimeout,  // no answer to the connect within ConnectTimeoutMs
        ClosedByPeer,    // the tester closed a link that was up
    };

    explicit TcpSocket(QObject* parent = nullptr);
    ~TcpSocket() override;

    bool connectedNow() const { return isConnected != 0; }
    bool polling() const;
    // Tests aim the link at their own fake tester; the program always uses Port.
    void setPort(quint16 port) { tcpPort = port; }

signals:
    void sock_conn(QString peerName);
    void sock_disc();
    void sock_fault(int fault);
    void pckt_rcv(QByteArray packet);

public slots:
    void conn_sock(QString host);
    void disc_sock();
    void snd_pckt(QByteArray packet);

private slots:
    void tmrTimeout();
    void tConTimeout();
    void socketConn();
    void socketDisc();

private:
    void socketError(QAbstractSocket::SocketError error);
    void makeSocket();

    quint8 isConnected = 0;
    QTimer* pollTimer;
    QTimer* connTimer;
    QByteArray rxBuffer;
    QTcpSocket* socket = nullptr;
    quint16 tcpPort = Port;
};

#endif // TCPSOCKET_H
