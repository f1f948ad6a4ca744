// The request encoder: one command and its argument become a whole request
// frame, filled from the device model of the current process.
#include "oldproto.h"

#include <QtEndian>

#include <cstddef>
#include <cstring>

#include "crc8.h"
#include "devpacket.h"
#include "dorvix.h"
#include "logging.h"
#include "testids.h"

namespace {

// Record bytes start here in every settings request.
constexpr int RecordPos = 4;
using DevPacket::MaxNameBytes;

// Per-port data exists for ports A and B only; never index past them.
int portOf(const Dorvix* dev)
{
    // Any process value of 1 or more gives port B. For example, process 2 and process 255 both
    // give 1, and only 0 gives port A.
    return dev->process >= 1 ? 1 : 0;
}

void put8(QByteArray& f, int pos, unsigned int v)
{
    // Only the low byte is stored: v = 0x1234 writes 0x34. Callers rely on this to pass wider
    // arguments unmasked.
    f[pos] = static_cast<char>(v & 0xFFu);
}

void put32(QByteArray& f, int pos, quint32 v)
{
    // Writes four bytes, low byte first: 0x01020304 becomes 04 03 02 01 from pos onward. The
    // caller must keep pos + 4 within the 263-byte frame.
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar*>(f.data()) + pos);
}

void putBytes(QByteArray& f, int pos, const void* src, size_t n)
{
    // There is no bounds check; the caller must keep pos + n within the frame.
    std::memcpy(f.data() + pos, src, n);
}

bool putName(QByteArray& f, const QByteArray& name)
{
    // The name and its zero must fit the 260 field bytes. A 259-byte name passes, and its zero
    // lands at byte 261, the last field byte before the check byte.
    if (name.size() > MaxNameBytes)
        return false;
    putBytes(f, DevPacket::FieldsPos, name.constData(), size_t(name.size()));
    f[DevPacket::FieldsPos + name.size()] = '\0';
    return true;
}

void logLongName(unsigned char command, int bytes)
{
    // The text follows the command; any other command, here CmdReportOpen, is reported as a
    // download.
    const char* outcome = command == CmdFileSave   ? "the settings were not saved"
                        : command == CmdFileLoad   ? "the settings were not loaded"
                        : command == CmdFileDelete ? "the file was not deleted"
                                                   : "the download was not started";
    qCWarning(lcProto).noquote() << QStringLiteral("Proto: the file name is %1 bytes long, but the tester takes at most %2; %3.")
                              .arg(bytes)
                              .arg(MaxNameBytes)
                              .arg(QLatin1String(outcome));
}

} // namespace

QByteArray OldProto::enc(unsigned char command, unsigned int argument)
{
    // The frame starts all zero, so any field a command does not set goes out as zero.
    QByteArray f(DevPacket::Size, '\0');
    f[DevPacket::StartPos] = static_cast<char>(DevPacket::RequestStart);
    f[DevPacket::CommandPos] = static_cast<char>(command);

    // The port is computed once. Every case uses the same index both for byte 2 and to pick the
    // port's record in testState.
    const int port = portOf(dev);
    TestStateBlock& st = dev->testState;

    // Configuration requests: port, read/write byte, then the record.
    auto config = [&](const void* record, size_t size) {
        // The record is copied from byte 4 and must end by byte 261, so size must be at most 258;
        // longer records would run into the check byte or past the frame.
        put8(f, 2, unsigned(port));
        put8(f, 3, argument);
        putBytes(f, RecordPos, record, size);
    };

    switch (command) {
    // These commands carry no fields: only the start byte, the command, zeros and the check byte.
    case CmdStatus:
    case CmdFileListFirst:
    case CmdFileListNext:
    case CmdStatsReset:
        break;

    case CmdPingResults:
    case CmdJitterResults:
    case CmdCableResults:
    case CmdTrafficResults:
    case CmdBertResults:
    case CmdDnsResult:
    case CmdOamResults:
    case CmdY1564ResultsHead:
    case CmdMultiResults1:
    case CmdMultiResults2:
        // Results requests only name the port.
        put8(f, 2, unsigned(port));
        break;

    case CmdPortMode:
    case CmdPtpServer:
    case CmdY1564ConfigEntry:
    case CmdY1564PerfEntry:
        // Byte 3 takes only the low byte of the argument, because put8 masks it.
        put8(f, 2, unsigned(port));
        put8(f, 3, argument);
        break;

    case CmdLoopbackSettings: config(&st.loopback[port], sizeof(LoopbackSettings)); break;
    case CmdPingSettings: config(&st.ping[port], sizeof(PingSettings)); break;
    case CmdTraceSettings: config(&st.trace[port], sizeof(TraceSettings)); break;
    case CmdJitterSettings: config(&st.jitter[port], sizeof(JitterSettings)); break;
    case CmdTrafficSettings: config(&st.traffic[port], sizeof(TrafficSettings)); break;
    case CmdRfcSettings: config(&st.rfc[port], sizeof(RfcSettings)); break;
    case CmdBertSettings: config(&st.bert[port], sizeof(BertSettings)); break;
    case CmdDnsHost: config(st.dnsHost[port], DnsHostSize); break;
    // Only one byte is sent here: the oamMode field of the port's interface record.
    case CmdOamMode: config(&st.iface[port].oamMode, 1); break;
    case CmdMultiSettings1:
        // The first request carries the first MultiSettingsFirstHalfSize bytes of the record;
        // CmdMultiSettings2 carries the bytes that follow them, so the two requests together cover
        // the record from its start.
        config(&st.multi[port], MultiSettingsFirstHalfSize);
        break;
    case CmdMultiSettings2:
        config(reinterpret_cast<const char*>(&st.multi[port]) + MultiSettingsFirstHalfSize,
               MultiSettingsSecondHalfSize);
        break;
    case CmdPtpSettings: config(&st.ptp[port], sizeof(PtpSettings)); break;
    case CmdY1564Common: config(&st.y1564[port].common, sizeof(Y1564Common)); break;

    case CmdFpgaRegister:
        // Bits 31..24 go to byte 2, bits 23..16 to byte 3, and the low 16 bits go out as a 32-bit
        // value at bytes 4..7. For example, 0x01020304 gives 01, 02, then 04 03 00 00.
        put8(f, 2, argument >> 24);
        put8(f, 3, argument >> 16);
        put32(f, 4, argument & 0xFFFFu);
        break;

    case CmdScreenshot:
        // Argument 0 starts a new screenshot: the counter and buffer are reset before the request
        // is built. Other arguments are sent unchanged at bytes 2..5.
        if (argument == 0) {
            dev->screenCount = 0;
            dev->screenBytes = QByteArray(Dorvix::ScreenSize, '\0');
        }
        put32(f, 2, argument);
        break;

    case CmdReportOpen:
    case CmdFileLoad:
    case CmdFileDelete: {
        // toLatin1 gives one byte per character, with characters outside Latin-1 becoming '?', so
        // the length limit counts characters one to one.
        const QByteArray name = dev->fileName.toLatin1();
        if (!putName(f, name)) {
            logLongName(command, name.size());
            // An empty array means nothing is sent. It returns before the check byte is computed.
            return QByteArray();
        }
        break;
    }

    case CmdFileSave: {
        // The stored name keeps the '$' that marks a file saved by the program.
        const QByteArray name = '$' + dev->fileName.toLatin1();
        if (!putName(f, name)) {
            logLongName(command, name.size());
            return QByteArray();
        }
        // The '$' is prepended only after the name fits, so a refused save leaves fileName
        // unchanged.
        dev->fileName.prepend(QLatin1Char('$'));
        break;
    }

    case CmdReportPiece:
        put32(f, 2, argument);
        break;

    case CmdRxCounters:
    case CmdTxCounters:
        put8(f, 2, argument);
        break;

    case CmdTraceResults:
        put8(f, 2, unsigned(port));
        // The page number comes from tracePage, and only its low byte is sent.
        put8(f, 3, quint32(dev->tracePage[port]));
        break;

    case CmdStatsAutoReset:
        put8(f, 2, argument);
        // Byte 2 takes the argument, and byte 3 takes the currently stored auto-reset value.
        put8(f, 3, dev->statsAutoReset);
        break;

    case CmdRun: {
        // The low byte is the test. For OAM, bits 8..15 give byte 3 directly, and DNS always sends
        // 1. Every other test toggles: if the port's transmit bit for its TestCode is set, the
        // request sends 0, otherwise 1. For example, code 3 with portState 0x8 sends 0.
        const unsigned int test = argument & 0xFFu;
        unsigned int start;
        if (test == DevTestDns) {
            start = 1;
        } else if (test == DevTestOam) {
            start = (argument >> 8) & 0xFFu;
        } else {
            const int bit = testCodeOf(test);
            // A test with no TestCode sends nothing.
            if (bit < 0)
                return QByteArray();
            start = (dev->portState[port] >> bit) & 1u ? 0 : 1;
        }
        put8(f, 2, unsigned(port));
        put8(f, 3, start);
        put8(f, 4, test);
        break;
    }

    case CmdIfaceSettings: {
        // Bits 6 and up hold the interface, bit 0 becomes byte 3, and bit 4 becomes resultFlag.
        // For example, 0x91 gives interface 2, byte 3 = 1 and flag 1.
        const unsigned int index = argument >> 6;
        if (index >= unsigned(IfaceCount)) {
            qCWarning(lcProto).noquote() << QStringLiteral("Proto: there is no interface number %1 (0 is A, 1 B, 2 RC); nothing was sent.").arg(index);
            return QByteArray();
        }
        put8(f, 2, index);
        put8(f, 3, argument & 1u);
        putBytes(f, RecordPos, &st.iface[index], sizeof(IfaceSettings));
        // The flag is recorded per interface when the request is built.
        resultFlag[index] = quint8((argument >> 4) & 1u);
        break;
    }

    case CmdRfcWindow: {
        // The high 16 bits are the offset and the low 16 bits the length, each sent as 32 bits at
        // bytes 3..6 and 7..10. For example, 0x00100040 gives offset 16 and length 64. Both are
        // queued in sending order.
        const quint32 offset = argument >> 16;
        const quint32 length = argument & 0xFFFFu;
        put8(f, 2, unsigned(port));
        put32(f, 3, offset);
        put32(f, 7, length);
        rfcWindowOffsets.append(int(offset));
        rfcWindowLengths.append(int(length));
        break;
    }

    case CmdRfcFrameLoss: {
        // The column is the low byte of the port's frlRateIndex. Byte 3 is always 0, and the
        // column is queued in sending order.
        const quint8 column = quint8(quint32(dev->frlRateIndex[port]) & 0xFFu);
        put8(f, 2, unsigned(port));
        put8(f, 3, 0);
        put8(f, 4, column);
        frlColumns.append(column);
        break;
    }

    case CmdY1564Stream: {
        // Bits 8..15 select the stream, and byte 3 takes the argument's low byte. For example,
        // 0x0201 gives stream 2 and byte 3 = 1. The stream record goes from byte 5, so it must fit
        // 257 bytes.
        const unsigned int stream = (argument >> 8) & 0xFFu;
        if (stream >= unsigned(Y1564StreamCount)) {
            qCWarning(lcProto).noquote() << QStringLiteral("Proto: there is no Y.1564 stream number %1 (they are 0 to 3); nothing was sent.").arg(stream);
            return QByteArray();
        }
        put8(f, 2, unsigned(port));
        put8(f, 3, argument);
        put8(f, 4, stream);
        putBytes(f, 5, &st.y1564[port].streams[stream], sizeof(Y1564Stream));
        break;
    }

    default:
        qCWarning(lcProto).noquote() << QStringLiteral("Proto: the program has no request of kind %1 to send to the tester; nothing was sent.").arg(command);
        return QByteArray();
    }

    // The check byte covers bytes 0..261, including the 0x40 start byte. It is computed last, so
    // every field set above is covered.
    f[DevPacket::CrcPos] = static_cast<char>(
        crc8(reinterpret_cast<const unsigned char*>(f.constData()), DevPacket::CrcSpan));
    return f;
}
