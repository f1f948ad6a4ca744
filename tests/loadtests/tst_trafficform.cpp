// The traffic test form: its TestIds, button enabling, result table, the
// Auto IP refusal, the process switch, and a run against the fake tester.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "boxcloser.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "headerwidget.h"
#include "loadbench.h"
#include "trafficform.h"

namespace {

using TrafficBench = Bench<TrafficForm>;


} // namespace

class tst_TrafficForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void buttonIds_data();
    void buttonIds();
    void activateAsksSettings();
    void enabling_data();
    void enabling();
    void editsStoreAndRestore();
    void results_data();
    void results();
    void estimate_data();
    void estimate();
    void loadRowOncePerStart_data();
    void loadRowOncePerStart();
    void otherTestsIgnored_data();
    void otherTestsIgnored();
    void autoIpRefusal_data();
    void autoIpRefusal();
    void processSwitch_data();
    void processSwitch();
    void runAgainstFakeTester();
};

void tst_TrafficForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_TrafficForm::cleanup()
{
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_TrafficForm::buttonIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    // Every row presses one button after setting the rate spin to 42. Both starts first send cfg
    // 0105, which writes the settings into the device state. They then send the start id: 0005 for
    // the XY button and 0105 for the XX button, on either process. The ids follow testId: code 5
    // in the low byte and the argument in the high byte, so 0005 is the two-port start and 0105
    // the one-port start.
    QTest::newRow("Start A->B") << 0 << "bStartXY" << QStringList{"cfg 0105", "start 0005"} << true;
    QTest::newRow("Start A->A") << 0 << "bStartXX" << QStringList{"cfg 0105", "start 0105"} << true;
    QTest::newRow("Start B->A") << 1 << "bStartXY" << QStringList{"cfg 0105", "start 0005"} << true;
    QTest::newRow("Start B->B") << 1 << "bStartXX" << QStringList{"cfg 0105", "start 0105"} << true;
    // Stop sends only the stop id, whose high byte 0x0f is the stop argument. Reset sends only cfg
    // 0005, which asks for the settings again. Neither of them writes the edited 42 into the
    // device state.
    QTest::newRow("Stop") << 0 << "bStop" << QStringList{"start 0f05"} << false;
    QTest::newRow("Apply B") << 1 << "bApply" << QStringList{"cfg 0105"} << true;
    QTest::newRow("Reset") << 0 << "bReset" << QStringList{"cfg 0005"} << false;
}

void tst_TrafficForm::buttonIds()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    TrafficBench b;
    // The rate in the slot starts at 10. A button that stores leaves 42 there, and one that does
    // not leaves 10.
    b.dev.testState.traffic[process].rate = 10;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    b.child<QSpinBox>("sRate")->setValue(42);

    b.child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(b.ids, ids);
    QCOMPARE(int(b.dev.testState.traffic[process].rate), stores ? 42 : 10);
    // The slot of the other process stays 0, because a button writes only the settings of the
    // process on show.
    QCOMPARE(int(b.dev.testState.traffic[1 - process].rate), 0);
}

void tst_TrafficForm::activateAsksSettings()
{
    TrafficBench b;
    b.form.activate();
    // Activating marks the form as shown with 0x20 and asks for the port A settings with cfg 0005,
    // before any button is touched.
    QCOMPARE(b.dev.shownForm, quint32(0x20));
    QCOMPARE(b.ids, QStringList{"cfg 0005"});
    QVERIFY(b.form.isVisible());
}

void tst_TrafficForm::enabling_data()
{
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<bool>("xy");
    QTest::addColumn<bool>("xx");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");
    // Bit 5 on port A is the running traffic bit. It disables both starts and Apply and enables
    // Stop. Bit 7 on port B blocks only the two-port XY start, because that start needs the other
    // port. The single-port row disables both starts while leaving Apply on.
    QTest::newRow("idle") << 0u << 0u << false << true << true << false << true;
    QTest::newRow("traffic runs") << (1u << 5) << 0u << false << false << false << true << false;
    QTest::newRow("port B busy") << 0u << (1u << 7) << false << false << true << false << true;
    QTest::newRow("single-port model") << 0u << 0u << true << false << false << false << true;
}

void tst_TrafficForm::enabling()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(bool, xy);
    QFETCH(bool, xx);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    TrafficBench b;
    // enabledAfterStatus lists five buttons in the order XX, XY, Stop, Apply and a fifth that no
    // row may enable. XX comes before XY here, which is the reverse of the column order in the
    // data.
    QCOMPARE(b.enabledAfterStatus(0, stateA, stateB, modelB),
             (QList<bool>{xx, xy, stop, apply, false}));
}

// Units, rate, packet length, duration and FLR travel both ways; a bad
// duration snaps back to the held one; the unit code 1 is stored as 0.
void tst_TrafficForm::editsStoreAndRestore()
{
    TrafficBench b;
    TrafficSettings& s = b.dev.testState.traffic[0];
    // The form shows unit code 1 as combo index 0, where the rate cannot exceed 100. So 150 shows
    // as 100, and Apply later writes code 0 and rate 100.
    s.rateUnits = 1;
    s.rate = 150;
    s.packetLength = 1518;
    // 3723 s is 1 h 2 min 3 s, shown padded as 01:02:03.
    s.duration = 3723;
    s.flrThreshold = 0.00123f;
    s.learnInt = 1234;
    b.form.loadSettings(0);

    auto* units = b.child<QComboBox>("cUnits");
    auto* rate = b.child<QSpinBox>("sRate");
    auto* dur = b.child<QLineEdit>("lDur");
    QCOMPARE(units->currentIndex(), 0);
    QCOMPARE(rate->value(), 100);
    QCOMPARE(b.child<QSpinBox>("sLen")->value(), 1518);
    QCOMPARE(dur->text(), QStringLiteral("01:02:03"));
    QCOMPARE(b.child<QDoubleSpinBox>("dsFLR")->value(), 0.00123);

    // A text with two fields is refused and the held 01:02:03 comes back. Three fields need no
    // padding: 2:0:5 is read as 2 x 3600 + 0 x 60 + 5 = 7205 s.
    dur->setText(QStringLiteral("10:00"));
    QCOMPARE(dur->text(), QStringLiteral("01:02:03"));
    dur->setText(QStringLiteral("2:0:5"));
    QCOMPARE(dur->text(), QStringLiteral("2:0:5"));
    b.child<QDoubleSpinBox>("dsFLR")->setValue(0.5);

    b.child<QPushButton>("bApply")->click();
    QCOMPARE(int(s.rateUnits), 0);
    QCOMPARE(int(s.rate), 100);
    QCOMPARE(quint32(s.duration), 7205u);
    QCOMPARE(float(s.flrThreshold), 0.5f);
    // learnInt has no editor on this form, so Apply leaves the stored 1234 untouched.
    QCOMPARE(int(s.learnInt), 1234);

    // Combo index 1 stores unit code 2. Passing through index 2 with a rate of 1000 shows that the
    // value survives the unit change, since index 1 allows up to 9999.
    units->setCurrentIndex(2);
    rate->setValue(1000);
    units->setCurrentIndex(1);
    QCOMPARE(rate->maximum(), 9999);
    b.child<QPushButton>("bApply")->click();
    QCOMPARE(int(s.rateUnits), 2);
    QCOMPARE(int(s.rate), 1000);
}

void tst_TrafficForm::results_data()
{
    QTest::addColumn<qulonglong>("tx");
    QTest::addColumn<qulonglong>("rx");
    QTest::addColumn<uint>("runt");
    QTest::addColumn<uint>("jabber");
    QTest::addColumn<uint>("crc");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<uint>("pdv");
    QTest::addColumn<QStringList>("counts"); // rows 1 to 11
    QTest::addColumn<QStringList>("coefs");  // rows 6 to 10

    // Worked row. The rate field times 8 is in bits per second: 125001 x 8 = 1000008, shown as
    // 1.000Mbps. pdv counts 8 ns steps: 187 x 8 = 1496 ns, shown as 1.496us. Lost frames are 10000
    // - 9988 = 12, and the loss coefficient is 12 / 10000 = 0.00120. Row 3 holds the bytes sent,
    // built in results() as 64 bytes per frame.
    QTest::newRow("12 lost of 10000") << 10000ull << 9988ull << 0u << 0u << 0u << 125001u << 187u
                                      << QStringList{"10000", "9988", "640000", "1.000Mbps", "1.496us", "12",
                                                     "0", "0", "0", "0", "3"}
                                      << QStringList{"0.00120", "0.00000", "0.00000", "0.00000", "0.00000"};
    // Exactly 125000 gives 1000000 bit/s, which stays in Kbps as 1000Kbps. Rates are written with
    // four significant digits (800.0bps, 1000bps, 0.000bps). Row 10 sums runt, jabber and CRC
    // errors: 1 + 2 + 3 = 6. Each coefficient in column 1 divides its count by the 1000 frames
    // sent.
    QTest::newRow("errors") << 1000ull << 1000ull << 1u << 2u << 3u << 125000u << 0u
                            << QStringList{"1000", "1000", "64000", "1000Kbps", "0", "0", "1", "2", "3", "6", "3"}
                            << QStringList{"0.00000", "0.00100", "0.00200", "0.00300", "0.00600"};
    // Lost frames never wrap: more received than sent is no loss.
    QTest::newRow("more received than sent") << 100ull << 150ull << 0u << 0u << 0u << 100u << 1u
                                             << QStringList{"100", "150", "6400", "800.0bps", "8ns", "0", "0",
                                                            "0", "0", "0", "3"}
                                             << QStringList{"0.00000", "0.00000", "0.00000", "0.00000",
                                                            "0.00000"};
    // Three 32-bit counters at their largest add up beyond 32 bits.
    QTest::newRow("error counts at their largest")
        << 1ull << 1ull << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu << 125u << 0u
        << QStringList{"1", "1", "64", "1000bps", "0", "0", "4294967295", "4294967295", "4294967295",
                       "12884901885", "3"}
        << QStringList{"0.00000", "4294967295.00000", "4294967295.00000", "4294967295.00000",
                       "12884901885.00000"};
    // With no frames sent, every coefficient is 0.00000 instead of a division by zero. The error
    // counts are still shown and summed: 5 + 0 + 1 = 6. Row 11 is the pause count, which results()
    // always sets to 3.
    QTest::newRow("nothing sent") << 0ull << 0ull << 5u << 0u << 1u << 0u << 0u
                                  << QStringList{"0", "0", "0", "0.000bps", "0", "0", "5", "0", "1", "6", "3"}
                                  << QStringList{"0.00000", "0.00000", "0.00000", "0.00000", "0.00000"};
}

void tst_TrafficForm::results()
{
    QFETCH(qulonglong, tx);
    QFETCH(qulonglong, rx);
    QFETCH(uint, runt);
    QFETCH(uint, jabber);
    QFETCH(uint, crc);
    QFETCH(uint, rate);
    QFETCH(uint, pdv);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, coefs);

    TrafficBench b;
    TrafficResults& r = b.dev.testState.trafficRes[1];
    r.txFrames = tx;
    r.rxFrames = rx;
    r.txBytes = tx * 64;
    r.rate = rate;
    r.pdv = pdv;
    r.runt = runt;
    r.jabber = jabber;
    r.crc = crc;
    r.pause = 3;
    b.form.res_rcv(0x0105);

    auto* t = b.child<QTableWidget>("tRes");
    QStringList gotCounts, gotCoefs;
    // Column 0 carries counts on rows 1 to 11. Column 1 carries coefficients only on rows 6 to 10.
    for (int row = 1; row <= 11; ++row)
        gotCounts << cell(t, row, 0);
    for (int row = 6; row <= 10; ++row)
        gotCoefs << cell(t, row, 1);
    QCOMPARE(gotCounts, counts);
    QCOMPARE(gotCoefs, coefs);
    // Rows 0 to 5 and row 11 must have an empty coefficient cell.
    for (int row : {0, 1, 2, 3, 4, 5, 11})
        QCOMPARE(cell(t, row, 1), QString());
}

void tst_TrafficForm::estimate_data()
{
    QTest::addColumn<uint>("duration");
    QTest::addColumn<int>("learnInt");
    QTest::addColumn<int>("waitInt");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<QString>("estimate");
    // The remaining time is the duration plus the whole seconds of learnInt and waitInt, minus the
    // elapsed seconds. For the running row: 10 + 1 + 1 - 3 = 9 s. With learnInt 1999 only 1 s
    // counts, so 10 + 1 + 1 - 12 = 0 shows 00:00:00. At 13 s the time is over, and the field goes
    // blank, as it does with no duration.
    QTest::newRow("no duration") << 0u << 1000 << 1000 << 5u << "";
    QTest::newRow("running") << 10u << 1000 << 1000 << 3u << "00:00:09";
    QTest::newRow("whole seconds of learn and wait") << 10u << 1999 << 1000 << 12u << "00:00:00";
    QTest::newRow("past the end") << 10u << 1000 << 1000 << 13u << "";
}

void tst_TrafficForm::estimate()
{
    QFETCH(uint, duration);
    QFETCH(int, learnInt);
    QFETCH(int, waitInt);
    QFETCH(uint, elapsed);
    QFETCH(QString, estimate);

    TrafficBench b;
    TrafficSettings& s = b.dev.testState.traffic[0];
    s.duration = duration;
    s.learnInt = quint16(learnInt);
    s.waitInt = quint16(waitInt);
    b.dev.testElapsed[0] = elapsed;
    b.form.res_rcv(0x0005);
    // The elapsed field always shows the elapsed seconds, even when no estimate is written.
    QCOMPARE(b.child<QLineEdit>("lTestTime")->text(), secToHms(elapsed));
    QCOMPARE(b.child<QLineEdit>("lPassTime")->text(), estimate);
}

void tst_TrafficForm::loadRowOncePerStart_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("load");
    // Unit codes 0 and 1 both read as percent, 2 as kbps and 3 as Mbps. Row 0, column 0, holds the
    // rate followed by that unit word.
    QTest::newRow("%") << 0 << 100 << "100 %";
    QTest::newRow("bps as %") << 1 << 50 << "50 %";
    QTest::newRow("kbps") << 2 << 5000 << "5000 kbps";
    QTest::newRow("Mbps") << 3 << 1000 << "1000 Mbps";
}

void tst_TrafficForm::loadRowOncePerStart()
{
    QFETCH(int, units);
    QFETCH(int, rate);
    QFETCH(QString, load);

    BoxCloser closer;
    TrafficBench b;
    TrafficSettings& s = b.dev.testState.traffic[0];
    s.rateUnits = quint8(units);
    s.rate = quint16(rate);
    auto* t = b.child<QTableWidget>("tRes");

    b.form.res_rcv(0x0005);
    QCOMPARE(cell(t, 0, 0), load);

    // Later results keep the rate of the start.
    s.rate = 7;
    b.form.res_rcv(0x0005);
    QCOMPARE(cell(t, 0, 0), load);

    // A start, refused or not, shows the rate it stored with the next result.
    s.frameHeader.autoIpDst = 1;
    // With Auto IP set, the one-port XX start is refused with a box, and BoxCloser records its one
    // text. The rate 9 was still stored by the start, so the next result shows 9 with the unit
    // word that section(' ', 1) takes from the expected text.
    b.form.loadSettings(0);
    b.child<QSpinBox>("sRate")->setValue(9);
    b.child<QPushButton>("bStartXX")->click();
    QCOMPARE(closer.texts.size(), 1);
    b.form.res_rcv(0x0005);
    QCOMPARE(cell(t, 0, 0), QStringLiteral("9 ") + load.section(' ', 1));
}

void tst_TrafficForm::otherTestsIgnored_data()
{
    QTest::addColumn<int>("id");
    // These ids carry codes other than 5, so neither cfg_rcv nor res_rcv may touch the form. The
    // rate spin keeps 1, and the elapsed field and the table stay empty, although the device state
    // is filled in.
    QTest::newRow("jitter") << 0x0007;
    QTest::newRow("multistream") << 0x000B;
    QTest::newRow("trace") << 0x0006;
}

void tst_TrafficForm::otherTestsIgnored()
{
    QFETCH(int, id);
    TrafficBench b;
    b.dev.testState.traffic[0].rate = 55;
    b.dev.testState.trafficRes[0].txFrames = 5;
    b.dev.testElapsed[0] = 9;
    b.form.cfg_rcv(ushort(id));
    b.form.res_rcv(ushort(id));
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 1);
    QCOMPARE(b.child<QLineEdit>("lTestTime")->text(), QString());
    QCOMPARE(cell(b.child<QTableWidget>("tRes"), 1, 0), QString());
}

void tst_TrafficForm::autoIpRefusal_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("untick"); // Auto IP unticked in the editor before the start
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("box");
    // In the refused rows, only cfg 0105 goes out and no start is sent. autoIpTopologyError(false)
    // gives the box text for port A and (true) the text for port B.
    QTest::newRow("A->A") << 0 << false << QStringList{"cfg 0105"} << autoIpTopologyError(false);
    QTest::newRow("B->B") << 1 << false << QStringList{"cfg 0105"} << autoIpTopologyError(true);
    QTest::newRow("unticked before the start") << 0 << true << QStringList{"cfg 0105", "start 0105"} << "";
}

void tst_TrafficForm::autoIpRefusal()
{
    QFETCH(int, process);
    QFETCH(bool, untick);
    QFETCH(QStringList, ids);
    QFETCH(QString, box);

    BoxCloser closer;
    TrafficBench b;
    // autoIpDst is set before loadSettings, so cIPAuto starts ticked. The QVERIFY below makes sure
    // the refused rows really start from a ticked box.
    b.dev.testState.traffic[process].frameHeader.autoIpDst = 1;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    auto* autoIp = b.child<QCheckBox>("cIPAuto");
    QVERIFY(autoIp->isChecked());
    // Unticking in the editor before the click lets the start through, and both ids are sent.
    if (untick)
        autoIp->setChecked(false);

    b.child<QPushButton>("bStartXX")->click();
    QCOMPARE(b.ids, ids);
    QVERIFY2(refusalShown(closer, box), qPrintable(closer.texts.join('|')));
}

void tst_TrafficForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("on show") << true;
    QTest::newRow("not on show") << false;
}

void tst_TrafficForm::processSwitch()
{
    QFETCH(bool, shown);

    TrafficBench b;
    b.dev.testState.traffic[0].rate = 10;
    b.dev.testState.traffic[1].rate = 20;
    b.dev.testState.traffic[1].duration = 90;
    // More hours than the text reads back: stored again unchanged.
    b.dev.testState.traffic[0].duration = 0xFFFFFFFFu;
    b.form.loadSettings(0);
    // Only a shown form reacts to a switch. Clearing ids drops the cfg 0005 sent by activate, so
    // the checks see only ids caused by the switch.
    if (shown) {
        b.form.activate();
        b.ids.clear();
    }
    b.child<QSpinBox>("sRate")->setValue(55);

    b.switchProcess(1);
    // The group title and both start buttons take port B wording whether the form is on show or
    // not.
    QCOMPARE(b.wording("gTraf"), (QStringList{"Traffic test (Port B)", "Start B->B", "Start B->A"}));
    if (shown) {
        // On show, the switch first writes the held edits into the slot of port A: rate 55, with
        // the duration kept at 0xFFFFFFFF. It then asks for port B with cfg 0005 and fills the
        // editors from slot 1: rate 20, and 90 s shown as 00:01:30.
        QCOMPARE(int(b.dev.testState.traffic[0].rate), 55);
        QCOMPARE(quint32(b.dev.testState.traffic[0].duration), 0xFFFFFFFFu);
        QCOMPARE(b.ids, QStringList{"cfg 0005"});
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 20);
        QCOMPARE(b.child<QLineEdit>("lDur")->text(), QStringLiteral("00:01:30"));
    } else {
        // When not on show, nothing is stored or asked for, and the editors keep the unsaved 55.
        QCOMPARE(int(b.dev.testState.traffic[0].rate), 10);
        QVERIFY(b.ids.isEmpty());
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 55);
    }

    // A language switch keeps the wording of the port on show.
    b.form.retranslate();
    QCOMPARE(b.child<QGroupBox>("gTraf")->title(), QStringLiteral("Traffic test (Port B)"));
    QCOMPARE(b.child<QPushButton>("bStartXY")->text(), QStringLiteral("Start B->A"));

    // Back on port A the buttons return to A wording. When on show, the editors reload slot 0,
    // which now holds the 55 stored at the first switch.
    b.switchProcess(0);
    QCOMPARE(b.child<QPushButton>("bStartXX")->text(), QStringLiteral("Start A->A"));
    if (shown)
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 55);
}

void tst_TrafficForm::runAgainstFakeTester()
{
    // FormRig joins the form and protocol to a tester at a loopback address. The fake device is
    // handed over with setDevice, and connectTester must succeed before any form step runs.
    FormRig<TrafficForm> rig(QStringLiteral("127.0.71.1"));
    auto* fake = new FakeLoadDevice;
    fake->state.traffic[0].duration = 10;
    fake->state.traffic[0].rate = 25;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    TrafficForm* form = rig.form;
    auto* startXY = form->findChild<QPushButton*>("bStartXY");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* elapsed = form->findChild<QLineEdit*>("lTestTime");
    auto* t = form->findChild<QTableWidget*>("tRes");

    form->activate();
    // The settings reply arrives asynchronously, so the duration field shows the fake's 10 s only
    // after a wait.
    QTRY_COMPARE(form->findChild<QLineEdit*>("lDur")->text(), QStringLiteral("00:00:10"));
    form->findChild<QLineEdit*>("lDur")->setText(QStringLiteral("00:10:00"));
    form->findChild<QSpinBox*>("sLen")->setValue(128);
    QTRY_VERIFY(startXY->isEnabled());

    // The two-port start stores the edited settings first. The fake therefore holds 600 s once
    // Stop becomes enabled, and XY is disabled while the test runs.
    startXY->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
    QCOMPARE(int(fake->portMode[0]), 0);
    QCOMPARE(quint32(fake->state.traffic[0].duration), 600u);
    QVERIFY(!startXY->isEnabled());

    // Results arrive every second and grow with the elapsed time.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) >= 1, 5000);
    const quint32 first = hmsToSec(elapsed->text());
    // Frames sent are FramesPerSecond times the elapsed seconds, and bytes are that times the
    // length of 128 set above. Row 6 equals the elapsed seconds. The load row shows the fake's
    // rate of 25 in percent.
    QCOMPARE(cell(t, 1, 0), QString::number(FakeLoadDevice::FramesPerSecond * first));
    QCOMPARE(cell(t, 3, 0), QString::number(FakeLoadDevice::FramesPerSecond * first * 128));
    QCOMPARE(cell(t, 6, 0), QString::number(first));
    QCOMPARE(cell(t, 0, 0), QStringLiteral("25 %"));
    // The estimate is 600 + 2 - elapsed: the edited duration, 2 s more, less the time already run.
    QCOMPARE(form->findChild<QLineEdit*>("lPassTime")->text(), secToHms(600 + 2 - first));
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) > first, 5000);
    const quint32 later = hmsToSec(elapsed->text());
    QCOMPARE(cell(t, 1, 0), QString::number(FakeLoadDevice::FramesPerSecond * later));

    stop->click();
    // After Stop, both Apply and XY come back, and the fake's port A state word is cleared.
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    QVERIFY(form->findChild<QPushButton*>("bApply")->isEnabled());
    QVERIFY(startXY->isEnabled());
    QCOMPARE(fake->status.portState[0], 0u);

    // Once stopped the numbers stay.
    const QString frozen = cell(t, 1, 0);
    // The spy waits for one more result from the protocol, so the comparison runs after a result
    // that arrived after the stop has been handled.
    QSignalSpy results(&rig.proto, SIGNAL(res_rcv(ushort)));
    QVERIFY(results.wait(5000));
    QCOMPARE(cell(t, 1, 0), frozen);
}

QTEST_MAIN(tst_TrafficForm)
#include "tst_trafficform.moc"
