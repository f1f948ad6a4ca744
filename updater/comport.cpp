/*
 * Drives one serial link to the tester with fixed request/answer frames. buildPacket fills the
 * shared tx frame. exchange purges the line, writes tx and reads one whole answer into rx,
 * retrying as asked, and the accessors then decode rx. open must come first: it sets up the line
 * and sends a status request whose answer supplies the versions and the serial number. Every
 * request uses the same two buffers, so an answer can be read only until the next
 * buildPacket/exchange pair.
 */
#include "comport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <vector>

#include "core/crc8.h"
#include "qxtime.h"

namespace {

constexpr unsigned char RequestStart = 0x40;
constexpr unsigned char AnswerStart = 0x24;
constexpr int CrcPos = ComPort::FrameSize - 1;
constexpr int ValuePos = 2;
constexpr int DataPos = 6;
constexpr std::uint32_t LineBaud = 500000;
constexpr int StatusRetries = 10;
// exchange makes retries + 1 attempts, so the serial number is sent at most twice and a status
// request at most eleven times.
constexpr int SerialRetries = 1;
constexpr unsigned char CmdStatus = 0;
constexpr unsigned char CmdSetMode = 71;
constexpr unsigned char CmdSerialNumber = 254;

QString versionText(const signed char* v)
{
    return QStringLiteral("%1.%2.%3").arg(int(v[0])).arg(int(v[1])).arg(int(v[2]));
}

} // namespace

ComPort::ComPort()
    : tx(new unsigned char[FrameSize])
    , rx(new unsigned char[FrameSize])
{
    std::memset(tx, 0, FrameSize);
    std::memset(rx, 0, FrameSize);
}

ComPort::~ComPort()
{
    dropHandle();
    delete[] tx;
    delete[] rx;
}

QStringList ComPort::listPorts()
{
    QStringList names;
    for (const std::string& name : qx::serialListPorts())
        names << QFile::decodeName(name.c_str());
    return names;
}

void ComPort::dropHandle()
{
    if (handle)
        qx::serialClose(handle);
    handle = nullptr;
    connected = false;
}

int ComPort::open(const QString& deviceName)
{
    dropHandle();

    QString name = deviceName.trimmed();
    const QString winPrefix = QStringLiteral("\\\\.\\");
    // "\\.\COM3" becomes "COM3" before the name is handed to the serial layer.
    if (name.startsWith(winPrefix))
        name.remove(0, winPrefix.size());
    handle = qx::serialOpen(QFile::encodeName(name).toStdString(), &lastOpenError);
    if (!handle)
        return OpenError;

    if (!qx::serialSetupLine(handle, LineBaud, times.readMs)) {
        dropHandle();
        return SetupError;
    }
    qx::serialPurge(handle);

    buildPacket(nullptr, 0, CmdStatus);
    const int code = exchange(StatusRetries);
    if (code != Ok) {
        dropHandle();
        return code;
    }
    // A status answer with 0xFD, 0xFC in bytes 2 and 3 is refused as old firmware, and the port is
    // closed again.
    if (rx[2] == 0xFD && rx[3] == 0xFC) {
        dropHandle();
        return OldFirmware;
    }
    connected = true;
    for (int i = 0; i < 3; ++i) {
        cpu[i] = static_cast<signed char>(rx[2 + i]);
        fpga[i] = static_cast<signed char>(rx[5 + i]);
    }
    // The serial number is little-endian in bytes 25 and 26: 0x39, 0x30 give 0x3039 = 12345.
    serial = static_cast<std::uint16_t>(rx[25] | (rx[26] << 8));
    return Ok;
}

int ComPort::close()
{
    if (connected)
        dropHandle();
    return Ok;
}

int ComPort::write(const unsigned char* bytes, int count)
{
    const long written = qx::serialWrite(handle, bytes, static_cast<std::size_t>(count));
    return written < count ? WriteError : Ok;
}

int ComPort::read(unsigned char* destination, int count)
{
    const std::uint32_t start = qx::tickCount();
    std::vector<unsigned char> gathered;
    gathered.reserve(static_cast<std::size_t>(count));
    std::vector<unsigned char> scratch(static_cast<std::size_t>(count));
    // The deadline runs from the first read, not per chunk, and the unsigned subtraction stays
    // right when the tick counter wraps.
    while (int(gathered.size()) < count && qx::tickCount() - start < times.readMs) {
        // Only what is still missing: bytes behind the answer stay queued
        // and are flushed before the next attempt.
        const long got = qx::serialRead(handle, scratch.data(), std::size_t(count) - gathered.size());
        if (got < 0)
            break;  // the line is gone; waiting on it would only spin
        gathered.insert(gathered.end(), scratch.begin(), scratch.begin() + got);
    }
    // Whatever arrived is copied even when it is short, so the caller's buffer holds the partial
    // answer.
    std::memcpy(destination, gathered.data(), gathered.size());
    if (int(gathered.size()) < count)
        return NoAnswer;
    if (destination[0] != AnswerStart)
        return WrongAnswer;
    // The last byte must be the crc8 of all the bytes before it, the same rule that buildPacket
    // uses.
    if (destination[count - 1] != crc8(destination, count - 1))
        return CrcError;
    return Ok;
}

bool ComPort::carriesData(unsigned char command)
{
    return command == 1 || command == 11 || command == 41 || command == 43;
}

unsigned char ComPort::buildPacket(const unsigned char* data, std::uint32_t value, unsigned char command)
{
    tx[0] = RequestStart;
    tx[1] = command;
    // Other commands get a zeroed data field, so a previous block's bytes never travel with them.
    if (carriesData(command) && data)
        std::memcpy(tx + DataPos, data, DataSize);
    else
        std::memset(tx + DataPos, 0, DataSize);
    for (int i = 0; i < 4; ++i)
        tx[ValuePos + i] = static_cast<unsigned char>(value >> (8 * i));
    tx[CrcPos] = crc8(tx, CrcPos);
    return tx[CrcPos];
}

int ComPort::exchange(int retries)
{
    // A closed link has no answer to give; the caller must not take the
    // previous one for it.
    std::memset(rx, 0, FrameSize);
    if (!handle)
        return WriteError;
    int code = Ok;
    for (int attempt = 0; attempt <= retries; ++attempt) {
        // A late answer to an earlier attempt must not pass for this one's.
        qx::serialPurge(handle);
        code = write(tx, FrameSize);
        // Events are processed only when an application object exists, so the link also works
        // without one.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!handle)
            return WriteError;  // closed from an event handled just now
        if (code == Ok) {
            std::memset(rx, 0, FrameSize);
            code = read(rx, FrameSize);
            if (code == Ok)
                return Ok;
        }
    }
    return code;
}

int ComPort::setMode(std::uint32_t mode)
{
    buildPacket(nullptr, mode, CmdSetMode);
    // A status exchange follows the mode change, and the result returned is that second
    // exchange's.
    const int code = exchange(StatusRetries);
    if (code != Ok)
        return code;
    buildPacket(nullptr, 0, CmdStatus);
    return exchange(StatusRetries);
}

int ComPort::writeSerialNumber(std::uint16_t serialNumber)
{
    buildPacket(nullptr, serialNumber, CmdSerialNumber);
    return exchange(SerialRetries);
}

std::uint32_t ComPort::answerValue() const
{
    return std::uint32_t(rx[ValuePos]) | std::uint32_t(rx[ValuePos + 1]) << 8
         | std::uint32_t(rx[ValuePos + 2]) << 16 | std::uint32_t(rx[ValuePos + 3]) << 24;
}

QByteArray ComPort::answerText(int from) const
{
    const char* begin = reinterpret_cast<const char*>(rx) + from;
    // The search stops at the frame's end, so text with no zero byte is FrameSize - from bytes
    // long.
    const void* zero = std::memchr(begin, 0, std::size_t(FrameSize - from));
    const int len = zero ? int(static_cast<const char*>(zero) - begin) : FrameSize - from;
    return QByteArray(begin, len);
}

QString ComPort::cpuVersion() const
{
    return versionText(cpu);
}

QString ComPort::fpgaVersion() const
{
    return versionText(fpga);
}

void ComPort::setTiming(const LinkTiming& timing)
{
    times = timing;
    // Without an open port, the new read wait takes effect at the next open, which passes readMs
    // to the line setup.
    if (handle) {
        qx::Timeouts timeouts;
        timeouts.readTotalMs = times.readMs;
        qx::serialSetTimeouts(handle, timeouts);
    }
}
