// The frame-header editor: record to widgets and back, its display rules,
// Auto IP destination and the restoring of invalid address texts.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTranslator>

#include <cstring>
#include <functional>

#include "connectguard.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "headerwidget.h"
#include "records.h"

namespace {

using Edit = std::function<void(FrameHeader&)>;

// The built-in first traffic entry's frame header serves twice: as the starting record for every
// Editor and table row, and as the default the widget falls back to when an address text cannot be
// parsed.
const FrameHeader& defaultA()
{
    return builtInDefaults().traffic[0].frameHeader;
}

// Copies the struct's raw bytes, padding and reserved fields included, so a round-trip comparison
// catches a change to any byte, not only to named fields.
QByteArray bytes(const FrameHeader& h)
{
    return QByteArray(reinterpret_cast<const char*>(&h), int(sizeof(h)));
}

// Starts from a copy of default A, so an edit only needs to set the fields a case cares about.
FrameHeader header(const Edit& edit)
{
    FrameHeader h = defaultA();
    edit(h);
    return h;
}

// Inverse of bytes(); it reads sizeof(FrameHeader) bytes, so the array must be at least that long,
// which holds for every array made by bytes().
FrameHeader fromBytes(const QByteArray& b)
{
    FrameHeader h;
    std::memcpy(&h, b.constData(), sizeof(h));
    return h;
}

// The editor as a host form sets it up: port A on show, the device model with
// port B's interface at 10.0.0.2 (static) and 10.9.9.9 (DHCP result).
struct Editor {
    // Device model whose port addresses and DHCP results the widget reads for Auto IP.
    Dorvix dev;
    HeaderWidget w;
    // The record under edit; load() reads it, and save() and the Auto IP box write it.
    FrameHeader record = defaultA();

    // w.header points at this object's own record, so an Editor has to stay where it was built;
    // every test creates it as a local and never copies it.
    Editor()
    {
        dev.testState.iface[1].ip = 0x0A000002;
        dev.dhcpIp[1] = 0x0A090909;
        dev.testState.iface[0].ip = 0x0A000001;
        w.dev = &dev;
        // Port index 1 (B) is the port whose address Auto IP copies, since the editor is showing
        // port A.
        w.otherPort = 1;
        w.header = &record;
        w.defaultHeader = &defaultA();
    }
    // Looks up a child by object name and aborts the whole run when it is missing, so a renamed
    // widget fails loudly instead of being dereferenced as null.
    template <class T>
    T* get(const char* name)
    {
        T* child = w.findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }
};

// Answers every lookup with "context|source", so a text that went through translation carries the
// context prefix and a fixed text does not.
class EchoTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // Reports itself as non-empty, as a translator with loaded texts would.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_HeaderWidget : public QObject
{
    Q_OBJECT
private slots:
    // Installs the connect guard once for the whole run; cleanup then checks after each test
    // function that no connection warning was recorded.
    void initTestCase() { connectguard::install(); }
    void cleanup() { QX_VERIFY_NO_CONNECT_WARNINGS(); }

    void initialState();
    void roundTrip_data();
    void roundTrip();
    void qosWidgets_data();
    void qosWidgets();
    void invalidAddressRestored_data();
    void invalidAddressRestored();
    void autoIpOnLoad_data();
    void autoIpOnLoad();
    void autoIpClickTakesOtherPortAtOnce();
    void arpHidesMac();
    void layer3Off();
    void retranslateKeepsFixedTexts();
};

// Checks the widget as constructed, before any load(), so these values come from the widget's own
// setup rather than from the record.
void tst_HeaderWidget::initialState()
{
    Editor e;
    QVERIFY(e.get<QCheckBox>("cLvl3")->isChecked());
    QVERIFY(e.get<QCheckBox>("cLvl4")->isChecked());
    QVERIFY(!e.get<QCheckBox>("cMacAuto")->isChecked());
    QVERIFY(!e.get<QCheckBox>("cIPAuto")->isChecked());
    QVERIFY(!e.get<QGroupBox>("gToS")->isChecked());
    QVERIFY(!e.get<QGroupBox>("gDSCP")->isChecked());
    QCOMPARE(e.get<QSpinBox>("ttlSpinBox")->value(), 255);
    QCOMPARE(e.get<QComboBox>("cbToS")->count(), 5);
    QCOMPARE(e.get<QComboBox>("cbPrec")->count(), 8);
    QComboBox* dscp = e.get<QComboBox>("cbDSCP");
    // The code in parentheses is the six-bit DSCP value; for example, CS1 is 001000, that is 8.
    QCOMPARE(dscp->count(), 21);
    QCOMPARE(dscp->itemText(12), QStringLiteral("CS1  ( 001000 )"));
    QCOMPARE(dscp->itemText(19), QStringLiteral("default ( 000000 )"));
    QCOMPARE(dscp->itemText(20), QStringLiteral("EF   ( 101110 )"));
    QVERIFY(e.get<QLineEdit>("lMACdst")->validator());
    QVERIFY(e.get<QLineEdit>("lIPdst")->validator());
}

void tst_HeaderWidget::roundTrip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("saved");

    const auto row = [](const char* name, const Edit& in, const Edit& out) {
        // The saved column applies in and then out to the default, so out lists only the fields
        // that load and save are expected to change; same means the bytes come back unchanged.
        QTest::newRow(name) << bytes(header(in)) << bytes(header([&](FrameHeader& h) { in(h); out(h); }));
    };
    const Edit same = [](FrameHeader&) {};

    row("built-in default", same, same);
    // 0xA5 is 1010 0101: the top three bits give precedence 5, the next four the ToS field 0010,
    // and the lowest bit is 1.
    row("tos 0xA5: precedence 5, ToS 0010, bit 0", [](FrameHeader& h) { h.tos = 0xA5; }, same);
    row("tos 0x71: precedence 3, ToS 1000, bit 0", [](FrameHeader& h) { h.tos = 0x71; }, same);
    // 3 shows as "0100" and is stored as the one-hot 4.
    row("ToS value 3", [](FrameHeader& h) { h.tos = 0x06; }, [](FrameHeader& h) { h.tos = 0x08; });
    // Values the list cannot show keep their bits; precedence still saves.
    row("ToS value 5 outside the list", [](FrameHeader& h) { h.tos = 0x6B; }, same);
    // 0xFE gives ToS field 1111, which is 15 and not one of the list's values, so the bits must
    // survive unchanged.
    row("ToS value 15 outside the list", [](FrameHeader& h) { h.tos = 0xFE; }, same);
    // The DSCP byte carries the six-bit code in its top bits, so 46 << 2 is EF, 101110.
    row("DSCP EF", [](FrameHeader& h) { h.dscp = 46 << 2; h.qosMode = QosDscp; }, same);
    row("DSCP low bits dropped", [](FrameHeader& h) { h.dscp = (46 << 2) | 3; }, [](FrameHeader& h) { h.dscp = 46 << 2; });
    // Code 1 has no entry in the list, so it saves as default, 0.
    row("DSCP unknown code", [](FrameHeader& h) { h.dscp = 1 << 2; }, [](FrameHeader& h) { h.dscp = 0; });
    row("QosMode ToS", [](FrameHeader& h) { h.qosMode = QosTos; }, same);
    // A mode outside None, ToS and DSCP loads as none and saves as QosNone.
    row("QosMode unknown", [](FrameHeader& h) { h.qosMode = 7; }, [](FrameHeader& h) { h.qosMode = QosNone; });
    // Both cases show a stored 0 coming back as 1 after one load and save.
    row("udpSrc 0", [](FrameHeader& h) { h.udpSrc = 0; }, [](FrameHeader& h) { h.udpSrc = 1; });
    row("ttl 0", [](FrameHeader& h) { h.ttl = 0; }, [](FrameHeader& h) { h.ttl = 1; });
    row("udp ports high", [](FrameHeader& h) { h.udpSrc = 65535; h.udpDst = 40000; }, same);
    row("ARP on keeps mac", [](FrameHeader& h) { h.arpEnable = 1; h.mac[5] = 0x77; }, same);
    // With layer 3 off, the L4 and ARP flags are cleared on save even though the record had them
    // set.
    row("L3 off unchecks L4 and ARP", [](FrameHeader& h) { h.l3On = 0; h.l4On = 1; h.arpEnable = 1; },
        [](FrameHeader& h) { h.l4On = 0; h.arpEnable = 0; });
    row("L4 off", [](FrameHeader& h) { h.l4On = 0; }, same);
    row("reserved bytes kept", [](FrameHeader& h) { h.reserved1[1] = 0x5A; h.reserved19[0] = 0xA5; h.reserved26[1] = 1; },
        same);
    row("Auto IP takes port B's address", [](FrameHeader& h) { h.autoIpDst = 1; },
        [](FrameHeader& h) { h.ipDst = 0x0A000002; });
    // Any nonzero flag byte comes back as exactly 1.
    row("flags written as 1", [](FrameHeader& h) { h.arpEnable = 9; h.l3On = 2; h.l4On = 3; },
        [](FrameHeader& h) { h.arpEnable = 1; h.l3On = 1; h.l4On = 1; });
}

// The record bytes are set before load, so the widgets see exactly the table's record, reserved
// bytes included.
void tst_HeaderWidget::roundTrip()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, saved);
    Editor e;
    e.record = fromBytes(record);
    e.w.load();
    e.w.save();
    QCOMPARE(bytes(e.record).toHex(' '), saved.toHex(' '));
    // A second pass over the same widgets changes nothing more.
    e.w.load();
    e.w.save();
    QCOMPARE(bytes(e.record).toHex(' '), saved.toHex(' '));
}

void tst_HeaderWidget::qosWidgets_data()
{
    QTest::addColumn<int>("qosMode");
    QTest::addColumn<int>("dscp");
    QTest::addColumn<bool>("tosChecked");
    QTest::addColumn<bool>("tosEnabled");
    QTest::addColumn<bool>("dscpChecked");
    QTest::addColumn<bool>("dscpEnabled");
    QTest::addColumn<QString>("dscpText");

    // qosMode 0, 1 and 2 are none, ToS and DSCP; the active mode checks its own group and disables
    // the other, and none leaves both unchecked and enabled.
    QTest::newRow("none") << 0 << 0 << false << true << false << true << "default ( 000000 )";
    QTest::newRow("ToS") << 1 << (10 << 2) << true << true << false << false << "AF11 ( 001010 )";
    QTest::newRow("DSCP") << 2 << (56 << 2) << false << false << true << true << "CS7  ( 111000 )";
    // 63 << 2 has no list entry, so the combo falls back to the default item.
    QTest::newRow("DSCP unknown code") << 2 << (63 << 2) << false << false << true << true << "default ( 000000 )";
}

void tst_HeaderWidget::qosWidgets()
{
    QFETCH(int, qosMode);
    QFETCH(int, dscp);
    Editor e;
    // Start from the opposite state so every box really changes.
    e.record.qosMode = qosMode == QosTos ? QosDscp : QosTos;
    e.w.load();
    // Second load over widgets already in the opposite state, so every expectation needs a real
    // change to pass.
    e.record.qosMode = quint8(qosMode);
    e.record.dscp = quint8(dscp);
    e.w.load();
    QTEST(e.get<QGroupBox>("gToS")->isChecked(), "tosChecked");
    QTEST(e.get<QGroupBox>("gToS")->isEnabled(), "tosEnabled");
    QTEST(e.get<QGroupBox>("gDSCP")->isChecked(), "dscpChecked");
    QTEST(e.get<QGroupBox>("gDSCP")->isEnabled(), "dscpEnabled");
    QTEST(e.get<QComboBox>("cbDSCP")->currentText(), "dscpText");
}

void tst_HeaderWidget::invalidAddressRestored_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<QString>("macText");
    QTest::addColumn<QString>("ipText");
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<quint32>("ip");
    QTest::addColumn<QString>("macShown");
    QTest::addColumn<QString>("ipShown");

    // The record holds 0a:0b:0c:0d:0e:0f and 10.0.0.99; the default is
    // traffic header A: 00:01:02:03:04:05 and 192.168.0.200.
    QTest::newRow("valid texts") << true << "00:aa:bb:cc:dd:ee" << "10.1.2.3" << QByteArray::fromHex("00aabbccddee")
                                 << 0x0A010203u << "00:aa:bb:cc:dd:ee" << "10.1.2.3";
    // Incomplete MAC and IP texts are replaced by the default header's values on save, and the
    // field text is reset to them; the IP is shown zero-padded, as 192.168.000.200.
    QTest::newRow("half typed") << true << "00:1" << "192.168." << QByteArray::fromHex("000102030405") << 0xC0A800C8u
                                << "00:01:02:03:04:05" << "192.168.000.200";
    QTest::newRow("empty") << true << "" << "" << QByteArray::fromHex("000102030405") << 0xC0A800C8u
                           << "00:01:02:03:04:05" << "192.168.000.200";
    QTest::newRow("no default: parsed as typed") << false << "00:1" << "192.168." << QByteArray::fromHex("00010c0d0e0f")
                                                 << 0xC0A80000u << "00:1" << "192.168.";
}

void tst_HeaderWidget::invalidAddressRestored()
{
    QFETCH(bool, withDefault);
    QFETCH(QString, macText);
    QFETCH(QString, ipText);
    QFETCH(QByteArray, mac);
    QFETCH(quint32, ip);
    Editor e;
    // Record values distinct from default A, so the expectations show which source each saved
    // address came from.
    const quint8 held[6] = {0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    std::memcpy(e.record.mac, held, sizeof(held));
    e.record.ipDst = 0x0A000063;
    e.w.load();
    e.get<QLineEdit>("lMACdst")->setText(macText);
    e.get<QLineEdit>("lIPdst")->setText(ipText);
    // The default is removed after load, so only save runs without a fallback.
    if (!withDefault)
        e.w.defaultHeader = nullptr;
    e.w.save();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.record.mac), 6).toHex(), mac.toHex());
    QCOMPARE(quint32(e.record.ipDst), ip);
    QTEST(e.get<QLineEdit>("lMACdst")->text(), "macShown");
    QTEST(e.get<QLineEdit>("lIPdst")->text(), "ipShown");
}

void tst_HeaderWidget::autoIpOnLoad_data()
{
    QTest::addColumn<int>("modelB");
    QTest::addColumn<int>("otherPort");
    QTest::addColumn<int>("otherDhcp");
    QTest::addColumn<int>("autoIpDst");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<quint32>("ipDst");
    QTest::addColumn<int>("savedAuto");

    // Record ipDst is 192.168.0.200; A is 10.0.0.1, B 10.0.0.2, B's DHCP result 10.9.9.9.
    QTest::newRow("off") << 0 << 1 << 0 << 0 << false << true << 0xC0A800C8u << 0;
    QTest::newRow("A shown, B static") << 0 << 1 << 0 << 1 << true << true << 0x0A000002u << 1;
    QTest::newRow("A shown, B by DHCP") << 0 << 1 << 1 << 1 << true << true << 0x0A090909u << 1;
    QTest::newRow("B shown, A static") << 0 << 0 << 0 << 1 << true << true << 0x0A000001u << 1;
    QTest::newRow("single-port model") << 1 << 1 << 0 << 1 << false << false << 0xC0A800C8u << 0;
}

void tst_HeaderWidget::autoIpOnLoad()
{
    QFETCH(int, modelB);
    QFETCH(int, otherPort);
    QFETCH(int, otherDhcp);
    QFETCH(int, autoIpDst);
    QFETCH(quint32, ipDst);
    Editor e;
    e.dev.modelB = quint8(modelB);
    // The DHCP flag is set on the port Auto IP reads, so 1 switches the source to the DHCP result.
    e.dev.testState.iface[otherPort].dhcp = quint8(otherDhcp);
    e.w.otherPort = quint8(otherPort);
    e.record.autoIpDst = quint8(autoIpDst);
    e.w.load();
    QCheckBox* box = e.get<QCheckBox>("cIPAuto");
    QTEST(box->isChecked(), "checked");
    QTEST(box->isEnabled(), "enabled");
    // Load itself writes the other port's address into the record.
    QCOMPARE(quint32(e.record.ipDst), ipDst);
    QCOMPARE(e.get<QLineEdit>("lIPdst")->text(), ipToText(ipDst));
    // The IP field is editable exactly when the box is unchecked.
    QCOMPARE(e.get<QLineEdit>("lIPdst")->isEnabled(), !box->isChecked());
    e.w.save();
    QTEST(int(e.record.autoIpDst), "savedAuto");
    QCOMPARE(quint32(e.record.ipDst), ipDst);
}

void tst_HeaderWidget::autoIpClickTakesOtherPortAtOnce()
{
    Editor e;
    e.w.load();
    QLineEdit* ip = e.get<QLineEdit>("lIPdst");
    ip->setText(QStringLiteral("1.2.3.4"));
    e.get<QCheckBox>("cIPAuto")->setChecked(true);
    QCOMPARE(quint32(e.record.ipDst), 0x0A000002u);
    QCOMPARE(ip->text(), QStringLiteral("010.000.000.002"));
    QVERIFY(!ip->isEnabled());
    // Unchecking shows what checking wrote, not the typed address.
    e.get<QCheckBox>("cIPAuto")->setChecked(false);
    QCOMPARE(ip->text(), QStringLiteral("010.000.000.002"));
    QVERIFY(ip->isEnabled());
}

// cMacAuto follows arpEnable: with ARP on, the MAC field is empty and disabled, and save leaves
// the record's MAC untouched even though the field is empty.
void tst_HeaderWidget::arpHidesMac()
{
    Editor e;
    e.record.arpEnable = 1;
    e.w.load();
    QLineEdit* mac = e.get<QLineEdit>("lMACdst");
    QVERIFY(mac->text().isEmpty());
    QVERIFY(!mac->isEnabled());
    // Changed behind the widget after load, to show that save neither reads nor writes the MAC
    // while ARP is on.
    e.record.mac[0] = 0x42;
    e.w.save();
    QCOMPARE(int(e.record.mac[0]), 0x42);
    e.get<QCheckBox>("cMacAuto")->setChecked(false);
    QVERIFY(mac->isEnabled());
    // After unchecking, the field shows the record's current MAC, including the byte set after
    // load; the other five bytes are default A's 01:02:03:04:05.
    QCOMPARE(mac->text(), QStringLiteral("42:01:02:03:04:05"));
}

// With layer 3 off, every IP and UDP widget is hidden, the ARP box is unchecked and disabled
// although the record has arpEnable 1, and L4 is unchecked.
void tst_HeaderWidget::layer3Off()
{
    Editor e;
    e.record.l3On = 0;
    e.record.arpEnable = 1;
    e.w.load();
    for (const char* name : {"lIPdstl", "lIPdst", "gToS", "gDSCP", "cLvl4", "cIPAuto", "labelTTL", "ttlSpinBox", "lUDPsrcl",
                             "sUDPsrc", "lUDPdstl", "sUDPdst"})
        QVERIFY2(e.get<QWidget>(name)->isHidden(), name);
    QVERIFY(!e.get<QCheckBox>("cMacAuto")->isEnabled());
    QVERIFY(!e.get<QCheckBox>("cMacAuto")->isChecked());
    QVERIFY(!e.get<QCheckBox>("cLvl4")->isChecked());

    // Checking L3 brings back the IP-level widgets and re-enables the ARP box, but not the UDP
    // rows.
    e.get<QCheckBox>("cLvl3")->setChecked(true);
    for (const char* name : {"lIPdst", "gToS", "cLvl4", "cIPAuto", "ttlSpinBox"})
        QVERIFY2(!e.get<QWidget>(name)->isHidden(), name);
    // L4 stays off, so its rows stay hidden.
    QVERIFY(e.get<QWidget>("sUDPsrc")->isHidden());
    QVERIFY(e.get<QCheckBox>("cMacAuto")->isEnabled());
}

void tst_HeaderWidget::retranslateKeepsFixedTexts()
{
    Editor e;
    EchoTranslator echo;
    // The translator is active only for retranslate(), so later tests see the untranslated texts.
    QCoreApplication::installTranslator(&echo);
    e.w.retranslate();
    QCoreApplication::removeTranslator(&echo);
    QCOMPARE(e.get<QLabel>("label")->text(), QStringLiteral("HeaderWidget|Header level 2"));
    QCOMPARE(e.get<QCheckBox>("cIPAuto")->text(), QStringLiteral("HeaderWidget|Auto IP destination"));
    QCOMPARE(e.get<QGroupBox>("gDSCP")->title(), QStringLiteral("HeaderWidget|Replace DSCP"));
    QCOMPARE(e.get<QLabel>("lUDPdstl")->text(), QStringLiteral("HeaderWidget|UDP destination"));
    // Labels that retranslate leaves fixed show no context prefix, so they were not passed through
    // the translator; the DSCP list keeps its texts too.
    QCOMPARE(e.get<QLabel>("label_6")->text(), QStringLiteral("ToS"));
    QCOMPARE(e.get<QLabel>("label_7")->text(), QStringLiteral("Precedence"));
    QCOMPARE(e.get<QLabel>("labelTTL")->text(), QStringLiteral("TTL"));
    QCOMPARE(e.get<QComboBox>("cbDSCP")->itemText(19), QStringLiteral("default ( 000000 )"));
}

QTEST_MAIN(tst_HeaderWidget)
#include "tst_headerwidget.moc"
