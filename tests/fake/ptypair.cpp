/*
 * Opens a pseudo-terminal master, grants and unlocks it, then opens the slave by the name ptsname
 * gives and puts both ends in raw mode. If any step fails, whatever was opened is closed and both
 * descriptors are left at -1, so isValid() fails. The tester side writes to the master and then
 * waits, by checking the slave's FIONREAD count, until the bytes have crossed to the slave's input
 * queue. Reads from the master wait with poll, using the time still left, until n bytes have come
 * or the deadline passes.
 */
#include "ptypair.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// cfmakeraw turns off echo, line editing and character translation, so bytes pass unchanged in
// both directions.
bool makeRaw(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

} // namespace

PtyPair::PtyPair()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return;
    const char* name = nullptr;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || !(name = ptsname(m_master))) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slave < 0 || !makeRaw(m_slave) || !makeRaw(m_master)) {
        if (m_slave >= 0)
            ::close(m_slave);
        ::close(m_master);
        m_slave = m_master = -1;
    }
}

PtyPair::~PtyPair()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

int PtyPair::slaveQueued() const
{
    int n = 0;
    // Gives -1 when the ioctl fails, for example on an invalid slave descriptor.
    return ioctl(m_slave, FIONREAD, &n) == 0 ? n : -1;
}

bool PtyPair::testerWrite(const QByteArray& data, int timeoutMs)
{
    // The target counts bytes already queued before this write: with 3 queued and 5 written, the
    // wait ends at 8. A reader that drains the queue in the meantime keeps the count below target
    // until the timeout.
    const int target = slaveQueued() + data.size();
    int done = 0;
    while (done < data.size()) {
        const ssize_t r = ::write(m_master, data.constData() + done, size_t(data.size() - done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        done += int(r);
    }
    // The terminal layer moves the bytes to the slave side a moment later.
    QElapsedTimer clock;
    clock.start();
    while (slaveQueued() < target) {
        if (clock.hasExpired(timeoutMs))
            return false;
        // A poll with no descriptors only sleeps, here for 1 ms between checks.
        poll(nullptr, 0, 1);
    }
    return true;
}

QByteArray PtyPair::testerRead(int n, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (out.size() < n) {
        // The time left is worked out again on each pass, so the total wait over several partial
        // reads stays within timeoutMs.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd pfd{m_master, POLLIN, 0};
        const int pr = poll(&pfd, 1, int(left));
        if (pr < 0 && errno == EINTR)
            continue;
        // A timeout, or a hangup or error without POLLIN, ends the read with whatever has come so
        // far.
        if (pr <= 0 || !(pfd.revents & POLLIN))
            break;
        char buf[4096];
        // Asks for at most the bytes still missing, capped at the buffer size, so the result never
        // exceeds n.
        const ssize_t r = ::read(m_master, buf, size_t(qMin<int>(n - out.size(), int(sizeof buf))));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        out.append(buf, int(r));
    }
    return out;
}
