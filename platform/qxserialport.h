#ifndef QXSERIALPORT_H
#define QXSERIALPORT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Serial ports over termios, in place of the Windows COM-port calls the
// programs were written against: open exclusively, read and set the line
// state, set the read time-out, purge, count waiting bytes, read, write, close.
// Qt-free: the updater links this too.
namespace qx {

struct SerialPort;                 // opaque; one per open port
using SerialHandle = SerialPort*;  // nullptr: no port

enum class SerialError {
    None,
    BadName,       // the name maps to no device path
    NotFound,      // no such device, or no hardware behind it
    Busy,          // another handle or program holds the port
    AccessDenied,
    NotATerminal,  // the path exists but is not a serial line
    Failed,
};

enum class Parity { None, Odd, Even };
enum class FlowControl { None, RtsCts, XonXoff };

struct LineState {
    std::uint32_t baud = 0;    // bits per second; 0 when the port's speed has no number we know
    int dataBits = 8;          // 5 to 8
    Parity parity = Parity::None;
    int stopBits = 1;          // 1 or 2
    FlowControl flow = FlowControl::None;
};

struct Timeouts {
    // A read of n bytes returns when all n have arrived or when this many
    // milliseconds have passed since the call began, with what has arrived.
    // 0: return at once with what is queued.
    std::uint32_t readTotalMs = 0;
    // A write gives up after this many milliseconds; 0: no limit.
    std::uint32_t writeTotalMs = 0;
};

// The device path a port name stands for, or "" when the name is refused.
//   "/..."               an absolute path, used as it is (e.g. /dev/pts/3)
//   "COMn", any case,    n decimal 0..255: /dev/ttyUSB<n> if it exists, else
//                        /dev/ttyACM<n> if it exists, else /dev/ttyS<n>
//   any other name       /dev/<name> (ttyUSB0, ttyS1, ...)
// Relative names with "/" or ".." are refused, as is the empty name.
// `exists` tells whether a device path is present; the one-argument form asks
// the file system.
std::string serialPortPath(const std::string& name,
                           const std::function<bool(const std::string&)>& exists);
std::string serialPortPath(const std::string& name);

// Opens the port for reading and writing, exclusively: a second open of the
// same device fails with Busy until this handle is closed. The line state is
// left as the port has it. nullptr on failure, with the reason in *error.
SerialHandle serialOpen(const std::string& name, SerialError* error = nullptr);
void serialClose(SerialHandle port);

bool serialGetState(SerialHandle port, LineState* state);
// Sets the line state in raw mode: every byte value, zero included, passes
// unchanged both ways; no echo, no line editing, no signals. False when the
// port refuses the settings, the speed among them.
bool serialSetState(SerialHandle port, const LineState& state);
bool serialSetTimeouts(SerialHandle port, const Timeouts& timeouts);
// The tester's line as both programs use it: the port's state read and set
// to `baud`, 8 data bits, no parity, one stop bit, no flow control, raw;
// reads wait up to readTotalMs, writes without limit. False when any step fails.
bool serialSetupLine(SerialHandle port, std::uint32_t baud, std::uint32_t readTotalMs);
// Drops everything queued for sending and everything received but not read.
bool serialPurge(SerialHandle port);
// Bytes received and not yet read; -1 on failure.
int serialBytesWaiting(SerialHandle port);

// Reads up to n bytes within the read time-out. Returns the count read (0 on
// time-out), or -1 when the port fails before any byte has been read.
long serialRead(SerialHandle port, void* buffer, std::size_t n);
// Writes all n bytes, resuming after partial writes and signals. Returns the
// count written (n on success), or -1 when nothing could be written.
long serialWrite(SerialHandle port, const void* data, std::size_t n);

// Names (relative to devDir, as serialPortPath takes them) of the ports that
// can be opened now: ttyS<n>, ttyUSB<n>, ttyACM<n> with n 0..255, in that
// order and by number. Each port is opened and closed again at once.
std::vector<std::string> serialListPorts(const std::string& devDir = "/dev");

const char* serialErrorText(SerialError error);

} // namespace qx

#endif // QXSERIALPORT_H
