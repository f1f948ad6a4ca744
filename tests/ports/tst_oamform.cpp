// The OAM form: button enabling, the ids it emits, the discovery result,
// the mode selector (unknown modes included), the process switch, and one
// run against the fake tester.
#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

#include "connectguard.h"
#include "dorvix.h"
#include "fakelinktools.h"
#include "formrig.h"
#include "oamform.h"
#include "testids.h"

namespace {

// Bit of the port state words that marks the OAM test as running. The enabling rows also move it
// 16 places up to check that only this position counts.
constexpr quint32 OamBit = 1u << TestOam;
// Object names of the six read-only result fields, in the order resultTexts returns them and the
// discovery rows list their texts.
const char* const resultEdits[] = {"lMAC", "lVendor", "lRemoteLB", "lMode", "lUnidirectional", "lLinkev"};

QPushButton* button(QWidget* form, const char* name)
{
    return form->findChild<QPushButton*>(QLatin1String(name));
}

QComboBox* modeBox(QWidget* form)
{
    return form->findChild<QComboBox*>(QStringLiteral("cbMode"));
}

// Gathers the six result texts in resultEdits order, so one QStringList comparison checks every
// field, blanks included.
QStringList resultTexts(QWidget* form)
{
    QStringList out;
    for (const char* name : resultEdits)
        out << form->findChild<QLineEdit*>(QLatin1String(name))->text();
    return out;
}

QString title(QWidget* form)
{
    return form->findChild<QGroupBox*>(QStringLiteral("gOAM"))->title();
}

// Builds a discovered peer. The record is zeroed first so nothing from an earlier call leaks into
// the next comparison. It is then marked valid with the given flag byte and a fixed vendor and
// MAC, whose expected texts are in discovery_data.
void setPeer(OamResults& r, quint8 flags)
{
    std::memset(&r, 0, sizeof(r));
    r.valid = 1;
    r.oamConfig = flags;
    const quint8 vendor[4] = {0xde, 0xad, 0x00, 0x0f};
    const quint8 mac[6] = {0x00, 0x1b, 0x19, 0xa0, 0x0b, 0xcd};
    std::memcpy(r.vendorInfo, vendor, sizeof(vendor));
    std::memcpy(r.peerMac, mac, sizeof(mac));
}

// Returns the first argument of the first emission, or 0xFFFF when nothing was emitted, so a
// missing signal fails the QCOMPARE instead of indexing an empty spy.
ushort firstId(const QSignalSpy& spy)
{
    return spy.isEmpty() ? ushort(0xFFFF) : spy.at(0).at(0).value<ushort>();
}

} // namespace

class tst_OamForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void enabling_data();
    void enabling();
    void buttonIds_data();
    void buttonIds();
    void discovery_data();
    void discovery();
    void modeLoadAndApply_data();
    void modeLoadAndApply();
    void settingsOfOtherProcessIgnored();
    void resetReloadsStoredMode();
    void processSwitch_data();
    void processSwitch();
    void retranslateKeepsChoice();
    void runAgainstTester();
};

void tst_OamForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_OamForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

// Each row sets both port state words, both discovery flags, the model flag and the shown process,
// then gives the expected state of Start and Stop. The rows show that both buttons need the OAM
// bit and a valid peer on the same port the form shows.
void tst_OamForm::enabling_data()
{
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("validA");
    QTest::addColumn<bool>("validB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("running, peer found") << OamBit << 0u << true << false << false << 0 << true;
    QTest::newRow("single-port model, running, peer found") << OamBit << 0u << true << false << true << 0 << true;
    QTest::newRow("running with other tests") << (OamBit | 1u) << 0u << true << false << false << 0 << true;
    QTest::newRow("running, no peer yet") << OamBit << 0u << false << false << false << 0 << false;
    QTest::newRow("peer found, not running") << 0u << 0u << true << false << false << 0 << false;
    QTest::newRow("runs on A, process B") << OamBit << 0u << true << true << false << 1 << false;
    QTest::newRow("runs on B, peer found on B") << 0u << OamBit << false << true << false << 1 << true;
    QTest::newRow("runs on B, peer found on A only") << 0u << OamBit << true << false << false << 1 << false;
    QTest::newRow("receiving bit only") << (OamBit << 16) << 0u << true << false << false << 0 << false;
}

void tst_OamForm::enabling()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, validA);
    QFETCH(bool, validB);
    QFETCH(bool, modelB);
    QFETCH(int, process);
    QFETCH(bool, enabled);

    Dorvix dev;
    OamForm form(&dev, nullptr);
    // Start and Stop are preset to the opposite of the expected state, so the check passes only if
    // status_upd itself sets them.
    button(&form, "bStart")->setEnabled(!enabled);
    button(&form, "bStop")->setEnabled(!enabled);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.oamResults[0].valid = validA ? 1 : 0;
    dev.oamResults[1].valid = validB ? 1 : 0;
    dev.modelB = modelB ? 1 : 0;
    dev.process = quint8(process);
    form.status_upd();
    QCOMPARE(button(&form, "bStart")->isEnabled(), enabled);
    QCOMPARE(button(&form, "bStop")->isEnabled(), enabled);
    // Apply and Reset are enabled in every row, whatever the port state.
    QVERIFY(button(&form, "bApply")->isEnabled());
    QVERIFY(button(&form, "bReset")->isEnabled());
}

// A -1 column means the click must emit no signal of that kind; the Reset row checks that it emits
// neither.
void tst_OamForm::buttonIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startId");  // -1: none
    QTest::addColumn<int>("configId"); // -1: none

    QTest::newRow("Start Loopback") << "bStart" << 0x010A << -1;
    QTest::newRow("Stop Loopback") << "bStop" << 0x000A << -1;
    QTest::newRow("Apply") << "bApply" << -1 << 0x010A;
    QTest::newRow("Reset sends nothing") << "bReset" << -1 << -1;
}

void tst_OamForm::buttonIds()
{
    QFETCH(QString, name);
    QFETCH(int, startId);
    QFETCH(int, configId);

    Dorvix dev;
    OamForm form(&dev, nullptr);
    // The OAM bit and a valid peer on port A enable Start and Stop, so the simulated clicks reach
    // enabled buttons; a disabled button would emit nothing.
    dev.portState[0] = OamBit;
    dev.oamResults[0].valid = 1;
    form.status_upd();
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    QTest::mouseClick(button(&form, name.toLatin1().constData()), Qt::LeftButton);
    // A used column expects exactly one emission, not merely at least one.
    QCOMPARE(starts.count(), startId < 0 ? 0 : 1);
    QCOMPARE(configs.count(), configId < 0 ? 0 : 1);
    if (startId >= 0)
        QCOMPARE(firstId(starts), ushort(startId));
    if (configId >= 0)
        QCOMPARE(firstId(configs), ushort(configId));
}

void tst_OamForm::discovery_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("texts");

    // The MAC is shown as colon-separated lowercase hex, and the vendor as hex bytes each followed
    // by a space, the trailing one included.
    const QString mac = QStringLiteral("00:1b:19:a0:0b:cd");
    const QString vendor = QStringLiteral("de ad 00 0f ");
    QTest::newRow("active, remote loopback")
        << true << 0x05 << QStringList{mac, vendor, "Supported", "Active", "Unsupported", "Unsupported"};
    QTest::newRow("passive, unidirectional, link events")
        << true << 0x0A << QStringList{mac, vendor, "Unsupported", "Passive", "Supported", "Supported"};
    QTest::newRow("all flags, high bits ignored")
        << true << 0xFF << QStringList{mac, vendor, "Supported", "Active", "Supported", "Supported"};
    QTest::newRow("not discovered") << false << 0x0F << QStringList{"", "", "", "", "", ""};
}

void tst_OamForm::discovery()
{
    QFETCH(bool, valid);
    QFETCH(int, flags);
    QFETCH(QStringList, texts);

    Dorvix dev;
    OamForm form(&dev, nullptr);
    // Fill every field first, so that emptying them shows.
    setPeer(dev.oamResults[1], 0x0F);
    // The peer is stored in slot 1 while process 1 is shown, and the expected texts come from that
    // slot.
    dev.process = 1;
    // The form treats id 0x010A as its own result; the 0x0102 further down is handled as another
    // test's.
    form.res_rcv(0x010A);
    setPeer(dev.oamResults[1], quint8(flags));
    dev.oamResults[1].valid = valid ? 1 : 0;
    form.res_rcv(0x010A);
    QCOMPARE(resultTexts(&form), texts);

    // Another test's result leaves the fields alone.
    dev.oamResults[1].valid = quint8(!valid);
    form.res_rcv(0x0102);
    QCOMPARE(resultTexts(&form), texts);
}

void tst_OamForm::modeLoadAndApply_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");

    // Columns are the byte stored for the shown port, the text the combo must show after loading
    // it, and the byte Apply must write back.
    QTest::newRow("Disabled") << 0 << "Disabled" << 0;
    QTest::newRow("Passive") << 1 << "Passive" << 1;
    QTest::newRow("Active") << 2 << "Active" << 2;
    // Modes the form has no word for are neither shown blank nor sent back as 0xFF.
    QTest::newRow("3 reads as Disabled") << 3 << "Disabled" << 0;
    QTest::newRow("0xFF reads as Disabled") << 0xFF << "Disabled" << 0;
}

void tst_OamForm::modeLoadAndApply()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, saved);

    Dorvix dev;
    OamForm form(&dev, nullptr);
    // Only slot 1 belongs to the shown port. Slot 0 holds the marker 0x55 and slot 2 stays zero,
    // so a write to the wrong slot shows up.
    dev.process = 1;
    dev.testState.iface[1].oamMode = quint8(stored);
    dev.testState.iface[0].oamMode = 0x55;
    // Index 1 is preset, so for every row except Passive a load that left the combo alone would
    // fail the text check.
    modeBox(&form)->setCurrentIndex(1);
    form.cfg_rcv(0x010A);
    QCOMPARE(modeBox(&form)->currentText(), shown);
    // Apply writes the combo index back, so an unknown stored mode such as 3 or 0xFF becomes 0
    // once applied.
    QTest::mouseClick(button(&form, "bApply"), Qt::LeftButton);
    QCOMPARE(int(dev.testState.iface[1].oamMode), saved);
    QCOMPARE(int(dev.testState.iface[0].oamMode), 0x55);
    QCOMPARE(int(dev.testState.iface[2].oamMode), 0);
}

// With process 0, cfg_rcv ignores both 0x010A and 0x000B. Only 0x000A loads a mode, and it takes
// it from slot 0.
void tst_OamForm::settingsOfOtherProcessIgnored()
{
    Dorvix dev;
    OamForm form(&dev, nullptr);
    dev.testState.iface[0].oamMode = OamActive;
    dev.testState.iface[1].oamMode = OamPassive;
    form.cfg_rcv(0x010A);
    QCOMPARE(modeBox(&form)->currentIndex(), 0);
    form.cfg_rcv(0x000B);
    QCOMPARE(modeBox(&form)->currentIndex(), 0);
    form.cfg_rcv(0x000A);
    QCOMPARE(modeBox(&form)->currentIndex(), int(OamActive));
}

// Reset loads the stored mode over the unapplied combo choice, leaves the stored mode as it was
// and emits neither signal.
void tst_OamForm::resetReloadsStoredMode()
{
    Dorvix dev;
    OamForm form(&dev, nullptr);
    dev.testState.iface[0].oamMode = OamPassive;
    form.cfg_rcv(0x000A);
    modeBox(&form)->setCurrentIndex(OamActive);
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    QTest::mouseClick(button(&form, "bReset"), Qt::LeftButton);
    QCOMPARE(modeBox(&form)->currentIndex(), int(OamPassive));
    QCOMPARE(int(dev.testState.iface[0].oamMode), int(OamPassive));
    QCOMPARE(starts.count() + configs.count(), 0);
}

void tst_OamForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("on show") << true;
    QTest::newRow("another form on show") << false;
}

void tst_OamForm::processSwitch()
{
    QFETCH(bool, shown);

    Dorvix dev;
    OamForm form(&dev, nullptr);
    // The two ports get different modes, so the combo index after the switch shows which port was
    // read.
    dev.testState.iface[0].oamMode = OamDisabled;
    dev.testState.iface[1].oamMode = OamPassive;
    // In the first row the form is activated; in the second, another form is recorded as shown,
    // and the switch must leave the device state alone.
    if (shown)
        form.activate();
    else
        dev.shownForm = FormCable;
    form.cfg_rcv(0x000A);
    modeBox(&form)->setCurrentIndex(OamActive); // chosen, not applied
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));

    // The device's process is set before switch_proc is called, so the form loads port B's slot.
    dev.process = 1;
    form.switch_proc(1);
    QCOMPARE(title(&form), QStringLiteral("OAM (Port B)"));
    // When shown, the switch first writes the unapplied Active choice to the port being left and
    // emits gs_cfg 0x000A for it, then loads port B's Passive. When not shown, it neither writes
    // nor emits, and the combo keeps Active.
    if (shown) {
        QCOMPARE(int(dev.testState.iface[0].oamMode), int(OamActive));
        QCOMPARE(configs.count(), 1);
        QCOMPARE(firstId(configs), ushort(0x000A));
        QCOMPARE(modeBox(&form)->currentIndex(), int(OamPassive));
    } else {
        QCOMPARE(int(dev.testState.iface[0].oamMode), int(OamDisabled));
        QCOMPARE(configs.count(), 0);
        QCOMPARE(modeBox(&form)->currentIndex(), int(OamActive));
    }
    // Port B's stored mode is unchanged in both rows.
    QCOMPARE(int(dev.testState.iface[1].oamMode), int(OamPassive));

    dev.process = 0;
    form.switch_proc(0);
    QCOMPARE(title(&form), QStringLiteral("OAM (Port A)"));
}

void tst_OamForm::retranslateKeepsChoice()
{
    Dorvix dev;
    OamForm form(&dev, nullptr);
    dev.process = 1;
    form.switch_proc(1);
    modeBox(&form)->setCurrentIndex(OamPassive);
    // Retranslating refills the combo's texts; the checks below show it keeps exactly three
    // entries and the chosen index, and also restores the port title, the button text and the
    // Reset icon.
    form.retranslate();
    QCOMPARE(modeBox(&form)->count(), 3);
    QCOMPARE(modeBox(&form)->currentText(), QStringLiteral("Passive"));
    QCOMPARE(title(&form), QStringLiteral("OAM (Port B)"));
    QCOMPARE(button(&form, "bStart")->text(), QStringLiteral("Start Loopback"));
    QVERIFY(!button(&form, "bReset")->icon().availableSizes().isEmpty());
}

void tst_OamForm::runAgainstTester()
{
    // The rig connects the form to a fake tester at a loopback address; the fake's state is
    // separate from the local rig.dev copy.
    FormRig<OamForm> rig(QStringLiteral("127.0.61.1"));
    auto* fake = new FakeLinkDevice;
    // With two discovery polls, the first poll below still shows blank fields and the second shows
    // the peer.
    fake->oamDiscoveryPolls = 2;
    fake->state.iface[0].oamMode = OamDisabled;
    fake->state.iface[1].oamMode = OamPassive;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    OamForm* form = rig.form;

    // Every activation reads the mode of the port on show.
    rig.dev.testState.iface[0].oamMode = OamPassive;
    // The local copy says Passive but the combo ends on Disabled, so activate loaded port A's mode
    // from the tester rather than from the local copy.
    form->activate();
    QVERIFY(rig.settle());
    QCOMPARE(modeBox(form)->currentIndex(), int(OamDisabled));

    modeBox(form)->setCurrentIndex(OamActive);
    // Apply reaches the tester and changes only port A's mode; port B keeps Passive.
    QTest::mouseClick(button(form, "bApply"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QCOMPARE(int(fake->state.iface[0].oamMode), int(OamActive));
    QCOMPARE(int(fake->state.iface[1].oamMode), int(OamPassive));

    // Discovery takes a few polls; loopback can be started once the peer is known.
    QVERIFY(pollOnce(rig));
    QCOMPARE(resultTexts(form), QStringList({"", "", "", "", "", ""}));
    QVERIFY(!button(form, "bStart")->isEnabled());
    QVERIFY(pollOnce(rig));
    QCOMPARE(resultTexts(form),
             QStringList({"00:0e:5e:12:34:ab", "00 1a 2b ff ", "Supported", "Active", "Unsupported", "Supported"}));
    // Start and Stop are checked only after a third poll, by which time the peer is known.
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(button(form, "bStop")->isEnabled());

    // Start turns on remote loopback on port A and leaves that port in ModeOnePort. Stop turns
    // loopback off, and a later poll still leaves Start enabled.
    QTest::mouseClick(button(form, "bStart"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QVERIFY(fake->remoteLoopback[0]);
    QCOMPARE(int(fake->portMode[0]), int(ModeOnePort));
    QTest::mouseClick(button(form, "bStop"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QVERIFY(!fake->remoteLoopback[0]);
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStart")->isEnabled());

    // Port B: the switch asks for B's mode, and B has found no peer.
    rig.switchProcess(1);
    // After the switch the combo shows port B's Passive, read from the tester. With no peer found
    // on B, the fields stay blank and Start stays disabled.
    QVERIFY(rig.settle());
    QCOMPARE(modeBox(form)->currentIndex(), int(OamPassive));
    QCOMPARE(title(form), QStringLiteral("OAM (Port B)"));
    QVERIFY(pollOnce(rig));
    QCOMPARE(resultTexts(form), QStringList({"", "", "", "", "", ""}));
    QVERIFY(!button(form, "bStart")->isEnabled());
}

QTEST_MAIN(tst_OamForm)
#include "tst_oamform.moc"
