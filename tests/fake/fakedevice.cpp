#include "fakedevice.h"

#include <QtEndian>

#include <cstring>

#include "crc8.h"
#include "devpacket.h"
#include "resultfile.h"
#include "testids.h"

namespace {

void putU32(QByteArray& a, int pos, quint32 v)
{
    // Writes v little-endian at byte pos; the caller must leave four bytes of room there.
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar*>(a.data()) + pos);
}

quint32 getU32(const QByteArray& a, int pos)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(a.constData()) + pos);
}

quint8 at(const QByteArray& a, int pos)
{
    return static_cast<quint8>(a[pos]);
}

QByteArray frameWith(quint8 start, quint8 command, const QByteArray& fields)
{
    QByteArray f(DevPacket::Size, '\0');
    f[DevPacket::StartPos] = static_cast<char>(start);
    f[DevPacket::CommandPos] = static_cast<char>(command);
    // Fields longer than FieldsSize are cut off, and shorter ones leave zeros behind.
    const int n = qMin(fields.size(), DevPacket::FieldsSize);
    for (int i = 0; i < n; ++i)
        f[DevPacket::FieldsPos + i] = fields[i];
    // Sealing comes last so the check byte covers the final contents.
    FakeDevice::seal(f);
    return f;
}

// An answer frame being filled at absolute frame positions.
struct Reply {
    QByteArray f;
    // Starts from an all-zero answer frame for the command. put and put8 take absolute frame
    // positions, so position 2 is the first field byte, and done() must follow the last put or the
    // check byte will not match.
    explicit Reply(quint8 command)
        : f(FakeDevice::answerFrame(command))
    {
    }
    void put8(int pos, quint8 v) { f[pos] = static_cast<char>(v); }
    void put(int pos, const void* src, int n) { std::memcpy(f.data() + pos, src, size_t(n)); }
    QByteArray done()
    {
        FakeDevice::seal(f);
        return f;
    }
};

template <typename T>
char* bytesOf(T& record)
{
    // A raw view of the record's memory; routes copy records to and from frames byte for byte, so
    // the wire layout is the struct's in-memory layout.
    return reinterpret_cast<char*>(&record);
}

// One settings record: where the request carries it, where the answer does,
// and where the tester keeps it. Requests put the port in byte 2 and 0 read /
// 1 write in byte 3; a record with an index (Y.1564 stream) takes the index
// from the request and repeats it in the answer.
struct SettingsRoute {
    quint8 command;
    // Byte in the request where a written record begins.
    int requestPos;
    // Byte in the answer where the record is placed.
    int answerPos;
    int size;
    int indexRequestPos; // -1: no index
    int indexAnswerPos;
    // Valid indexes run from 0 to indexCount − 1; a larger one gets no answer.
    int indexCount;
    // Returns the storage of the record for this process port and index.
    char* (*where)(FakeDevice& d, int port, int index);
};

// Traced for the Y.1564 stream row: the request has the port at byte 2, the write flag at 3, the
// index at 4 and the record from 5, while the answer repeats the index at 2 and places the record
// at 3. The two Multi commands each carry one half of the same MultiSettings record.
const SettingsRoute settingsRoutes[] = {
    {CmdLoopbackSettings, 4, 2, int(sizeof(LoopbackSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.loopback[p]); }},
    {CmdPingSettings, 4, 4, int(sizeof(PingSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.ping[p]); }},
    {CmdTraceSettings, 4, 4, int(sizeof(TraceSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.trace[p]); }},
    {CmdJitterSettings, 4, 4, int(sizeof(JitterSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.jitter[p]); }},
    {CmdTrafficSettings, 4, 4, int(sizeof(TrafficSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.traffic[p]); }},
    {CmdRfcSettings, 4, 4, int(sizeof(RfcSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.rfc[p]); }},
    {CmdBertSettings, 4, 2, int(sizeof(BertSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.bert[p]); }},
    {CmdDnsHost, 4, 2, DnsHostSize, -1, 0, 0,
     [](FakeDevice& d, int p, int) { return d.state.dnsHost[p]; }},
    {CmdOamMode, 4, 2, 1, -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.iface[p].oamMode); }},
    {CmdMultiSettings1, 4, 2, MultiSettingsFirstHalfSize, -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.multi[p]); }},
    {CmdMultiSettings2, 4, 2, MultiSettingsSecondHalfSize, -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.multi[p]) + MultiSettingsFirstHalfSize; }},
    {CmdPtpSettings, 4, 2, int(sizeof(PtpSettings)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.ptp[p]); }},
    {CmdY1564Common, 4, 2, int(sizeof(Y1564Common)), -1, 0, 0,
     [](FakeDevice& d, int p, int) { return bytesOf(d.state.y1564[p].common); }},
    {CmdY1564Stream, 5, 3, int(sizeof(Y1564Stream)), 4, 2, Y1564StreamCount,
     [](FakeDevice& d, int p, int i) { return bytesOf(d.state.y1564[p].streams[i]); }},
};

// One piece of a results answer. The port is request byte 2; a record with
// an index takes it from the request and repeats it in the answer. An answer
// may be built from several pieces (ping: rows, then statistics).
struct ResultsRoute {
    quint8 command;
    int answerPos;
    int size;
    // Request byte holding the index, or -1 if the record has none.
    int indexRequestPos; // -1: no index
    int indexAnswerPos;
    int indexCount;
    const char* (*where)(FakeDevice& d, int port, int index);
};

// Ping appears twice with one command, so its rows go from answer byte 2 and its statistics from
// byte 44 in the same reply. For counters the index picks the physical port: Rx uses record 2i and
// Tx uses 2i + 1, so Tx for port 1 is counters[3].
const ResultsRoute resultsRoutes[] = {
    // Counters name their port as the index; the process does not matter.
    {CmdRxCounters, 3, int(sizeof(PortCounters)), 2, 2, 2,
     [](FakeDevice& d, int, int i) -> const char* { return bytesOf(d.counters[2 * i]); }},
    {CmdTxCounters, 3, int(sizeof(PortCounters)), 2, 2, 2,
     [](FakeDevice& d, int, int i) -> const char* { return bytesOf(d.counters[2 * i + 1]); }},
    {CmdPingResults, 2, int(sizeof(PingEntry)) * PingEntryCount, -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.pingEntries[p]); }},
    {CmdPingResults, 44, int(sizeof(PingStats)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.pingStats[p]); }},
    {CmdJitterResults, 2, int(sizeof(JitterResults)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.jitterRes[p]); }},
    {CmdCableResults, 2, int(sizeof(CableResults)), -1, 0, 0,
     [](FakeDevice& d, int, int) -> const char* { return bytesOf(d.cable); }},
    {CmdTrafficResults, 6, int(sizeof(TrafficResults)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.trafficRes[p]); }},
    {CmdBertResults, 2, int(sizeof(BertResults)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.bertRes[p]); }},
    {CmdDnsResult, 2, int(sizeof(DnsResult)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.dnsRes[p]); }},
    {CmdOamResults, 2, int(sizeof(OamResults)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.oam[p]); }},
    {CmdPtpServer, 3, int(sizeof(PtpServer)), 3, 2, PtpServerCount,
     [](FakeDevice& d, int p, int i) -> const char* { return bytesOf(d.ptp[p].servers[i]); }},
    {CmdY1564ResultsHead, 2, int(sizeof(Y1564Results::reserved0)), -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.y1564Res[p]); }},
    {CmdY1564ConfigEntry, 3, int(sizeof(Y1564StreamResult)) * Y1564StreamCount, 3, 2, Y1564ConfigPhaseCount,
     [](FakeDevice& d, int p, int i) -> const char* { return bytesOf(d.state.y1564Res[p].configResults[i]); }},
    {CmdY1564PerfEntry, 3, int(sizeof(Y1564StreamResult)), 3, 2, Y1564StreamCount,
     [](FakeDevice& d, int p, int i) -> const char* { return bytesOf(d.state.y1564Res[p].perfResults[i]); }},
    {CmdMultiResults1, 2, MultiResultsFirstHalfSize, -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* { return bytesOf(d.state.multiRes[p]); }},
    {CmdMultiResults2, 2, MultiResultsSecondHalfSize, -1, 0, 0,
     [](FakeDevice& d, int p, int) -> const char* {
         // The second half begins right after the first half of the same record.
         return bytesOf(d.state.multiRes[p]) + MultiResultsFirstHalfSize;
     }},
};

} // namespace

// Settings start from builtInDefaults. The other records are zeroed because answers copy them out
// raw.
FakeDevice::FakeDevice()
    : state(builtInDefaults())
{
    std::memset(counters, 0, sizeof(counters));
    std::memset(pingEntries, 0, sizeof(pingEntries));
    std::memset(pingStats, 0, sizeof(pingStats));
    std::memset(traceHops, 0, sizeof(traceHops));
    std::memset(&cable, 0, sizeof(cable));
    std::memset(oam, 0, sizeof(oam));
    std::memset(ptp, 0, sizeof(ptp));

    // One stored name has leading and trailing spaces.
    storedFiles << QStringLiteral("SETUP1") << QStringLiteral(" $TRAF10  ") << QStringLiteral("RESULT_0612");
    screen.resize(320 * 240);
    for (int i = 0; i < screen.size(); ++i)
        screen[i] = char((i % 320 / 5 + i / 320 / 4) & 0x3F); // a colour pattern, distinct per piece
    resultFile = makeResultFile();
}

QByteArray FakeDevice::makeResultFile() const
{
    // The stored result file is the tests' realistic record, so a download
    // gives the reports the tests check.
    return ResultFile::build();
}

FakeDevice::~FakeDevice() = default;

void FakeDevice::seal(QByteArray& frame)
{
    // Writes the CRC over the first CrcSpan bytes into CrcPos; any later write to the frame makes
    // the check byte stale.
    frame[DevPacket::CrcPos] = static_cast<char>(
        crc8(reinterpret_cast<const unsigned char*>(frame.constData()), DevPacket::CrcSpan));
}

QByteArray FakeDevice::answerFrame(quint8 command, const QByteArray& fields)
{
    return frameWith(DevPacket::AnswerStart, command, fields);
}

QByteArray FakeDevice::requestFrame(quint8 command, const QByteArray& fields)
{
    return frameWith(DevPacket::RequestStart, command, fields);
}

// Field bytes from frame byte 2 on, so index = frame position - 2.
QByteArray FakeDevice::statusFields() const
{
    QByteArray f(DevPacket::FieldsSize, '\0');
    // Maps a frame position to its field index, so callers can use frame positions directly.
    auto at = [&f](int framePos) -> char& { return f.data()[framePos - DevPacket::FieldsPos]; };
    for (int i = 0; i < 3; ++i) {
        at(2 + i) = static_cast<char>(status.cpuVersion[i]);
        at(5 + i) = static_cast<char>(status.fpgaVersion[i]);
        at(22 + i) = static_cast<char>(status.spareStatus[i]);
    }
    at(8) = static_cast<char>(status.noSync);
    at(9) = static_cast<char>(status.spare9);
    for (int p = 0; p < 2; ++p) {
        at(10 + p) = static_cast<char>(status.topology[p]);
        // putU32 takes a field index, hence the −2: portState[1] sits at frame byte 16, which is
        // field 14.
        putU32(f, 12 + 4 * p - 2, status.portState[p]);
        at(20 + p) = static_cast<char>(status.lbLevel[p]);
        at(28 + p) = static_cast<char>(status.linkSpeed[p]);
        // Each port gets an 8-byte stride: txRate at frame 44 or 52, rxRate at 48 or 56.
        putU32(f, 44 + 8 * p - 2, status.txRate[p]);
        putU32(f, 48 + 8 * p - 2, status.rxRate[p]);
        putU32(f, 64 + 8 * p - 2, status.testElapsed[p]);
        at(81 + p) = static_cast<char>(status.portFault[p]);
        // Each port's MPLS block is 13 bytes: a count, then three u32 labels. Port 0 uses 83 and
        // 84/88/92; port 1 uses 96 and 97/101/105.
        at(83 + 13 * p) = static_cast<char>(status.mplsCount[p]);
        for (int k = 0; k < 3; ++k)
            putU32(f, 84 + 13 * p + 4 * k - 2, status.mpls[p][k]);
    }
    // Serial number is written low byte first.
    at(25) = static_cast<char>(status.serialNumber & 0xFF);
    at(26) = static_cast<char>(status.serialNumber >> 8);
    at(27) = static_cast<char>(status.modelB);
    // At most 8 bytes of the name are written from byte 34; the rest stay zero.
    const QByteArray name = status.releaseName.left(8);
    for (int i = 0; i < name.size(); ++i)
        at(34 + i) = name[i];
    at(43) = static_cast<char>(status.duplexBits);
    return f;
}


QByteArray FakeDevice::answer(const QByteArray& request)
{
    // A short request gets no answer.
    if (request.size() < DevPacket::Size)
        return QByteArray();
    // When set, results are refilled before every answer, so any command sees them.
    if (longestResults)
        fillLongestResults();
    const quint8 command = at(request, DevPacket::CommandPos);
    switch (command) {
    case CmdStatus:
        return answerFrame(CmdStatus, statusFields());
    case CmdFpgaRegister:
        return registerAnswer(request);
    case CmdRun:
        return runAnswer(request);
    case CmdIfaceSettings:
        return ifaceAnswer(request);
    case CmdStatsAutoReset:
        // Byte 2 equal to 1 writes the setting, with any nonzero byte 3 treated as 1; either way
        // the answer carries the current value.
        if (at(request, 2) == 1)
            statsAutoReset = at(request, 3) ? 1 : 0;
        return answerFrame(command, QByteArray(1, static_cast<char>(statsAutoReset)));
    case CmdStatsReset:
        // Counts resets so a test can check how many times they happened.
        ++statsResets;
        std::memset(counters, 0, sizeof(counters));
        return answerFrame(command);
    case CmdPortMode:
        // An out-of-range port gets no answer and no change is stored.
        if (at(request, 2) >= ProcessCount)
            return QByteArray();
        portMode[at(request, 2)] = at(request, 3);
        return answerFrame(command);
    case CmdScreenshot:
    case CmdReportOpen:
    case CmdReportPiece:
    case CmdFileListFirst:
    case CmdFileListNext:
    case CmdFileSave:
    case CmdFileLoad:
    case CmdFileDelete:
        return fileAnswer(request);
    default:
        break;
    }
    // A command that no route knows ends up as an empty answer from resultsAnswer.
    const QByteArray settings = settingsAnswer(request);
    if (!settings.isEmpty())
        return settings;
    return resultsAnswer(request);
}

QByteArray FakeDevice::settingsAnswer(const QByteArray& request)
{
    const quint8 command = at(request, DevPacket::CommandPos);
    for (const SettingsRoute& r : settingsRoutes) {
        if (r.command != command)
            continue;
        // Only the first matching route is used; a bad port or index gets no answer.
        const int port = at(request, 2);
        if (port >= ProcessCount)
            return QByteArray();
        int index = 0;
        if (r.indexRequestPos >= 0) {
            index = at(request, r.indexRequestPos);
            if (index >= r.indexCount)
                return QByteArray();
        }
        char* record = r.where(*this, port, index);
        // Only a write flag of 1 stores the request's record; either way the answer returns the
        // record as now held.
        if (at(request, 3) == 1)
            std::memcpy(record, request.constData() + r.requestPos, size_t(r.size));
        Reply reply(command);
        if (r.indexRequestPos >= 0)
            reply.put8(r.indexAnswerPos, quint8(index));
        reply.put(r.answerPos, record, r.size);
        return reply.done();
    }
    return QByteArray();
}

QByteArray FakeDevice::resultsAnswer(const QByteArray& request)
{
    const quint8 command = at(request, DevPacket::CommandPos);
    const int port = at(request, 2);

    if (command == CmdTraceResults) {
        if (port >= ProcessCount)
            return QByteArray();
        // Page t is hops 8t..8t+7; hops past the last are sent as zeros.
        Reply reply(command);
        // Byte 3 selects the page. Slots past TraceHopCount stay zero from the empty reply.
        const int first = at(request, 3) * TraceHopsPerPage;
        for (int k = 0; k < TraceHopsPerPage && first + k < TraceHopCount; ++k)
            reply.put(2 + k * int(sizeof(TraceHop)), &traceHops[port][first + k], int(sizeof(TraceHop)));
        return reply.done();
    }
    if (command == CmdRfcWindow) {
        if (port >= ProcessCount)
            return QByteArray();
        const quint32 offset = getU32(request, 3);
        const quint32 length = getU32(request, 7);
        // offset ≤ size ensures size − offset cannot wrap, and the last limit keeps the window
        // between byte 2 and the check byte.
        if (offset > sizeof(RfcResults) || length > sizeof(RfcResults) - offset
            || length > quint32(DevPacket::CrcPos - 2))
            return QByteArray();
        Reply reply(command);
        reply.put(2, bytesOf(state.rfcRes[port]) + offset, int(length));
        return reply.done();
    }
    if (command == CmdRfcFrameLoss) {
        if (port >= ProcessCount)
            return QByteArray();
        const int column = at(request, 4);
        if (column >= RfcFrameLossSteps)
            return QByteArray();
        Reply reply(command);
        // Each row is 6 bytes from 2 + 6·row: the status, one float loss for the chosen column,
        // then that column's load byte.
        for (int row = 0; row < RfcFrameSizeCount; ++row) {
            const char* r = bytesOf(state.rfcRes[port].frl[row]);
            const int pos = 2 + 6 * row;
            reply.put8(pos, state.rfcRes[port].frl[row].status);
            reply.put(pos + 1, r + offsetof(RfcFrameLossRow, loss) + sizeof(float) * size_t(column),
                      int(sizeof(float)));
            reply.put8(pos + 5, state.rfcRes[port].frl[row].loads[column]);
        }
        return reply.done();
    }

    Reply reply(command);
    bool known = false;
    // Every matching route is applied, so one reply can collect several pieces; a bad index or
    // port aborts the whole answer.
    for (const ResultsRoute& r : resultsRoutes) {
        if (r.command != command)
            continue;
        int index = 0;
        if (r.indexRequestPos >= 0) {
            index = at(request, r.indexRequestPos);
            if (index >= r.indexCount)
                return QByteArray();
            reply.put8(r.indexAnswerPos, quint8(index));
        }
        // Counters name their port in byte 2 as the index; all others name the process.
        if (r.indexRequestPos != 2 && port >= ProcessCount)
            return QByteArray();
        // The clamp only gives counters a valid process argument, which their lambdas ignore; for
        // other routes port is already in range.
        reply.put(r.answerPos, r.where(*this, qMin(port, ProcessCount - 1), index), r.size);
        known = true;
    }
    // Empty when no route matched the command.
    return known ? reply.done() : QByteArray();
}

QByteArray FakeDevice::ifaceAnswer(const QByteArray& request)
{
    // IfaceCount also covers the RC interface, beyond the process ports.
    const int index = at(request, 2);
    if (index >= IfaceCount)
        return QByteArray();
    // A write copies the record starting at request byte 4. The answer then puts the index at byte
    // 4 and the record from byte 5.
    if (at(request, 3) == 1)
        std::memcpy(&state.iface[index], request.constData() + 4, sizeof(IfaceSettings));
    Reply reply(CmdIfaceSettings);
    reply.put8(4, quint8(index));
    reply.put(5, &state.iface[index], int(sizeof(IfaceSettings)));
    // The DHCP values go at fixed positions 61, 65 and 69, little-endian.
    putU32(reply.f, 61, dhcpIp[index]);
    putU32(reply.f, 65, dhcpMask[index]);
    putU32(reply.f, 69, dhcpGateway[index]);
    return reply.done();
}

QByteArray FakeDevice::runAnswer(const QByteArray& request)
{
    const int port = at(request, 2);
    const quint8 start = at(request, 3);
    const quint8 test = at(request, 4);
    // A negative bit means an unknown test, which is refused.
    const int bit = testCodeOf(test);
    Reply reply(CmdRun);
    reply.put8(3, start);
    reply.put8(4, test);
    // Byte 2 of the answer is 1 for accepted and 0 for refused. The start and test bytes are
    // echoed either way.
    const bool refuse = port >= ProcessCount || bit < 0 || (start == 1 && refuseNextStart);
    // refuseNextStart applies to one start request only and is cleared even if that request would
    // be refused anyway.
    if (start == 1 && refuseNextStart)
        refuseNextStart = false;
    if (refuse) {
        reply.put8(2, 0);
        return reply.done();
    }
    // Starting sets the test's bit in the port state shown by status; stopping clears it.
    if (start == 1)
        status.portState[port] |= 1u << bit;
    else
        status.portState[port] &= ~(1u << bit);
    reply.put8(2, 1);
    return reply.done();
}

QByteArray FakeDevice::registerAnswer(const QByteArray& request)
{
    // The address is in bytes 4..7, the write flag in byte 2 and the value in byte 3.
    const quint32 address = getU32(request, 4);
    if (at(request, 2) == 1)
        registers[address] = at(request, 3);
    Reply reply(CmdFpgaRegister);
    putU32(reply.f, 2, address);
    // Echoes the address at byte 2 and the register value at byte 6, which is 0 if never written,
    // followed by the bytes 'O' and 'K'.
    reply.put8(6, registers.value(address, 0));
    reply.put8(7, 'O');
    reply.put8(8, 'K');
    return reply.done();
}
