#ifndef LOOPBACK_H
#define LOOPBACK_H

#include <QHostAddress>
#include <QString>

#include <functional>

// Places on loopback for the fakes. The program always dials port 55555, so
// two runs of the suite at once on one machine (two checkouts, two CI jobs,
// two ctest runs of one build) are kept apart by the address alone: a fake
// takes the address its test prefers when it is free, and otherwise moves on
// to another one in 127.0.0.0/8, picked at random so that two runs seldom
// meet again.
namespace loopback {

constexpr quint16 TesterPort = 55555;

bool isLoopback(const QHostAddress& address);

// Calls `take` with `preferred`, then with random loopback addresses, until
// it succeeds (returns no error). Gives the address taken, or a null address
// with the last error in *error when every attempt failed or `preferred`
// lies outside 127.0.0.0/8.
QHostAddress takeFree(const QHostAddress& preferred, const std::function<QString(const QHostAddress&)>& take,
                      QString* error);

// "127.000.031.002": every number in three digits, as the address field
// shows an address.
QString paddedText(const QHostAddress& address);

} // namespace loopback

// A loopback address where nothing answers: a socket bound to address:port
// without SO_REUSEADDR that never listens. A connect there is refused at
// once, and no fake of another run can listen there meanwhile (a
// QTcpServer's SO_REUSEADDR does not get past a bind made without it).
class ClosedAddress
{
public:
    ClosedAddress() = default;
    ~ClosedAddress();
    ClosedAddress(const ClosedAddress&) = delete;
    ClosedAddress& operator=(const ClosedAddress&) = delete;

    // Binds at `preferred`, or moves on to a free loopback address.
    bool reserve(const QHostAddress& preferred, quint16 port = loopback::TesterPort);
    QHostAddress address() const { return addr; }
    // The bound socket, for a test that makes it listen without accepting.
    int descriptor() const { return fd; }
    QString errorString() const { return error; }

private:
    int fd = -1;
    QHostAddress addr;
    QString error;
};

#endif // LOOPBACK_H
