// The loopback form: the running-level mark, button enabling, the ids it
// emits, loading and storing the loopback settings (addresses, VLAN, QoS),
// the process switch, and one run against the fake tester.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>

#include "connectguard.h"
#include "dorvix.h"
#include "fakelinktools.h"
#include "formathelpers.h"
#include "formrig.h"
#include "lbform.h"
#include "testids.h"

namespace {

// The port-state bit that marks a running loopback test.
constexpr quint32 LoopbackBit = 1u << TestLoopback;
// The five level buttons, from Off up to level 4. The matching indicators are named llvl0 to
// llvl4.
const char* const levelButtons[] = {"blvl0", "blvl1", "blvl2", "blvl3", "blvl4"};

template <class T>
T* child(QWidget* form, const char* name)
{
    // A missing widget stops the run with its name, instead of returning null and crashing further
    // on.
    T* w = form->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

QPushButton* button(QWidget* form, const char* name)
{
    return child<QPushButton>(form, name);
}

QLineEdit* edit(QWidget* form, const char* name)
{
    return child<QLineEdit>(form, name);
}

QComboBox* combo(QWidget* form, const char* name)
{
    return child<QComboBox>(form, name);
}

QGroupBox* group(QWidget* form, const char* name)
{
    return child<QGroupBox>(form, name);
}

// Indices of the level indicators that carry an icon.
QList<int> markedLevels(QWidget* form)
{
    // An indicator counts as marked when its button has an icon. The tests expect at most one
    // marked indicator.
    QList<int> out;
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "llvl" + QByteArray::number(i);
        if (!button(form, name.constData())->icon().isNull())
            out << i;
    }
    return out;
}

void fillRecord(LoopbackSettings& s, quint8 seed)
{
    // The record is zeroed first, so reserved bytes and replace flags start at 0 and only the
    // listed fields differ between seeds.
    std::memset(&s, 0, sizeof(s));
    // The seed goes into the last byte of each MAC address and the last octet of each IP address.
    // With seed 7, for example, macSrc is 02:00:00:00:00:07 and ipDst is 10.0.1.7.
    const quint8 src[6] = {0x02, 0x00, 0x00, 0x00, 0x00, seed};
    const quint8 dst[6] = {0x02, 0x00, 0x00, 0x00, 0x01, seed};
    std::memcpy(s.macSrc, src, sizeof(src));
    std::memcpy(s.macDst, dst, sizeof(dst));
    s.ipSrc = makeIpv4(10, 0, 0, seed);
    s.ipDst = makeIpv4(10, 0, 1, seed);
    // With seed 7 the VLAN ID is 107.
    s.vlanId = 100u + seed;
    s.vlanPrio = 3;
    s.tos = 0x28;  // precedence 1, ToS 0100
    s.dscp = 0x28; // AF11
}

ushort firstId(const QSignalSpy& spy)
{
    // If nothing was emitted, the result is 0xFFFF, which differs from every id the tests expect.
    return spy.isEmpty() ? ushort(0xFFFF) : spy.at(0).at(0).value<ushort>();
}

} // namespace

class tst_LbForm : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test function; the remote resources are registered before any
    // form is built.
    void initTestCase();
    // Runs after every test function.
    void cleanup();

    void levelMark_data();
    void levelMark();
    void enabling_data();
    void enabling();
    void buttonIds_data();
    void buttonIds();
    void addressStore_data();
    void addressStore();
    void vlan_data();
    void vlan();
    void qosBoxes_data();
    void qosBoxes();
    void qosBytes_data();
    void qosBytes();
    void flagsAndUntouchedBytes();
    void settingsNotices_data();
    void settingsNotices();
    void processSwitch_data();
    void processSwitch();
    void retranslateKeepsEdits();
    void runAgainstTester();
};

void tst_LbForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_LbForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_LbForm::levelMark_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("marked");

    QTest::newRow("off") << 0 << 0 << QList<int>{0};
    QTest::newRow("level 1") << 0 << 1 << QList<int>{1};
    QTest::newRow("level 4") << 0 << 4 << QList<int>{4};
    QTest::newRow("level 5 marks nothing") << 0 << 5 << QList<int>{};
    QTest::newRow("level 255 marks nothing") << 0 << 255 << QList<int>{};
    QTest::newRow("port B level 3") << 1 << 3 << QList<int>{3};
}

void tst_LbForm::levelMark()
{
    QFETCH(int, process);
    QFETCH(int, level);
    QFETCH(QList<int>, marked);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    // A mark left from the previous status reply must go.
    dev.lbLevel[0] = dev.lbLevel[1] = 2;
    form.status_upd();
    QCOMPARE(markedLevels(&form), QList<int>{2});

    dev.process = quint8(process);
    dev.lbLevel[process] = quint8(level);
    // The other port gets a different level, to show that only the level of the current process is
    // marked.
    dev.lbLevel[1 - process] = 1;
    form.status_upd();
    QCOMPARE(markedLevels(&form), marked);
    if (!marked.isEmpty()) {
        const QByteArray name = "llvl" + QByteArray::number(marked.first());
        // A non-empty list of sizes shows that the icon has image data behind it.
        QVERIFY(!button(&form, name.constData())->icon().availableSizes().isEmpty());
    }
}

void tst_LbForm::enabling_data()
{
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("levels");
    QTest::addColumn<bool>("apply");

    // Idle ports leave the level buttons and Apply enabled. A running loopback disables only
    // Apply.
    QTest::newRow("idle") << 0u << 0u << false << 0 << true << true;
    QTest::newRow("idle, single-port model") << 0u << 0u << true << 0 << true << true;
    QTest::newRow("loopback runs") << LoopbackBit << 0u << false << 0 << true << false;
    QTest::newRow("loopback and traffic run") << (LoopbackBit | (1u << TestTraffic)) << 0u << false << 0 << true
                                              << false;
    // Any other test on the process's port, or only a receiving bit, disables the level buttons
    // but leaves Apply enabled.
    QTest::newRow("traffic runs") << (1u << TestTraffic) << 0u << false << 0 << false << true;
    QTest::newRow("only a receiving bit") << (1u << 16) << 0u << false << 0 << false << true;
    // Only the port of the current process counts: the state of the other port changes nothing.
    QTest::newRow("the other port is busy") << 0u << (1u << TestTraffic) << false << 0 << true << true;
    QTest::newRow("loopback on B, process B") << 0u << LoopbackBit << false << 1 << true << false;
    QTest::newRow("loopback on A, process B") << LoopbackBit << 0u << false << 1 << true << true;
    QTest::newRow("cable on B, process B") << 0u << (1u << TestCable) << false << 1 << false << true;
}

void tst_LbForm::enabling()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(int, process);
    QFETCH(bool, levels);
    QFETCH(bool, apply);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    // Each button starts in the opposite state, so status_upd must set every one of them.
    for (const char* name : levelButtons)
        button(&form, name)->setEnabled(!levels);
    button(&form, "bApply")->setEnabled(!apply);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.modelB = modelB ? 1 : 0;
    dev.process = quint8(process);
    form.status_upd();
    for (const char* name : levelButtons)
        QVERIFY2(button(&form, name)->isEnabled() == levels, name);
    QCOMPARE(button(&form, "bApply")->isEnabled(), apply);
    // Reset is enabled in every state.
    QVERIFY(button(&form, "bReset")->isEnabled());
}

void tst_LbForm::buttonIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startId");  // -1: none
    QTest::addColumn<int>("configId"); // -1: none
    QTest::addColumn<bool>("stores");

    // Each level button starts a test with the level in the high byte: Off is 0x0000 and level 4
    // is 0x0400.
    QTest::newRow("Off") << "blvl0" << 0x0000 << -1 << false;
    QTest::newRow("Level 1") << "blvl1" << 0x0100 << -1 << false;
    QTest::newRow("Level 2") << "blvl2" << 0x0200 << -1 << false;
    QTest::newRow("Level 3") << "blvl3" << 0x0300 << -1 << false;
    QTest::newRow("Level 4") << "blvl4" << 0x0400 << -1 << false;
    // With process 1, Apply requests 0x0100 and Reset requests 0x0000.
    QTest::newRow("Apply") << "bApply" << -1 << 0x0100 << true;
    QTest::newRow("Reset") << "bReset" << -1 << 0x0000 << false;
}

void tst_LbForm::buttonIds()
{
    QFETCH(QString, name);
    QFETCH(int, startId);
    QFETCH(int, configId);
    QFETCH(bool, stores);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    dev.process = 1;
    fillRecord(dev.testState.loopback[1], 7);
    // With process 1, the answer 0x0100 loads port B's record into the widgets.
    form.cfg_rcv(0x0100);
    // Apply stores the edits, so the form writes replaceVlanId as 1.
    child<QCheckBox>(&form, "cVLAN")->setChecked(true);
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    // A real mouse click, so the clicked signal wiring is tested as well.
    QTest::mouseClick(button(&form, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(starts.count(), startId < 0 ? 0 : 1);
    QCOMPARE(configs.count(), configId < 0 ? 0 : 1);
    if (startId >= 0)
        QCOMPARE(firstId(starts), ushort(startId));
    if (configId >= 0)
        QCOMPARE(firstId(configs), ushort(configId));
    // Only Apply stores the edits; the levels act on the tester's settings.
    QCOMPARE(int(dev.testState.loopback[1].replaceVlanId), stores ? 1 : 0);
}

void tst_LbForm::addressStore_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // field text after the store
    QTest::addColumn<QString>("stored"); // record value, as the form shows it

    // Record: macSrc 02:00:00:00:00:07, macDst 02:00:00:00:01:07,
    // ipSrc 10.0.0.7, ipDst 10.0.1.7.
    QTest::newRow("MAC") << "lMACsrc" << "0a:1b:2c:3d:4e:5f" << "0a:1b:2c:3d:4e:5f" << "0a:1b:2c:3d:4e:5f";
    // Upper case and dashes are accepted. The field keeps the typed text, and the record reads
    // back in lower case with colons.
    QTest::newRow("MAC upper case") << "lMACdst" << "0A:1B:2C:3D:4E:5F" << "0A:1B:2C:3D:4E:5F"
                                    << "0a:1b:2c:3d:4e:5f";
    QTest::newRow("MAC with dashes") << "lMACsrc" << "0a-1b-2c-3d-4e-5f" << "0a-1b-2c-3d-4e-5f"
                                     << "0a:1b:2c:3d:4e:5f";
    // A MAC of three pairs, or an empty field, is not stored: the field is refilled from the
    // record.
    QTest::newRow("MAC of three pairs") << "lMACsrc" << "00:11:22" << "02:00:00:00:00:07" << "02:00:00:00:00:07";
    QTest::newRow("MAC empty") << "lMACdst" << "" << "02:00:00:00:01:07" << "02:00:00:00:01:07";
    QTest::newRow("IP with leading zeros") << "lIPsrc" << "192.168.000.001" << "192.168.000.001"
                                           << "192.168.000.001";
    QTest::newRow("IP plain") << "lIPdst" << "172.16.5.40" << "172.16.5.40" << "172.016.005.040";
    QTest::newRow("IP field of 256") << "lIPsrc" << "10.0.0.256" << "010.000.000.007" << "010.000.000.007";
    QTest::newRow("IP half typed") << "lIPdst" << "192.168." << "010.000.001.007" << "010.000.001.007";
    QTest::newRow("IP empty") << "lIPsrc" << "" << "010.000.000.007" << "010.000.000.007";
}

void tst_LbForm::addressStore()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    LoopbackSettings& s = dev.testState.loopback[0];
    fillRecord(s, 7);
    form.loadSettings(0);
    QLineEdit* e = edit(&form, field.toLatin1().constData());
    // What the validator lets through while typing.
    int pos = 0;
    // A partial address is Intermediate, so it can still be typed; "zz" is Invalid and is rejected
    // as it is typed.
    QString partial = field.startsWith(QLatin1String("lMAC")) ? QStringLiteral("00:1") : QStringLiteral("10.0.");
    QCOMPARE(e->validator()->validate(partial, pos), QValidator::Intermediate);
    QString wrong = QStringLiteral("zz");
    QCOMPARE(e->validator()->validate(wrong, pos), QValidator::Invalid);

    // setText bypasses the validator, so even texts it would reject reach saveSettings.
    e->setText(typed);
    form.saveSettings(0);
    QCOMPARE(e->text(), shown);
    // The stored value is turned into text with the same helpers the form uses, so the rows can
    // compare strings.
    QString value;
    if (field == QLatin1String("lMACsrc"))
        value = macToText(s.macSrc);
    else if (field == QLatin1String("lMACdst"))
        value = macToText(s.macDst);
    else if (field == QLatin1String("lIPsrc"))
        value = ipToText(s.ipSrc);
    else
        value = ipToText(s.ipDst);
    QCOMPARE(value, stored);
}

void tst_LbForm::vlan_data()
{
    QTest::addColumn<uint>("vlanId");
    QTest::addColumn<int>("prio");
    QTest::addColumn<int>("shownId");
    QTest::addColumn<int>("shownPrio");

    QTest::newRow("in range") << 42u << 5 << 42 << 5;
    // On load, VLAN ID 0 shows as 1, values above 4095 show as 4095 and priorities above 7 show as
    // 7.
    QTest::newRow("VLAN ID 0 becomes 1") << 0u << 0 << 1 << 0;
    QTest::newRow("largest") << 4095u << 7 << 4095 << 7;
    QTest::newRow("above the range") << 4096u << 8 << 4095 << 7;
    QTest::newRow("all bits set") << 0xFFFFFFFFu << 255 << 4095 << 7;
}

void tst_LbForm::vlan()
{
    QFETCH(uint, vlanId);
    QFETCH(int, prio);
    QFETCH(int, shownId);
    QFETCH(int, shownPrio);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    LoopbackSettings& s = dev.testState.loopback[0];
    fillRecord(s, 1);
    s.vlanId = vlanId;
    s.vlanPrio = quint8(prio);
    form.loadSettings(0);
    QCOMPARE(child<QSpinBox>(&form, "sVLAN")->value(), shownId);
    QCOMPARE(child<QSpinBox>(&form, "sPrio")->value(), shownPrio);
    // Saving writes the shown values, so a value that was clamped on load is stored clamped.
    form.saveSettings(0);
    QCOMPARE(quint32(s.vlanId), quint32(shownId));
    QCOMPARE(int(s.vlanPrio), shownPrio);
}

void tst_LbForm::qosBoxes_data()
{
    QTest::addColumn<int>("before"); // QosMode loaded first
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("tosChecked");
    QTest::addColumn<bool>("tosEnabled");
    QTest::addColumn<bool>("dscpChecked");
    QTest::addColumn<bool>("dscpEnabled");
    QTest::addColumn<int>("saved");

    // QoS mode 1 checks the ToS group and disables the DSCP group; mode 2 does the opposite.
    QTest::newRow("ToS") << 0 << 1 << true << true << false << false << 1;
    QTest::newRow("DSCP") << 0 << 2 << false << false << true << true << 2;
    QTest::newRow("ToS after DSCP") << 2 << 1 << true << true << false << false << 1;
    QTest::newRow("DSCP after ToS") << 1 << 2 << false << false << true << true << 2;
    // Mode 0, or an unknown mode such as 3, leaves both groups unchecked and enabled, and saving
    // writes 0.
    QTest::newRow("none after ToS") << 1 << 0 << false << true << false << true << 0;
    QTest::newRow("none after DSCP") << 2 << 0 << false << true << false << true << 0;
    QTest::newRow("unknown mode is none") << 1 << 3 << false << true << false << true << 0;
}

void tst_LbForm::qosBoxes()
{
    QFETCH(int, before);
    QFETCH(int, mode);
    QFETCH(bool, tosChecked);
    QFETCH(bool, tosEnabled);
    QFETCH(bool, dscpChecked);
    QFETCH(bool, dscpEnabled);
    QFETCH(int, saved);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    LoopbackSettings& s = dev.testState.loopback[0];
    fillRecord(s, 1);
    // Each row loads twice, so the second load has to undo the group states left by the first.
    s.qosMode = quint8(before);
    form.loadSettings(0);
    s.qosMode = quint8(mode);
    form.loadSettings(0);
    QCOMPARE(group(&form, "gToS")->isChecked(), tosChecked);
    QCOMPARE(group(&form, "gToS")->isEnabled(), tosEnabled);
    QCOMPARE(group(&form, "gDSCP")->isChecked(), dscpChecked);
    QCOMPARE(group(&form, "gDSCP")->isEnabled(), dscpEnabled);
    form.saveSettings(0);
    QCOMPARE(int(s.qosMode), saved);
    // Both QoS bytes are stored whatever the mode.
    QCOMPARE(int(s.tos), 0x28);
    QCOMPARE(int(s.dscp), 0x28);
}

void tst_LbForm::qosBytes_data()
{
    QTest::addColumn<int>("tos");
    QTest::addColumn<int>("dscp");
    QTest::addColumn<int>("tosIndex");
    QTest::addColumn<int>("precIndex");
    QTest::addColumn<QString>("dscpText");
    QTest::addColumn<int>("savedTos");
    QTest::addColumn<int>("savedDscp");

    // 0xA8 is precedence 5 in bits 5-7 and ToS 0100 in bits 1-4, which is index 3. 0xB8 >> 2 is
    // DSCP 46, which is EF.
    QTest::newRow("precedence 5, ToS 0100") << 0xA8 << 0xB8 << 3 << 5 << "EF   ( 101110 )" << 0xA8 << 0xB8;
    // 0xA5 has ToS bits 0010 (index 2), and its bit 0 is written back unchanged.
    QTest::newRow("bit 0 is kept") << 0xA5 << 0x28 << 2 << 5 << "AF11 ( 001010 )" << 0xA5 << 0x28;
    // 0xF0 is precedence 7 with ToS 1000 (index 4). DSCP 0x0A >> 2 is code 2, which is not listed,
    // so it shows as default and is saved as 0.
    QTest::newRow("ToS 1000, precedence 7") << 0xF0 << 0x0A << 4 << 7 << "default ( 000000 )" << 0xF0 << 0x00;
    QTest::newRow("all zero") << 0x00 << 0x00 << 0 << 0 << "default ( 000000 )" << 0x00 << 0x00;
    // A ToS value the list lacks selects nothing and keeps its bits.
    QTest::newRow("ToS value 6 kept") << 0x6C << 0x28 << -1 << 3 << "AF11 ( 001010 )" << 0x6C << 0x28;
    QTest::newRow("ToS value 15 kept") << 0x1F << 0x28 << -1 << 0 << "AF11 ( 001010 )" << 0x1F << 0x28;
    // ToS value 3 (0x06) selects index 3, whose value is 0100, so Apply writes 0x08.
    QTest::newRow("ToS value 3 reads as 0100") << 0x06 << 0x28 << 3 << 0 << "AF11 ( 001010 )" << 0x08 << 0x28;
    // Codes missing from the list (1 and 63 here) show as default and are saved as 0.
    QTest::newRow("DSCP code 1 unknown") << 0x00 << 0x04 << 0 << 0 << "default ( 000000 )" << 0x00 << 0x00;
    QTest::newRow("DSCP code 63 unknown") << 0x00 << 0xFC << 0 << 0 << "default ( 000000 )" << 0x00 << 0x00;
    // 0xBB keeps the code 0xB8 (EF) and loses its two low bits.
    QTest::newRow("DSCP low bits dropped") << 0x00 << 0xBB << 0 << 0 << "EF   ( 101110 )" << 0x00 << 0xB8;
    QTest::newRow("DSCP CS5") << 0x00 << 0xA0 << 0 << 0 << "CS5  ( 101000 )" << 0x00 << 0xA0;
}

void tst_LbForm::qosBytes()
{
    QFETCH(int, tos);
    QFETCH(int, dscp);
    QFETCH(int, tosIndex);
    QFETCH(int, precIndex);
    QFETCH(QString, dscpText);
    QFETCH(int, savedTos);
    QFETCH(int, savedDscp);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    LoopbackSettings& s = dev.testState.loopback[1];
    fillRecord(s, 1);
    // The ToS mode is loaded, yet the DSCP byte is loaded and saved as well.
    s.qosMode = QosTos;
    s.tos = quint8(tos);
    s.dscp = quint8(dscp);
    dev.process = 1;
    // With process 1, the answer 0x0100 loads port B's record.
    form.cfg_rcv(0x0100);
    QCOMPARE(combo(&form, "cbToS")->currentIndex(), tosIndex);
    QCOMPARE(combo(&form, "cbPrec")->currentIndex(), precIndex);
    QCOMPARE(combo(&form, "cbDSCP")->currentText(), dscpText);
    QTest::mouseClick(button(&form, "bApply"), Qt::LeftButton);
    QCOMPARE(int(s.tos), savedTos);
    QCOMPARE(int(s.dscp), savedDscp);

    // A choice made afterwards replaces the ToS bits, bit 0 still kept.
    combo(&form, "cbToS")->setCurrentIndex(1);
    form.saveSettings(1);
    // Index 1 is ToS 0001, bits 1-4 equal to 0x02. The mask 0xE1 keeps the precedence and bit 0;
    // for 0xA8 the byte becomes 0xA2.
    QCOMPARE(int(s.tos), (savedTos & 0xE1) | 0x02);
}

void tst_LbForm::flagsAndUntouchedBytes()
{
    Dorvix dev;
    LbForm form(&dev, nullptr);
    LoopbackSettings& s = dev.testState.loopback[0];
    // Every byte 0xA5: flags non-zero, reserved bytes the tester's own.
    std::memset(&s, 0xA5, sizeof(s));
    // Any non-zero replace flag loads as a checked box.
    form.loadSettings(0);
    for (const char* name : {"cMACsrc", "cMACdst", "cVLAN", "cPrio", "cIPsrc", "cIPdst"})
        QVERIFY2(child<QCheckBox>(&form, name)->isChecked(), name);
    child<QCheckBox>(&form, "cMACdst")->setChecked(false);
    child<QCheckBox>(&form, "cIPsrc")->setChecked(false);
    // Checked boxes save as 1 and unchecked boxes as 0, not as the loaded 0xA5.
    form.saveSettings(0);

    QCOMPARE(int(s.replaceMacSrc), 1);
    QCOMPARE(int(s.replaceMacDst), 0);
    QCOMPARE(int(s.replaceVlanId), 1);
    QCOMPARE(int(s.replaceVlanPrio), 1);
    QCOMPARE(int(s.replaceIpSrc), 0);
    QCOMPARE(int(s.replaceIpDst), 1);
    // Reserved bytes keep the tester's values through a save.
    QCOMPARE(int(s.reserved0[0]), 0xA5);
    QCOMPARE(int(s.reserved3[0]), 0xA5);
    for (quint8 b : s.reserved17)
        QCOMPARE(int(b), 0xA5);
    QCOMPARE(int(s.reserved39[0]), 0xA5);
    // An address made of 0xA5 bytes passes through load and save unchanged.
    QCOMPARE(macToText(s.macSrc), QStringLiteral("a5:a5:a5:a5:a5:a5"));
    QCOMPARE(quint32(s.ipDst), 0xA5A5A5A5u);
    // The other port's record is not touched.
    for (quint8 b : QByteArray(reinterpret_cast<const char*>(&dev.testState.loopback[1]), 40))
        QCOMPARE(int(b), 0);
}

void tst_LbForm::settingsNotices_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("loads");

    // A settings answer reloads the widgets only when its high byte is the current process and its
    // low byte is 0x00.
    QTest::newRow("loopback of A on A") << 0 << 0x0000 << true;
    QTest::newRow("loopback of B on B") << 1 << 0x0100 << true;
    QTest::newRow("loopback of B on A") << 0 << 0x0100 << false;
    // 0x0A and 0x05 are answers for other tests, which the row names call OAM and traffic. They
    // are ignored.
    QTest::newRow("OAM of A") << 0 << 0x000A << false;
    QTest::newRow("traffic of A") << 0 << 0x0005 << false;
}

void tst_LbForm::settingsNotices()
{
    QFETCH(int, process);
    QFETCH(int, id);
    QFETCH(bool, loads);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    fillRecord(dev.testState.loopback[0], 1);
    fillRecord(dev.testState.loopback[1], 2);
    dev.process = quint8(process);
    // Text set before the calls; it stays in the field unless a call reloads the widgets.
    edit(&form, "lIPsrc")->setText(QStringLiteral("1.2.3.4"));
    // A result notice never reloads the widgets, whatever its id.
    form.res_rcv(ushort(id));
    QCOMPARE(edit(&form, "lIPsrc")->text(), QStringLiteral("1.2.3.4"));
    form.cfg_rcv(ushort(id));
    const QString expected = loads ? ipToText(dev.testState.loopback[process].ipSrc) : QStringLiteral("1.2.3.4");
    QCOMPARE(edit(&form, "lIPsrc")->text(), expected);
}

void tst_LbForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("on show") << true;
    QTest::newRow("another form on show") << false;
}

void tst_LbForm::processSwitch()
{
    QFETCH(bool, shown);

    Dorvix dev;
    LbForm form(&dev, nullptr);
    fillRecord(dev.testState.loopback[0], 1);
    fillRecord(dev.testState.loopback[1], 2);
    // Only when the form is on show does a process switch store and send the edits.
    if (shown)
        form.activate();
    else
        dev.shownForm = FormOam;
    // Port A's record is loaded first, so the switch has a loaded page to store.
    form.cfg_rcv(0x0000);
    child<QCheckBox>(&form, "cMACsrc")->setChecked(true);
    edit(&form, "lIPdst")->setText(QStringLiteral("10.9.8.7"));
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));

    dev.process = 1;
    // Switching while on show stores the edits into port A's record, sends request 0x0000 for A
    // and reloads the widgets from port B's record. It never starts a test.
    form.switch_proc(1);
    QCOMPARE(group(&form, "gLB")->title(), QStringLiteral("Loopback (Port B)"));
    QCOMPARE(starts.count(), 0);
    const LoopbackSettings& a = dev.testState.loopback[0];
    if (shown) {
        QCOMPARE(int(a.replaceMacSrc), 1);
        QCOMPARE(quint32(a.ipDst), makeIpv4(10, 9, 8, 7));
        QCOMPARE(configs.count(), 1);
        QCOMPARE(firstId(configs), ushort(0x0000));
        QVERIFY(!child<QCheckBox>(&form, "cMACsrc")->isChecked());
        QCOMPARE(edit(&form, "lIPdst")->text(), QStringLiteral("010.000.001.002"));
    } else {
        // When another form is on show, port A's record and the widgets stay as they were, and
        // nothing is sent.
        QCOMPARE(int(a.replaceMacSrc), 0);
        QCOMPARE(quint32(a.ipDst), makeIpv4(10, 0, 1, 1));
        QCOMPARE(configs.count(), 0);
        QVERIFY(child<QCheckBox>(&form, "cMACsrc")->isChecked());
        QCOMPARE(edit(&form, "lIPdst")->text(), QStringLiteral("10.9.8.7"));
    }
    // Port B's record is only read by the switch, never written.
    QCOMPARE(quint32(dev.testState.loopback[1].ipDst), makeIpv4(10, 0, 1, 2));

    dev.process = 0;
    // Switching back sets the group title to port A again.
    form.switch_proc(0);
    QCOMPARE(group(&form, "gLB")->title(), QStringLiteral("Loopback (Port A)"));
}

void tst_LbForm::retranslateKeepsEdits()
{
    Dorvix dev;
    LbForm form(&dev, nullptr);
    // The switch to port B sets the title that retranslate has to keep.
    dev.process = 1;
    form.switch_proc(1);
    dev.lbLevel[1] = 3;
    form.status_upd();
    // Index 19 in a list of 21 entries. After retranslating, the test expects the default entry to
    // be shown.
    combo(&form, "cbDSCP")->setCurrentIndex(19);
    combo(&form, "cbToS")->setCurrentIndex(2);
    group(&form, "gToS")->setChecked(true);
    child<QSpinBox>(&form, "sVLAN")->setValue(77);
    edit(&form, "lMACdst")->setText(QStringLiteral("00:11"));

    // Apart from the DSCP choice, retranslating leaves every edit, the title and the level mark as
    // they were.
    form.retranslate();
    QCOMPARE(group(&form, "gLB")->title(), QStringLiteral("Loopback (Port B)"));
    QCOMPARE(combo(&form, "cbDSCP")->currentText(), QStringLiteral("default ( 000000 )"));
    QCOMPARE(combo(&form, "cbDSCP")->count(), 21);
    QCOMPARE(combo(&form, "cbToS")->currentIndex(), 2);
    QVERIFY(group(&form, "gToS")->isChecked());
    QVERIFY(!group(&form, "gDSCP")->isEnabled());
    QCOMPARE(child<QSpinBox>(&form, "sVLAN")->value(), 77);
    QCOMPARE(edit(&form, "lMACdst")->text(), QStringLiteral("00:11"));
    QCOMPARE(markedLevels(&form), QList<int>{3});
    QCOMPARE(button(&form, "llvl0")->text(), QStringLiteral("Off"));
}

void tst_LbForm::runAgainstTester()
{
    FormRig<LbForm> rig(QStringLiteral("127.0.63.1"));
    // rig.tester.setDevice is handed the new device, which this test never deletes itself.
    auto* fake = new FakeLinkDevice;
    fillRecord(fake->state.loopback[0], 0x21);
    // A non-zero flag and a reserved byte set on the tester side, to check that the form loads the
    // flag and keeps the byte.
    fake->state.loopback[0].replaceIpDst = 1;
    fake->state.loopback[0].reserved17[1] = 0x5A;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    LbForm* form = rig.form;

    // Activating requests port A's record, and the answer fills the widgets.
    form->activate();
    QVERIFY(rig.settle());
    QCOMPARE(edit(form, "lMACsrc")->text(), QStringLiteral("02:00:00:00:00:21"));
    QVERIFY(child<QCheckBox>(form, "cIPdst")->isChecked());
    QVERIFY(!child<QCheckBox>(form, "cIPsrc")->isChecked());

    // Apply writes the record; the tester's answer reloads the widgets.
    child<QCheckBox>(form, "cVLAN")->setChecked(true);
    child<QSpinBox>(form, "sVLAN")->setValue(300);
    edit(form, "lIPsrc")->setText(QStringLiteral("192.168.7.1"));
    group(form, "gDSCP")->setChecked(true);
    // DSCP index 20 is EF, which is stored as 0xB8.
    combo(form, "cbDSCP")->setCurrentIndex(20);
    QTest::mouseClick(button(form, "bApply"), Qt::LeftButton);
    QVERIFY(rig.settle());
    const LoopbackSettings& t = fake->state.loopback[0];
    QCOMPARE(int(t.replaceVlanId), 1);
    QCOMPARE(quint32(t.vlanId), 300u);
    QCOMPARE(quint32(t.ipSrc), makeIpv4(192, 168, 7, 1));
    QCOMPARE(int(t.qosMode), int(QosDscp));
    QCOMPARE(int(t.dscp), 0xB8);
    // The form sends back the reserved byte it loaded.
    QCOMPARE(int(t.reserved17[1]), 0x5A);
    // After Apply, the tester's answer reloads the field, now padded to three digits per octet.
    QCOMPARE(edit(form, "lIPsrc")->text(), QStringLiteral("192.168.007.001"));

    // Level 2: the tester runs the loopback, the mark moves, Apply is held back.
    QVERIFY(pollOnce(rig));
    // Each pollOnce gets a fresh status, so the mark shows the level the tester reports.
    QCOMPARE(markedLevels(form), QList<int>{0});
    QTest::mouseClick(button(form, "blvl2"), Qt::LeftButton);
    QVERIFY(rig.settle());
    // After the level 2 start request, the fake's port A mode is 4.
    QCOMPARE(int(fake->portMode[0]), 4);
    QVERIFY(pollOnce(rig));
    QCOMPARE(markedLevels(form), QList<int>{2});
    // While the loopback runs, Apply is disabled but the level buttons stay usable, so the test
    // can be stopped.
    QVERIFY(!button(form, "bApply")->isEnabled());
    QVERIFY(button(form, "blvl0")->isEnabled());

    QTest::mouseClick(button(form, "blvl0"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QVERIFY(pollOnce(rig));
    QCOMPARE(markedLevels(form), QList<int>{0});
    QVERIFY(button(form, "bApply")->isEnabled());
    // The Off button stops the loopback: port A's state is back to 0 and Apply is enabled again.
    QCOMPARE(fake->status.portState[0], 0u);
}

QTEST_MAIN(tst_LbForm)
#include "tst_lbform.moc"
