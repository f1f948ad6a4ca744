#ifndef COMPORT_H
#define COMPORT_H

#include <QString>
#include <QStringList>

#include <cstdint>

#include "qxserialport.h"

// The waits of the link and of the update procedures. The defaults are the
// real line's; only the tests shorten them.
struct LinkTiming {
    std::uint32_t readMs = 1000;            // one attempt's answer wait
    std::uint32_t cpuErasePauseMs = 2000;   // after the CPU memory erase
    // FPGA erase polling, all queries together: well above the slowest bulk
    // erase of a large configuration flash (a few minutes).
    std::uint32_t eraseDeadlineMs = 600000;
};

// qxup's synchronous link to the tester over a serial line: whole 263-byte
// frames at 500000 baud, each request answered before the next is sent.
// Pending GUI events are processed once after each request written.
class ComPort
{
public:
    enum Result {
        Ok = 0,
        OpenError = 101,
        WriteError = 102,
        SetupError = 103,
        NoAnswer = 104,
        WrongAnswer = 105,
        CrcError = 106,
        OldFirmware = 107,
    };
    enum { FrameSize = 263, DataSize = 256 };

    ComPort();
    ~ComPort();
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    // Serial devices present now, by their Linux names (ttyS0, ttyUSB0, ...).
    static QStringList listPorts();

    // A port name from the list, a device path, or a Windows-style name with
    // or without the "\\.\" prefix (COM3 means /dev/ttyUSB3, /dev/ttyACM3 or
    // /dev/ttyS3). Asks the tester for its status; 0 or a link code.
    int open(const QString& deviceName);
    int close();
    bool isConnected() const { return connected; }
    // Why the last open gave OpenError (None after any other result).
    qx::SerialError openError() const { return lastOpenError; }

    int write(const unsigned char* bytes, int count);
    int read(unsigned char* destination, int count);
    // data: 256 bytes, taken only by the commands that carry data.
    unsigned char buildPacket(const unsigned char* data, std::uint32_t value, unsigned char command);
    int exchange(int retries);
    int setMode(std::uint32_t mode);
    int writeSerialNumber(std::uint16_t serial);

    const unsigned char* rxBuffer() const { return rx; }
    std::uint32_t answerValue() const;   // bytes 2..5 of the answer
    // The answer as text from byte `from` to the first zero byte or the end.
    QByteArray answerText(int from = 0) const;

    std::uint16_t serialNumber() const { return serial; }
    QString cpuVersion() const;
    QString fpgaVersion() const;

    const LinkTiming& timing() const { return times; }
    void setTiming(const LinkTiming& timing);

private:
    static bool carriesData(unsigned char command);
    void dropHandle();

    bool connected = false;
    qx::SerialHandle handle = nullptr;
    qx::SerialError lastOpenError = qx::SerialError::None;
    unsigned char* tx;
    unsigned char* rx;
    std::uint16_t serial = 0;
    signed char cpu[3] = {0, 0, 0};
    signed char fpga[3] = {0, 0, 0};
    LinkTiming times;
};

#endif // COMPORT_H
