// The BERT, traffic, jitter, multistream, ping and trace areas of the test
// result file.
#include "resultfile_load.h"

namespace ResultFile {

using namespace LoadArea;

namespace {

struct Header {
    quint8 ip[4];
    const char* macHex;
    quint8 arp;
    quint8 qos;
    quint8 tos;
    quint8 ttl;
    quint8 dscp;
    quint16 udpSrc;
    quint16 udpDst;
};

// One 28-byte frame header at offset.
void frameHeader(Writer& w, int offset, const Header& h)
{
    w.u8(offset + 0, 0);
    w.ipv4(offset + 4, h.ip[0], h.ip[1], h.ip[2], h.ip[3]);
    w.bytes(offset + 8, QByteArray::fromHex(h.macHex));
    w.u8(offset + 14, h.arp);
    w.u8(offset + 15, h.qos);
    w.u8(offset + 16, h.tos);
    w.u8(offset + 17, h.ttl);
    w.u8(offset + 18, h.dscp);
    w.u16(offset + 20, h.udpSrc);
    w.u16(offset + 22, h.udpDst);
    w.u8(offset + 24, 1);
    w.u8(offset + 25, 1);
}

// A trace hop's address travels in network order: first octet lowest.
void traceHop(Writer& w, int port, int index, quint8 status, const quint8 ip[4], quint32 time, quint8 hop)
{
    const int at = TraceHops + (port * 100 + index) * TraceHopSize;
    w.u8(at + 0, status);
    for (int i = 0; i < 4; ++i)
        w.u8(at + 1 + i, ip[i]);
    w.u32(at + 5, time);
    w.u8(at + 9, hop);
}

void pingEntry(Writer& w, int port, int index, quint8 status, quint16 seq, quint32 latency)
{
    const int at = PingEntries + (port * 6 + index) * PingEntrySize;
    w.u8(at + 0, status);
    w.u16(at + 1, seq);
    w.u32(at + 3, latency);
}

void hundredHops(Writer& w, int port)
{
    for (int i = 0; i < 100; ++i) {
        const quint8 ip[4] = {10, 0, quint8(i), 1};
        traceHop(w, port, i, 2, ip, quint32(i + 1), quint8(i + 1));
    }
}

void bert(Writer& w)
{
    // Port A: the last pseudo-random pattern, a unit code with a high bit set
    // (5 reads as 1, "bps"), 2 minutes into 10.
    int s = BertSettings;
    w.u8(s + 0, 7);
    w.u16(s + 2, 1518);
    w.u16(s + 4, 100);
    w.u8(s + 6, 5);
    w.u32(s + 8, 600);
    w.u32(s + 12, 0xAB);
    w.u8(s + 20, 3);
    int r = BertResults;
    w.u64(r + 0, 2000000000ull);
    w.u64(r + 8, 3);
    w.u32(r + 16, 60);
    w.u32(r + 20, 3);
    w.u32(r + 24, 120);

    // Port B: the user pattern, no duration, nothing received yet.
    s = BertSettings + 24;
    w.u8(s + 0, 0);
    w.u16(s + 2, 64);
    w.u16(s + 4, 900);
    w.u8(s + 6, 3);
    w.u32(s + 8, 0);
    w.u32(s + 12, 0xDEADBEEF);
    w.u8(s + 20, 0);
}

void traffic(Writer& w)
{
    int s = TrafficSettings;
    w.u8(s + 1, 2);
    w.u16(s + 2, 5000);
    w.u16(s + 4, 1024);
    w.u32(s + 8, 90);
    frameHeader(w, s + 16, {{10, 1, 2, 3}, "001122334455", 0, 2, 0x28, 64, 0xB8, 5000, 5001});
    w.f32(s + 44, 0.001f);
    int r = TrafficResults;
    w.u64(r + 8, 3);
    w.u64(r + 16, 2);
    w.u64(r + 24, 3072);
    w.u32(r + 32, 125000);
    w.u32(r + 36, 125);
    w.u32(r + 44, 1);
    w.u32(r + 48, 0);
    w.u32(r + 52, 2);
    w.u32(r + 56, 4);
    w.u8(r + 60, 75);

    // Port B: nothing sent but frames received, error counts whose 32-bit
    // sum wraps, a PDV whose 32-bit product with 8 wraps.
    s = TrafficSettings + 48;
    w.u8(s + 1, 1);
    w.u16(s + 2, 64000);
    w.u16(s + 4, 64);
    w.u32(s + 8, 3600);
    frameHeader(w, s + 16, {{192, 168, 0, 202}, "0002030405fe", 1, 1, 0x06, 128, 0x04, 63, 65535});
    w.f32(s + 44, 0.0f);
    r = TrafficResults + 64;
    w.u64(r + 8, 0);
    w.u64(r + 16, 5);
    w.u32(r + 32, 125001);
    w.u32(r + 36, 0x20000000);
    w.u32(r + 44, 0xFFFFFFFF);
    w.u32(r + 48, 1);
    w.u32(r + 52, 1);
}

void jitter(Writer& w)
{
    int s = JitterSettings;
    w.u16(s + 0, 512);
    w.u16(s + 2, 50);
    w.u8(s + 4, 0);
    w.u32(s + 8, 3600);
    w.u16(s + 12, 10);
    frameHeader(w, s + 16, {{172, 16, 5, 4}, "a0b0c0d0e0f0", 0, 2, 0, 32, 46 << 2, 7000, 7001});
    int r = JitterResults;
    w.u64(r + 8, 200);
    w.u64(r + 24, 150);
    const quint64 buckets[9] = {100, 50, 25, 10, 5, 4, 3, 2, 1};
    for (int i = 0; i < 9; ++i)
        w.u64(r + 32 + 8 * i, buckets[i]);

    // Port B: nothing received.
    s = JitterSettings + 44;
    w.u16(s + 0, 1518);
    w.u16(s + 2, 100);
    w.u8(s + 4, 3);
    w.u32(s + 8, 0);
    w.u16(s + 12, 1000);
    frameHeader(w, s + 16, {{10, 10, 10, 10}, "020000000001", 0, 0, 0, 255, 0, 1, 2});
}

void multistream(Writer& w)
{
    // Port A: streams 1, 3 and 4 active; stream 2 has results that must not
    // print.
    const int s = MultiSettings;
    w.u32(s, 120);
    struct Stream {
        int k;
        quint8 active;
        quint16 rate;
        quint8 units;
        quint16 length;
        quint8 load;
        quint64 tx;
        quint64 rx;
        quint32 latency;
    };
    const Stream streams[] = {
        {0, 1, 10, 3, 64, 10, 10, 10, 1000},
        {1, 0, 20, 3, 256, 99, 777, 777, 5},
        {2, 1, 20, 0, 128, 20, 0, 0, 999},
        {3, 1, 300, 2, 1518, 30, 1000, 990, 2500000},
    };
    for (const Stream& st : streams) {
        const int e = s + 8 + 36 * st.k;
        w.u8(e + 0, st.active);
        w.u16(e + 2, st.rate);
        w.u8(e + 4, st.units);
        w.u16(e + 6, st.length);
        frameHeader(w, e + 8,
                    {{10, 0, 1, quint8(st.k + 1)}, "00aabbccdd01", 0, 1, 0x28, 64, 0, 4000, quint16(4001 + st.k)});
        const int r = MultiResults + 8 + 32 * st.k;
        w.u8(r + 0, st.load);
        w.u64(r + 8, st.tx);
        w.u64(r + 16, st.rx);
        w.u32(r + 24, st.latency);
    }
    // Port B: no stream active.
    w.u32(MultiSettings + 368, 30);
}

void ping(Writer& w)
{
    int s = PingSettings;
    w.ipv4(s, 10, 0, 0, 1);
    w.u16(s + 4, 64);
    w.u16(s + 6, 1000);
    s = PingSettings + 8;
    w.ipv4(s, 8, 8, 8, 8);
    w.u16(s + 4, 1518);
    w.u16(s + 6, 9999);

    // Port A's ring as the tester leaves it: 9, 10, 5, 6, 7, 8.
    pingEntry(w, 0, 0, 2, 9, 12);
    pingEntry(w, 0, 1, 3, 10, 77);
    pingEntry(w, 0, 2, 2, 5, 10);
    pingEntry(w, 0, 3, 7, 6, 0);
    pingEntry(w, 0, 4, 2, 7, 11);
    pingEntry(w, 0, 5, 1, 8, 0);
    int st = PingStats;
    w.u32(st + 0, 10);
    w.u32(st + 4, 12);
    w.f32(st + 8, 11.5f);
    w.u32(st + 12, 0xFFFFFFFF); // -1: none
    w.u32(st + 16, 12);

    // Port B: no pings, and counts whose 32-bit difference is the smallest
    // signed number.
    st = PingStats + PingStatsSize;
    w.u32(st + 0, 0x80000000);
    w.u32(st + 4, 0);
    w.u32(st + 12, 5);
    w.u32(st + 16, 9);
}

void trace(Writer& w)
{
    int s = TraceSettings;
    w.ipv4(s, 8, 8, 4, 4);
    w.u16(s + 4, 128);
    w.u16(s + 6, 500);
    s = TraceSettings + 8;
    w.ipv4(s, 1, 1, 1, 1);
    w.u16(s + 4, 64);
    w.u16(s + 6, 100);

    // Port A: every status once, the end, and a hop after the end.
    const quint8 none[4] = {0, 0, 0, 0};
    const quint8 first[4] = {10, 0, 0, 1};
    const quint8 last[4] = {8, 8, 8, 8};
    const quint8 after[4] = {9, 9, 9, 9};
    traceHop(w, 0, 0, 2, first, 1, 1);
    traceHop(w, 0, 1, 3, none, 0, 2);
    traceHop(w, 0, 2, 1, none, 0, 3);
    traceHop(w, 0, 3, 4, none, 0, 4);
    traceHop(w, 0, 4, 5, last, 15, 5);
    traceHop(w, 0, 5, 0, none, 0, 6);
    traceHop(w, 0, 6, 2, after, 21, 7);

    // Port B: all 100 hops answered.
    hundredHops(w, 1);
}

} // namespace

void fillLoadSections(Writer& w)
{
    bert(w);
    traffic(w);
    jitter(w);
    multistream(w);
    ping(w);
    trace(w);
}

void fillLoadEdges(Writer& w)
{
    // BERT A: a pattern code with no name, 250 s into a 100 s test.
    w.u8(BertSettings + 0, 9);
    w.u32(BertSettings + 8, 100);
    w.u32(BertResults + 24, 250);
    // BERT B: 100 hours elapsed.
    w.u32(BertResults + 32 + 24, 360000);

    // Traffic A: more received than sent.
    w.u64(TrafficResults + 8, 3);
    w.u64(TrafficResults + 16, 5);

    // Jitter A: threshold 1; more in order than received; 1 of 3 in bucket 0.
    w.u16(JitterSettings + 12, 1);
    w.u64(JitterResults + 8, 3);
    w.u64(JitterResults + 24, 5);
    w.u64(JitterResults + 32, 1);

    // Multistream A: stream 1 sent so many frames that bytes pass 64 bits;
    // stream 4 received more than it sent.
    w.u64(MultiResults + 8 + 8, 0x8000000000000000ull);
    w.u64(MultiResults + 8 + 32 * 3 + 8, 5);
    w.u64(MultiResults + 8 + 32 * 3 + 16, 7);

    // Ping A: a row with status 0.
    pingEntry(w, 0, 5, 0, 8, 0);

    // Trace A: 100 hops.
    hundredHops(w, 0);
}

void fillLoadAreas(Writer& w, quint8 value)
{
    for (const Range& r : ranges)
        for (int i = 0; i < r.size; ++i)
            w.u8(r.offset + i, value);
}

void fillLoadNoise(Writer& w, quint32 seed)
{
    quint32 state = seed ? seed : 1;
    for (const Range& r : ranges) {
        for (int i = 0; i < r.size; ++i) {
            // xorshift32: the same bytes on every run.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            w.u8(r.offset + i, quint8(state >> 24));
        }
    }
}

} // namespace ResultFile
