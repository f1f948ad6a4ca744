// The RFC 2544, Y.1564 and PTP areas of the test result file: a finished
// RFC 2544 run on both ports, a Y.1564 run on port A and a PTP session on
// port A, with the edge values the report sections must print right.
#include "resultfile.h"
#include "resultfile_bench.h"

namespace ResultFile {

namespace {

// A frame header: IP destination, MAC, TTL and UDP ports; ARP off.
void frameHeader(Writer& w, int at, quint8 lastOctet, quint16 udp)
{
    w.u8(at + 0, 0);
    w.ipv4(at + 4, 192, 168, 1, lastOctet);
    w.bytes(at + 8, QByteArray::fromHex("0010947a0b01"));
    w.u8(at + 14, 0);
    w.u8(at + 15, 2);           // DSCP
    w.u8(at + 16, 0x28);
    w.u8(at + 17, 64);
    w.u8(at + 18, 46 << 2);     // EF
    w.u16(at + 20, udp);
    w.u16(at + 22, quint16(udp + 1));
    w.u8(at + 24, 1);
    w.u8(at + 25, 1);
}

void rfcPortA(Writer& w)
{
    const int s = rfcSettings(0);
    frameHeader(w, s, 20, 5001);
    w.u16(s + 28, 1500);   // learning interval
    w.u16(s + 30, 2000);   // wait interval
    for (int i = 0; i < 4; ++i)
        w.u8(s + 32 + i, 1);
    w.u32(s + 36, 60);     // throughput interval
    w.u8(s + 40, 100);
    w.u8(s + 41, 10);
    w.u32(s + 44, 120);    // latency interval
    w.u32(s + 48, 20);     // latency iterations
    const quint8 userLoad[8] = {90, 80, 70, 60, 50, 40, 30, 20};
    for (int k = 0; k < 8; ++k)
        w.u8(s + 52 + k, userLoad[k]);
    w.u8(s + 60, 0);       // latency load from the throughput rows
    w.u32(s + 64, 30);     // frame-loss interval
    w.u8(s + 68, 100);
    w.u8(s + 69, 10);
    w.u8(s + 70, 10);
    w.u16(s + 72, 2);      // back-to-back times and count
    w.u16(s + 74, 9);
    w.u16(s + 76, 50);
    // Sizes 1 and 5 and 7 off: the frame-loss charts go in pairs with a gap.
    const quint16 sizes[8] = {64, 128, 256, 512, 1024, 1280, 1518, 9600};
    const quint8 enabled[8] = {1, 0, 1, 1, 1, 0, 1, 0};
    for (int k = 0; k < 8; ++k) {
        w.u8(s + 78 + 4 * k, enabled[k]);
        w.u16(s + 78 + 4 * k + 2, sizes[k]);
    }

    const int r = rfcResults(0);
    for (int k = 0; k < 8; ++k)
        w.u16(r + 4 * k + 2, quint16(100 + k)); // sizes of the result record: never printed

    // Throughput: status, load %, L1 and L2 in Mbps.
    struct Thr { quint8 status; float load, l1, l2; };
    const Thr thr[8] = {
        {1, 100.0f, 0.5f, 0.25f},          // 500Kbps, and L2 in Kbps too
        {8, 50.0f, 400.0f, 300.0f},        // off: "--"
        {1, 99.999f, 987.654f, 750.1f},    // bar labelled 100
        {1, 99.98f, 0.0005f, 0.0004f},     // bps
        {12, 50.0f, 500.0f, 400.0f},       // no word for 12: "---"
        {2, 0.0f, 0.0f, 0.0f},
        {0, 0.0f, 0.0f, 0.0f},             // waiting: a chart value of 0
        {8, 0.0f, 0.0f, 0.0f},
    };
    for (int k = 0; k < 8; ++k) {
        const int at = r + 32 + 16 * k;
        w.u8(at, thr[k].status);
        w.f32(at + 4, thr[k].load);
        w.f32(at + 8, thr[k].l1);
        w.f32(at + 12, thr[k].l2);
    }

    // Latency in ns and status.
    struct Lat { double ns; quint8 status; };
    const Lat lat[8] = {
        {2e6, 1},      // 2.000, ms
        {7e6, 8},      // off
        {5e5, 1},      // 500.000, us: the chart is in us with a bar of 2000
        {1000.0, 1},   // 1000, ns
        {1500.0, 1},   // 1.500, us
        {800.0, 9},    // 800, ns
        {0.0, 0},
        {3e9, 8},      // off: neither printed nor choosing the unit
    };
    for (int k = 0; k < 8; ++k) {
        const int at = r + 160 + 24 * k;
        w.f64(at + 8, lat[k].ns);
        w.u8(at + 16, lat[k].status);
    }

    // Back to back: status, burst quantity, maximum time.
    struct Btb { quint8 status; float quantity; quint16 maxT; };
    const Btb btb[8] = {
        {1, 123456.0f, 2}, {8, 1.0f, 1}, {1, 1000.0f, 3}, {1, 2048.5f, 4},
        {200, 77.0f, 5}, {2, 0.0f, 0}, {0, 0.0f, 0}, {8, 0.0f, 0},
    };
    for (int k = 0; k < 8; ++k) {
        const int at = r + 352 + 12 * k;
        w.u8(at, btb[k].status);
        w.f32(at + 4, btb[k].quantity);
        w.u16(at + 8, btb[k].maxT);
    }

    // Frame loss: entry 0 has ten loads from 100 down to 10 %; entry 2 has no
    // loads (a chart without a curve); the others follow entry 0's loads.
    const quint8 frlStatus[8] = {1, 8, 0, 13, 1, 8, 1, 8};
    for (int k = 0; k < 8; ++k) {
        const int at = r + 448 + 504 * k;
        w.u8(at, frlStatus[k]);
        if (k == 2)
            continue;
        for (int m = 0; m < 10; ++m) {
            w.u8(at + 404 + m, quint8(100 - 10 * m));
            float loss = float(10 - m) * 1.25f * float(k + 1);
            if (m == 8)
                loss = -1.0f; // drawn as 0, printed as it is
            w.f32(at + 4 + 4 * m, loss);
        }
    }
}

void rfcPortB(Writer& w)
{
    const int s = rfcSettings(1);
    frameHeader(w, s, 21, 6001);
    w.u16(s + 28, 500);
    w.u16(s + 30, 700);
    w.u8(s + 32, 1);
    w.u8(s + 33, 1);
    w.u32(s + 36, 10);
    w.u8(s + 40, 90);
    w.u8(s + 41, 5);
    w.u32(s + 44, 15);
    w.u32(s + 48, 3);
    for (int k = 0; k < 8; ++k)
        w.u8(s + 52 + k, quint8(15 + k));
    w.u8(s + 60, 1);       // latency load from the user loads
    const quint16 sizes[8] = {64, 128, 256, 512, 1024, 1280, 1518, 2000};
    for (int k = 0; k < 8; ++k) {
        w.u8(s + 78 + 4 * k, k < 2 ? 1 : 0);
        w.u16(s + 78 + 4 * k + 2, sizes[k]);
    }

    const int r = rfcResults(1);
    w.u8(r + 32, 1);
    w.f32(r + 32 + 4, 75.5f);
    w.f32(r + 32 + 8, 755.0f);
    w.f32(r + 32 + 12, 700.0f);
    w.f64(r + 160 + 8, 3.5e9); // 3.500, s
    w.u8(r + 160 + 16, 1);
    // Frame loss measured, but entry 0 has no first load: the table stops
    // after its two header rows.
    w.u8(r + 448, 1);
    w.u8(r + 448 + 504, 1);
    w.u8(r + 448 + 504 + 404, 100);
    w.f32(r + 448 + 504 + 4, 3.0f);
}

void y1564(Writer& w)
{
    const int s = y1564Settings(0);
    w.u8(s + 0, 0x0F);        // step load, policy, configuration, performance
    w.u32(s + 4, 65);         // 00:01:05
    w.u8(s + 8, 10);          // test step, s
    w.u16(s + 10, 1000);
    w.u16(s + 12, 2000);
    // Stream 1 active, stream 2 "active" 2 (an empty box, yet counted),
    // stream 3 off, stream 4 active with an unknown unit.
    const quint8 active[4] = {1, 2, 0, 1};
    const quint8 units[4] = {3, 2, 0, 255};
    for (int st = 0; st < 4; ++st) {
        const int at = s + 16 + 64 * st;
        w.u8(at, active[st]);
        w.u16(at + 2, quint16(512 + 128 * st));
        frameHeader(w, at + 4, quint8(30 + st), quint16(7000 + 10 * st));
        w.f32(at + 32, 100.0f + float(st));
        w.f32(at + 36, 20.5f);
        w.u8(at + 40, units[st]);
    }

    const int r = y1564Results(0);
    auto measure = [&](int at, quint8 flags, quint32 base) {
        w.u8(at, flags);
        w.u32(at + 4, 12345678);   // 12.346 with the stream's unit
        w.u32(at + 8, 23456789);
        w.f32(at + 12, 18000000.0f);
        w.u32(at + 16, 999);        // 999.00 ns
        w.u32(at + 20, 2500000);    // 2.50 ms
        w.f32(at + 24, 1000.0f);    // 1.00 us
        w.u32(at + 28, quint32(qint32(-1500))); // -1.50 us
        w.u32(at + 32, 1000000000);  // 1000.00 ms
        w.f32(at + 36, 12.0f);
        w.u32(at + 40, base);
        w.u32(at + 44, 1000);
    };
    for (int phase = 0; phase < 6; ++phase)
        for (int st = 0; st < 4; ++st)
            measure(r + 24 + 224 * phase + 56 * st, phase == 0 && st == 0 ? 0x01 : 0x02, quint32(phase + st));

    // Performance entries: the ratios and the availability at their edges.
    struct Perf { quint32 lost, sent, avail, unavail; };
    const Perf perf[4] = {
        {5, 1000, 999, 1},                // 0.005 and 99
        {7, 0, 0, 0},                     // nothing sent: 0; no periods: 0
        {0, 10, 50000000, 0},             // 100, though 100 x 50000000 passes 32 bits
        {1, 3, 0xFFFFFFFFu, 1},           // the 32-bit sum would be 0
    };
    for (int st = 0; st < 4; ++st) {
        const int at = r + 1368 + 56 * st;
        measure(at, 0, 0);
        w.u32(at + 40, perf[st].lost);
        w.u32(at + 44, perf[st].sent);
        w.u32(at + 48, perf[st].avail);
        w.u32(at + 52, perf[st].unavail);
    }

    // Port B: settings only, results all zero.
    const int sb = y1564Settings(1);
    w.u8(sb + 0, 0x04);
    w.u32(sb + 4, 3600);
    w.u8(sb + 8, 5);
    w.u8(sb + 16, 1);
    w.u16(sb + 18, 64);
    w.u8(sb + 16 + 40, 1);
}

void ptp(Writer& w)
{
    const int s = PtpSettingsA;
    w.u8(s + 0, 1);               // external clock
    w.u8(s + 1, 1);               // multicast
    w.u8(s + 2, 0);
    w.u8(s + 3, 5);               // domain 005
    w.u32(s + 4, 65);             // 00:01:05
    w.ipv4(s + 8, 192, 168, 0, 1);
    w.u8(s + 12, PtpSelectedRow);
    w.u8(s + 13, PtpSelectedRow); // the BMCA choice
    // Port B's settings are never printed.
    w.u8(PtpSettingsA + 16 + 3, 9);

    // Servers 0 to 3 answer; the rest of the ten are empty.
    for (int i = 0; i < 4; ++i) {
        const int at = PtpResults + 200 * i;
        w.bytes(at, QByteArray::fromHex("c0a800") + char(10 + i)); // network order
        const int a = at + 4;     // the Announce message
        w.u8(a + 0, 0x0B);
        w.u8(a + 1, 0x02);        // PTP version 2
        w.u8(a + 4, 5);           // domain
        w.bytes(a + 20, QByteArray::fromHex("aabbccfffe001122"));
        w.u8(a + 27, quint8(0x22 + i));
        w.u8(a + 28, 0x01);       // port number 258
        w.u8(a + 29, 0x02);
        w.u8(a + 33, 0xFE);       // log message interval -2
        w.u8(a + 47, 128);        // priority 1
        w.u8(a + 48, 6);          // clock class
        w.u8(a + 49, 0x21);       // clock accuracy 33
        w.u8(a + 52, 127);        // priority 2
        w.u8(a + 63, 0x20);       // time source 32
        w.u64(at + 96, 1500);                      // Tms
        w.u64(at + 104, quint64(qint64(-2500000))); // Tsm
        w.u64(at + 112, 42);
        w.u64(at + 120, 3000000000ull);
        w.u64(at + 128, 800);
        // The four received counters pass 32 bits together.
        w.u32(at + 136, 0xFFFFFFF0u); // sync
        w.u32(at + 140, 77);          // delay requests
        w.u32(at + 168, 100);         // follow up
        w.u32(at + 172, 50);          // delay responses
        w.u32(at + 180, 0x20);        // announce
    }
}

} // namespace

void fillBenchSections(Writer& w)
{
    rfcPortA(w);
    rfcPortB(w);
    y1564(w);
    ptp(w);
}

} // namespace ResultFile
