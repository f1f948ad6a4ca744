/*
 * Emulates the tester on the master side of a pseudo-terminal. The constructor starts a worker
 * thread that reads bytes, finds whole request frames, answers each through answer() and then lets
 * process() apply any queued fault. Answers to every frame parsed in one pass go out in a single
 * write. The state that answers change and the test-side getters read is guarded by one mutex,
 * while the thread's exit is signalled through the atomic stopping flag, which the destructor sets
 * before it joins the thread.
 */
#include "fakeqxup.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <unistd.h>

#include "core/crc8.h"

namespace {

// Frame layout: byte 0 is the start byte, byte 1 the command, bytes 2 to 5 a little-endian value,
// bytes 6 to 261 the 256-byte block, and byte 262 the CRC-8 of the 262 bytes before it.
constexpr int FrameSize = 263;
constexpr int DataPos = 6;
constexpr int BlockSize = 256;
constexpr char RequestStart = 0x40;
constexpr char AnswerStart = 0x24;

// The caller must pass a frame of at least 6 bytes; for example, value bytes 00 01 00 00 give 256.
quint32 valueOf(const QByteArray& frame)
{
    const auto* p = reinterpret_cast<const unsigned char*>(frame.constData()) + 2;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

void putValue(QByteArray* frame, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        (*frame)[2 + i] = char(value >> (8 * i));
}

// Writes the text without its terminator, starting at the value field; a five-letter word such as
// "ClrOK" fills bytes 2 to 6, so it also overwrites the first data byte, and the frame must be
// sealed again afterwards.
void putText(QByteArray* frame, const char* text)
{
    std::memcpy(frame->data() + 2, text, std::strlen(text));
}

// Must be the last change to a frame; BadCrc relies on this by editing the answer after it has
// been sealed.
void seal(QByteArray* frame)
{
    (*frame)[FrameSize - 1] = char(crc8(reinterpret_cast<const unsigned char*>(frame->constData()), FrameSize - 1));
}

} // namespace

FakeQxup::FakeQxup()
{
    // Without a pseudo-terminal no thread is started, so the destructor's join is skipped.
    if (pty.isValid())
        worker = std::thread([this] { run(); });
}

FakeQxup::~FakeQxup()
{
    // The worker sees the flag within about 20 ms, since that is readAvailable's longest wait, so
    // the join returns shortly.
    stopping = true;
    if (worker.joinable())
        worker.join();
}

void FakeQxup::setVersions(signed char c0, signed char c1, signed char c2, signed char f0, signed char f1, signed char f2)
{
    std::lock_guard<std::mutex> lock(mutex);
    cpu[0] = c0; cpu[1] = c1; cpu[2] = c2;
    fpga[0] = f0; fpga[1] = f1; fpga[2] = f2;
}

void FakeQxup::setSerial(quint16 serial)
{
    std::lock_guard<std::mutex> lock(mutex);
    serialNumber = serial;
}

void FakeQxup::setOldFirmware(bool old)
{
    std::lock_guard<std::mutex> lock(mutex);
    oldFirmware = old;
}

void FakeQxup::setEraseQueries(int clrAnswers)
{
    std::lock_guard<std::mutex> lock(mutex);
    eraseQueries = clrAnswers;
}

void FakeQxup::setLateMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    lateMs = ms;
}

void FakeQxup::addFault(Fault fault, int command, int count, int skip)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.append({fault, command, count, skip});
}

QList<FakeQxup::Request> FakeQxup::requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

QList<unsigned char> FakeQxup::commands() const
{
    std::lock_guard<std::mutex> lock(mutex);
    QList<unsigned char> out;
    for (const Request& r : log)
        out << r.command;
    return out;
}

int FakeQxup::count(unsigned char command) const
{
    std::lock_guard<std::mutex> lock(mutex);
    int n = 0;
    for (const Request& r : log)
        n += r.command == command;
    return n;
}

QByteArray FakeQxup::fpgaImage() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return fpgaBytes;
}

QByteArray FakeQxup::cpuImage() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return cpuBytes;
}

quint32 FakeQxup::fpgaLength() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return fpgaLen;
}

quint32 FakeQxup::cpuLength() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return cpuLen;
}

QList<FakeQxup::File> FakeQxup::files() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return fileList;
}

quint16 FakeQxup::serial() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return serialNumber;
}

QList<quint32> FakeQxup::modes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return modeLog;
}

void FakeQxup::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    modeLog.clear();
}

void FakeQxup::run()
{
    while (!stopping) {
        readAvailable(20);
        QByteArray out;
        // Every whole request that is waiting is answered in one write, so
        // answers that queued up behind a late one arrive together with it.
        for (;;) {
            // Resynchronises on the request start byte: bytes before it are discarded, and with no
            // start byte at all the whole buffer is dropped.
            const int start = rx.indexOf(RequestStart);
            if (start < 0) {
                rx.clear();
                break;
            }
            rx.remove(0, start);
            if (rx.size() < FrameSize)
                break;
            const QByteArray frame = rx.left(FrameSize);
            const auto* bytes = reinterpret_cast<const unsigned char*>(frame.constData());
            if (crc8(bytes, FrameSize - 1) != bytes[FrameSize - 1]) {
                // Only the start byte is dropped on a CRC mismatch, so a real frame that begins
                // inside the rejected bytes is still found on the next pass.
                rx.remove(0, 1);
                continue;
            }
            rx.remove(0, FrameSize);
            process(frame, &out);
        }
        if (!out.isEmpty())
            writeAll(out);
    }
}

void FakeQxup::readAvailable(int timeoutMs)
{
    pollfd pfd{pty.masterFd(), POLLIN, 0};
    int wait = timeoutMs;
    // The first poll waits up to timeoutMs; after that, wait 0 drains further data without
    // blocking, and an end-of-file or a read error ends the loop.
    while (poll(&pfd, 1, wait) > 0 && (pfd.revents & POLLIN)) {
        char buf[4096];
        const ssize_t n = ::read(pty.masterFd(), buf, sizeof buf);
        if (n <= 0)
            break;
        rx.append(buf, int(n));
        wait = 0;
    }
}

void FakeQxup::writeAll(const QByteArray& bytes)
{
    int done = 0;
    while (done < bytes.size() && !stopping) {
        const ssize_t r = ::write(pty.masterFd(), bytes.constData() + done, size_t(bytes.size() - done));
        if (r > 0) {
            done += int(r);
            continue;
        }
        // EINTR and EAGAIN lead to a wait of up to 20 ms for writability followed by a retry; any
        // other error abandons the rest of the answer.
        if (r < 0 && errno != EINTR && errno != EAGAIN)
            return;
        pollfd pfd{pty.masterFd(), POLLOUT, 0};
        poll(&pfd, 1, 20);
    }
}

// Only the first rule that matches the command is used, and -1 matches any command. A rule that is
// still skipping uses up the answer and returns no fault, so later rules are not consulted for it.
// For example, skip 2 with count 1 on command 1 faults only the third answer to command 1.
bool FakeQxup::takeFault(int command, Fault* fault)
{
    for (int i = 0; i < faults.size(); ++i) {
        FaultRule& rule = faults[i];
        if (rule.command >= 0 && rule.command != command)
            continue;
        if (rule.skip > 0) {
            --rule.skip;
            return false;
        }
        *fault = rule.fault;
        // A count of zero or less at the time the rule was added still fires once.
        if (--rule.count <= 0)
            faults.removeAt(i);
        return true;
    }
    return false;
}

void FakeQxup::store(QByteArray* image, quint32 offset, const QByteArray& block)
{
    // A fake has no business holding gigabytes: offsets far out are ignored.
    if (offset > 16u * 1024 * 1024)
        return;
    // The offset is at most 16 MiB, so adding 256 fits in an int. Starting from an empty image,
    // offset 512 grows it to 768 bytes, with bytes 0 to 511 set to zero.
    const int end = int(offset) + BlockSize;
    if (image->size() < end)
        image->append(QByteArray(end - image->size(), '\0'));
    std::memcpy(image->data() + offset, block.constData(), BlockSize);
}

void FakeQxup::process(const QByteArray& frame, QByteArray* out)
{
    // frame.mid always yields 256 bytes here because the frame is 263 bytes long. Requests are
    // logged even when their answer is later dropped.
    Request request{static_cast<unsigned char>(frame.at(1)), valueOf(frame), frame.mid(DataPos, BlockSize)};
    bool late = false;
    QByteArray reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        log << request;
        bool drop = false;
        // The answer is built before the fault is chosen, so stored blocks and created files
        // remain in place; only Refuse on command 41 undoes its file.
        reply = answer(request, &drop);
        Fault fault;
        if (takeFault(request.command, &fault)) {
            switch (fault) {
            case Fault::Drop: drop = true; break;
            // BadCrc flips bits after sealing, whereas WrongStart and the other edits reseal, so
            // that only the intended byte is wrong.
            case Fault::BadCrc: reply[FrameSize - 1] = char(reply.at(FrameSize - 1) ^ 0x5A); break;
            case Fault::WrongStart: reply[0] = RequestStart; seal(&reply); break;
            case Fault::Short: reply.chop(1); break;
            case Fault::Late: late = true; break;
            case Fault::Ready: putText(&reply, "ready"); seal(&reply); break;
            case Fault::WrongOffset: putValue(&reply, valueOf(reply) + BlockSize); seal(&reply); break;
            case Fault::Refuse:
                putText(&reply, "NO");
                seal(&reply);
                if (request.command == 41 && !fileList.isEmpty())
                    fileList.removeLast();
                break;
            }
        }
        if (drop)
            return;
    }
    // The sleep runs outside the mutex, so the getters stay usable, and in 5 ms steps, so that
    // stopping cuts it short.
    if (late) {
        int ms;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ms = lateMs;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The repeated request that came meanwhile is answered right behind.
        readAvailable(0);
    }
    out->append(reply);
}

QByteArray FakeQxup::answer(const Request& r, bool* drop)
{
    // Unless a case below overrides it, an answer echoes the command and value, with the data
    // bytes left at zero.
    QByteArray a(FrameSize, '\0');
    a[0] = AnswerStart;
    a[1] = char(r.command);
    putValue(&a, r.value);
    switch (r.command) {
    case 0:
        for (int i = 0; i < 3; ++i) {
            a[2 + i] = char(cpu[i]);
            a[5 + i] = char(fpga[i]);
        }
        if (oldFirmware) {
            a[2] = char(0xFD);
            a[3] = char(0xFC);
        }
        // The serial number is little-endian in bytes 25 and 26, which lie inside the data area.
        a[25] = char(serialNumber & 0xFF);
        a[26] = char(serialNumber >> 8);
        break;
    case 71:
        modeLog << r.value;
        break;
    case 3:
        fpgaBytes.clear();
        // For example, with eraseQueries set to 2, command 4 answers "Clr.." twice and then
        // "ClrOK"; a value of -1 is never decremented.
        clrLeft = eraseQueries;
        putValue(&a, 0);
        break;
    case 4:
        if (clrLeft != 0) {
            putText(&a, "Clr..");
            if (clrLeft > 0)
                --clrLeft;
        } else {
            putText(&a, "ClrOK");
        }
        break;
    case 2:
        fpgaLen = r.value;
        break;
    case 1:
        store(&fpgaBytes, r.value, r.data);
        // The next offset is capped at the announced length: with a length of 600, offset 512
        // answers 600. The 64-bit sum cannot wrap near 2^32.
        putValue(&a, qMin<quint64>(quint64(r.value) + BlockSize, fpgaLen));
        break;
    case 13:
        cpuBytes.clear();
        putText(&a, "CP_OK");
        break;
    case 12:
        cpuLen = r.value;
        break;
    case 11:
        store(&cpuBytes, r.value, r.data);
        putValue(&a, qMin<quint64>(quint64(r.value) + BlockSize, cpuLen));
        break;
    case 41: {
        File f;
        // Data byte 0 is the file type and bytes 1 to 255 hold the name up to its first zero; the
        // value is the file size.
        f.type = static_cast<unsigned char>(r.data.at(0));
        const QByteArray field = r.data.mid(1);
        const int zero = field.indexOf('\0');
        f.rawName = zero < 0 ? field : field.left(zero);
        f.name = QString::fromUtf8(f.rawName);
        f.size = r.value;
        fileList << f;
        putText(&a, "OK");
        break;
    }
    case 43:
        if (fileList.isEmpty()) {
            *drop = true;
            break;
        }
        store(&fileList.last().data, r.value, r.data);
        putValue(&a, qMin<quint64>(quint64(r.value) + BlockSize, fileList.last().size));
        break;
    case 254:
        // Only the low 16 bits of the value are kept.
        serialNumber = quint16(r.value);
        break;
    default:
        break;
    }
    seal(&a);
    return a;
}
