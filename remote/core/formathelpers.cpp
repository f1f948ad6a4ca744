/*
 * Converts tester values to display text and back: durations, rates, IP and MAC addresses, clock
 * IDs, DSCP and bit indices, and 2-bit-per-channel screen pixels. Unit words are picked as
 * untranslated literals and passed through trUnit only at the end, so lupdate finds them and the
 * running program shows their translation. The parsers for IP, MAC and h:m:s text treat a bad
 * field as zero instead of failing. tableItem creates missing table cells on demand. The only
 * shared data is the fixed DSCP table.
 */
#include "formathelpers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <cmath>

namespace {

// Unit words live in the context QApplication of the translation file; each
// literal is marked with QT_TRANSLATE_NOOP where it is chosen so lupdate sees it.
QString trUnit(const char* word)
{
    return QCoreApplication::translate("QApplication", word);
}

QString hex2(quint8 b)
{
    // Gives two lowercase hex digits, zero-padded: 10 gives "0a".
    return QString("%1").arg(uint(b), 2, 16, QChar('0'));
}

QString dec3(quint32 v)
{
    // Gives at least three digits: 7 gives "007". Wider values are not cut.
    return QString("%1").arg(v, 3, 10, QChar('0'));
}

// A position in this table is a combo index, and the value there is the DSCP code; 0 sits at index
// 19, the fallback below.
const int dscpTable[] = {10, 12, 14, 18, 20, 22, 26, 28, 30, 34, 36,
                         38, 8,  16, 24, 32, 40, 48, 56, 0,  46};
const int dscpCount = int(sizeof(dscpTable) / sizeof(dscpTable[0]));
static_assert(sizeof(dscpTable) / sizeof(dscpTable[0]) == 21, "21 DSCP combo entries");
const int dscpZeroIndex = 19;

} // namespace

QString nsToText(qint64 ns)
{
    // The unit is chosen by magnitude, and the sign is kept. For example, 1,500,000 ns becomes
    // 1.5, is rounded to 2 and gives "  2ms"; the number is right-aligned to width 3.
    double x = double(ns);
    const char* unit;
    if (std::fabs(x) < 1000.0) {
        unit = QT_TRANSLATE_NOOP("QApplication", "ns");
    } else if (std::fabs(x) < 1000000.0) {
        x /= 1000.0;
        unit = QT_TRANSLATE_NOOP("QApplication", "us");
    } else if (std::fabs(x) < 1000000000.0) {
        x /= 1000000.0;
        unit = QT_TRANSLATE_NOOP("QApplication", "ms");
    } else {
        x /= 1000000000.0;
        // Above one second the units step by 60, 3600 and 86400.
        if (std::fabs(x) < 60.0) {
            unit = QT_TRANSLATE_NOOP("QApplication", "sec");
        } else if (std::fabs(x) < 3600.0) {
            x /= 60.0;
            unit = QT_TRANSLATE_NOOP("QApplication", "min");
        } else if (std::fabs(x) < 86400.0) {
            x /= 3600.0;
            unit = QT_TRANSLATE_NOOP("QApplication", "h");
        } else {
            x /= 86400.0;
            unit = QT_TRANSLATE_NOOP("QApplication", "d");
        }
    }
    // Rounded here rather than by the number formatter so halves always go
    // to even; the value is at most about 1.1e5 days, well inside qint64.
    const qint64 whole = qint64(std::nearbyint(x));
    return QString("%1").arg(whole, 3) + trUnit(unit);
}

QString secToHms(quint32 seconds)
{
    // Hours have no upper bound: 90061 gives "25:01:01". The padding sets only a minimum width.
    const quint32 h = seconds / 3600;
    const quint32 m = seconds % 3600 / 60;
    const quint32 s = seconds % 60;
    return QString("%1:%2:%3")
        .arg(h, 2, 10, QChar('0'))
        .arg(m, 2, 10, QChar('0'))
        .arg(s, 2, 10, QChar('0'));
}

QString macToText(const quint8* mac)
{
    QStringList parts;
    // Reads six bytes, so the caller must supply at least six.
    for (int i = 0; i < 6; ++i)
        parts << hex2(mac[i]);
    return parts.join(':');
}

QString bytes4ToHex(const quint8* bytes)
{
    QString text;
    // Every byte is followed by a space, including the last one: "01 02 03 04 ".
    for (int i = 0; i < 4; ++i)
        text += hex2(bytes[i]) + ' ';
    return text;
}

QString ipToText(quint32 ip, bool lowByteFirst)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        const int shift = lowByteFirst ? 8 * i : 24 - 8 * i;
        parts << dec3((ip >> shift) & 0xFF);
    }
    return parts.join('.');
}

QString ipToHostText(quint32 ip)
{
    return QString("%1.%2.%3.%4")
        .arg(dec3(ip >> 24))
        .arg(dec3((ip >> 16) & 0xFF))
        .arg((ip >> 8) & 0xFF)
        .arg(ip & 0xFF);
}

QString clockIdToText(const quint8* id)
{
    QStringList parts;
    for (int i = 0; i < 8; ++i)
        parts << hex2(id[i]);
    return parts.join('-');
}

QString numberWithUnit(float value, const QString& unit)
{
    const float mag = std::fabs(value);
    // Fewer decimals are shown as the magnitude grows, keeping about four significant digits: 5
    // gives "5.000", 123.4 gives "123.4", and 1000 and above show no decimals.
    int decimals = 0;
    if (mag < 10.0f)
        decimals = 3;
    else if (mag < 100.0f)
        decimals = 2;
    else if (mag < 1000.0f)
        decimals = 1;
    return QString::number(double(value), 'f', decimals) + unit;
}

QString byteRateToText(quint32 bytesPerSecond)
{
    float value;
    const char* unit;
    // 125000 B/s is 1 Mbps and 125 B/s is 1 Kbps. For example, 1,234,567 B/s gives 98 by integer
    // division, so 9.8, shown as "9.800Mbps"; 1000 B/s gives "8.000Kbps".
    if (bytesPerSecond > 125000) {
        // One decimal of Mbps, truncated rather than rounded.
        value = float(bytesPerSecond / 12500) / 10.0f;
        unit = QT_TRANSLATE_NOOP("QApplication", "Mbps");
    } else if (bytesPerSecond > 125) {
        value = float(bytesPerSecond) / 125.0f;
        unit = QT_TRANSLATE_NOOP("QApplication", "Kbps");
    } else {
        value = float(bytesPerSecond * 8);
        unit = QT_TRANSLATE_NOOP("QApplication", "bps");
    }
    return numberWithUnit(value, trUnit(unit));
}

QString nsToShortText(float ns)
{
    float value = ns;
    const char* unit = nullptr;
    const float mag = std::fabs(ns);
    // The thresholds are strict and sit at 999 rather than 1000, so 999.5 ns already goes to us.
    // Zero gets no unit. 'g' keeps six significant digits, so 1500 gives "1.5us".
    if (mag > 1000000000.0f) {
        value = ns / 1000000000.0f;
        unit = QT_TRANSLATE_NOOP("QApplication", "s");
    } else if (mag > 999999.0f) {
        value = ns / 1000000.0f;
        unit = QT_TRANSLATE_NOOP("QApplication", "ms");
    } else if (mag > 999.0f) {
        value = ns / 1000.0f;
        unit = QT_TRANSLATE_NOOP("QApplication", "us");
    } else if (ns != 0.0f) {
        unit = QT_TRANSLATE_NOOP("QApplication", "ns");
    } else {
        value = 0.0f;
    }
    const QString number = QString::number(double(value), 'g', 6);
    return unit ? number + trUnit(unit) : number;
}

void padThreeDecimals(QString& text)
{
    // Pads to at least three decimals and never trims: "2.5" gives "2.500", "7" gives "7.000", and
    // "1.23456" stays unchanged.
    const int point = text.indexOf('.');
    if (point < 0) {
        text += QLatin1String(".000");
        return;
    }
    while (text.size() - point - 1 < 3)
        text += '0';
}

QString autoIpTopologyError(bool portB)
{
    // Port B gives "B->B" and port A gives "A->A"; the text is looked up in the QObject context.
    return QCoreApplication::translate(
               "QObject",
               "Can not start the test for topology %1,\nbecause \"Auto IP destination\" flag is set.")
        .arg(portB ? QStringLiteral("B->B") : QStringLiteral("A->A"));
}

QRgb pixelToRgb(quint8 pixel)
{
    // Each 2-bit level spreads evenly over 0..255: 0, 85, 170, 255.
    const int r = (pixel & 0x03) * 85;
    const int g = ((pixel >> 2) & 0x03) * 85;
    const int b = ((pixel >> 4) & 0x03) * 85;
    return qRgb(r, g, b);
}

quint32 hmsToSec(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Horner from the left: each field is worth 60 times the one to its
    // right. Double keeps long texts from overflowing; inf stays inf.
    double sum = 0.0;
    // "1:02:03" gives 3723 and "90" gives 90. Empty, non-numeric or above-65535 fields count as 0
    // but still shift the others, so "5:" gives 300.
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const ushort v = part.toUShort(&ok, 10);
        sum = sum * 60.0 + (ok ? double(v) : 0.0);
    }
    // Converting an out-of-range double is undefined, so saturate first.
    if (!(sum < 4294967296.0))
        return 0xFFFFFFFFu;
    return quint32(sum);
}

quint32 textToIp(const QString& text)
{
    if (text.isEmpty())
        return 0;
    quint32 ip = 0;
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    quint32 i = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const ushort v = part.toUShort(&ok, 10);
        // Unsigned wrap-around keeps (24 - 8i) mod 32 exact for any field count.
        const quint32 shift = (24u - 8u * i) & 31u;
        if (ok)
            ip += quint32(v) << shift;
        ++i;
    }
    return ip;
}

void textToMac(quint8* out, const QString& text)
{
    // Empty text leaves out untouched. Otherwise at most six bytes are written, and bytes beyond
    // the given fields keep their values. Both '-' and ':' separate fields. A bad hex field gives
    // 0, and wide values keep their low byte: "1ff" gives 0xff.
    if (text.isEmpty())
        return;
    QString normalized = text;
    normalized.replace('-', ':');
    const QStringList parts = normalized.split(':', Qt::KeepEmptyParts);
    const int n = qMin(int(parts.size()), 6);
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const uint v = parts.at(i).toUInt(&ok, 16);
        out[i] = ok ? quint8(v & 0xFF) : 0;
    }
}

int dscpToIndex(int code)
{
    // An unknown code maps to index 19, whose value is 0, so it comes back as DSCP 0.
    for (int i = 0; i < dscpCount; ++i) {
        if (dscpTable[i] == code)
            return i;
    }
    return dscpZeroIndex;
}

int indexToDscp(int index)
{
    // An out-of-range index gives DSCP 0.
    if (index < 0 || index >= dscpCount)
        return 0;
    return dscpTable[index];
}

int bitToIndex(int value)
{
    // Maps 4 to 3 and 8 to 4 and leaves everything else as it is, so 0, 1, 2, 4 and 8 become 0 to
    // 4; indexToBit reverses this for those five values.
    if (value == 4)
        return 3;
    if (value == 8)
        return 4;
    return value;
}

int indexToBit(int index)
{
    // 1 << 31 does not fit an int, so index 32 and above give 0 like index 0.
    if (index <= 0 || index > 31)
        return 0;
    // Index 1 gives 1, index 3 gives 4 and index 4 gives 8.
    return 1 << (index - 1);
}

QTableWidgetItem* tableItem(QTableWidget* table, int row, int col)
{
    // A null table or a cell outside the table gives nullptr, so callers must check.
    if (!table || row < 0 || col < 0 || row >= table->rowCount() || col >= table->columnCount())
        return nullptr;
    QTableWidgetItem* item = table->item(row, col);
    if (!item) {
        // setItem hands ownership of the new item to the table.
        item = new QTableWidgetItem;
        table->setItem(row, col, item);
    }
    return item;
}
