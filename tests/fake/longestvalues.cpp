/*
 * Fills a fake device with result values chosen to print as wide as the forms can show them, then
 * walks a test form's pages to collect layout faults under those values. fill sets each process's
 * load-test, IP-test, OAM and elapsed values through the two helpers, then the port counters,
 * cable diagnostics and DHCP addresses. FakeDevice::fillLongestResults is its entry point. Counts
 * come from mostOf and receivedOf, applied to the device's countDigits. faultsOnFilledPages brings
 * each page forward, makes the form fetch results through pollResults, settles layouts and gathers
 * the caller's faults with the tab as a prefix.
 */
#include "longestvalues.h"

#include "formpages.h"

#include <cstring>
#include <limits>

#include <QTest>

#include "dorvix.h"
#include "fakedevice.h"
#include "faketester.h"
#include "testids.h"

namespace {

constexpr quint32 Most32 = std::numeric_limits<quint32>::max();
// 124999999 bytes per second reads "999.9Mbps", the longest rate below 1 Gbps.
constexpr quint32 LongRate = 124999999u;

void fillLoadTests(FakeDevice& d, int p)
{
    // received is one digit shorter than most, so sent and received columns both show long numbers
    // that differ.
    const quint64 most = longest::mostOf(d.countDigits);
    const quint64 received = longest::receivedOf(d.countDigits);
    TrafficResults& t = d.state.trafficRes[p];
    t.txFrames = most;
    t.rxFrames = received;
    t.txBytes = most;
    t.rate = LongRate;
    t.pdv = Most32;
    t.runt = Most32;
    t.jabber = Most32;
    t.crc = Most32;
    t.pause = Most32;
    t.load = 100;

    JitterResults& j = d.state.jitterRes[p];
    j.all = most;
    j.inOrder = 0;
    for (int i = 0; i < JitterBucketCount; ++i)
        j.distribution[i] = most;

    BertResults& b = d.state.bertRes[p];
    b.rxBits = most;
    b.errBits = received;
    b.lss = Most32;
    b.los = Most32;
    b.elapsed = longest::Elapsed;

    // A stream shows results only while its settings say it is active.
    for (int k = 0; k < MultiStreamCount; ++k)
        d.state.multi[p].streams[k].active = 1;
    // Results are filled for every stream, all of which were just marked active.
    for (StreamResults& s : d.state.multiRes[p].streams) {
        s.load = 100;
        s.txFrames = most;
        s.rxFrames = received;
        s.latency = Most32;
    }

    // Measured rows in every status that shows values, numbers at their longest.
    static const quint8 statuses[] = {RfcOk, RfcError, RfcRunning, RfcStop, RfcNoSync, RfcNoTx, RfcNoRx, 9};
    RfcResults& r = d.state.rfcRes[p];
    for (int row = 0; row < RfcFrameSizeCount; ++row) {
        // sizeof gives the element count because each status is one byte, so row 8 takes the first
        // status again.
        const quint8 status = statuses[row % int(sizeof statuses)];
        r.sizes[row].size = 0xFFFF;
        r.thr[row].status = status;
        r.thr[row].load = 99.9999f;
        r.thr[row].rateL1 = 8888.88f;
        r.thr[row].rateL2 = 0.888888f;
        r.lat[row].status = status;
        r.lat[row].latency = -8.88888e+88;
        r.btb[row].status = status;
        r.btb[row].quantity = -3.40282e+38f;
        r.btb[row].maxT = 0xFFFF;
        r.frl[row].status = status;
        for (int k = 0; k < RfcFrameLossSteps; ++k)
            r.frl[row].loss[k] = 100.0f;
    }
}

void fillIpTests(FakeDevice& d, int p)
{
    // Every status word in turn, the largest sequence numbers and latencies.
    static const quint8 pings[] = {PingStopped, PingTimeout, PingInterrupted, PingRequest, PingOk, PingOk};
    for (int i = 0; i < PingEntryCount; ++i) {
        PingEntry& e = d.pingEntries[p][i];
        // Entries cycle through the six statuses, and sequence numbers count down from 0xFFFF so
        // no two entries match.
        e.status = pings[i % int(sizeof pings)];
        e.seq = quint16(0xFFFF - i);
        e.latency = Most32;
    }
    PingStats& s = d.pingStats[p];
    s.sent = Most32;
    s.received = 0;
    s.average = -std::numeric_limits<float>::max();
    s.min = std::numeric_limits<qint32>::max();
    s.max = std::numeric_limits<qint32>::max();
    s.outstanding = 0;

    for (int k = 0; k < TraceHopCount; ++k) {
        TraceHop& h = d.traceHops[p][k];
        // Every fourth hop (k = 3, 7, ...) is a timeout, and the rest are answered.
        h.status = k % 4 == 3 ? TraceTimeout : TraceAnswered;
        h.ip = longest::Address;
        h.time = Most32;
        h.hop = quint8(0xFF - k);
    }

    DnsResult& dns = d.state.dnsRes[p];
    dns.status = DnsNotConnected;
    dns.ip = longest::Address;

    for (int i = 0; i < PtpServerCount; ++i) {
        PtpServer& server = d.ptp[p].servers[i];
        server.ip = longest::Address;
        std::memset(server.announce, 0xFF, sizeof server.announce);
        const qint64 least = std::numeric_limits<qint64>::min();
        server.tms = least;
        server.tsm = least;
        server.tAverage = least;
        server.discrepancy = least;
        server.syncPdv = least;
        const quint32 count = std::numeric_limits<quint32>::max();
        server.syncCount = count;
        server.delayReqCount = count;
        server.followUpCount = count;
        server.delayRespCount = count;
        server.announceCount = count;
    }
    d.state.ptp[p].bmcaIndex = 1;
}

} // namespace

namespace longest {

// Returns the number made of that many nines: 3 gives 0, then 9, 99 and 999, and 0 or less gives
// 0. From 20 digits on it returns the largest quint64, itself 20 digits long, since twenty nines
// would overflow.
quint64 mostOf(int digits)
{
    if (digits >= 20)
        return std::numeric_limits<quint64>::max();
    quint64 most = 0;
    for (int i = 0; i < digits; ++i)
        most = most * 10 + 9;
    return most;
}

// Returns one digit fewer than mostOf after capping at 20: 3 gives 99, 25 gives nineteen nines,
// and 0 gives mostOf(-1), which is 0.
quint64 receivedOf(int digits)
{
    return mostOf(qMin(digits, 20) - 1);
}

void fill(FakeDevice& d)
{
    for (int p = 0; p < ProcessCount; ++p) {
        fillLoadTests(d, p);
        fillIpTests(d, p);
        d.status.testElapsed[p] = Elapsed;
        d.oam[p].valid = 1;
        d.oam[p].oamConfig = 0xFF;
        std::memset(d.oam[p].vendorInfo, 0xDE, sizeof d.oam[p].vendorInfo);
        std::memset(d.oam[p].peerMac, 0xDE, sizeof d.oam[p].peerMac);
    }

    for (PortCounters& c : d.counters) {
        for (int k = 0; k < PcCount; ++k)
            c.c[k] = mostOf(d.countDigits);
        // The rate counters are then overwritten with LongRate, so they read as the longest rate
        // below 1 Gbps and not as a count.
        for (int level : {PcRateL1, PcRateL2, PcRateL3})
            c.c[level] = LongRate;
    }

    // A pair in each fault, the longest length and latency a byte gives.
    d.cable.detailsValid = 1;
    d.cable.swapAB = 1;
    d.cable.swapCD = 1;
    for (int i = 0; i < CablePairCount; ++i) {
        // Pairs cycle through four statuses starting at CableShort, and their polarity alternates.
        d.cable.pairState[i].status = quint8(CableShort + i % 4);
        d.cable.pairState[i].rawLength = 0xFF;
        d.cable.pairDelay[i].latency = 0xFF;
        d.cable.pairDelay[i].polarity = quint8(i % 2);
    }

    for (int i = 0; i < IfaceCount; ++i) {
        d.dhcpIp[i] = Address;
        d.dhcpMask[i] = 0xFFFFFFFEu;
        d.dhcpGateway[i] = Address;
    }
}

bool pollResults(FakeTester& tester, Dorvix* dev)
{
    // The token keeps growing across calls, so each round waits for a serial number not seen in
    // recent rounds.
    static quint16 token = 0;
    // PTP and RFC forms get five request rounds, and the others one.
    const int rounds = dev->shownForm == FormPtp || dev->shownForm == FormRfc ? 5 : 1;
    for (int round = 0; round < rounds; ++round) {
        const quint16 mine = ++token;
        // The fake reports this serial number in its status, and a round succeeds once the form's
        // device holds it, within 5 s.
        tester.device().status.serialNumber = mine;
        QMetaObject::invokeMethod(dev, "upd_res");
        QMetaObject::invokeMethod(dev, "upd_status");
        if (!QTest::qWaitFor([dev, mine] { return dev->serialNumber == mine; }, 5000))
            return false;
    }
    return true;
}

QStringList faultsOnFilledPages(QWidget* form, FakeTester& tester, Dorvix* dev,
                                const std::function<QStringList(const QString& tab)>& look)
{
    QStringList faults;
    forEachPage(form, [&](const QString& tab) {
        const QString where = tab.isEmpty() ? QString() : QStringLiteral("[tab \"%1\"] ").arg(tab);
        // A page whose poll times out records one fault and skips look.
        if (!pollResults(tester, dev)) {
            faults << where + QStringLiteral("the tester did not answer");
            return;
        }
        // Layouts are settled again after the new results are shown, so look measures final
        // geometry.
        settleLayouts();
        for (const QString& fault : look(tab))
            faults << where + fault;
    });
    return faults;
}

} // namespace longest

void FakeDevice::fillLongestResults()
{
    longest::fill(*this);
}
