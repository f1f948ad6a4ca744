// The frame-header block that the stream settings sections share, and the
// statistics report's section with the port counters of both ports.
#include "pdfcreator.h"

#include <QPainter>
#include <QtEndian>

#include "formathelpers.h"

namespace {

// Fill of the header block's level titles; the statistics section titles use titleCyan instead.
const QColor labelGrey(217, 217, 217);
const QColor titleCyan(102, 255, 255);

// Printed as they stand, in the order of the core's DSCP table.
const char* const dscpNames[21] = {
    "AF11 ( 001010 )", "AF12 ( 001100 )", "AF13 ( 001110 )", "AF21 ( 010010 )", "AF22 ( 010100 )",
    "AF23 ( 010110 )", "AF31 ( 011010 )", "AF32 ( 011100 )", "AF33 ( 011110 )", "AF41 ( 100010 )",
    "AF42 ( 100100 )", "AF43 ( 100110 )", "CS1  ( 001000 )", "CS2  ( 010000 )", "CS3  ( 011000 )",
    "CS4  ( 100000 )", "CS5  ( 101000 )", "CS6  ( 110000 )", "CS7  ( 111000 )", "default ( 000000 )",
    "EF   ( 101110 )",
};

// Decimal text of any unsigned count, e.g. 1518 gives "1518"; bytes and ports widen to quint64
// first.
QString number(quint64 value)
{
    return QStringLiteral("%1").arg(value);
}

QString tosText(quint8 tosByte)
{
    // Only bits 1 to 4 of the byte are read, and only zero or a single set bit has a name: 0x08
    // gives (0x08 >> 1) & 0x0F = 4, shown as "0100"; 0x0C gives 6, shown as "Unknown".
    switch ((tosByte >> 1) & 0x0F) {
    case 0: return QStringLiteral("0000");
    case 1: return QStringLiteral("0001");
    case 2: return QStringLiteral("0010");
    case 4: return QStringLiteral("0100");
    case 8: return QStringLiteral("1000");
    default: return QStringLiteral("Unknown");
    }
}

} // namespace

// Draws the three header levels as rows from the shared y, which each row helper moves on, so the
// rows stack in call order.
void PDFCreator::printHeaderLevels(int x, int* y, QPainter* painter, const FrameHeader* header)
{
    // Read by offset: the header may lie anywhere in the packed record.
    const auto* h = reinterpret_cast<const uchar*>(header);
    // Fields sit at fixed byte offsets, multi-byte ones little-endian: destination IP at 4, MAC at
    // 8, one-byte flags from 14 to 18, UDP ports at 20 and 22.
    const quint32 ipDst = qFromLittleEndian<quint32>(h + 4);
    const quint8 arp = h[14];
    const quint8 qos = h[15];
    const quint8 tos = h[16];
    const quint8 ttl = h[17];
    const quint8 dscp = h[18];
    const quint16 udpSrc = qFromLittleEndian<quint16>(h + 20);
    const quint16 udpDst = qFromLittleEndian<quint16>(h + 22);

    drawTitleRow(x, y, painter, tr("Header level") + QStringLiteral(" 2"), 13, labelGrey);
    drawCheckRow(x, y, painter, tr("ARP enable"), arp != 0);
    // With ARP on, the MAC row is left blank instead of showing the stored bytes.
    drawTextRow(x, y, painter, tr("MAC destination"), arp != 0 ? QString() : macToText(h + 8));
    drawTitleRow(x, y, painter, tr("Header level") + QStringLiteral(" 3"), 0, labelGrey);
    drawTextRow(x, y, painter, tr("IP destination"), ipToText(ipDst, false));
    // qos picks one marking: 1 ticks ToS/Precedence, 2 ticks DSCP, and any other value ticks
    // neither, though both value rows are still printed.
    drawCheckRow(x, y, painter, tr("ToS/Precedence"), qos == 1);
    drawTextRow(x, y, painter, tr("Tos"), tosText(tos));
    // Precedence is the top three bits: 0xA0 gives 5.
    drawTextRow(x, y, painter, tr("Precedence"), number(tos >> 5));
    drawCheckRow(x, y, painter, tr("DSCP"), qos == 2);
    // The low two bits are dropped before dscpToIndex picks the name from dscpNames; the label
    // cell stays empty so the name sits under the DSCP check row.
    drawTextRow(x, y, painter, QString(), QLatin1String(dscpNames[dscpToIndex(dscp >> 2)]));
    drawTextRow(x, y, painter, QStringLiteral("TTL"), number(ttl));
    drawTitleRow(x, y, painter, tr("Header level") + QStringLiteral(" 4"), 0, labelGrey);
    drawTextRow(x, y, painter, tr("UDP source"), number(udpSrc));
    drawTextRow(x, y, painter, tr("UDP destination"), number(udpDst));
}

void PDFCreator::printStatistics(int x, int* y, QPainter* painter)
{
    // Record order follows the enum: Rx then Tx of each port, so rx + 1 below is the Tx record of
    // the same port, e.g. RxB 2 and TxB 3.
    enum { RxA = 0, TxA = 1, RxB = 2, TxB = 3 };
    // tableWidth is widened for this section only and restored before returning, so later drawing
    // gets the width it had before.
    const int keptWidth = tableWidth;
    tableWidth = 4000;
    const int y1 = *y;
    auto c = [this](int record, int counter) { return portCounters[record].c[counter]; };
    // Rates pass through quint32, so only the low 32 bits of a counter reach byteRateToText.
    auto rate = [&](int record, int counter) { return byteRateToText(quint32(c(record, counter))); };
    const QString portWords[2] = {tr("Port A"), tr("Port B")};
    // Heads each port's block with a row whose two value cells read Rx and Tx.
    auto portHead = [&](int column, int port) {
        drawRow3(column, y, painter, portWords[port], tr("Rx"), tr("Tx"));
    };

    drawTitleRow(x, y, painter, tr("Common data"), 11, titleCyan);
    for (int port = 0; port < 2; ++port) {
        const int rx = port == 0 ? RxA : RxB;
        portHead(x, port);
        drawRow3(x, y, painter, tr("Quant. frames"), number(c(rx, PcFrames)), number(c(rx + 1, PcFrames)));
        drawRow3(x, y, painter, tr("Quant. bytes"), number(c(rx, PcBytes)), number(c(rx + 1, PcBytes)));
    }
    // y2 is the bottom of the left column; the right column is then drawn from the same top y1.
    const int y2 = *y;

    *y = y1;
    // With tableWidth 4000 the right column starts 4100 to the right of x, 100 clear of the left
    // table.
    const int x2 = x + tableWidth + 100;
    drawTitleRow(x2, y, painter, tr("Frame types"), 11, titleCyan);
    for (int port = 0; port < 2; ++port) {
        const int rx = port == 0 ? RxA : RxB;
        portHead(x2, port);
        drawRow3(x2, y, painter, tr("Broadcast"), number(c(rx, PcBroadcast)), number(c(rx + 1, PcBroadcast)));
        drawRow3(x2, y, painter, tr("Multicast"), number(c(rx, PcMulticast)), number(c(rx + 1, PcMulticast)));
        drawRow3(x2, y, painter, tr("Unicast"), number(c(rx, PcUnicast)), number(c(rx + 1, PcUnicast)));
        drawRow3(x2, y, painter, tr(" Sleep "), number(c(rx, PcPause)), number(c(rx + 1, PcPause)));
    }

    *y = y2 + 200;
    // Speed and the later sections go back to the left column, 200 below where Common data ended.
    drawTitleRow(x, y, painter, tr("Speed"), 9, titleCyan);
    for (int port = 0; port < 2; ++port) {
        const int rx = port == 0 ? RxA : RxB;
        portHead(x, port);
        drawRow3(x, y, painter, tr("Layer 1"), rate(rx, PcRateL1), rate(rx + 1, PcRateL1));
        drawRow3(x, y, painter, tr("Layer 2"), rate(rx, PcRateL2), rate(rx + 1, PcRateL2));
        drawRow3(x, y, painter, tr("Layer 3"), rate(rx, PcRateL3), rate(rx + 1, PcRateL3));
    }

    *y += 200;
    // One label per size class, in the order the counters follow from PcSizeFirst.
    static const char* const sizeLabels[PcSizeClassCount] = {
        "<64", "64", "65-127", "128-255", "256-511", "512-1023", "1024-1518", ">1518"};
    drawTitleRow(x, y, painter, tr("Frame size."), 19, titleCyan);
    for (int port = 0; port < 2; ++port) {
        const int rx = port == 0 ? RxA : RxB;
        portHead(x, port);
        for (int i = 0; i < PcSizeClassCount; ++i)
            drawRow3(x, y, painter, QLatin1String(sizeLabels[i]), number(c(rx, PcSizeFirst + i)),
                     number(c(rx + 1, PcSizeFirst + i)));
    }

    *y += 200;
    drawTitleRow(x, y, painter, tr("Frame errors."), 9, titleCyan);
    for (int port = 0; port < 2; ++port) {
        const int rx = port == 0 ? RxA : RxB;
        // Error rows read each port's Rx record only, with a Quantity heading in place of Rx and
        // Tx.
        drawTextRow(x, y, painter, portWords[port], tr("Quantity"));
        drawTextRow(x, y, painter, tr("CRC"), number(c(rx, PcCrcErrors)));
        // A sum past 2^64 stays at the largest count rather than wrapping to a small one.
        const quint64 small = c(rx, PcSizeFirst);
        // Runts are the first size class plus the CRC errors; with small at 2^64 - 2 and crc 5 the
        // test is true and the largest count is printed.
        const quint64 crc = c(rx, PcCrcErrors);
        const quint64 runts = small > ~quint64(0) - crc ? ~quint64(0) : small + crc;
        drawTextRow(x, y, painter, tr("Runts"), number(runts));
        drawTextRow(x, y, painter, tr("Jabber"), number(c(rx, PcJabber)));
    }
    tableWidth = keptWidth;
}
