#ifndef FAKETESTER_H
#define FAKETESTER_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include "fakedevice.h"
#include "loopback.h"

class QTcpServer;
class QTcpSocket;

// The tester's TCP side: listens on an address in 127.0.0.0/8, reads 261-byte
// requests (command and fields), hands them to the FakeDevice as whole frames
// and writes back the answer's bytes 1..261. It records every request and
// counts any request that arrives while an earlier one is still unanswered.
class FakeTester : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = loopback::TesterPort;

    explicit FakeTester(QObject* parent = nullptr);
    ~FakeTester() override;

    // Listens at exactly this address; refuses any outside 127.0.0.0/8.
    bool listen(const QHostAddress& address, quint16 port = DefaultPort);
    // Listens at `preferred` or, when that is taken (another run of the
    // suite may hold it), at another free loopback address; address() tells
    // which. Tests hand that address to the program.
    bool listenOnLoopback(const QHostAddress& preferred, quint16 port = DefaultPort);
    bool isListening() const;
    // Why the last listen failed, as a sentence for a test's failure.
    QString errorString() const { return error; }
    quint16 port() const;
    QHostAddress address() const;
    bool hasClient() const;
    void closeClient();

    FakeDevice& device() { return *dev; }
    void setDevice(FakeDevice* device); // takes ownership

    // How the next requests are answered, one entry per request, oldest
    // first; a request with no entry left is answered at once.
    enum Behaviour {
        Answer,     // answer at once
        Delay,      // answer after `param` ms
        Drop,       // never answer
        Close,      // close the connection instead of answering
        Garbage,    // send 261 bytes of noise instead of the answer
        Split,      // write the answer in pieces of `param` bytes, one per event-loop turn
        Duplicate,  // write the answer twice in one write (two answers merged)
    };
    void script(Behaviour behaviour, int param = 0);
    void clearScript() { behaviours.clear(); }
    int pendingAnswers() const { return pending; }

    // Every request received, as whole 263-byte frames (start byte 0x40, check byte set).
    QList<QByteArray> requests;
    QList<quint8> commands() const;
    int overlapCount() const { return overlaps; }
    // A request that overlaps one in flight fails the running test at once.
    bool failOnOverlap = true;

signals:
    void clientConnected();
    void clientDisconnected();
    void requestReceived(const QByteArray& frame);

private slots:
    void onNewConnection();
    void onReadyRead();
    void onDisconnected();

private:
    void handle(const QByteArray& frame);
    void writeAnswer(const QByteArray& wire);
    void writePieces(QByteArray rest, int piece);

    struct Step { Behaviour behaviour; int param; };
    QList<Step> behaviours;
    int pending = 0; // answers not yet written
    QTcpServer* server;
    QPointer<QTcpSocket> client;
    FakeDevice* dev;
    QByteArray rx;
    int overlaps = 0;
    QString error;
};

// Fails the running test with the fake's reason when it could not listen.
#define QX_VERIFY_LISTENING(fake) QVERIFY2((fake).isListening(), qPrintable((fake).errorString()))

#endif // FAKETESTER_H
