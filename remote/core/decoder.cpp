// The reply decoder: status, register, run-command and every settings and
// results answer. File-chain answers are handled in decoder_files.cpp.
#include "oldproto.h"

#include <QtEndian>

#include <cstddef>
#include <cstring>

#include "devpacket.h"
#include "dorvix.h"
#include "logging.h"
#include "testids.h"

namespace {

// Picks the port whose slot in dev's per-port records a settings or results answer is filed into:
// process 0 selects port 0, and any higher process number selects port 1.
int portOf(const Dorvix* dev)
{
    return dev->process >= 1 ? 1 : 0;
}

// Reads the byte at pos as unsigned; dec has already checked that the packet is at least
// DecodedTcpSize long, and every fixed position below relies on that.
quint8 u8(const QByteArray& p, int pos)
{
    return static_cast<quint8>(p[pos]);
}

// Reads four bytes at pos as a little-endian value whatever the host's byte order; e.g. bytes 01
// 02 00 00 give 0x201.
quint32 u32(const QByteArray& p, int pos)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p.constData()) + pos);
}

// Copies n raw bytes of the answer straight into a record's memory, converting no field, so the
// record's layout must match the tester's bytes.
void take(void* dst, const QByteArray& p, int pos, size_t n)
{
    std::memcpy(dst, p.constData() + pos, n);
}

// Builds the id sent with cfg_rcv and res_rcv: the test code in the low byte and the port or index
// in the high byte; e.g. code 0x05 with value 1 gives 0x0105.
ushort id(unsigned int code, unsigned int value)
{
    return ushort(code | (value << 8));
}

// Logs an answer whose index lies outside the record arrays, so that dropping it is never silent.
void logDropped(const char* what, int index)
{
    qCWarning(lcProto).noquote() << QStringLiteral("Proto: the tester answered for %1 %2, which does not exist; the answer was ignored.")
                              .arg(QLatin1String(what))
                              .arg(index);
}

} // namespace

// Entry point for one decoded answer: it ends the wait for a reply, rejects a short packet, then
// dispatches on the command byte to the status, file, settings or results decoder.
void OldProto::dec(QByteArray* packet)
{
    // Any answer counts as a reply, even one that is ignored below, so the timer and the retry
    // count are reset first.
    replyTimer.stop();
    attempts = 0;

    // Every decoder reads fixed positions up to the CRC, so a shorter packet would be read past
    // its end; a null packet is reported as zero bytes.
    if (!packet || packet->size() < DevPacket::DecodedTcpSize) {
        qCWarning(lcProto).noquote() << QStringLiteral("Proto: the tester's answer was cut short (%1 of %2 bytes); it was ignored.")
                                  .arg(packet ? packet->size() : 0)
                                  .arg(DevPacket::DecodedTcpSize);
        return;
    }
    const QByteArray& p = *packet;
    const quint8 command = u8(p, DevPacket::CommandPos);

    switch (command) {
    case CmdStatus:
        decStatus(p);
        return;

    case CmdFpgaRegister:
        // The register value counts only when bytes 7 and 8 spell OK; it is the 32-bit word at
        // byte 2 plus byte 6 shifted up 16 bits, e.g. word 0x10 with byte 6 of 0x02 gives 0x20010.
        if (p[7] == 'O' && p[8] == 'K')
            emit debug_fpga_rcv(u32(p, 2) + (uint(u8(p, 6)) << 16));
        return;

    case CmdRun:
        // A zero at byte 2 means the start was refused; byte 4 goes out with cantstart.
        if (u8(p, 2) == 0)
            emit cantstart(u8(p, 4));
        return;

    // These answers are bare acknowledgements with nothing to store.
    case CmdStatsReset:
    case CmdPortMode:
        return;

    case CmdScreenshot:
    case CmdReportOpen:
    case CmdReportPiece:
    case CmdFileListFirst:
    case CmdFileListNext:
    case CmdFileSave:
    case CmdFileLoad:
    case CmdFileDelete:
        decFiles(p, command);
        return;

    case CmdLoopbackSettings:
    case CmdPingSettings:
    case CmdTraceSettings:
    case CmdJitterSettings:
    case CmdStatsAutoReset:
    case CmdTrafficSettings:
    case CmdIfaceSettings:
    case CmdRfcSettings:
    case CmdBertSettings:
    case CmdDnsHost:
    case CmdOamMode:
    case CmdMultiSettings1:
    case CmdMultiSettings2:
    case CmdPtpSettings:
    case CmdY1564Common:
    case CmdY1564Stream:
        decSettings(p, command);
        return;

    case CmdRxCounters:
    case CmdTxCounters:
    case CmdPingResults:
    case CmdTraceResults:
    case CmdJitterResults:
    case CmdCableResults:
    case CmdTrafficResults:
    case CmdRfcWindow:
    case CmdRfcFrameLoss:
    case CmdBertResults:
    case CmdDnsResult:
    case CmdOamResults:
    case CmdPtpServer:
    case CmdY1564ResultsHead:
    case CmdY1564ConfigEntry:
    case CmdY1564PerfEntry:
    case CmdMultiResults1:
    case CmdMultiResults2:
        decResults(p, command);
        return;

    default:
        qCWarning(lcProto).noquote() << QStringLiteral("Proto: the tester sent an answer this program does not know (command %1); it was ignored.").arg(command);
        return;
    }
}

// Copies the status answer into dev field by field. Fields that only newer firmware sends are read
// when the packed CPU version passes the model's limit and cleared otherwise. Every status answer
// ends with status_upd.
void OldProto::decStatus(const QByteArray& p)
{
    // This pair of CPU-version bytes only triggers a warning; decoding carries on.
    if (u8(p, 2) == 0xFD && u8(p, 3) == 0xFC)
        qCWarning(lcProto) << "Proto: the tester's firmware is very old; some of what it reports may be shown wrongly.";

    for (int i = 0; i < 3; ++i) {
        dev->cpuVersion[i] = u8(p, 2 + i);
        dev->fpgaVersion[i] = u8(p, 5 + i);
    }
    dev->noSync = u8(p, 8);
    dev->spare9 = u8(p, 9);
    dev->topology[0] = u8(p, 10);
    dev->topology[1] = u8(p, 11);
    dev->portState[0] = u32(p, 12);
    dev->portState[1] = u32(p, 16);
    dev->lbLevel[0] = u8(p, 20);
    dev->lbLevel[1] = u8(p, 21);
    for (int i = 0; i < 3; ++i)
        dev->spareStatus[i] = u8(p, 22 + i);
    // Serial number in little-endian order from bytes 25 and 26; e.g. 0x34 then 0x12 give 0x1234.
    dev->serialNumber = quint16(u8(p, 25) | (u8(p, 26) << 8));
    // Any nonzero byte counts as model B, stored as 1.
    dev->modelB = u8(p, 27) ? 1 : 0;
    dev->linkSpeed[0] = u8(p, 28);
    dev->linkSpeed[1] = u8(p, 29);

    // The three CPU-version bytes are packed into one number for comparing against limits; e.g.
    // bytes 0x00, 0x16, 0x16 give 0x1616, which passes the model-A limit 0x1615 below.
    const quint32 v = quint32(dev->cpuVersion[0]) << 16 | quint32(dev->cpuVersion[1]) << 8
        | quint32(dev->cpuVersion[2]);
    const bool modelA = dev->modelB == 0;

    if ((modelA && v > 0x1615) || (!modelA && v > 0x303)) {
        // Up to the first zero byte, never past the last byte an answer carries.
        constexpr int start = 34;
        int end = start;
        // The bound at CrcPos stops a name that has no zero byte before it reaches the CRC.
        while (end < DevPacket::CrcPos && p[end] != '\0')
            ++end;
        dev->releaseName = QString::fromLatin1(p.constData() + start, end - start);
    } else {
        dev->releaseName.clear();
    }

    // Duplex bits exist only for model A past its limit; otherwise they are 0.
    dev->duplexBits = (modelA && v > 0x1A19) ? u8(p, 43) : 0;

    // Rates are read only past each model's limit and zeroed otherwise, so they never keep values
    // from an earlier answer.
    if ((modelA && v > 0x1613) || (!modelA && v > 0x304)) {
        dev->txRate[0] = u32(p, 44);
        dev->rxRate[0] = u32(p, 48);
        dev->txRate[1] = u32(p, 52);
        dev->rxRate[1] = u32(p, 56);
    } else {
        dev->txRate[0] = dev->rxRate[0] = dev->txRate[1] = dev->rxRate[1] = 0;
    }

    dev->testElapsed[0] = u32(p, 64);
    dev->testElapsed[1] = u32(p, 72);
    dev->portFault[0] = u8(p, 81);
    dev->portFault[1] = u8(p, 82);
    // Each port's block is 13 bytes from byte 83: the MPLS label count, then MplsLabelCount 32-bit
    // labels copied raw into iface.mpls; e.g. port 1 reads its count at byte 96.
    for (int port = 0; port < 2; ++port) {
        IfaceSettings& iface = dev->testState.iface[port];
        const int pos = 83 + 13 * port;
        iface.mplsCount = u8(p, pos);
        take(reinterpret_cast<char*>(&iface) + offsetof(IfaceSettings, mpls), p, pos + 1,
             MplsLabelCount * sizeof(quint32));
    }

    // qx_conn is emitted only on the first status answer while connected is 0; the flag stops it
    // from repeating.
    if (!dev->connected) {
        dev->connected = 1;
        emit qx_conn();
    }
    emit status_upd();
}

// Files a settings answer into the current port's record in dev->testState and emits cfg_rcv with
// the test code and port. The payload starts at byte 2 or 4 depending on the command, or at byte 3
// where byte 2 is an index.
void OldProto::decSettings(const QByteArray& p, quint8 command)
{
    const int port = portOf(dev);
    TestStateBlock& st = dev->testState;

    // Copies the record and announces it in one step, so every filed setting is followed by
    // exactly one cfg_rcv.
    auto file = [&](void* record, int pos, size_t size, unsigned int code) {
        take(record, p, pos, size);
        emit cfg_rcv(id(code, unsigned(port)));
    };

    switch (command) {
    case CmdLoopbackSettings: file(&st.loopback[port], 2, sizeof(LoopbackSettings), TestLoopback); return;
    case CmdPingSettings: file(&st.ping[port], 4, sizeof(PingSettings), TestPing); return;
    case CmdTraceSettings: file(&st.trace[port], 4, sizeof(TraceSettings), TestTrace); return;
    case CmdJitterSettings: file(&st.jitter[port], 4, sizeof(JitterSettings), TestJitter); return;
    case CmdTrafficSettings: file(&st.traffic[port], 4, sizeof(TrafficSettings), TestTraffic); return;
    case CmdRfcSettings: file(&st.rfc[port], 4, sizeof(RfcSettings), TestRfc); return;
    case CmdBertSettings: file(&st.bert[port], 2, sizeof(BertSettings), TestBert); return;
    case CmdDnsHost: file(st.dnsHost[port], 2, DnsHostSize, TestDns); return;
    // The OAM answer carries a single byte, the oamMode field of the port's interface record.
    case CmdOamMode: file(&st.iface[port].oamMode, 2, 1, TestOam); return;
    // Multi settings arrive in two answers. The second is copied just past the first half's bytes,
    // and each answer emits its own cfg_rcv.
    case CmdMultiSettings1: file(&st.multi[port], 2, MultiSettingsFirstHalfSize, TestMulti); return;
    case CmdMultiSettings2:
        file(reinterpret_cast<char*>(&st.multi[port]) + MultiSettingsFirstHalfSize, 2,
             MultiSettingsSecondHalfSize, TestMulti);
        return;
    case CmdPtpSettings: file(&st.ptp[port], 2, sizeof(PtpSettings), TestPtp); return;
    case CmdY1564Common: file(&st.y1564[port].common, 2, sizeof(Y1564Common), TestY1564); return;

    case CmdY1564Stream: {
        // The stream index in byte 2 is checked against Y1564StreamCount before it selects a slot.
        const int stream = u8(p, 2);
        if (stream >= Y1564StreamCount) {
            logDropped("Y.1564 stream", stream);
            return;
        }
        file(&st.y1564[port].streams[stream], 3, sizeof(Y1564Stream), TestY1564);
        return;
    }

    // The auto-reset flag is not per port, so the id is the bare test code and any nonzero byte is
    // stored as 1.
    case CmdStatsAutoReset:
        dev->statsAutoReset = u8(p, 2) ? 1 : 0;
        emit cfg_rcv(TestStats);
        return;

    // The interface index comes from byte 4 rather than from dev->process, so any of IfaceCount
    // interfaces can be addressed. Its DHCP address, mask and gateway follow the record at bytes
    // 61, 65 and 69.
    case CmdIfaceSettings: {
        const int index = u8(p, 4);
        if (index >= IfaceCount) {
            logDropped("interface", index);
            return;
        }
        take(&st.iface[index], p, 5, sizeof(IfaceSettings));
        dev->dhcpIp[index] = u32(p, 61);
        dev->dhcpMask[index] = u32(p, 65);
        dev->dhcpGateway[index] = u32(p, 69);
        // Only two slots exist for the last DHCP values, and completeDownload reads them for ports
        // 0 and 1.
        if (index < 2) {
            // Kept for the report parameters of the next download.
            lastDhcpIp[index] = dev->dhcpIp[index];
            lastDhcpMask[index] = dev->dhcpMask[index];
            lastDhcpGateway[index] = dev->dhcpGateway[index];
        }
        // resultFlag for that interface decides whether the same record is announced as a result
        // or as a setting.
        if (resultFlag[index])
            emit res_rcv(id(TestIface, unsigned(index)));
        else
            emit cfg_rcv(id(TestIface, unsigned(index)));
        return;
    }

    default:
        return;
    }
}

// Files a results answer into the matching result record and emits res_rcv. Indexed answers check
// their index first; the RFC 2544 answers consume their queued window and column requests in
// order.
void OldProto::decResults(const QByteArray& p, quint8 command)
{
    const int port = portOf(dev);
    TestStateBlock& st = dev->testState;

    auto file = [&](void* record, int pos, size_t size, unsigned int code) {
        take(record, p, pos, size);
        emit res_rcv(id(code, unsigned(port)));
    };

    switch (command) {
    case CmdRxCounters:
    case CmdTxCounters: {
        // The counter port comes from byte 2, not from dev->process, and only ports 0 and 1 exist.
        const int counterPort = u8(p, 2);
        if (counterPort > 1) {
            logDropped("port", counterPort);
            return;
        }
        // Receive and transmit records alternate per port; e.g. the transmit counters of port 1 go
        // to record 2*1+1 = 3.
        const int record = 2 * counterPort + (command == CmdTxCounters ? 1 : 0);
        take(&dev->portCounters[record], p, 3, sizeof(PortCounters));
        emit res_rcv(id(TestStats, unsigned(counterPort)));
        return;
    }

    case CmdPingResults:
        // Ping entries come from byte 2 and the statistics from byte 44; only the second copy
        // emits res_rcv.
        take(dev->pingEntries[port], p, 2, sizeof(dev->pingEntries[port]));
        file(&dev->pingStats[port], 44, sizeof(PingStats), TestPing);
        return;

    case CmdTraceResults: {
        // Page t holds hops 8t..8t+7; the last page has room for only four.
        const qint32 page = dev->tracePage[port];
        // Pages above (TraceHopCount-1)/TraceHopsPerPage would write past traceHops, so they are
        // refused, as are negative pages.
        if (page < 0 || page > (TraceHopCount - 1) / TraceHopsPerPage) {
            logDropped("trace page", page);
            return;
        }
        const int first = page * TraceHopsPerPage;
        // The last page copies only the hops that remain, not a full page.
        const int count = qMin(TraceHopsPerPage, TraceHopCount - first);
        file(&dev->traceHops[port][first], 2, size_t(count) * sizeof(TraceHop), TestTrace);
        return;
    }

    case CmdJitterResults: file(&st.jitterRes[port], 2, sizeof(JitterResults), TestJitter); return;
    // The cable results are one shared record, though the id still carries the port.
    case CmdCableResults: file(&dev->cableResults, 2, sizeof(CableResults), TestCable); return;
    // Traffic results start at byte 6, not byte 2.
    case CmdTrafficResults: file(&st.trafficRes[port], 6, sizeof(TrafficResults), TestTraffic); return;
    case CmdBertResults: file(&st.bertRes[port], 2, sizeof(BertResults), TestBert); return;
    case CmdDnsResult: file(&st.dnsRes[port], 2, sizeof(DnsResult), TestDns); return;
    case CmdOamResults: file(&dev->oamResults[port], 2, sizeof(OamResults), TestOam); return;

    case CmdRfcWindow: {
        // Each window answer pairs with the offset and length queued when it was requested, first
        // in first out. An answer arriving with nothing queued leaves the queues untouched.
        if (rfcWindowOffsets.isEmpty() || rfcWindowLengths.isEmpty()) {
            qCWarning(lcProto) << "Proto: RFC 2544 results arrived that were not asked for; they were ignored.";
            return;
        }
        // Both values are taken before the checks, so a refused window still uses up its request
        // and the next answer pairs with the next request.
        const int offset = rfcWindowOffsets.takeFirst();
        const int length = rfcWindowLengths.takeFirst();
        // The whole window or nothing: a part of it would look like a complete answer.
        if (offset < 0 || length < 0 || length > DevPacket::CrcPos - 2
            || offset > int(sizeof(RfcResults)) - length) {
            qCWarning(lcProto).noquote() << QStringLiteral("Proto: RFC 2544 results of %1 bytes at offset %2 do not fit the results table; they were ignored.")
                                      .arg(length)
                                      .arg(offset);
            return;
        }
        file(reinterpret_cast<char*>(&st.rfcRes[port]) + offset, 2, size_t(length), TestRfc);
        return;
    }

    case CmdRfcFrameLoss: {
        if (frlColumns.isEmpty()) {
            qCWarning(lcProto) << "Proto: an RFC 2544 frame-loss column arrived that was not asked for; it was ignored.";
            return;
        }
        // The column is taken off the queue before the range check, so a dropped column still
        // consumes its request.
        const int column = frlColumns.takeFirst();
        if (column >= RfcFrameLossSteps) {
            logDropped("frame-loss column", column);
            return;
        }
        // Each frame-size row is 6 bytes from byte 2: status, this column's float loss, then a
        // load byte. E.g. row 3 reads its status at byte 20, its loss at bytes 21 to 24 and its
        // load at byte 25.
        for (int row = 0; row < RfcFrameSizeCount; ++row) {
            RfcFrameLossRow& r = st.rfcRes[port].frl[row];
            const int pos = 2 + 6 * row;
            r.status = u8(p, pos);
            // The loss is copied as raw bytes into loss[column], because the float sits at an
            // arbitrary byte position in the answer.
            take(reinterpret_cast<char*>(&r) + offsetof(RfcFrameLossRow, loss) + sizeof(float) * size_t(column),
                 p, pos + 1, sizeof(float));
            r.loads[column] = u8(p, pos + 5);
        }
        // One res_rcv is emitted per column, after every row has been updated.
        emit res_rcv(id(TestRfc, unsigned(port)));
        return;
    }

    case CmdPtpServer: {
        // The server index in byte 2 is checked against PtpServerCount before the record at byte 3
        // is copied.
        const int server = u8(p, 2);
        if (server >= PtpServerCount) {
            logDropped("PTP server", server);
            return;
        }
        file(&dev->ptpResults[port].servers[server], 3, sizeof(PtpServer), TestPtp);
        return;
    }

    case CmdY1564ResultsHead:
        // The head answer fills only reserved0.
        file(st.y1564Res[port].reserved0, 2, sizeof(st.y1564Res[port].reserved0), TestY1564);
        return;

    case CmdY1564ConfigEntry: {
        // A configuration entry is indexed by byte 2 and limited to Y1564ConfigPhaseCount.
        const int entry = u8(p, 2);
        if (entry >= Y1564ConfigPhaseCount) {
            logDropped("Y.1564 configuration entry", entry);
            return;
        }
        file(st.y1564Res[port].configResults[entry], 3, sizeof(st.y1564Res[port].configResults[entry]),
             TestY1564);
        return;
    }

    case CmdY1564PerfEntry: {
        const int entry = u8(p, 2);
        if (entry >= Y1564StreamCount) {
            logDropped("Y.1564 performance entry", entry);
            return;
        }
        file(&st.y1564Res[port].perfResults[entry], 3, sizeof(Y1564StreamResult), TestY1564);
        return;
    }

    case CmdMultiResults1:
        // Announced together with the second half, which is asked for right after.
        take(&st.multiRes[port], p, 2, MultiResultsFirstHalfSize);
        return;
    // The second half lands just past the first half's bytes, and only this answer emits res_rcv,
    // so listeners see the whole record.
    case CmdMultiResults2:
        file(reinterpret_cast<char*>(&st.multiRes[port]) + MultiResultsFirstHalfSize, 2,
             MultiResultsSecondHalfSize, TestMulti);
        return;

    default:
        return;
    }
}
