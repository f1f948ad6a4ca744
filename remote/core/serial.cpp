#include "serial.h"

#include <QFile>
#include <QTimer>

#include <algorithm>

#include "crc8.h"
#include "devpacket.h"
#include "logging.h"

namespace {

constexpr int PollIntervalMs = 10;
constexpr int MaxReadPerPoll = 1024;
constexpr std::uint32_t ReadTotalMs = 1000;
constexpr std::uint32_t LineBaud = 500000;

bool isDecimal(const QString& text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Looks for a checked answer in the receive buffer. A start byte whose 263
// bytes fail the check was noise or a damaged answer: the search goes on from
// the next start byte, so an answer behind noise is still found. Afterwards the
// buffer is empty or begins with a start byte and holds less than one frame,
// which keeps it below one frame plus one poll's read however long noise lasts.
// A frame found is taken as exactly 263 bytes and the buffer is emptied.
bool takeFrame(QByteArray& rxBuffer, QByteArray* frame)
{
    const char start = static_cast<char>(DevPacket::AnswerStart);
    int pos = 0;
    for (;;) {
        pos = rxBuffer.indexOf(start, pos);
        if (pos < 0) {
            rxBuffer.clear();
            return false;
        }
        if (rxBuffer.size() - pos < DevPacket::Size) {
            rxBuffer.remove(0, pos);
            return false;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(rxBuffer.constData()) + pos;
        if (bytes[DevPacket::CrcPos] == crc8(bytes, DevPacket::CrcSpan)) {
            *frame = rxBuffer.mid(pos, DevPacket::Size);
            rxBuffer.clear();
            return true;
        }
        ++pos;
    }
}

// Why a port could not be opened, as the end of a sentence.
const char* openFailureText(qx::SerialError error)
{
    switch (error) {
    case qx::SerialError::NotFound: return "there is no such port";
    case qx::SerialError::Busy: return "another program is using it";
    case qx::SerialError::AccessDenied: return "access was denied (is the user in the dialout group?)";
    case qx::SerialError::NotATerminal: return "it is not a serial port";
    case qx::SerialError::BadName: return "it is not a port name";
    default: return "the system refused it";
    }
}

} // namespace

Serial::Serial(QObject* parent)
    : QObject(parent)
    , isOpen(0)
    , pollTimer(new QTimer)
    , handle(nullptr)
{
    pollTimer->setInterval(PollIntervalMs);
    connect(pollTimer, SIGNAL(timeout()), this, SLOT(tmrTimeout()));
}

Serial::~Serial()
{
    delete pollTimer;
    // Closed without port_disc: nobody is left to hear it, but the port must
    // not stay locked for the next user.
    if (handle)
        qx::serialClose(handle);
}

QStringList Serial::listPorts()
{
    QStringList names;
    for (const std::string& name : qx::serialListPorts())
        names << QFile::decodeName(name.c_str());
    return names;
}

void Serial::conn_port(QString name)
{
    if (isOpen)
        return;

    // "COM3", "com3" and "3" all name COM port 3; paths and tty names such as
    // /dev/pts/4 or ttyUSB0 go to the port layer as given.
    QString number = name;
    number.remove(QStringLiteral("COM"), Qt::CaseInsensitive);
    const QString portName = isDecimal(number) ? QStringLiteral("COM") + number : name;
    const std::string path = qx::serialPortPath(QFile::encodeName(portName).toStdString());
    if (path.empty()) {
        qCWarning(lcSerial).noquote() << QStringLiteral("Serial: \"%1\" is not a serial port name; use a name such as COM3 or /dev/ttyUSB0.").arg(name);
        return;
    }

    qx::SerialError error = qx::SerialError::None;
    qx::SerialHandle port = qx::serialOpen(path, &error);
    if (!port) {
        qCWarning(lcSerial).noquote() << QStringLiteral("Serial: the port %1 could not be opened: %2.")
                                             .arg(QFile::decodeName(path.c_str()), QLatin1String(openFailureText(error)));
        return;
    }

    if (!qx::serialSetupLine(port, LineBaud, ReadTotalMs)) {
        qCWarning(lcSerial).noquote() << QStringLiteral("Serial: the port %1 does not take the tester's line settings (%2 baud, 8 data bits, no parity); it was closed again.")
                                             .arg(QFile::decodeName(path.c_str()))
                                             .arg(LineBaud);
        qx::serialClose(port);
        return;
    }
    qx::serialPurge(port);

    handle = port;
    isOpen = 1;
    emit port_conn(QFile::decodeName(path.c_str()));
}

void Serial::disc_port()
{
    pollTimer->stop();
    if (isOpen) {
        qx::serialClose(handle);
        handle = nullptr;
    }
    isOpen = 0;
    rxBuffer.clear();
    emit port_disc();
}

void Serial::snd_pckt(QByteArray packet)
{
    if (!isOpen)
        return;
    if (packet.size() != DevPacket::Size) {
        qCWarning(lcSerial).noquote() << QStringLiteral("Serial: a request of %1 bytes is not a whole request of %2 bytes; it was not sent.")
                                             .arg(packet.size())
                                             .arg(DevPacket::Size);
        return;
    }
    const long written = qx::serialWrite(handle, packet.constData(), DevPacket::Size);
    if (written != DevPacket::Size)
        qCWarning(lcSerial).noquote() << QStringLiteral("Serial: only %1 of the %2 bytes of a request could be written to the port.")
                                             .arg(qMax(0L, written))
                                             .arg(DevPacket::Size);
    qCDebug(lcSerial) << "Serial: snd packet ID:" << int(static_cast<quint8>(packet.at(DevPacket::CommandPos)));
    pollTimer->start();
    rxBuffer.clear();
}

void Serial::tmrTimeout()
{
    if (!isOpen) {
        pollTimer->stop();
        return;
    }
    const int queued = qx::serialBytesWaiting(handle);
    if (queued <= 0)
        return;

    char chunk[MaxReadPerPoll];
    const long got = qx::serialRead(handle, chunk, static_cast<std::size_t>(std::min(queued, MaxReadPerPoll)));
    if (got <= 0)
        return;
    rxBuffer.append(chunk, static_cast<int>(got));

    QByteArray frame;
    if (!takeFrame(rxBuffer, &frame))
        return;
    pollTimer->stop();
    qCDebug(lcSerial) << "Serial: rcv packet ID:" << int(static_cast<quint8>(frame.at(DevPacket::CommandPos)));
    // Last, so that a receiver which sends the next request from its slot
    // finds the buffer and the timer in their new state.
    emit pckt_rcv(frame);
}
