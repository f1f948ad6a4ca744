/*
 * Maps a port name to a device path, opens it non-blocking with two locks, sets it to raw termios
 * and reads or writes in loops that wait through poll() within the time-outs kept in the handle.
 * The handle is a heap SerialPort that holds the descriptor and the Timeouts: serialSetTimeouts
 * stores them, and serialRead and serialWrite read them on each call. A caller opens the port,
 * sets the line with serialSetState or serialSetupLine, then reads and writes, and finally calls
 * serialClose, which clears the terminal's exclusive flag, closes the descriptor and frees the
 * handle. Listing scans a directory and keeps only the names that open at that moment.
 */
#include "qxserialport.h"
#include "qxtime.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace qx {

// What a SerialHandle points to, from serialOpen until serialClose deletes it. The timeouts start
// at zero, so until serialSetTimeouts is called a read returns with what is queued and a write has
// no limit.
struct SerialPort {
    int fd = -1;
    Timeouts timeouts;
};

namespace {

struct SpeedCode {
    std::uint32_t baud;
    speed_t code;
};

// Pairs each numeric rate with its termios constant. Higher rates appear only where the platform
// defines their macro, so a rate missing here makes serialSetState fail and serialGetState report
// 0.
const SpeedCode kSpeeds[] = {
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200},
    {300, B300}, {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400},
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
#ifdef B57600
    {57600, B57600},
#endif
#ifdef B115200
    {115200, B115200},
#endif
#ifdef B230400
    {230400, B230400},
#endif
#ifdef B460800
    {460800, B460800},
#endif
#ifdef B500000
    {500000, B500000},
#endif
#ifdef B576000
    {576000, B576000},
#endif
#ifdef B921600
    {921600, B921600},
#endif
#ifdef B1000000
    {1000000, B1000000},
#endif
#ifdef B1152000
    {1152000, B1152000},
#endif
#ifdef B1500000
    {1500000, B1500000},
#endif
#ifdef B2000000
    {2000000, B2000000},
#endif
#ifdef B2500000
    {2500000, B2500000},
#endif
#ifdef B3000000
    {3000000, B3000000},
#endif
#ifdef B3500000
    {3500000, B3500000},
#endif
#ifdef B4000000
    {4000000, B4000000},
#endif
};

// Linear search of the table; on a miss *code is left untouched and the result is false.
bool speedCode(std::uint32_t baud, speed_t* code)
{
    for (const SpeedCode& s : kSpeeds) {
        if (s.baud == baud) {
            *code = s.code;
            return true;
        }
    }
    return false;
}

// 0 when the port's speed constant is not in the table, which is how LineState marks a speed with
// no known number.
std::uint32_t speedBaud(speed_t code)
{
    for (const SpeedCode& s : kSpeeds) {
        if (s.code == code)
            return s.baud;
    }
    return 0;
}

// n when text is 1 to 3 decimal digits worth at most 255, else -1.
int portNumber(const std::string& text)
{
    // Leading zeros pass: "007" gives 7. "0255" is refused for its length and "256" for its value.
    if (text.empty() || text.size() > 3)
        return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n <= 255 ? n : -1;
}

// Only the text is folded to upper case, so the prefix must be written in upper case: "com3"
// matches "COM".
bool startsWithNoCase(const std::string& s, const char* prefix)
{
    const std::size_t len = std::strlen(prefix);
    if (s.size() < len)
        return false;
    for (std::size_t i = 0; i < len; ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Maps the errno from open() to the reason reported to the caller; an unlisted value becomes
// Failed.
SerialError openError(int err)
{
    switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:       // a ttyS node without a UART behind it
        return SerialError::NotFound;
    case EBUSY:
    case EWOULDBLOCK:
        return SerialError::Busy;
    case EACCES:
    case EPERM:
    case EROFS:
        return SerialError::AccessDenied;
    case ENOTTY:
    case EISDIR:
        return SerialError::NotATerminal;
    default:
        return SerialError::Failed;
    }
}

bool fileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// Milliseconds left of a wait of `total` begun at `start`; 0 when over.
int msLeft(std::uint32_t start, std::uint32_t total)
{
    // Because the difference is unsigned it stays right across the 32-bit wrap of tickCount: a
    // start of 4294967290 and a now of 10 give 16 ms elapsed, so a total of 100 leaves 84. The cap
    // at 0x7FFFFFFF keeps the cast to poll()'s int timeout from turning negative.
    const std::uint32_t elapsed = tickCount() - start;
    return elapsed >= total ? 0 : static_cast<int>(std::min<std::uint32_t>(total - elapsed, 0x7FFFFFFF));
}

} // namespace

std::string serialPortPath(const std::string& name,
                           const std::function<bool(const std::string&)>& exists)
{
    // An embedded NUL is refused because c_str() would cut the name at it.
    if (name.empty() || name.find('\0') != std::string::npos)
        return std::string();
    // An absolute path is returned as it is, without the "/" and ".." check that relative names
    // get.
    if (name[0] == '/')
        return name;
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return std::string();
    // "COMn" tries the USB and ACM nodes by existence and falls back to /dev/ttyS<n> unchecked.
    // "COM256" or "COMx" is not a port number and falls through to "/dev/COM256" or "/dev/COMx".
    if (startsWithNoCase(name, "COM")) {
        const int n = portNumber(name.substr(3));
        if (n >= 0) {
            const std::string num = std::to_string(n);
            for (const char* dir : {"/dev/ttyUSB", "/dev/ttyACM"}) {
                const std::string path = dir + num;
                if (exists(path))
                    return path;
            }
            return "/dev/ttyS" + num;
        }
    }
    return "/dev/" + name;
}

std::string serialPortPath(const std::string& name)
{
    return serialPortPath(name, fileExists);
}

// The err reference lets every failure path set the reason without testing the pointer; the reason
// is None until a step fails.
SerialHandle serialOpen(const std::string& name, SerialError* error)
{
    SerialError dummy;
    SerialError& err = error ? *error : dummy;
    err = SerialError::None;

    const std::string path = serialPortPath(name);
    if (path.empty()) {
        err = SerialError::BadName;
        return nullptr;
    }
    // Non-blocking so that a line without carrier cannot hold up the open;
    // reads and writes wait through poll() instead.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = openError(errno);
        return nullptr;
    }
    // A path that opens but is not a terminal, such as a regular file, is closed again and
    // reported as NotATerminal.
    if (!isatty(fd)) {
        ::close(fd);
        err = SerialError::NotATerminal;
        return nullptr;
    }
    // TIOCEXCL turns away later opens by other programs, but not root's; the
    // lock turns away anyone who asks through this layer, root included.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        // EWOULDBLOCK means another handle already holds the lock, so it reports Busy. The
        // descriptor is closed on every failure path, and that close also drops the lock.
        err = (e == EWOULDBLOCK) ? SerialError::Busy : SerialError::Failed;
        return nullptr;
    }
    // Taken after the lock, so when it fails, closing the descriptor releases the lock as well.
    if (ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        err = SerialError::Failed;
        return nullptr;
    }
    SerialPort* port = new SerialPort;
    port->fd = fd;
    return port;
}

// A null handle is accepted and does nothing. The result of TIOCNXCL is not checked, so the close
// and delete happen either way.
void serialClose(SerialHandle port)
{
    if (!port)
        return;
    // The exclusive flag belongs to the terminal, not to our descriptor: a
    // pty's terminal outlives this close and would stay barred otherwise.
    ioctl(port->fd, TIOCNXCL);
    ::close(port->fd);
    delete port;
}

// Any data size other than CS5, CS6 or CS7 is reported as 8. RTS/CTS wins when it is set together
// with software flow, and either IXON or IXOFF alone counts as XonXoff.
bool serialGetState(SerialHandle port, LineState* state)
{
    termios t{};
    if (!port || !state || tcgetattr(port->fd, &t) != 0)
        return false;
    state->baud = speedBaud(cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5: state->dataBits = 5; break;
    case CS6: state->dataBits = 6; break;
    case CS7: state->dataBits = 7; break;
    default: state->dataBits = 8; break;
    }
    if (!(t.c_cflag & PARENB))
        state->parity = Parity::None;
    else
        state->parity = (t.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    state->stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    if (t.c_cflag & CRTSCTS)
        state->flow = FlowControl::RtsCts;
    else if (t.c_iflag & (IXON | IXOFF))
        state->flow = FlowControl::XonXoff;
    else
        state->flow = FlowControl::None;
    return true;
}

// Speed, data bits and stop bits are all checked before any change, so a rejected state leaves the
// port as it was. Fields not handled below keep the values that tcgetattr read.
bool serialSetState(SerialHandle port, const LineState& state)
{
    termios t{};
    speed_t code;
    if (!port || tcgetattr(port->fd, &t) != 0 || !speedCode(state.baud, &code))
        return false;

    tcflag_t size;
    switch (state.dataBits) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
    }
    if (state.stopBits != 1 && state.stopBits != 2)
        return false;

    // cfmakeraw drops echo, canonical input, signals and character translation; the bits cleared
    // next remove flow and parity settings, so only the requested ones are set again.
    cfmakeraw(&t);
    // No parity checking either: a damaged byte is passed on as it came and
    // the frame check finds it.
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNPAR);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL makes the line ignore the modem control lines, so carrier has no effect on reads;
    // CREAD turns the receiver on.
    t.c_cflag |= size | CLOCAL | CREAD;
    if (state.parity != Parity::None)
        t.c_cflag |= PARENB;
    if (state.parity == Parity::Odd)
        t.c_cflag |= PARODD;
    if (state.stopBits == 2)
        t.c_cflag |= CSTOPB;
    if (state.flow == FlowControl::RtsCts)
        t.c_cflag |= CRTSCTS;
    else if (state.flow == FlowControl::XonXoff)
        t.c_iflag |= IXON | IXOFF;
    // VMIN 1: an empty non-blocking read says EAGAIN rather than 0, so 0 is
    // left to mean hang-up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (cfsetispeed(&t, code) != 0 || cfsetospeed(&t, code) != 0)
        return false;
    if (tcsetattr(port->fd, TCSANOW, &t) != 0)
        return false;

    // tcsetattr succeeds when any part was taken; check the parts that matter.
    termios now{};
    if (tcgetattr(port->fd, &now) != 0)
        return false;
    // Only speed, size, parity and stop bits are compared after the set; flow control is not
    // checked, so a port that drops it still returns true.
    const tcflag_t mask = CSIZE | PARENB | PARODD | CSTOPB;
    return cfgetospeed(&now) == code && cfgetispeed(&now) == code
        && (now.c_cflag & mask) == (t.c_cflag & mask);
}

bool serialSetTimeouts(SerialHandle port, const Timeouts& timeouts)
{
    if (!port)
        return false;
    port->timeouts = timeouts;
    return true;
}

// The time-outs are stored only when the state could be read, and every LineState field is then
// overwritten. The result therefore does not depend on what the port had before.
bool serialSetupLine(SerialHandle port, std::uint32_t baud, std::uint32_t readTotalMs)
{
    LineState state;
    Timeouts timeouts;
    timeouts.readTotalMs = readTotalMs;
    timeouts.writeTotalMs = 0;
    if (!serialGetState(port, &state) || !serialSetTimeouts(port, timeouts))
        return false;
    state.baud = baud;
    state.dataBits = 8;
    state.parity = Parity::None;
    state.stopBits = 1;
    state.flow = FlowControl::None;
    return serialSetState(port, state);
}

// TCIOFLUSH drops both directions at once.
bool serialPurge(SerialHandle port)
{
    return port && tcflush(port->fd, TCIOFLUSH) == 0;
}

int serialBytesWaiting(SerialHandle port)
{
    int n = 0;
    if (!port || ioctl(port->fd, FIONREAD, &n) != 0)
        return -1;
    return n;
}

// A zero-byte request returns 0 without reading. A read of 0 bytes (hang-up) falls through to
// poll(), which then reports the hang-up without POLLIN. With readTotalMs 0, msLeft is 0 after the
// first empty read, so the call returns what was queued. An error after some bytes still returns
// their count, so received data is not lost.
long serialRead(SerialHandle port, void* buffer, std::size_t n)
{
    if (!port || (!buffer && n > 0))
        return -1;
    char* p = static_cast<char*>(buffer);
    std::size_t got = 0;
    const std::uint32_t start = tickCount();
    const std::uint32_t total = port->timeouts.readTotalMs;
    while (got < n) {
        const ssize_t r = ::read(port->fd, p + got, n - got);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN)
            return got > 0 ? static_cast<long>(got) : -1;
        // Nothing queued right now: wait for more within the total time.
        const int left = msLeft(start, total);
        if (left == 0)
            break;
        pollfd pfd{port->fd, POLLIN, 0};
        const int pr = poll(&pfd, 1, left);
        if (pr < 0 && errno != EINTR)
            return got > 0 ? static_cast<long>(got) : -1;
        if (pr > 0 && !(pfd.revents & POLLIN))  // hang-up or error, nothing to read
            return got > 0 ? static_cast<long>(got) : -1;
    }
    return static_cast<long>(got);
}

// With writeTotalMs 0, poll() waits with -1, that is without end, until the queue drains. A
// time-out or an error after a partial write returns the bytes written so far; -1 only when none
// were.
long serialWrite(SerialHandle port, const void* data, std::size_t n)
{
    if (!port || (!data && n > 0))
        return -1;
    const char* p = static_cast<const char*>(data);
    std::size_t done = 0;
    const std::uint32_t start = tickCount();
    const std::uint32_t total = port->timeouts.writeTotalMs;
    while (done < n) {
        const ssize_t r = ::write(port->fd, p + done, n - done);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN)
            break;
        // The output queue is full: wait until it drains.
        int wait = -1;
        if (total > 0) {
            wait = msLeft(start, total);
            if (wait == 0)
                break;
        }
        pollfd pfd{port->fd, POLLOUT, 0};
        const int pr = poll(&pfd, 1, wait);
        if (pr < 0 && errno != EINTR)
            break;
        if (pr > 0 && !(pfd.revents & POLLOUT))
            break;
    }
    if (done == 0 && n > 0)
        return -1;
    return static_cast<long>(done);
}

// Collects (prefix index, number, name) tuples and sorts them, so the order is by prefix and then
// by number: ttyS2 before ttyS10, which plain text order would reverse. Suffixes that are not a
// number from 0 to 255 are skipped, and a directory that cannot be opened gives an empty list.
std::vector<std::string> serialListPorts(const std::string& devDir)
{
    static const char* const prefixes[] = {"ttyS", "ttyUSB", "ttyACM"};
    std::vector<std::tuple<int, int, std::string>> found;
    if (DIR* dir = opendir(devDir.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string entry = e->d_name;
            for (int i = 0; i < 3; ++i) {
                const std::size_t len = std::strlen(prefixes[i]);
                if (entry.compare(0, len, prefixes[i]) != 0)
                    continue;
                const int n = portNumber(entry.substr(len));
                if (n >= 0)
                    found.emplace_back(i, n, entry);
            }
        }
        closedir(dir);
    }
    std::sort(found.begin(), found.end());

    std::vector<std::string> names;
    for (const auto& f : found) {
        const std::string& entry = std::get<2>(f);
        // The full path is absolute, so serialPortPath passes it through. A port held elsewhere
        // fails with Busy and is left out, and each open briefly takes the lock itself.
        if (SerialHandle port = serialOpen(devDir + "/" + entry)) {
            serialClose(port);
            names.push_back(entry);
        }
    }
    return names;
}

// Failed, and any value outside the enum, gives "port failure".
const char* serialErrorText(SerialError error)
{
    switch (error) {
    case SerialError::None: return "no error";
    case SerialError::BadName: return "not a port name";
    case SerialError::NotFound: return "no such port";
    case SerialError::Busy: return "port busy";
    case SerialError::AccessDenied: return "access denied";
    case SerialError::NotATerminal: return "not a serial port";
    case SerialError::Failed: break;
    }
    return "port failure";
}

} // namespace qx
