/*
 * Table-driven tests for free helpers that turn times, rates, addresses, byte strings and pixels
 * into text, and that parse text back into times, addresses and MAC bytes. It also covers the DSCP
 * and bit index mappings, table-cell access and translation lookup. Each _data slot adds named
 * rows, and its paired slot fetches one row, calls the helper and compares the result. Calls carry
 * a :: prefix because each test slot shares its helper's name, and an unqualified call would
 * resolve to the member slot instead.
 */
#include "formathelpers.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <limits>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// n copies of field joined by sep.
QString fields(int n, const QString& field, QChar sep)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << field;
    return list.join(sep);
}

// Views the array's storage as quint8 for helpers that take raw byte pointers; the pointer is
// valid only while the array lives.
const quint8* bytes(const QByteArray& a)
{
    return reinterpret_cast<const quint8*>(a.constData());
}

// Answers only the (context, source) pairs it was given, so a word looked up
// under the wrong context stays English.
class MapTranslator : public QTranslator
{
public:
    // Entries are keyed by both context and source text, so the same source under two contexts
    // makes two separate entries.
    void add(const char* context, const char* source, const QString& text)
    {
        map.insert(qMakePair(QByteArray(context), QByteArray(source)), text);
    }
    // Reports emptiness from the map rather than from a loaded file, which this translator never
    // has.
    bool isEmpty() const override { return map.isEmpty(); }
    // The disambiguation and count arguments are ignored. An unknown pair yields an empty string,
    // which Qt treats as no translation, so the source text is used.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        return map.value(qMakePair(QByteArray(context), QByteArray(source)));
    }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> map;
};

// Source text of the refusal, with %1 for the topology; translatedTexts uses it as a lookup key.
const char refusal[] =
    "Can not start the test for topology %1,\nbecause \"Auto IP destination\" flag is set.";

// Selects which byte formatter a bytesToText row calls; the value travels in the int column.
enum ByteText { Mac, Bytes4, ClockId };

} // namespace

class TestFormatHelpers : public QObject
{
    Q_OBJECT

private slots:
    void nsToText_data();
    void nsToText();
    void secToHms_data();
    void secToHms();
    void bytesToText_data();
    void bytesToText();
    void ipToText_data();
    void ipToText();
    void ipToHostText_data();
    void ipToHostText();
    void numberWithUnit_data();
    void numberWithUnit();
    void byteRateToText_data();
    void byteRateToText();
    void nsToShortText_data();
    void nsToShortText();
    void padThreeDecimals_data();
    void padThreeDecimals();
    void autoIpTopologyError_data();
    void autoIpTopologyError();
    void pixelToRgb_data();
    void pixelToRgb();
    void hmsToSec_data();
    void hmsToSec();
    void textToIp_data();
    void textToIp();
    void textToMac_data();
    void textToMac();
    void dscpToIndex_data();
    void dscpToIndex();
    void indexToDscp_data();
    void indexToDscp();
    void dscpTableRoundTrip();
    void bitToIndex_data();
    void bitToIndex();
    void indexToBit_data();
    void indexToBit();
    void tableItem_data();
    void tableItem();
    void translatedTexts();
};

void TestFormatHelpers::nsToText_data()
{
    QTest::addColumn<qint64>("ns");
    QTest::addColumn<QString>("expected");
    // Values below 1000 of a unit are right-aligned in three characters before the unit, as in "
    // 5ns".
    QTest::newRow("zero") << qint64(0) << QString("  0ns");
    QTest::newRow("5 ns") << qint64(5) << QString("  5ns");
    QTest::newRow("999 ns stays ns") << qint64(999) << QString("999ns");
    QTest::newRow("exactly 1000 ns") << qint64(1000) << QString("  1us");
    // Halves round to even: 1500 ns is 1.5 us and rounds to 2, 2500 ns is 2.5 us and also rounds
    // to 2, and 3500 ns rounds to 4.
    QTest::newRow("1.5 us half to even up") << qint64(1500) << QString("  2us");
    QTest::newRow("2.5 us half to even down") << qint64(2500) << QString("  2us");
    QTest::newRow("3.5 us half to even up") << qint64(3500) << QString("  4us");
    QTest::newRow("negative 1.5 us") << qint64(-1500) << QString(" -2us");
    // The unit is chosen before rounding: 999600 ns is under 1 ms, so it stays in us and rounds up
    // to 1000, wider than three characters.
    QTest::newRow("999.6 us rounds within us") << qint64(999600) << QString("1000us");
    QTest::newRow("2.5 ms") << qint64(2500000) << QString("  2ms");
    QTest::newRow("59 s") << qint64(59) * 1000000000 << QString(" 59sec");
    // 90 s is 1.5 min, which rounds to 2; 150 s is 2.5 min and rounds to the even 2 as well.
    QTest::newRow("90 s is 1.5 min") << qint64(90) * 1000000000 << QString("  2min");
    QTest::newRow("150 s is 2.5 min") << qint64(150) * 1000000000 << QString("  2min");
    QTest::newRow("1 h") << qint64(3600) * 1000000000 << QString("  1h");
    QTest::newRow("1 d") << qint64(86400) * 1000000000 << QString("  1d");
    // Days are the largest unit: the qint64 maximum is about 106751.99 days and rounds to 106752,
    // with no overflow at either end.
    QTest::newRow("max") << std::numeric_limits<qint64>::max() << QString("106752d");
    QTest::newRow("min") << std::numeric_limits<qint64>::min() << QString("-106752d");
}

void TestFormatHelpers::nsToText()
{
    QFETCH(qint64, ns);
    QFETCH(QString, expected);
    QCOMPARE(::nsToText(ns), expected);
}

void TestFormatHelpers::secToHms_data()
{
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << quint32(0) << QString("00:00:00");
    QTest::newRow("mixed") << quint32(3723) << QString("01:02:03");
    QTest::newRow("two-digit hours") << quint32(359999) << QString("99:59:59");
    QTest::newRow("hours not limited") << quint32(360000) << QString("100:00:00");
    // Hours are never wrapped: 4294967295 s gives 1193046 h, using 4294965600 s, and the remaining
    // 1695 s are 28 min 15 s.
    QTest::newRow("max") << quint32(0xFFFFFFFF) << QString("1193046:28:15");
}

void TestFormatHelpers::secToHms()
{
    QFETCH(quint32, seconds);
    QFETCH(QString, expected);
    QCOMPARE(::secToHms(seconds), expected);
}

void TestFormatHelpers::bytesToText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    // MAC bytes print as two lower-case hex digits joined by colons; clock IDs use eight bytes
    // joined by dashes.
    QTest::newRow("mac lower-case with zeros")
        << int(Mac) << hex("001A2BFF0A01") << QString("00:1a:2b:ff:0a:01");
    QTest::newRow("mac all ones") << int(Mac) << hex("FFFFFFFFFFFF") << QString("ff:ff:ff:ff:ff:ff");
    // Each of the four bytes is followed by a blank, so the text ends with one.
    QTest::newRow("4 bytes end with a blank") << int(Bytes4) << hex("01AB00FF") << QString("01 ab 00 ff ");
    QTest::newRow("clock id") << int(ClockId) << hex("001B19FFFE00000A")
                              << QString("00-1b-19-ff-fe-00-00-0a");
}

void TestFormatHelpers::bytesToText()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QString text;
    switch (kind) {
    case Mac: text = ::macToText(bytes(data)); break;
    case Bytes4: text = ::bytes4ToHex(bytes(data)); break;
    default: text = ::clockIdToText(bytes(data)); break;
    }
    QCOMPARE(text, expected);
}

void TestFormatHelpers::ipToText_data()
{
    QTest::addColumn<quint32>("ip");
    QTest::addColumn<bool>("lowByteFirst");
    QTest::addColumn<QString>("expected");
    QTest::newRow("high byte first") << quint32(0xC0A800CA) << false << QString("192.168.000.202");
    QTest::newRow("low byte first") << quint32(0xC0A800CA) << true << QString("202.000.168.192");
    QTest::newRow("zero") << quint32(0) << false << QString("000.000.000.000");
    QTest::newRow("broadcast") << quint32(0xFFFFFFFF) << true << QString("255.255.255.255");
}

void TestFormatHelpers::ipToText()
{
    QFETCH(quint32, ip);
    QFETCH(bool, lowByteFirst);
    QFETCH(QString, expected);
    QCOMPARE(::ipToText(ip, lowByteFirst), expected);
}

void TestFormatHelpers::ipToHostText_data()
{
    QTest::addColumn<quint32>("ip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default address") << quint32(0xC0A800CA) << QString("192.168.0.202");
    // Only the two high octets are zero-padded to three digits and the low two are not, so
    // 0x0A010203 gives 010.001.2.3.
    QTest::newRow("upper octets padded") << quint32(0x0A010203) << QString("010.001.2.3");
    QTest::newRow("zero") << quint32(0) << QString("000.000.0.0");
}

void TestFormatHelpers::ipToHostText()
{
    QFETCH(quint32, ip);
    QFETCH(QString, expected);
    QCOMPARE(::ipToHostText(ip), expected);
}

void TestFormatHelpers::numberWithUnit_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    // Four significant digits: the decimals drop from three to zero as the magnitude passes 10,
    // 100 and 1000, so 5.5 gives 5.500 and 99.5 gives 99.50.
    QTest::newRow("zero") << 0.0f << QString("0.000V");
    QTest::newRow("below 10") << 5.5f << QString("5.500V");
    QTest::newRow("10") << 10.0f << QString("10.00V");
    QTest::newRow("below 100") << 99.5f << QString("99.50V");
    QTest::newRow("100") << 100.0f << QString("100.0V");
    QTest::newRow("below 1000") << 999.5f << QString("999.5V");
    QTest::newRow("1000") << 1000.0f << QString("1000V");
    // From 1000 up, no decimals are shown and no group separator is added.
    QTest::newRow("large, no grouping") << 123456.0f << QString("123456V");
    // Negative values pick their decimals by absolute value and keep the minus sign in front.
    QTest::newRow("negative below 10 by magnitude") << -5.5f << QString("-5.500V");
    QTest::newRow("negative below 100 by magnitude") << -50.25f << QString("-50.25V");
    QTest::newRow("negative beyond 1000") << -1500.0f << QString("-1500V");
}

void TestFormatHelpers::numberWithUnit()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(::numberWithUnit(value, "V"), expected);
}

void TestFormatHelpers::byteRateToText_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << quint32(0) << QString("0.000bps");
    // The byte rate is multiplied by 8 to get bits, so 100 B/s is 800 bps, shown with the same
    // four-digit layout as numberWithUnit.
    QTest::newRow("100 B/s") << quint32(100) << QString("800.0bps");
    // A unit steps up only when the bit rate exceeds 1000 of it. 125 B/s is exactly 1000 bps and
    // stays in bps, while 126 B/s is 1008 bps and becomes 1.008Kbps.
    QTest::newRow("exactly 125 B/s") << quint32(125) << QString("1000bps");
    QTest::newRow("126 B/s") << quint32(126) << QString("1.008Kbps");
    QTest::newRow("exactly 125000 B/s") << quint32(125000) << QString("1000Kbps");
    // 125001 B/s is 1000008 bps, just over 1000 Kbps, so Mbps is used.
    QTest::newRow("125001 B/s") << quint32(125001) << QString("1.000Mbps");
    QTest::newRow("Mbps truncated, not rounded") << quint32(149999) << QString("1.100Mbps");
    // Mbps is the top unit, so 10 Gbps prints as 10000Mbps.
    QTest::newRow("10 Gbps") << quint32(1250000000) << QString("10000Mbps");
    // 0xFFFFFFFF B/s is 34359738360 bps, more than 32 bits hold, and must print as 34360Mbps
    // rather than a wrapped value.
    QTest::newRow("max") << quint32(0xFFFFFFFF) << QString("34360Mbps");
}

void TestFormatHelpers::byteRateToText()
{
    QFETCH(quint32, rate);
    QFETCH(QString, expected);
    QCOMPARE(::byteRateToText(rate), expected);
}

void TestFormatHelpers::nsToShortText_data()
{
    QTest::addColumn<float>("ns");
    QTest::addColumn<QString>("expected");
    // Zero prints without a unit; other values use up to six significant digits and no padding.
    QTest::newRow("zero has no unit") << 0.0f << QString("0");
    QTest::newRow("fraction of ns") << 0.5f << QString("0.5ns");
    QTest::newRow("999 ns") << 999.0f << QString("999ns");
    QTest::newRow("1000 ns") << 1000.0f << QString("1us");
    QTest::newRow("1500 ns") << 1500.0f << QString("1.5us");
    QTest::newRow("negative") << -1500.0f << QString("-1.5us");
    // 1234567 ns is 1.234567 ms, cut to six significant digits as 1.23457.
    QTest::newRow("six significant digits") << 1234567.0f << QString("1.23457ms");
    // Seconds are used only above 1e9 ns, so exactly one second stays 1000ms.
    QTest::newRow("exactly 1 s stays ms") << 1.0e9f << QString("1000ms");
    QTest::newRow("seconds") << 1.5e9f << QString("1.5s");
}

void TestFormatHelpers::nsToShortText()
{
    QFETCH(float, ns);
    QFETCH(QString, expected);
    QCOMPARE(::nsToShortText(ns), expected);
}

void TestFormatHelpers::padThreeDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The text is edited in place to carry at least three decimals, with a point added when it has
    // none; longer fractions are left alone.
    QTest::newRow("no point") << QString("2") << QString("2.000");
    QTest::newRow("one decimal") << QString("2.5") << QString("2.500");
    QTest::newRow("trailing point") << QString("3.") << QString("3.000");
    QTest::newRow("more decimals kept") << QString("2.1234") << QString("2.1234");
    QTest::newRow("lone minus") << QString("-") << QString("-.000");
    // Text with no digits still gets the point and the zeros, so an empty string becomes ".000".
    QTest::newRow("empty") << QString() << QString(".000");
}

void TestFormatHelpers::padThreeDecimals()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ::padThreeDecimals(text);
    QCOMPARE(text, expected);
}

void TestFormatHelpers::autoIpTopologyError_data()
{
    QTest::addColumn<bool>("portB");
    QTest::addColumn<QString>("expected");
    // portB chooses the topology that fills %1: A->A when false, B->B when true.
    QTest::newRow("port A") << false
        << QString("Can not start the test for topology A->A,\nbecause \"Auto IP destination\" flag is set.");
    QTest::newRow("port B") << true
        << QString("Can not start the test for topology B->B,\nbecause \"Auto IP destination\" flag is set.");
}

void TestFormatHelpers::autoIpTopologyError()
{
    QFETCH(bool, portB);
    QFETCH(QString, expected);
    QCOMPARE(::autoIpTopologyError(portB), expected);
}

void TestFormatHelpers::pixelToRgb_data()
{
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QRgb>("expected");
    // The pixel packs a 2-bit level per channel: red in bits 0-1, green in bits 2-3 and blue in
    // bits 4-5. Each level is scaled by 85 to 0, 85, 170 or 255.
    QTest::newRow("black") << 0x00 << qRgb(0, 0, 0);
    QTest::newRow("red level 1") << 0x01 << qRgb(85, 0, 0);
    QTest::newRow("green level 2") << 0x08 << qRgb(0, 170, 0);
    QTest::newRow("blue level 3") << 0x30 << qRgb(0, 0, 255);
    // 0x39 is binary 111001: red 01 gives 85, green 10 gives 170 and blue 11 gives 255.
    QTest::newRow("mixed") << 0x39 << qRgb(85, 170, 255);
    QTest::newRow("white") << 0x3F << qRgb(255, 255, 255);
    // Bits 6 and 7 have no effect, so 0xC0 is black and 0xFF is white.
    QTest::newRow("top bits ignored") << 0xC0 << qRgb(0, 0, 0);
    QTest::newRow("top bits ignored, white") << 0xFF << qRgb(255, 255, 255);
}

void TestFormatHelpers::pixelToRgb()
{
    QFETCH(int, pixel);
    QFETCH(QRgb, expected);
    const QRgb c = ::pixelToRgb(quint8(pixel));
    QCOMPARE(c, expected);
    // Every colour must come back fully opaque.
    QCOMPARE(qAlpha(c), 255);
}

void TestFormatHelpers::hmsToSec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected");
    // Fields split at colons are read from the right: seconds, then minutes ×60, hours ×3600 and a
    // fourth field ×216000, each weight 60 times the one before.
    QTest::newRow("empty") << QString() << quint32(0);
    QTest::newRow("h:m:s") << QString("01:02:03") << quint32(3723);
    QTest::newRow("seconds only") << QString("90") << quint32(90);
    QTest::newRow("leading colon") << QString(":5") << quint32(5);
    // A field that is not a number counts as 0, as does the empty field in ":5", so only the
    // seconds remain.
    QTest::newRow("first field not a number") << QString("x:10") << quint32(10);
    QTest::newRow("fourth field is 60 h") << QString("1:00:00:00") << quint32(216000);
    // Fields above 65535 read as 0, so 70000:5 gives 5, and four 99999 fields give 0.
    QTest::newRow("field beyond 16 bits reads as 0") << QString("70000:5") << quint32(5);
    // 19884 × 216000 + 6 × 3600 + 28 × 60 + 14 is 4294967294; two seconds more passes 32 bits, and
    // the result saturates at 0xFFFFFFFF.
    QTest::newRow("largest that fits") << QString("19884:6:28:14") << quint32(0xFFFFFFFE);
    QTest::newRow("just beyond saturates") << QString("19884:6:28:16") << quint32(0xFFFFFFFF);
    QTest::newRow("far beyond saturates") << QString("65535:65535:65535:65535") << quint32(0xFFFFFFFF);
    QTest::newRow("fields beyond 16 bits all read as 0")
        << QString("99999:99999:99999:99999") << quint32(0);
    // With 400 fields, the weight of the first field is beyond the range of a double, yet the
    // result still saturates.
    QTest::newRow("many fields overflow the double")
        << fields(400, "1", ':') << quint32(0xFFFFFFFF);
    // Zero fields add nothing even when their weight is beyond the range of a double, so only the
    // final 7 counts.
    QTest::newRow("many zero fields") << fields(400, "0", ':') + ":7" << quint32(7);
}

void TestFormatHelpers::hmsToSec()
{
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    QCOMPARE(::hmsToSec(text), expected);
}

void TestFormatHelpers::textToIp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("empty") << QString() << quint32(0);
    // Fields are decimal with the high byte first; leading zeros do not switch to octal, so 08 and
    // 09 read as 8 and 9.
    QTest::newRow("plain") << QString("192.168.0.202") << quint32(0xC0A800CA);
    QTest::newRow("leading zeros are decimal") << QString("010.001.002.003") << quint32(0x0A010203);
    QTest::newRow("08 and 09 are not octal") << QString("08.09.0.0") << quint32(0x08090000);
    // An empty or non-numeric field counts as 0.
    QTest::newRow("empty field") << QString("1..3") << quint32(0x01000300);
    QTest::newRow("not numbers") << QString("a.b.c.d") << quint32(0);
    // A field over 255 keeps only its low byte: 300 is 0x12C and contributes 0x2C.
    QTest::newRow("field over 255 wraps") << QString("300.0.0.1") << quint32(0x2C000001);
    // Shifts cycle through 24, 16, 8 and 0, and field values add up: the fifth field, 5, joins the
    // first field, 1, in the top byte, giving 6.
    QTest::newRow("fifth field shifts by 24") << QString("1.2.3.4.5") << quint32(0x06020304);
    QTest::newRow("sixth field shifts by 16") << QString("0.0.0.0.0.1") << quint32(0x00010000);
    // Forty ones add ten to each of the four bytes, giving 0x0A0A0A0A.
    QTest::newRow("many fields") << fields(40, "1", '.') << quint32(0x0A0A0A0A);
}

void TestFormatHelpers::textToIp()
{
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    QCOMPARE(::textToIp(text), expected);
}

void TestFormatHelpers::textToMac_data()
{
    // The destination is 8 bytes of 0xEE; only the first six may change.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // Fields are hex in either case, split at colons or dashes in any mix.
    QTest::newRow("colons") << QString("00:1a:2B:3c:4d:5e") << hex("001A2B3C4D5EEEEE");
    QTest::newRow("dashes") << QString("00-1a-2b-3c-4d-5e") << hex("001A2B3C4D5EEEEE");
    QTest::newRow("mixed separators") << QString("01-02:03-04:05-06") << hex("010203040506EEEE");
    // At most six bytes are written; a seventh field is ignored, and bytes 6 and 7 keep 0xEE.
    QTest::newRow("seven fields store six") << QString("01:02:03:04:05:06:07") << hex("010203040506EEEE");
    QTest::newRow("fewer fields keep the rest") << QString("aa:bb") << hex("AABBEEEEEEEEEEEE");
    QTest::newRow("empty writes nothing") << QString() << hex("EEEEEEEEEEEEEEEE");
    // zz reads as 0, 1ff keeps its low byte FF, and the empty field between two colons writes 0.
    QTest::newRow("bad field is 0, wide field keeps low byte")
        << QString("zz:1ff::04:05:06") << hex("00FF00040506EEEE");
}

void TestFormatHelpers::textToMac()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // Pre-filling with 0xEE makes visible every byte the helper writes and every byte it must
    // leave alone.
    QByteArray out(8, char(0xEE));
    ::textToMac(reinterpret_cast<quint8*>(out.data()), text);
    // Comparing hex strings makes a failure print readable bytes.
    QCOMPARE(out.toHex(), expected.toHex());
}

void TestFormatHelpers::dscpToIndex_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expected");
    // The combo lists 21 DSCP codes; AF11 (10) is first and EF (46) is last.
    QTest::newRow("AF11 first") << 10 << 0;
    QTest::newRow("CS1") << 8 << 12;
    QTest::newRow("code 0") << 0 << 19;
    QTest::newRow("EF last") << 46 << 20;
    // Any code not in the list, including negative and huge ones, maps to 19, the entry for code
    // 0.
    QTest::newRow("unlisted 63") << 63 << 19;
    QTest::newRow("negative") << -1 << 19;
    QTest::newRow("huge") << INT_MAX << 19;
}

void TestFormatHelpers::dscpToIndex()
{
    QFETCH(int, code);
    QFETCH(int, expected);
    QCOMPARE(::dscpToIndex(code), expected);
}

void TestFormatHelpers::indexToDscp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << 0 << 10;
    QTest::newRow("CS7") << 18 << 56;
    QTest::newRow("code 0") << 19 << 0;
    QTest::newRow("last") << 20 << 46;
    // Indexes outside 0..20 give code 0.
    QTest::newRow("one past the end") << 21 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
}

void TestFormatHelpers::indexToDscp()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(::indexToDscp(index), expected);
}

void TestFormatHelpers::dscpTableRoundTrip()
{
    // Every combo index maps to a distinct code that maps back to it.
    QSet<int> codes;
    // Covers indexes 0..20, the whole combo range, and keeps each code within the 6-bit DSCP
    // range.
    for (int i = 0; i <= 20; ++i) {
        const int code = ::indexToDscp(i);
        QVERIFY(code >= 0 && code <= 63);
        codes.insert(code);
        QCOMPARE(::dscpToIndex(code), i);
    }
    // 21 distinct codes means no two indexes share a code.
    QCOMPARE(codes.size(), 21);
}

void TestFormatHelpers::bitToIndex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // The single-bit values 4 and 8 map to their bit position plus one. The values 0 to 3 and a
    // multi-bit value such as 15 come back unchanged.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3 stays") << 3 << 3;
    QTest::newRow("4 to 3") << 4 << 3;
    QTest::newRow("8 to 4") << 8 << 4;
    QTest::newRow("15 stays") << 15 << 15;
}

void TestFormatHelpers::bitToIndex()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(::bitToIndex(value), expected);
}

void TestFormatHelpers::indexToBit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    // An index n from 1 to 31 gives 1 << (n - 1), so 3 gives 4 and 31 gives 1 << 30, the top bit
    // below the sign.
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("4") << 4 << 8;
    QTest::newRow("31 is the top that fits") << 31 << (1 << 30);
    // Indexes below 1 or above 31 give 0 instead of shifting out of int range.
    QTest::newRow("32") << 32 << 0;
    QTest::newRow("40") << 40 << 0;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
}

void TestFormatHelpers::indexToBit()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(::indexToBit(index), expected);
}

void TestFormatHelpers::tableItem_data()
{
    QTest::addColumn<bool>("withPreset");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("inside");
    // The table is 3 x 2 with a preset item at (1, 1) in the rows that ask for it.
    QTest::newRow("empty cell gets a new item") << false << 2 << 0 << true;
    // An item already in the cell is returned as it is, keeping its text.
    QTest::newRow("existing item is returned") << true << 1 << 1 << true;
    // Cells outside the table give null and must not grow it, which the row and column counts
    // check.
    QTest::newRow("row past the end") << false << 3 << 0 << false;
    QTest::newRow("column past the end") << false << 0 << 2 << false;
    QTest::newRow("negative row") << false << -1 << 0 << false;
}

void TestFormatHelpers::tableItem()
{
    QFETCH(bool, withPreset);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, inside);

    QTableWidget table(3, 2);
    QTableWidgetItem* preset = nullptr;
    if (withPreset) {
        // The table takes ownership of preset through setItem, so it is not deleted here.
        preset = new QTableWidgetItem("kept");
        table.setItem(1, 1, preset);
    }

    QTableWidgetItem* item = ::tableItem(&table, row, col);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 2);
    if (!inside) {
        QVERIFY(!item);
        return;
    }
    QVERIFY(item);
    QCOMPARE(table.item(row, col), item);
    // A created item is a plain QTableWidgetItem with empty text, placed in the table at that
    // cell.
    QCOMPARE(item->type(), int(QTableWidgetItem::Type));
    if (preset) {
        QCOMPARE(item, preset);
        QCOMPARE(item->text(), QString("kept"));
    } else {
        QVERIFY(item->text().isEmpty());
    }
    // A second call finds the same item rather than replacing it.
    QCOMPARE(::tableItem(&table, row, col), item);
}

void TestFormatHelpers::translatedTexts()
{
    MapTranslator tr;
    // The helpers must look up their unit words under the QApplication context and the refusal
    // under QObject.
    tr.add("QApplication", "us", "мкс");
    tr.add("QApplication", "sec", "сек");
    tr.add("QApplication", "s", "с");
    tr.add("QApplication", "bps", "бит/с");
    tr.add("QApplication", "Mbps", "Мбит/с");
    tr.add("QObject", refusal,
           "Невозможно запустить тест для топологии %1,\n"
           "так как установлен флаг \"Auto IP destination\".");
    // Decoys: the same texts under the wrong context must not be used.
    tr.add("QObject", "us", "wrong");
    tr.add("QApplication", refusal, "wrong");
    // The helpers translate at call time, so every result is taken while the translator is
    // installed and compared after it is removed.
    QCoreApplication::installTranslator(&tr);

    // 1500 ns gives "  2" plus the us unit; 5 s uses sec, 1.5e9 ns uses s, 100 B/s uses bps and
    // 125001 B/s uses Mbps.
    const QString us = ::nsToText(1500);
    const QString sec = ::nsToText(qint64(5) * 1000000000);
    const QString s = ::nsToShortText(1.5e9f);
    const QString bps = ::byteRateToText(100);
    const QString mbps = ::byteRateToText(125001);
    const QString refused = ::autoIpTopologyError(true);
    QCoreApplication::removeTranslator(&tr);

    QCOMPARE(us, QString("  2мкс"));
    QCOMPARE(sec, QString("  5сек"));
    QCOMPARE(s, QString("1.5с"));
    QCOMPARE(bps, QString("800.0бит/с"));
    QCOMPARE(mbps, QString("1.000Мбит/с"));
    QCOMPARE(refused, QString("Невозможно запустить тест для топологии B->B,\n"
                              "так как установлен флаг \"Auto IP destination\"."));
}

// The application object from QTEST_MAIN is needed by the QTableWidget rows and by
// installTranslator.
QTEST_MAIN(TestFormatHelpers)
#include "tst_formathelpers.moc"
