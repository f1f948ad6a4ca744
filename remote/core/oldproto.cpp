/*
 * Queues request frames for the tester and sends them one at a time: each request is encoded and
 * appended to sendQueue, and it goes out only while the reply timer is idle; the timer then counts
 * the wait for an answer. A received packet is decoded before the next queued request is tried.
 * The connect slots set dev->linkType, which request checks before encoding. A link loss clears
 * the queue, the RFC bookkeeping and the timer, and ends any running transfer. The polling and
 * test slots turn a form or a test id into one or more commands.
 */
#include "oldproto.h"


#include "devpacket.h"
#include "dorvix.h"
#include "logging.h"
#include "testids.h"

// These are shared by every instance and linkLost does not reset them, so a new link resumes the
// RFC and PTP polling cycles where the last one stopped.
quint8 rfcPhase = 0;
quint8 ptpPage = 0;

OldProto::OldProto(Dorvix* dev, QObject* parent)
    : QObject(parent)
    , dev(dev)
    , replyTimer(nullptr)
{
    // The timer repeats, but tQxTmout stops it on every expiry and restarts it with the next wait.
    replyTimer.setSingleShot(false);
    connect(&replyTimer, SIGNAL(timeout()), this, SLOT(tQxTmout()));
}

OldProto::~OldProto() = default;

// With a request in flight the packet only waits in sendQueue. Otherwise the head of the queue
// goes out at once, with a fresh FirstWaitMs wait and the attempt count reset. For example, three
// requests queued back to back send the first and keep two.
void OldProto::queueRequest(const QByteArray& packet)
{
    if (!packet.isEmpty())
        sendQueue.append(packet);
    if (replyTimer.isActive() || sendQueue.isEmpty())
        return;
    replyTimer.start(FirstWaitMs);
    attempts = 0;
    emit snd_pckt(sendQueue.takeFirst());
}

bool OldProto::request(unsigned char command, unsigned int argument)
{
    if (dev->linkType == 0) {
        // Nothing could carry it; queueing would only start a time-out.
        qCDebug(lcProto).noquote() << QStringLiteral("Proto: no link, request %1 dropped").arg(command);
        return false;
    }
    const QByteArray packet = enc(command, argument);
    queueRequest(packet);
    // The result is false both with no link and when enc yields an empty packet, which
    // queueRequest ignores.
    return !packet.isEmpty();
}

void OldProto::pckt_rcv(QByteArray packet)
{
    // The answer is filed first. The empty packet then queues nothing and sends the next request
    // only if the reply timer is no longer running.
    dec(&packet);
    queueRequest(QByteArray());
}

// Each expiry adds one attempt and waits StepWaitMs more; the packet is not sent again. Expiries
// come at 1000, 1500, 2000, 2500, 3000 and 3500 ms, and the sixth one (old attempts 5) gives up,
// which matches the logged 3.5 s.
void OldProto::tQxTmout()
{
    replyTimer.stop();
    const quint8 old = attempts;
    attempts = static_cast<quint8>(old + 1);
    if (old < MaxSteps) {
        qCDebug(lcProto).noquote() << QStringLiteral("Proto: attempt %1").arg(attempts);
        replyTimer.start(StepWaitMs);
        return;
    }
    attempts = 0;
    qCWarning(lcProto).noquote() << QStringLiteral("Proto: the tester did not answer within %1 s%2")
                                        .arg((FirstWaitMs + MaxSteps * StepWaitMs) / 1000.0)
                                        .arg(dev->linkType != 0 ? QStringLiteral("; the connection is closed.")
                                                                : QStringLiteral("."));
    // reply_timeout goes out before the disconnect request, and neither goes out while no link is
    // up.
    if (dev->linkType != 0)
        emit reply_timeout();
    if (dev->linkType == 1)
        emit disc_port();
    else if (dev->linkType == 2)
        emit disc_sock();
}

void OldProto::port_conn(QString name)
{
    Q_UNUSED(name);
    dev->linkType = 1;
    qCDebug(lcProto) << "Proto: port connected.";
    request(CmdStatus);
    qCDebug(lcProto) << "Proto: PROGPACK_CHECKCONNECT sent";
}

void OldProto::sock_conn(QString peer)
{
    Q_UNUSED(peer);
    // Set before the requests, because request drops every command while linkType is 0. Three
    // requests are queued; only the status request goes out now.
    dev->linkType = 2;
    qCDebug(lcProto) << "Proto: socket connected.";
    request(CmdStatus);
    request(CmdIfaceSettings, 0x10);
    request(CmdIfaceSettings, 0x50);
    qCDebug(lcProto) << "Proto: PROGPACK_CHECKCONNECT sent";
}

void OldProto::port_disc()
{
    qCDebug(lcProto) << "Proto: port disconnected";
    linkLost();
}

void OldProto::sock_disc()
{
    qCDebug(lcProto) << "Proto: socket disconnected";
    linkLost();
}

void OldProto::linkLost()
{
    // Both disconnect slots end here. Once linkType is 0, request drops commands until a connect
    // slot sets it again.
    dev->connected = 0;
    dev->linkType = 0;
    sendQueue.clear();
    rfcWindowOffsets.clear();
    rfcWindowLengths.clear();
    frlColumns.clear();
    resultFlag[0] = 0;
    resultFlag[1] = 0;
    // A stale time-out must not close a link made after this one.
    replyTimer.stop();
    attempts = 0;
    // A transfer cut off by the link loss is told, not dropped silently.
    if (downloadActive || downloadOpening)
        endDownload(Dorvix::TransferLinkLost);
    if (screenshotActive)
        emit dev->transferEnded(FileScreenshot, Dorvix::TransferLinkLost, dev->screenPath);
    // Cleared after the endings above, so those endings report the transfer that was running; a
    // new transfer may then start on the next link.
    downloadActive = false;
    screenshotActive = false;
    emit qx_disc();
    emit status_upd();
}

// This only asks the transport to close; the link state is reset only in linkLost. With no link,
// nothing is emitted.
void OldProto::disc_qx()
{
    if (dev->linkType == 1)
        emit disc_port();
    else if (dev->linkType == 2)
        emit disc_sock();
}

void OldProto::upd_status()
{
    request(CmdStatus);
}

void OldProto::upd_res()
{
    // Polls the results of the form on show, one tick's worth per call; a form not listed asks for
    // nothing.
    switch (dev->shownForm) {
    case FormRfc: {
        // Bytes 0..447 of the results in four windows, then one frame-loss column.
        static const unsigned int windows[4] = {0x20, 0x200080, 0xA000C0, 0x1600060};
        // One window per tick. Each argument is the offset << 16 | the length of an RfcResults
        // window; for example, 0xA000C0 is offset 160, length 192, the latency rows. The fifth
        // tick asks for frame loss and restarts the cycle.
        if (rfcPhase < 4) {
            request(CmdRfcWindow, windows[rfcPhase]);
            ++rfcPhase;
        } else if (rfcPhase == 4) {
            request(CmdRfcFrameLoss, 0);
            rfcPhase = 0;
        }
        break;
    }
    case FormCable:
        request(CmdCableResults);
        break;
    case FormPing:
        request(CmdPingResults);
        break;
    case FormTrace:
        request(CmdTraceResults);
        break;
    case FormTraffic:
        request(CmdTrafficResults);
        break;
    case FormJitter:
        request(CmdJitterResults);
        break;
    case FormBert:
        request(CmdBertResults);
        break;
    case FormDns:
        request(CmdDnsResult);
        break;
    case FormOam:
        request(CmdOamResults);
        break;
    case FormMulti:
        request(CmdMultiResults1);
        request(CmdMultiResults2);
        break;
    case FormPtp:
        // Two server records per tick (0-1, 2-3, up to 8-9), so five ticks cover all ten before
        // ptpPage wraps to 0.
        request(CmdPtpServer, ptpPage);
        request(CmdPtpServer, ptpPage + 1u);
        ptpPage = static_cast<quint8>(ptpPage + 2);
        if (ptpPage >= 10)
            ptpPage = 0;
        break;
    case FormIface:
        // Interface settings are re-read only while the current process's interface uses DHCP.
        if (dev->process < 3 && dev->testState.iface[dev->process].dhcp) {
            request(CmdIfaceSettings, 0x10);
            request(CmdIfaceSettings, 0x50);
            request(CmdIfaceSettings, 0x90);
        }
        break;
    case FormStats:
        request(CmdRxCounters, 0);
        request(CmdTxCounters, 0);
        if (!dev->modelB) {
            request(CmdRxCounters, 1);
            request(CmdTxCounters, 1);
        }
        break;
    default:
        break;
    }
}

void OldProto::gs_cfg(ushort id)
{
    // The low byte selects the test and the high byte is the argument; for example, id 0x0203
    // gives test code 3 with argument 2.
    const unsigned int arg = id >> 8;
    switch (id & 0xFF) {
    case TestLoopback: request(CmdLoopbackSettings, arg); break;
    case TestRfc: request(CmdRfcSettings, arg); break;
    case TestPing: request(CmdPingSettings, arg); break;
    case TestTraffic: request(CmdTrafficSettings, arg); break;
    case TestTrace: request(CmdTraceSettings, arg); break;
    case TestJitter: request(CmdJitterSettings, arg); break;
    case TestBert: request(CmdBertSettings, arg); break;
    case TestDns: request(CmdDnsHost, arg); break;
    case TestOam: request(CmdOamMode, arg); break;
    case TestMulti:
        request(CmdMultiSettings1, arg);
        request(CmdMultiSettings2, arg);
        break;
    case TestPtp: request(CmdPtpSettings, arg); break;
    case TestIface: request(CmdIfaceSettings, arg); break;
    case TestStats: request(CmdStatsAutoReset, arg); break;
    case TestFiles: request(CmdFileListFirst, 0); break;
    default: break;
    }
}

void OldProto::start_test(ushort id)
{
    const unsigned int a = id >> 8;
    // Topology only before a start: a stop passes 0x0F, so no port mode goes first.
    auto topologyThenRun = [this, a](unsigned int deviceTest) {
        if (a <= 1)
            request(CmdPortMode, a);
        request(CmdRun, deviceTest);
    };
    switch (id & 0xFF) {
    // Loopback has no run command; its level is sent as a port mode, a steps above
    // ModeLoopbackLevel0.
    case TestLoopback: request(CmdPortMode, a + ModeLoopbackLevel0); break;
    case TestRfc: topologyThenRun(DevTestRfc); break;
    case TestCable: request(CmdRun, DevTestCable); break;
    case TestTransit: request(CmdPortMode, a); break;
    case TestPing: request(CmdRun, DevTestPing); break;
    case TestTraffic: topologyThenRun(DevTestTraffic); break;
    case TestTrace: request(CmdRun, DevTestTrace); break;
    case TestJitter: topologyThenRun(DevTestJitter); break;
    case TestBert:
        request(CmdPortMode, a);
        request(CmdRun, DevTestBert);
        break;
    case TestDns:
        request(CmdPortMode, a);
        request(CmdRun, DevTestDns);
        break;
    case TestOam:
        request(CmdPortMode, ModeOnePort);
        // OAM always uses one port and carries a in the second byte of the run argument; for
        // example, a = 2 gives DevTestOam | 0x200.
        request(CmdRun, DevTestOam | (a << 8));
        break;
    case TestMulti: topologyThenRun(DevTestMulti); break;
    case TestPtp:
        request(CmdPortMode, a);
        request(CmdRun, DevTestPtp);
        break;
    case TestStats: request(CmdStatsReset); break;
    case TestFiles:
        switch (a) {
        // A second transfer would restart the running one's buffers halfway.
        case FileScreenshot:
            if (screenshotActive) {
                qCDebug(lcProto) << "Proto: screenshot already running, second one ignored";
                break;
            }
            // One that cannot be asked for ends at once: its form waits for the end.
            screenshotActive = request(CmdScreenshot, 0);
            if (!screenshotActive)
                emit dev->transferEnded(FileScreenshot, Dorvix::TransferNoLink, dev->screenPath);
            break;
        case FileReportDownload:
            if (downloadActive || downloadOpening) {
                qCDebug(lcProto) << "Proto: download already running, second one ignored";
                break;
            }
            // The name is stored before the open request. If the request is not queued, the ending
            // tells a missing link apart from a command that was not queued.
            downloadName = dev->fileName;
            downloadOpening = request(CmdReportOpen);
            if (!downloadOpening)
                endDownload(dev->linkType == 0 ? Dorvix::TransferNoLink : Dorvix::TransferNotAsked);
            break;
        case FileSaveSettings: request(CmdFileSave); break;
        case FileLoadSettings: request(CmdFileLoad); break;
        case FileDelete: request(CmdFileDelete); break;
        default: break;
        }
        break;
    default:
        break;
    }
}

void OldProto::debug_fpga_rw(uint value)
{
    request(CmdFpgaRegister, value);
}
