/*
 * Simulates ping, trace route, DNS and PTP on a FakeDevice by rewriting its results records as
 * functions of the seconds since each test started. follow() compares each port's status word from
 * before a run command with the word after it. It calls begin() for every IP test whose bit came
 * on and end() for every one whose bit went off. tick() raises the port's testElapsed for each
 * running test, rebuilds that test's results and clears the bit of a test that has finished.
 * pingAt, traceHopAt and ptpServerAt keep no state of their own, so the same t always gives the
 * same records.
 */
#include "fakeiptests.h"

#include <QtEndian>

#include <cstring>

#include "testids.h"

namespace fakeip {

namespace {

const int ipCodes[] = {TestPing, TestTrace, TestDns, TestPtp};

// A test runs while bit code of the port's status word is set.
bool runs(quint32 word, int code)
{
    return (word & (1u << code)) != 0;
}

// Four octets in network order as the records keep them.
quint32 networkOrder(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return quint32(a) | quint32(b) << 8 | quint32(c) << 16 | quint32(d) << 24;
}

void showPing(FakeDevice& d, int port, quint32 t)
{
    pingAt(t, d.pingEntries[port], d.pingStats[port]);
}

void showTrace(FakeDevice& d, int port, quint32 t)
{
    for (int k = 0; k < TraceHopCount; ++k)
        d.traceHops[port][k] = traceHopAt(k, t, d.state.trace[port].ip);
}

void showPtp(FakeDevice& d, int port, quint32 t)
{
    for (int i = 0; i < PtpServerCount; ++i)
        d.ptp[port].servers[i] = ptpServerAt(i, t);
}

// Each start resets the port's elapsed seconds and shows the picture at second 0. DNS clears its
// result, copies the host name from the settings and marks itself in progress. PTP, the only IP
// test left for the default case, first sets the best-master index and the domain.
void begin(FakeDevice& d, int port, int code)
{
    d.status.testElapsed[port] = 0;
    switch (code) {
    case TestPing:
        showPing(d, port, 0);
        break;
    case TestTrace:
        showTrace(d, port, 0);
        break;
    case TestDns: {
        DnsResult& r = d.state.dnsRes[port];
        std::memset(&r, 0, sizeof(r));
        std::memcpy(r.host, d.state.dnsHost[port], sizeof(r.host));
        r.status = DnsInProgress;
        break;
    }
    default:
        d.state.ptp[port].bmcaIndex = PtpBestServer;
        d.state.ptp[port].domain = PtpDomainFound;
        showPtp(d, port, 0);
        break;
    }
}

// Stop rewrites only what was still pending. Ping entries still waiting become stopped and the
// outstanding count drops to 0, and a trace hop still running is wiped. DNS and PTP keep their
// last results.
void end(FakeDevice& d, int port, int code)
{
    if (code == TestPing) {
        for (PingEntry& e : d.pingEntries[port])
            if (e.status == PingRequest)
                e.status = PingStopped;
        d.pingStats[port].outstanding = 0;
    } else if (code == TestTrace) {
        for (TraceHop& h : d.traceHops[port])
            if (h.status == TraceRunning)
                std::memset(&h, 0, sizeof(h));
    }
}

} // namespace

quint32 pingLatency(quint32 n)
{
    // Every fifth request times out, and the others take 10 to 13 ms: n=1 gives 11, n=4 gives 10
    // and n=5 gives 0.
    return n % 5 == 0 ? 0 : 10 + n % 4;
}

void pingAt(quint32 t, PingEntry* entries, PingStats& stats)
{
    // Everything is rebuilt from zero on each call. Request n counts as answered only once a later
    // second has come (n < t), so request t is always the one still out.
    std::memset(entries, 0, sizeof(PingEntry) * PingEntryCount);
    std::memset(&stats, 0, sizeof(stats));
    qint32 min = -1;
    qint32 max = 0;
    quint32 received = 0;
    quint64 sum = 0;
    for (quint32 n = 1; n <= t; ++n) {
        const quint32 latency = pingLatency(n);
        const bool answered = n < t && latency != 0;
        if (answered) {
            ++received;
            sum += latency;
            min = min < 0 ? qint32(latency) : qMin(min, qint32(latency));
            max = qMax(max, qint32(latency));
        }
        // Only the newest PingEntryCount requests keep an entry, in slot n modulo the count. With
        // six entries and t=8, requests 3 to 8 are kept, and request 6 sits in slot 0.
        if (n + PingEntryCount <= t)
            continue;
        PingEntry& e = entries[n % PingEntryCount];
        e.seq = quint16(n);
        e.status = n == t ? PingRequest : answered ? PingOk : PingTimeout;
        e.latency = answered ? latency : 0;
    }
    // With t=5, requests 1 to 4 come back in 11, 12, 13 and 10 ms and request 5 is still out. That
    // gives sent 5, received 4, min 10, max 13, average 11.5 and outstanding 1. Min stays -1 while
    // nothing has come back.
    stats.sent = t;
    stats.received = received;
    stats.min = min;
    stats.max = max;
    stats.outstanding = t ? 1 : 0;
    stats.average = received ? float(double(sum) / received) : 0.0f;
}

TraceHop traceHopAt(int k, quint32 t, quint32 target)
{
    TraceHop h;
    std::memset(&h, 0, sizeof(h));
    // Hops at or past the target, and hops not reached yet, stay all zero. Hop k runs during
    // second k and is answered from second k+1, so at t=3 hops 0 to 2 are answered and hop 3 is
    // running.
    if (k >= TraceHopsToTarget || quint32(k) > t)
        return h;
    h.hop = quint8(k + 1);
    if (quint32(k) == t) {
        h.status = TraceRunning;
        return h;
    }
    h.status = k == TraceTimeoutHop ? TraceTimeout : TraceAnswered;
    if (h.status == TraceAnswered) {
        // The target holds its first octet in the top byte and is reordered here, so the last hop
        // shows the settings' destination. Earlier answered hops show 10.0.k.1. The timeout hop
        // keeps no address and no time.
        h.ip = k == TraceHopsToTarget - 1
            ? networkOrder(quint8(target >> 24), quint8(target >> 16), quint8(target >> 8), quint8(target))
            : networkOrder(10, 0, quint8(k), 1);
        h.time = quint32(k + 1);
    }
    return h;
}

PtpServer ptpServerAt(int i, quint32 t)
{
    PtpServer s;
    std::memset(&s, 0, sizeof(s));
    // An index outside the servers found gives an all-zero entry with address 0.
    if (i < 0 || i >= PtpServersFound)
        return s;
    s.ip = networkOrder(10, 1, 0, quint8(i + 1));
    quint8* a = s.announce;
    a[0] = 0x0B;                     // Announce
    a[1] = 0x02;                     // PTP version 2
    qToBigEndian<quint16>(64, a + 2);
    a[4] = PtpDomainFound;
    const quint8 clock[8] = {0x00, 0x1b, 0x19, 0xff, 0xfe, 0x00, 0x00, quint8(0x10 + i)};
    std::memcpy(a + 20, clock, sizeof(clock));
    qToBigEndian<quint16>(quint16(i + 1), a + 28);
    a[33] = 0xFF;                    // log interval -1: two a second
    a[47] = quint8(128 + i);         // priority 1
    a[48] = quint8(6 + i);           // clock class
    a[49] = 0x21;                    // accuracy: within 100 ns
    a[52] = 128;                     // priority 2
    a[63] = 0x20;                    // GPS
    // The counters grow linearly with t. At t=10, server 0 shows sync 80, announce 20, tms 1510,
    // tsm 1390 and discrepancy 70.
    const qint32 n = qint32(t);
    s.syncCount = 8 * n;
    s.followUpCount = 8 * n;
    s.announceCount = 2 * n;
    s.delayReqCount = n;
    s.delayRespCount = n;
    s.tms = 1500 + 100 * i + n;
    s.tsm = 1400 + 100 * i - n;
    s.tAverage = 1450 + 100 * i;
    s.discrepancy = 50 + 2 * n;
    s.syncPdv = 20 + i;
    return s;
}

void follow(FakeDevice& d, const quint32 before[2])
{
    // Only the bits of the four IP tests are compared. A test whose bit did not change is left
    // untouched.
    for (int port = 0; port < ProcessCount; ++port) {
        for (int code : ipCodes) {
            const bool was = runs(before[port], code);
            const bool is = runs(d.status.portState[port], code);
            if (!was && is)
                begin(d, port, code);
            else if (was && !is)
                end(d, port, code);
        }
    }
}

void tick(FakeDevice& d, bool finishAtDuration)
{
    for (int port = 0; port < ProcessCount; ++port) {
        for (int code : ipCodes) {
            quint32& word = d.status.portState[port];
            if (!runs(word, code))
                continue;
            const quint32 t = ++d.status.testElapsed[port];
            bool done = false;
            if (code == TestPing) {
                showPing(d, port, t);
            } else if (code == TestTrace) {
                showTrace(d, port, t);
                // Trace route ends by itself at t=12, the second at which hop 11, the target, is
                // answered.
                done = t >= quint32(TraceHopsToTarget);
            } else if (code == TestDns) {
                DnsResult& r = d.state.dnsRes[port];
                // DNS settles after DnsSeconds ticks. An empty host name (first byte zero) fails
                // and gets address 0.
                if (t >= DnsSeconds) {
                    r.status = r.host[0] ? DnsPassed : DnsError;
                    r.ip = r.status == DnsPassed ? DnsAddress : 0;
                    done = true;
                }
            } else {
                showPtp(d, port, t);
                const quint32 duration = d.state.ptp[port].duration;
                // PTP stops itself only when finishAtDuration is set and its duration is non-zero.
                // Otherwise it runs until Stop.
                done = finishAtDuration && duration != 0 && t >= duration;
            }
            // The bit is cleared here rather than through follow(), so end() never runs for a test
            // that finished by itself.
            if (done)
                word &= ~(1u << code);
        }
    }
}

} // namespace fakeip
