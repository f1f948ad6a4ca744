// The test result file: header and statistics areas, and the writer that
// every area's filler uses.
#include "resultfile.h"

#include <cstring>

namespace ResultFile {

// The test is offset > size - width rather than offset + width > size, so the sum cannot overflow.
// For example, with Size 20356 and width 8, offsets up to 20348 pass.
void Writer::check(int offset, int width) const
{
    if (offset < 0 || width < 0 || offset > b.size() - width)
        qFatal("ResultFile: write of %d bytes at %d outside the record", width, offset);
}

void Writer::u8(int offset, quint8 value)
{
    check(offset, 1);
    b[offset] = char(value);
}

void Writer::u16(int offset, quint16 value)
{
    check(offset, 2);
    // Writes the low byte first, so the record is little-endian whatever the host byte order.
    for (int i = 0; i < 2; ++i)
        b[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void Writer::u32(int offset, quint32 value)
{
    check(offset, 4);
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void Writer::u64(int offset, quint64 value)
{
    check(offset, 8);
    for (int i = 0; i < 8; ++i)
        b[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void Writer::f32(int offset, float value)
{
    quint32 bits = 0;
    // memcpy copies the float's bit pattern without breaking aliasing rules; the bits are then
    // written little-endian like any integer.
    std::memcpy(&bits, &value, 4);
    u32(offset, bits);
}

void Writer::f64(int offset, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    u64(offset, bits);
}

void Writer::bytes(int offset, const QByteArray& value)
{
    check(offset, value.size());
    for (int i = 0; i < value.size(); ++i)
        b[offset + i] = value[i];
}

void Writer::ipv4(int offset, quint8 a, quint8 bb, quint8 c, quint8 d)
{
    u32(offset, (quint32(a) << 24) | (quint32(bb) << 16) | (quint32(c) << 8) | d);
}

void fillHeader(Writer& w)
{
    // Read as 09/03/00  05:07:14.
    const quint8 when[6] = {5, 7, 14, 9, 3, 0};
    for (int i = 0; i < 6; ++i)
        w.u8(RecordTime + i, when[i]);

    // Port A: DHCP on, all speeds, two VLAN tags and one MPLS label.
    const int a = Iface;
    w.u8(a + 0, 1);
    w.u8(a + 1, 0x3F);
    w.bytes(a + 2, QByteArray::fromHex("001a2b3c4d5e"));
    w.u32(a + 8, StaticIpA);
    w.u32(a + 12, 0xFFFFFF00);
    w.u32(a + 16, 0xC0A80A01);
    w.u8(a + 22, 2);
    const quint16 tpidA[3] = {0x8100, 0x88a8, 0x9100};
    // Priority in the top three bits and VLAN ID in the low twelve: 5 and 100 for the first tag,
    // then the largest values, 7 and 4095.
    const quint16 tciA[3] = {quint16(5 << 13 | 100), quint16(7 << 13 | 4095), 0};
    for (int i = 0; i < 3; ++i) {
        w.u16(a + 24 + 2 * i, tpidA[i]);
        w.u16(a + 30 + 2 * i, tciA[i]);
    }
    w.u8(a + 36, 1);
    // Each word has the label in the top 20 bits, a 3-bit field at bit 8 and a byte at the bottom;
    // the second word holds the largest value of each.
    w.u32(a + 40, (0x12345u << 12) | (5u << 8) | 64u);
    w.u32(a + 44, (0xFFFFFu << 12) | (7u << 8) | 255u);

    // Port B: static addresses, 100 Mbps only, no tags, and no sync.
    const int bOff = Iface + IfaceSize;
    w.u8(bOff + 0, 0);
    w.u8(bOff + 1, 0x0C);
    w.bytes(bOff + 2, QByteArray::fromHex("0002030405fe"));
    w.u32(bOff + 8, StaticIpB);
    w.u32(bOff + 12, StaticMaskB);
    w.u32(bOff + 16, StaticGatewayB);
    // Port B's tag count at byte 22 stays zero from the zero-filled record.
    w.u16(bOff + 24, 0x8100);

    // Speed is 10^n Mbps, so 3 gives 1000.
    w.u8(LinkSpeed + 0, 3);   // 1000
    w.u8(LinkSpeed + 1, 2);   // ignored: no sync
    w.u8(LinkSync + 0, 1);
    w.u8(LinkSync + 1, 0);
}

void fillStatistics(Writer& w)
{
    // Counters by index: bytes, frames, broadcast, multicast, unicast, CRC,
    // (6), jabber, eight size classes, pause, (17), rates of layers 1 to 3.
    auto put = [&](int record, int counter, quint64 value) {
        // Each record holds 21 counters of 8 bytes, 168 bytes in all. Tx B counter 20 sits at
        // 19684 + 504 + 160 = 20348 and ends exactly at Size.
        w.u64(PortCounters + record * PortCountersSize + 8 * counter, value);
    };
    const quint64 rxA[21] = {1234567890123ull, 987654321, 1200, 3400, 987649721, 3, 0, 2,
                             5, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 42, 0,
                             125, 126, 125001};
    const quint64 txA[21] = {1234500000000ull, 987650000, 100, 200, 987649700, 0, 0, 0,
                             0, 900, 1900, 2900, 3900, 4900, 5900, 6900, 0, 0,
                             125000, 125000000, 1};
    // Port B receive holds 2^64-1 in bytes and in one size class, and frame counts just past 32
    // bits.
    const quint64 rxB[21] = {18446744073709551615ull, 4294967296ull, 7, 8, 4294967281ull, 11, 0, 13,
                             18446744073709551615ull, 1, 2, 3, 4, 5, 6, 7, 9, 0,
                             0, 0x1FFFFFFFFull, 99};
    const quint64 txB[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 21; ++i) {
        put(0, i, rxA[i]);
        put(1, i, txA[i]);
        put(2, i, rxB[i]);
        put(3, i, txB[i]);
    }
}

QByteArray build()
{
    // Zero-filled, so every byte that no filler writes reads as zero.
    QByteArray record(Size, '\0');
    Writer w(record);
    fillHeader(w);
    fillStatistics(w);
    fillLoadSections(w);
    fillBenchSections(w);
    return record;
}

ReportParams params(bool modelB, quint32 reportMask)
{
    ReportParams p;
    p.reportMask = reportMask;
    p.serialNumber = SerialNumber;
    p.modelB = modelB ? 1 : 0;
    p.ip[0] = DhcpIpA;
    p.mask[0] = DhcpMaskA;
    p.gateway[0] = DhcpGatewayA;
    // Port B's DHCP values exist but must not show: its DHCP is off.
    p.ip[1] = 0x0B0B0B0B;
    p.mask[1] = 0xFF000000;
    p.gateway[1] = 0x0B000001;
    return p;
}

} // namespace ResultFile
