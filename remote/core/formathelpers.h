#ifndef FORMATHELPERS_H
#define FORMATHELPERS_H

// Texts shared by every form and the report writer, so a duration, an address
// or a rate reads the same everywhere. No state; safe in any thread except
// tableItem, which touches widgets and belongs to the GUI thread.

#include <QRgb>
#include <QString>
#include <QtGlobal>

class QTableWidget;
class QTableWidgetItem;

// Number to text.

// Whole number with an automatic unit (ns, us, ms, sec, min, h, d), halves to
// even, right-aligned in 3 characters: 1500 -> "  2us".
QString nsToText(qint64 ns);
// "hh:mm:ss", at least two digits each; hours are not limited.
QString secToHms(quint32 seconds);
// 6 bytes as "00:1a:2b:3c:4d:5e".
QString macToText(const quint8* mac);
// 4 bytes as "01 ab 00 ff " (each followed by a blank).
QString bytes4ToHex(const quint8* bytes);
// "192.168.000.202"; lowByteFirst reads the address in network order.
QString ipToText(quint32 ip, bool lowByteFirst = false);
// Text for the TCP connect: upper octets three-digit, lower ones plain.
QString ipToHostText(quint32 ip);
// PTP clock identity, 8 bytes as "00-1b-19-ff-fe-00-00-0a".
QString clockIdToText(const quint8* id);
// 3 decimals below 10, 2 below 100, 1 below 1000, else none (by magnitude,
// so -5.5 gets 3 decimals), unit appended without a blank.
QString numberWithUnit(float value, const QString& unit);
// Bit rate of a byte rate, in bps, Kbps or Mbps.
QString byteRateToText(quint32 bytesPerSecond);
// %g-style time with unit: 1500 -> "1.5us", 0 -> "0".
QString nsToShortText(float ns);
// Pads a decimal text to three digits after the point: "2" -> "2.000".
void padThreeDecimals(QString& text);
// Refusal shown when a loop-topology start meets an auto IP destination.
QString autoIpTopologyError(bool portB);
// Opaque colour of one screenshot byte (2 bits each of red, green, blue).
QRgb pixelToRgb(quint8 pixel);

// Text to number.

// "h:m:s" (more fields to the left are worth 60 times more each); an empty
// text gives 0, a sum beyond 32 bits saturates at 0xFFFFFFFF.
quint32 hmsToSec(const QString& text);
// Dotted decimal (leading zeros are not octal), first field most significant.
quint32 textToIp(const QString& text);
// Writes up to six hex fields separated by ':' or '-' into out[0..5]; fields
// that are missing leave their bytes alone, an empty text writes nothing.
void textToMac(quint8* out, const QString& text);

// QoS combo boxes.

// Index of a DSCP code in the combo table; 19 (code 0) when not listed.
int dscpToIndex(int code);
// DSCP code at a combo index; 0 outside 0..20.
int indexToDscp(int index);
// ToS flag value to combo index: 4 -> 3, 8 -> 4, others unchanged.
int bitToIndex(int value);
// Combo index to ToS flag value: 1 << (index - 1) for 1..31, else 0.
int indexToBit(int index);

// Item of a result cell, created empty when the cell has none. Null when the
// table is null or the cell lies outside it.
QTableWidgetItem* tableItem(QTableWidget* table, int row, int col);

#endif // FORMATHELPERS_H
