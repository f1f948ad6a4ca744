// The helpers every test form shares: address fields, start-button wording,
// port states, TestIds and the one-port Auto IP refusal.
#include <QtTest>
#include <QLineEdit>
#include <QRegExp>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTranslator>
#include <QValidator>

#include <limits>

#include "boxcloser.h"
#include "connectguard.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "testids.h"

using formkit::Address;

Q_DECLARE_METATYPE(Address)
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// Shows which context a text was translated in: "context|source".
class EchoTranslator : public QTranslator
{
public:
    // Every text comes back as context, a bar and the source, with disambiguation and count
    // ignored. A test can then read off which class a string was translated for.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

QString maskText(int prefix)
{
    // A prefix of 0 is handled on its own, because shifting a 32-bit value by 32 is undefined. For
    // 20, ~0 << 12 is 0xFFFFF000, written as 255.255.240.0.
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return QStringLiteral("%1.%2.%3.%4").arg(mask >> 24).arg((mask >> 16) & 0xFF).arg((mask >> 8) & 0xFF).arg(mask & 0xFF);
}

} // namespace

// A form class of its own, so the translation context is its class name.
class ProbeForm : public QWidget
{
    Q_OBJECT
};

class tst_FormKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { connectguard::install(); }
    void cleanup() { QX_VERIFY_NO_CONNECT_WARNINGS(); }

    void addressPattern_data();
    void addressPattern();
    void maskPatternAcceptsExactlyContiguousMasks();
    void validatorWhileTyping_data();
    void validatorWhileTyping();
    void readMac_data();
    void readMac();
    void readIp_data();
    void readIp();
    void startText_data();
    void startText();
    void startTextUsesFormContext();
    void portRun_data();
    void portRun();
    void testIds_data();
    void testIds();
    void autoIpRefusal_data();
    void autoIpRefusal();
    void decimalDigits_data();
    void decimalDigits();
    void widestNumber();
    void fitColumnsGrowsAndShrinks();
    void keepFittedFollowsFontAndLanguage();
    void valueColumnsGrowOnlyWhenAValueNeedsIt();
    void designWidthsTakeTheRoomGiven();
    void valueEditFollowsItsText();
};

void tst_FormKit::addressPattern_data()
{
    QTest::addColumn<Address>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");

    // A MAC address needs six pairs of two hex digits, separated by ':' or '-' in any mix, in
    // either letter case. Fewer or more pairs, a single digit or a non-hex letter fail.
    QTest::newRow("mac colons") << Address::Mac << "00:1a:2B:3c:4d:5e" << true;
    QTest::newRow("mac dashes") << Address::Mac << "00-1a-2b-3c-4d-5e" << true;
    QTest::newRow("mac mixed separators") << Address::Mac << "00:1a-2b:3c-4d:5e" << true;
    QTest::newRow("mac five pairs") << Address::Mac << "00:1a:2b:3c:4d" << false;
    QTest::newRow("mac seven pairs") << Address::Mac << "00:1a:2b:3c:4d:5e:6f" << false;
    QTest::newRow("mac not hex") << Address::Mac << "00:1a:2b:3c:4d:5g" << false;
    QTest::newRow("mac single digit") << Address::Mac << "0:1a:2b:3c:4d:5e" << false;
    QTest::newRow("mac empty") << Address::Mac << "" << false;

    // IPv4 needs four fields of one to three digits, each at most 255, with leading zeros allowed
    // (000, 010). A fourth digit, a missing field or a trailing point fail.
    QTest::newRow("ip plain") << Address::Ipv4 << "192.168.0.202" << true;
    QTest::newRow("ip padded") << Address::Ipv4 << "192.168.000.010" << true;
    QTest::newRow("ip extremes") << Address::Ipv4 << "0.0.0.0" << true;
    QTest::newRow("ip 255") << Address::Ipv4 << "255.255.255.255" << true;
    QTest::newRow("ip 256") << Address::Ipv4 << "192.168.0.256" << false;
    QTest::newRow("ip three fields") << Address::Ipv4 << "192.168.0" << false;
    QTest::newRow("ip trailing point") << Address::Ipv4 << "192.168.0.1." << false;
    QTest::newRow("ip four digits") << Address::Ipv4 << "0192.168.0.1" << false;

    QTest::newRow("mask /24") << Address::Mask << "255.255.255.0" << true;
    QTest::newRow("mask /0") << Address::Mask << "0.0.0.0" << true;
    QTest::newRow("mask padded") << Address::Mask << "255.255.255.000" << false;
    QTest::newRow("mask holes") << Address::Mask << "255.0.255.0" << false;
    QTest::newRow("mask 253") << Address::Mask << "255.255.253.0" << false;
    QTest::newRow("mask tail after gap") << Address::Mask << "255.255.0.128" << false;
}

void tst_FormKit::addressPattern()
{
    QFETCH(Address, kind);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(formkit::isAddress(kind, text), match);
    // The pattern itself is case-sensitive, so the mixed-case MAC rows pass because it accepts
    // both upper and lower hex letters.
    QCOMPARE(formkit::addressPattern(kind).caseSensitivity(), Qt::CaseSensitive);
}

void tst_FormKit::maskPatternAcceptsExactlyContiguousMasks()
{
    QSet<QString> contiguous;
    // The prefixes 0 to 32 give 33 distinct texts, and each one must match.
    for (int prefix = 0; prefix <= 32; ++prefix) {
        contiguous << maskText(prefix);
        QVERIFY2(formkit::isAddress(Address::Mask, maskText(prefix)), qPrintable(maskText(prefix)));
    }
    QCOMPARE(contiguous.size(), 33);
    // Every octet value in each position, the others set as a mask would have them.
    for (int v = 0; v < 256; ++v) {
        const QStringList candidates = {
            QStringLiteral("%1.0.0.0").arg(v), QStringLiteral("255.%1.0.0").arg(v),
            QStringLiteral("255.255.%1.0").arg(v), QStringLiteral("255.255.255.%1").arg(v)};
        for (const QString& text : candidates)
            QCOMPARE(formkit::isAddress(Address::Mask, text), contiguous.contains(text));
    }
}

void tst_FormKit::validatorWhileTyping_data()
{
    QTest::addColumn<Address>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");

    // While typing, a prefix that can still grow into an address is Intermediate. A character or
    // octet that can never fit (g, 256) is Invalid. A padded mask is Invalid even when complete,
    // which matches addressPattern.
    QTest::newRow("mac half typed") << Address::Mac << "00:1" << QValidator::Intermediate;
    QTest::newRow("mac letter g") << Address::Mac << "00:1g" << QValidator::Invalid;
    QTest::newRow("mac whole") << Address::Mac << "00:01:02:03:04:05" << QValidator::Acceptable;
    QTest::newRow("ip half typed") << Address::Ipv4 << "192.168." << QValidator::Intermediate;
    QTest::newRow("ip octet 256") << Address::Ipv4 << "256" << QValidator::Invalid;
    QTest::newRow("ip padded whole") << Address::Ipv4 << "010.001.002.003" << QValidator::Acceptable;
    QTest::newRow("mask padded") << Address::Mask << "255.255.255.000" << QValidator::Invalid;
    QTest::newRow("mask half typed") << Address::Mask << "255.255." << QValidator::Intermediate;
}

void tst_FormKit::validatorWhileTyping()
{
    QFETCH(Address, kind);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    QLineEdit edit;
    formkit::setAddressValidator(&edit, kind);
    QVERIFY(edit.validator());
    // The validator is parented to the edit, so it is destroyed with the edit.
    QCOMPARE(edit.validator()->parent(), &edit);
    // The cursor is placed at the end of the text, as it would be after typing the last character.
    int pos = text.size();
    QCOMPARE(edit.validator()->validate(text, pos), state);
}

void tst_FormKit::readMac_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");

    // The fallback is 00:55:44:33:22:11; the record held ff everywhere.
    QTest::newRow("valid") << "0a:0b:0c:0d:0e:0f" << QByteArray::fromHex("0a0b0c0d0e0f") << "0a:0b:0c:0d:0e:0f";
    QTest::newRow("upper case") << "AA:BB:CC:DD:EE:FF" << QByteArray::fromHex("aabbccddeeff") << "AA:BB:CC:DD:EE:FF";
    // A half-typed or empty text stores the fallback and rewrites the edit with it, in lower case
    // with colons. A valid text is stored and left as typed, upper case kept.
    QTest::newRow("half typed") << "00:1" << QByteArray::fromHex("005544332211") << "00:55:44:33:22:11";
    QTest::newRow("empty") << "" << QByteArray::fromHex("005544332211") << "00:55:44:33:22:11";
}

void tst_FormKit::readMac()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    const quint8 fallback[6] = {0x00, 0x55, 0x44, 0x33, 0x22, 0x11};
    quint8 out[6];
    // Filling with 0xFF first shows any byte that readMac leaves unwritten.
    memset(out, 0xFF, sizeof(out));
    QLineEdit edit(text);
    formkit::readMac(&edit, fallback, out);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 6), stored);
    QCOMPARE(edit.text(), shown);
}

void tst_FormKit::readIp_data()
{
    QTest::addColumn<Address>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("fallback");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ip plain") << Address::Ipv4 << "10.1.2.3" << 0xC0A800CAu << 0x0A010203u << "10.1.2.3";
    QTest::newRow("ip padded") << Address::Ipv4 << "192.168.000.001" << 0u << 0xC0A80001u << "192.168.000.001";
    // A text that is not an address stores the fallback and rewrites the edit padded to three
    // digits per octet, so 0xC0A800CA becomes 192.168.000.202. A valid address is stored and kept
    // as typed, padded or not.
    QTest::newRow("ip half typed") << Address::Ipv4 << "192.168." << 0xC0A800CAu << 0xC0A800CAu << "192.168.000.202";
    QTest::newRow("ip empty") << Address::Ipv4 << "" << 0x7F000001u << 0x7F000001u << "127.000.000.001";
    // The padded mask text equals the fallback 0xFFFFFF00 written padded. Whichever way readIp
    // treats that text, it stores the fallback and the text stays.
    QTest::newRow("mask new") << Address::Mask << "255.255.0.0" << 0xFFFFFF00u << 0xFFFF0000u << "255.255.0.0";
    QTest::newRow("mask as shown") << Address::Mask << "255.255.255.000" << 0xFFFFFF00u << 0xFFFFFF00u
                                   << "255.255.255.000";
}

void tst_FormKit::readIp()
{
    QFETCH(Address, kind);
    QFETCH(QString, text);
    QFETCH(quint32, fallback);
    QFETCH(quint32, stored);
    QFETCH(QString, shown);
    QLineEdit edit(text);
    QCOMPARE(formkit::readIp(&edit, fallback, kind), stored);
    QCOMPARE(edit.text(), shown);
}

void tst_FormKit::startText_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("onePort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("port");

    // Two-port wording points to the other port (A->B, B->A), and one-port wording stays on the
    // same port. portWord gives the bare letter.
    QTest::newRow("A two-port") << 0 << false << "Start A->B" << "A";
    QTest::newRow("A one-port") << 0 << true << "Start A->A" << "A";
    QTest::newRow("B two-port") << 1 << false << "Start B->A" << "B";
    QTest::newRow("B one-port") << 1 << true << "Start B->B" << "B";
}

void tst_FormKit::startText()
{
    QFETCH(int, process);
    QFETCH(bool, onePort);
    QFETCH(QString, text);
    QFETCH(QString, port);
    ProbeForm form;
    QCOMPARE(formkit::startText(&form, quint8(process), onePort), text);
    QCOMPARE(formkit::portWord(quint8(process)), port);
}

void tst_FormKit::startTextUsesFormContext()
{
    EchoTranslator echo;
    // The translator is installed only around startText and removed before the comparison, so no
    // other slot sees it. The result shows the text was translated in ProbeForm's context.
    QCoreApplication::installTranslator(&echo);
    ProbeForm form;
    const QString start = formkit::startText(&form, 1, true);
    QCoreApplication::removeTranslator(&echo);
    QCOMPARE(start, QStringLiteral("ProbeForm|Start B->B"));
}

void tst_FormKit::portRun_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("process");
    QTest::addColumn<quint32>("stateA");
    QTest::addColumn<quint32>("stateB");
    QTest::addColumn<int>("modelB");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("ownIdle");
    QTest::addColumn<bool>("bothIdle");
    QTest::addColumn<bool>("twoPorts");

    // running means the code's bit is set on the port of the given process. ownIdle needs that
    // port's whole word to be zero, receive bits (16 + code, 0x200000 for code 5) included.
    // bothIdle needs both words zero. twoPorts is false only when modelB is set.
    QTest::newRow("idle") << int(TestTraffic) << 0 << 0u << 0u << 0 << false << true << true << true;
    QTest::newRow("traffic on A, A shown") << int(TestTraffic) << 0 << 0x20u << 0u << 0 << true << false << false << true;
    QTest::newRow("traffic on A, B shown") << int(TestTraffic) << 1 << 0x20u << 0u << 0 << false << true << false << true;
    QTest::newRow("receive bit only") << int(TestTraffic) << 0 << 0x200000u << 0u << 0 << false << false << false << true;
    // A traffic bit does not make the jitter code run, but it still makes the port busy.
    QTest::newRow("other test on own port") << int(TestJitter) << 0 << 0x20u << 0u << 0 << false << false << false << true;
    // Codes 0 and 15 show that the bit index is the code itself, at both ends of the low 16 bits.
    QTest::newRow("loopback bit 0") << int(TestLoopback) << 1 << 0u << 0x1u << 0 << true << false << false << true;
    QTest::newRow("PTP bit 15") << int(TestPtp) << 1 << 0u << 0x8000u << 0 << true << false << false << true;
    QTest::newRow("single-port model") << int(TestBert) << 0 << 0u << 0u << 1 << false << true << true << false;
}

void tst_FormKit::portRun()
{
    QFETCH(int, code);
    QFETCH(int, process);
    QFETCH(quint32, stateA);
    QFETCH(quint32, stateB);
    QFETCH(int, modelB);
    Dorvix dev;
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.modelB = quint8(modelB);
    const formkit::PortRun r = formkit::portRun(&dev, quint8(code), quint8(process));
    QTEST(r.running, "running");
    QTEST(r.ownIdle, "ownIdle");
    QTEST(r.bothIdle, "bothIdle");
    QTEST(r.twoPorts, "twoPorts");
}

void tst_FormKit::testIds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("id");

    // The id is code | arg << 8: 5 | 1 << 8 = 0x0105, 3 | 8 << 8 = 0x0803 and 0x10 | 0x81 << 8 =
    // 0x8110. idCode and idArg split the two bytes apart again.
    QTest::newRow("traffic two-port") << int(TestTraffic) << int(formkit::StartTwoPort) << 0x0005;
    QTest::newRow("traffic one-port") << int(TestTraffic) << int(formkit::StartOnePort) << 0x0105;
    QTest::newRow("jitter stop") << int(TestJitter) << int(formkit::StartStop) << 0x0F07;
    QTest::newRow("transit on") << int(TestTransit) << 8 << 0x0803;
    QTest::newRow("RC write") << int(TestIface) << 0x81 << 0x8110;
    QTest::newRow("file delete") << int(TestFiles) << 4 << 0x0412;
}

void tst_FormKit::testIds()
{
    QFETCH(int, code);
    QFETCH(int, arg);
    QFETCH(int, id);
    const ushort made = formkit::testId(quint8(code), quint8(arg));
    QCOMPARE(int(made), id);
    QCOMPARE(int(formkit::idCode(made)), code);
    QCOMPARE(int(formkit::idArg(made)), arg);
    // The stop id of each code must equal that code combined with StartStop.
    QCOMPARE(int(formkit::testId(quint8(code), quint8(formkit::StartStop))), code | int(StartStop));
}

void tst_FormKit::autoIpRefusal_data()
{
    QTest::addColumn<bool>("autoIp");
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("text");

    QTest::newRow("flag clear") << false << 0 << QString();
    QTest::newRow("port A") << true << 0 << autoIpTopologyError(false);
    QTest::newRow("port B") << true << 1 << autoIpTopologyError(true);
}

void tst_FormKit::autoIpRefusal()
{
    QFETCH(bool, autoIp);
    QFETCH(int, process);
    QFETCH(QString, text);
    ProbeForm form;
    BoxCloser closer;
    // The return value says whether a refusal happened, which equals the Auto IP flag. A refusal
    // shows one box titled Error, whose text names the one-port direction A->A or B->B.
    QCOMPARE(formkit::refuseOnePortAutoIp(&form, autoIp, quint8(process)), autoIp);
    if (!autoIp) {
        QVERIFY(closer.texts.isEmpty());
        return;
    }
    QCOMPARE(closer.texts, QStringList{text});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("Error")});
    QVERIFY(text.contains(process ? QStringLiteral("B->B") : QStringLiteral("A->A")));
}

// The digits of the largest value of each unsigned width.
void tst_FormKit::decimalDigits_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("largest");
    // 1, 2, 4 and 8 bytes give 3, 5, 10 and 20 digits, the lengths of 255, 65535, 4294967295 and
    // 18446744073709551615.
    QTest::newRow("8 bit") << 1 << QString::number(std::numeric_limits<quint8>::max());
    QTest::newRow("16 bit") << 2 << QString::number(std::numeric_limits<quint16>::max());
    QTest::newRow("32 bit") << 4 << QString::number(std::numeric_limits<quint32>::max());
    QTest::newRow("64 bit") << 8 << QString::number(std::numeric_limits<quint64>::max());
}

void tst_FormKit::decimalDigits()
{
    QFETCH(int, bytes);
    QFETCH(QString, largest);
    QCOMPARE(formkit::decimalDigits(bytes), largest.size());
}

// No number of that many digits is wider than the sample, whatever digits
// the font draws wider.
void tst_FormKit::widestNumber()
{
    QFont font = QApplication::font();
    font.setPointSize(11);
    const QFontMetrics fm(font);
    // The sample has 20 characters, as many as the largest quint64, and no run of a single
    // repeated digit that long is wider. A column sized to it therefore fits any 64-bit count.
    const QString sample = formkit::widestCount<quint64>(fm);
    QCOMPARE(sample.size(), 20);
    for (int d = 0; d < 10; ++d)
        QVERIFY(fm.horizontalAdvance(QString(20, QChar('0' + d))) <= fm.horizontalAdvance(sample));
    // widestOf leaves characters that are not digits where they are (the 'a' stays first) and
    // keeps the length of its pattern, five for 00.00. widestText returns the widest string of its
    // list.
    QCOMPARE(formkit::widestOf(fm, QStringLiteral("a0-1"), QStringLiteral("01")).at(0), QLatin1Char('a'));
    QCOMPARE(formkit::widestOf(fm, QStringLiteral("00.00")).size(), 5);
    QCOMPARE(formkit::widestText(fm, {QStringLiteral("i"), QStringLiteral("WWW"), QStringLiteral("ll")}),
             QStringLiteral("WWW"));
}

// A column takes the wider of its header and its widest sample, at the font
// of now: larger and then smaller again; the table asks for all of them.
void tst_FormKit::fitColumnsGrowsAndShrinks()
{
    QTableWidget table(2, 2);
    table.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    const QList<QStringList> samples{{QStringLiteral("18446744073709551615")}, {}};
    QFont big = table.font();
    big.setPointSize(20);
    table.setFont(big);
    // At 20 points, column 0 must be wider than the 20-digit sample, and column 1, which has no
    // sample, at least as wide as its header. The table's minimum width must be at least their
    // sum.
    formkit::fitColumns(&table, samples);
    const int wide = table.columnWidth(0);
    QVERIFY(wide > table.fontMetrics().horizontalAdvance(samples.at(0).at(0)));
    QVERIFY(table.columnWidth(1) >= table.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("B")));
    QVERIFY(table.minimumWidth() >= table.columnWidth(0) + table.columnWidth(1));
    QFont small = big;
    small.setPointSize(8);
    table.setFont(small);
    // Fitting again at 8 points narrows column 0 while keeping it wider than its sample. Widths
    // are measured anew each time, not only grown.
    formkit::fitColumns(&table, samples);
    QVERIFY(table.columnWidth(0) < wide);
    QVERIFY(table.columnWidth(0) > table.fontMetrics().horizontalAdvance(samples.at(0).at(0)));
}

// keepFitted measures again after a font change, and asks its samples again
// after a language change, so translated words fit.
void tst_FormKit::keepFittedFollowsFontAndLanguage()
{
    QTableWidget table(1, 1);
    QString word = QStringLiteral("OK");
    // The lambda captures word by reference, so a later change to word changes what the next fit
    // measures.
    formkit::keepFitted(&table, [&word] { return QList<QStringList>{{word}}; });
    const int first = table.columnWidth(0);
    QFont big = table.font();
    big.setPointSize(30);
    table.setFont(big);
    // The refit after a font change does not happen at once, so the checks poll with QTRY.
    QTRY_VERIFY(table.columnWidth(0) > table.fontMetrics().horizontalAdvance(word));
    QVERIFY(table.columnWidth(0) > first);
    const int atBig = table.columnWidth(0);
    word = QStringLiteral("A much longer word in another language");
    // A LanguageChange event sent to the table makes keepFitted call the lambda again and fit the
    // longer word.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&table, &change);
    QTRY_VERIFY(table.columnWidth(0) > table.fontMetrics().horizontalAdvance(word));
    QVERIFY(table.columnWidth(0) > atBig);
}

// A written cell is measured alone: one that fits moves no column and asks
// for no samples; one that does not grows its column at once; when the
// widest text gets shorter the column narrows again.
void tst_FormKit::valueColumnsGrowOnlyWhenAValueNeedsIt()
{
    QTableWidget table(3, 2);
    int asked = 0;
    // asked counts calls to the sample provider, so the test can prove that setCell alone never
    // calls it.
    formkit::keepFittedToValues(&table, [&asked] {
        ++asked;
        return QList<QStringList>{{QStringLiteral("0")}, {}};
    });
    formkit::setCell(&table, 0, 0, QStringLiteral("12"));
    const int narrow = table.columnWidth(0);
    const int askedBefore = asked;
    // sectionResized fires on any change of column width. Zero signals therefore show that short
    // values moved nothing.
    QSignalSpy moved(table.horizontalHeader(), &QHeaderView::sectionResized);
    formkit::setCell(&table, 1, 0, QStringLiteral("34"));
    formkit::setCell(&table, 1, 1, QStringLiteral("5"));
    QCOMPARE(moved.count(), 0);

    const QString count = QStringLiteral("999999999999");
    // Twelve digits are wider than the "0" sample and the earlier "12". Column 0 grows without
    // waiting for events, and the table's minimum width follows.
    formkit::setCell(&table, 2, 0, count);
    QVERIFY(table.columnWidth(0) > table.fontMetrics().horizontalAdvance(count));
    QVERIFY(table.minimumWidth() >= table.columnWidth(0) + table.columnWidth(1));
    // Writing "7" narrows column 0 back to its earlier width. The width tracks the widest text
    // still in the column ("12" and "34"), not the widest text ever written.
    formkit::setCell(&table, 2, 0, QStringLiteral("7"));
    QCOMPARE(table.columnWidth(0), narrow);
    QCOMPARE(asked, askedBefore);
}

// Least widths are what a column shows when the table has the room; the
// table asks its layout only for what its texts need.
void tst_FormKit::designWidthsTakeTheRoomGiven()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* table = new QTableWidget(2, 2);
    // The Minimum policy lets the table grow past its minimum when the layout has room.
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->addWidget(table);
    // There are no samples; the design widths are 150 for column 0 and 90 for column 1.
    formkit::keepFittedToValues(table, [] { return QList<QStringList>(); }, {150, 90});
    formkit::setCell(table, 0, 0, QStringLiteral("1"));
    // After one short cell, the minimum width is what the table asks of its layout. The design
    // widths do not raise it.
    const int asked = table->minimumWidth();
    window.resize(1000, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In a 1000-pixel window the columns reach their design widths.
    QTRY_COMPARE(table->columnWidth(0), 150);
    QCOMPARE(table->columnWidth(1), 90);

    // At the window's smallest width, the table gets exactly what it asked for. Column 0 gives up
    // part of its 150 but stays wider than its text.
    window.resize(window.minimumSizeHint().width(), 300);
    QTRY_COMPARE(table->width(), asked);
    QVERIFY(table->columnWidth(0) < 150);
    QVERIFY(table->columnWidth(0) > table->fontMetrics().horizontalAdvance(QStringLiteral("1")));
    QCOMPARE(table->minimumWidth(), asked);
}

void tst_FormKit::valueEditFollowsItsText()
{
    QLineEdit edit;
    formkit::keepEditFitted(&edit);
    // The edit's minimum width follows its text. It is wider than the 20-digit count while the
    // edit holds that count, narrower after "1", yet still wider than when empty.
    const int empty = edit.minimumWidth();
    const QString count = QStringLiteral("18446744073709551615");
    edit.setText(count);
    QVERIFY(edit.minimumWidth() > edit.fontMetrics().horizontalAdvance(count));
    edit.setText(QStringLiteral("1"));
    QVERIFY(edit.minimumWidth() < edit.fontMetrics().horizontalAdvance(count));
    QVERIFY(edit.minimumWidth() > empty);
}

QTEST_MAIN(tst_FormKit)
#include "tst_formkit.moc"
