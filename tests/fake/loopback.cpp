#include "loopback.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The preferred address and this many others are tried.
constexpr int RandomAttempts = 64;

// 127.a.b.c with a from 1 (the 127.0.x.y addresses are the ones tests and
// the hand-run fakes prefer) and c never 0 or 255, which look like a
// network or a broadcast address.
QHostAddress randomAddress()
{
    QRandomGenerator* r = QRandomGenerator::global();
    const quint32 a = r->bounded(1u, 255u);
    const quint32 b = r->bounded(256u);
    const quint32 c = r->bounded(1u, 255u);
    return QHostAddress(127u << 24 | a << 16 | b << 8 | c);
}

} // namespace

namespace loopback {

bool isLoopback(const QHostAddress& address)
{
    bool ok = false;
    const quint32 v = address.toIPv4Address(&ok);
    return ok && (v >> 24) == 127;
}

QHostAddress takeFree(const QHostAddress& preferred, const std::function<QString(const QHostAddress&)>& take,
                      QString* error)
{
    if (!isLoopback(preferred)) {
        *error = QStringLiteral("%1 is not in 127.0.0.0/8").arg(preferred.toString());
        return QHostAddress();
    }
    QHostAddress next = preferred;
    for (int i = 0; i <= RandomAttempts; ++i, next = randomAddress()) {
        *error = take(next);
        if (error->isEmpty())
            return next;
    }
    return QHostAddress();
}

QString paddedText(const QHostAddress& address)
{
    QStringList fields = address.toString().split(QLatin1Char('.'));
    for (QString& f : fields)
        f = f.rightJustified(3, QLatin1Char('0'));
    return fields.join(QLatin1Char('.'));
}

} // namespace loopback

ClosedAddress::~ClosedAddress()
{
    if (fd >= 0)
        ::close(fd);
}

bool ClosedAddress::reserve(const QHostAddress& preferred, quint16 port)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    QString reason;
    addr = loopback::takeFree(preferred, [this, port](const QHostAddress& a) {
        // No SO_REUSEADDR: that is what keeps others from binding here.
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(a.toIPv4Address());
        if (s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0) {
            fd = s;
            return QString();
        }
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (s >= 0)
            ::close(s);
        return why;
    }, &reason);
    error = fd >= 0 ? QString()
                    : QStringLiteral("could not reserve a closed loopback address at port %1: %2").arg(port).arg(reason);
    return fd >= 0;
}
