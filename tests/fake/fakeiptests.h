#ifndef FAKEIPTESTS_H
#define FAKEIPTESTS_H

#include <QtGlobal>

#include "fakedevice.h"

// Ping, trace route, DNS and PTP of the fake tester. FakeLoadDevice calls
// follow() after every run command and tick() on every status answer, so
// these tests move on by one second per status request, like the load tests:
// - ping sends one request a second; each request is answered the next
//   second with pingLatency(n), except every fifth, which times out; the
//   six entries are a ring by sequence number; Stop marks the request still
//   out as stopped;
// - trace route answers one hop a second (hop TraceTimeoutHop times out)
//   and reaches its destination, the settings' address, at hop
//   TraceHopsToTarget, where the test ends by itself; Stop ends it where it
//   is;
// - DNS is in progress for DnsSeconds and then resolves any host name but
//   an empty one to DnsAddress;
// - PTP finds PtpServersFound masters, marks PtpBestServer as the best
//   master, and counts their messages each second; it ends at its duration
//   (0: at Stop).
namespace fakeip {

constexpr int TraceHopsToTarget = 12;
constexpr int TraceTimeoutHop = 4; // 0-based
constexpr quint32 DnsSeconds = 2;
constexpr quint32 DnsAddress = 0x0A0200C0; // 192.0.2.10, network order
constexpr int PtpServersFound = 3;
constexpr int PtpBestServer = 1;
constexpr quint8 PtpDomainFound = 24;

// Latency of ping request n in ms (0 for a request that timed out).
quint32 pingLatency(quint32 n);
// The ping entries and statistics t seconds after the start.
void pingAt(quint32 t, PingEntry* entries, PingStats& stats);
// Hop k (0-based) of a trace t seconds after the start; target is the
// destination in settings order (first octet most significant).
TraceHop traceHopAt(int k, quint32 t, quint32 target);
// Server i of the PTP results t seconds after the start (address 0 when
// nothing was found at index i).
PtpServer ptpServerAt(int i, quint32 t);

// Starts or ends the tests whose transmit bit the last run command changed.
void follow(FakeDevice& d, const quint32 before[2]);
// One second of every running IP test.
void tick(FakeDevice& d, bool finishAtDuration);

} // namespace fakeip

#endif // FAKEIPTESTS_H
