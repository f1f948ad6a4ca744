#ifndef FORMKIT_H
#define FORMKIT_H

// Small pieces every test form repeats: address fields, the port wording of
// titles and start buttons, button icons, table cells, result columns and
// fields as wide as their longest value, button enabling from the port
// states, TestIds and the one-port Auto IP refusal.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>

class Dorvix;
class QAbstractButton;
class QFontMetrics;
class QGroupBox;
class QLineEdit;
class QObject;
class QRegExp;
class QTableWidget;
class QWidget;

namespace formkit {

// ---- Address fields --------------------------------------------------------

enum class Address {
    Mac,  // six hex pairs separated by ':' or '-'
    Ipv4, // four decimal octets, leading zeros allowed
    Mask, // a contiguous subnet mask, no leading zeros
};

// The case-sensitive pattern of an address kind; built once, shared by all forms.
const QRegExp& addressPattern(Address kind);
// True when the whole text is an address of that kind.
bool isAddress(Address kind, const QString& text);
// Puts a validator on the pattern of kind on edit; the edit owns it.
void setAddressValidator(QLineEdit* edit, Address kind);
// Replaces a text that is not a whole address, silently, by fallbackText; true when it did.
bool restoreAddressText(QLineEdit* edit, Address kind, const QString& fallbackText);
// The MAC of edit into out[0..5]; an invalid text first becomes macToText(fallback).
void readMac(QLineEdit* edit, const quint8* fallback, quint8* out);
// The IPv4 address (or mask) of edit; an invalid text first becomes ipToText(fallback).
quint32 readIp(QLineEdit* edit, quint32 fallback, Address kind = Address::Ipv4);

// ---- Process wording -------------------------------------------------------

// The array index of a process or port: 0 for port A, 1 for any other value,
// so data from the tester never indexes past the two ports.
constexpr quint8 portIndex(quint8 process) { return process ? 1 : 0; }
// The fixed port letter of a process: "A" for 0, "B" otherwise.
QString portWord(quint8 process);
// A group title per port, both texts marked with QT_TRANSLATE_NOOP in the
// form's context.
struct PortTitles {
    const char* portA;
    const char* portB;
};
// Sets the title of the process on show, translated in the form's context.
void setPortTitle(const QObject* form, QGroupBox* group, const PortTitles& titles, quint8 process);
// "Start A->B"/"Start B->A", or with onePort "Start A->A"/"Start B->B",
// translated in the context of the form's class.
QString startText(const QObject* form, quint8 process, bool onePort);

// ---- Icons and cells -------------------------------------------------------

enum class Icon { Start, Stop, Apply, Reset, ResetCounters };
// Puts the icon of the kind on every button.
void setIcon(Icon kind, std::initializer_list<QAbstractButton*> buttons);
// The usual strip: start icons on both starts, then stop, apply and reset.
void setStripIcons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                   QAbstractButton* apply, QAbstractButton* reset);
// The display text of a cell; tableItem makes the item when it is missing.
void setCell(QTableWidget* table, int row, int column, const QString& text);

// ---- Fitting columns and fields to their values ----------------------------
// A result column (or field) is as wide as the widest text it can show at
// the font in use: samples are those texts, derived from what the record
// field can hold with the helpers below, in the language on show. Where a
// field could hold far more than it ever shows (a 64-bit count), the column
// follows the values on show instead (keepFittedToValues, keepEditFitted).

// The widest of digits at fm.
QChar widestDigit(const QFontMetrics& fm, const QString& digits = QStringLiteral("0123456789"));
// The widest text a value of this shape can take at fm: every character of
// pattern that is one of digits replaced by the widest of them
// ("000.000.000.000"; "0123456789abcdef" for hex).
QString widestOf(const QFontMetrics& fm, const QString& pattern,
                 const QString& digits = QStringLiteral("0123456789"));
// A number of that many digits, each the widest one at fm.
QString widestNumber(const QFontMetrics& fm, int digits);
// Decimal digits of the largest unsigned value a field of that many bytes
// holds: 1 byte 3, 2 bytes 5, 4 bytes 10, 8 bytes 20.
constexpr int decimalDigits(int bytes)
{
    return bytes >= 8 ? 20 : bytes >= 4 ? 10 : bytes >= 2 ? 5 : 3;
}
// The widest count an unsigned field of type T can show.
template <typename T>
QString widestCount(const QFontMetrics& fm)
{
    return widestNumber(fm, decimalDigits(int(sizeof(T))));
}
// The widest of texts at fm (empty for none).
QString widestText(const QFontMetrics& fm, const QStringList& texts);
// The texts column of table holds now (a column of row labels).
QStringList columnTexts(const QTableWidget* table, int column);
// What byteRateToText shows at its longest in each unit.
QStringList byteRateSamples(const QFontMetrics& fm);
// What nsToShortText shows at its longest in each unit, for times up to maxNs.
QStringList shortTimeSamples(const QFontMetrics& fm, float maxNs);

// Sizes every column to the wider of its header text (each line of it) and
// the widest of the texts its cells can hold (samples[c]; iconColumn also
// holds a small icon) in the table's fonts of now; columns shrink as well as
// grow, so a smaller font never leaves a table wider than it needs. The
// table asks its layout for the width that shows all columns.
void fitColumns(QTableWidget* table, const QList<QStringList>& samples, int iconColumn = -1);
// fitColumns, rows at least 17 px and as high as the font needs, and the
// table exactly the size that shows all rows and columns.
void fitTable(QTableWidget* table, const QList<QStringList>& samples, int iconColumn = -1);
// A line edit at least wide enough to show the widest of samples whole at
// its font, frame and margins included; it may still grow with its layout.
void fitEdit(QLineEdit* edit, const QStringList& samples);
// Calls fit whenever the font of widget changes (a font picked in Settings
// reaches every widget through the window's style sheet), and once more when
// the events of that change have run, when every child has the new font.
void onFontChange(QWidget* widget, std::function<void()> fit);
// Fits the columns of table to what samples() gives now, after each change
// of its font and after each change of language (samples() is asked again,
// so words come in the language on show). fitTable when wholeTable.
void keepFitted(QTableWidget* table, std::function<QList<QStringList>()> samples, bool wholeTable = false,
                int iconColumn = -1);
// keepFitted for columns that show values as the tester sends them, such as
// counts that could run to 20 digits but seldom pass 12: sized for the
// largest value a field can hold, they would push a form off a laptop's
// screen. A column is as wide as its header, samples() (the words and shapes
// it shows besides) and the widest text its cells hold now. A cell written
// with a text its column cannot show grows the column at once; when the
// widest text of a column gets shorter (counters cleared) the column narrows
// again. Only the cells written are measured. least[c] is the column's
// design width: the table asks its layout for what the texts need, and the
// room the layout gives it beyond that widens the columns up to least, so a
// narrow window loses the spare room before the form would scroll sideways.
// A wholeTable (fixed in size) takes least as it stands.
void keepFittedToValues(QTableWidget* table, std::function<QList<QStringList>()> samples,
                        const QList<int>& least = {}, bool wholeTable = false, int iconColumn = -1);
// Fits a table kept fitted at once, as keepFitted would (after a form put
// in the texts of a new language itself).
void refit(QTableWidget* table);
// A line edit that shows values as the tester sends them (a 64-bit count):
// at least as wide as its text of now, after each change of text and font;
// the edit's own width, which it keeps where its layout allows, holds most.
void keepEditFitted(QLineEdit* edit);

// ---- Button enabling -------------------------------------------------------

// What the last status reply says about the ports for one test on one process.
struct PortRun {
    bool running;  // the test's transmit bit is set on the process's port
    bool ownIdle;  // nothing runs on the process's port
    bool bothIdle; // nothing runs on either port
    bool twoPorts; // the tester has port B (not the single-port model)
};
// The port states of dev for test code on process (0 A, any other B).
PortRun portRun(const Dorvix* dev, quint8 code, quint8 process);

// ---- TestIds ---------------------------------------------------------------

// start_test arguments of the topology-bearing tests.
enum StartArg : quint8 {
    StartTwoPort = 0, // A->B, or B->A on process B
    StartOnePort = 1, // A->A or B->B
    StartStop = 0x0F, // stop; no topology command goes first
};

// A TestId: code in the low byte, argument in the high byte.
constexpr ushort testId(quint8 code, quint8 arg) { return ushort(code | (arg << 8)); }
// The TestCode of a TestId.
constexpr quint8 idCode(ushort id) { return quint8(id & 0xFF); }
// The argument (process, port or interface) of a TestId.
constexpr quint8 idArg(ushort id) { return quint8(id >> 8); }

// ---- Refusals --------------------------------------------------------------

// When autoIpSet, shows the critical "Error" box (title in the form's context)
// with autoIpTopologyError for process and returns true; else returns false.
bool refuseOnePortAutoIp(QWidget* form, bool autoIpSet, quint8 process);

} // namespace formkit

#endif // FORMKIT_H
