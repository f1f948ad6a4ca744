// The multistream test form: its TestIds, button enabling, stream switching,
// per-stream results and estimates, the rate rule of inactive streams, the
// Auto IP refusal, the process switch, and runs against the fake tester.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include "boxcloser.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "loadbench.h"
#include "multiform.h"

namespace {

using MultiBench = Bench<MultiForm>;



} // namespace

// Test class for MultiForm. Each slot builds its own bench or rig, so no form or device model
// state carries from one test to the next.
class tst_MultiForm : public QObject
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
    void streamSwitch_data();
    void streamSwitch();
    void inactiveRate_data();
    void inactiveRate();
    void duration_data();
    void duration();
    void results_data();
    void results();
    void resultStreamSwitch();
    void estimate_data();
    void estimate();
    void otherIdsIgnored();
    void autoIpRefusal_data();
    void autoIpRefusal();
    void processSwitch_data();
    void processSwitch();
    void runAgainstFakeTester_data();
    void runAgainstFakeTester();
};

// Runs once before the first test. The resource and the warning guard are in place for every slot
// after it.
void tst_MultiForm::initTestCase()
{
    // Registers the Qt resource collection named remote for the whole run.
    Q_INIT_RESOURCE(remote);
    // Installs the guard before any form exists, so connection warnings raised while any test
    // builds or wires a form are collected for cleanup to inspect.
    connectguard::install();
}

// Runs after every test function, so a warning is charged to the test that caused it.
void tst_MultiForm::cleanup()
{
    const QStringList warnings = connectguard::take();
    // Any collected warning fails the test, and all of them go into the failure message, one per
    // line.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Each row gives the process on show, the object name of the button to click, the exact ids the
// bench records in order, and whether the click writes the edited length into the device model.
// Both start buttons send cfg and then start. Stop sends only start and Reset only cfg, and
// neither stores the edit.
void tst_MultiForm::buttonIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Start A->B") << 0 << "bStartXY" << QStringList{"cfg 010b", "start 000b"} << true;
    QTest::newRow("Start A->A") << 0 << "bStartXX" << QStringList{"cfg 010b", "start 010b"} << true;
    QTest::newRow("Start B->A") << 1 << "bStartXY" << QStringList{"cfg 010b", "start 000b"} << true;
    QTest::newRow("Start B->B") << 1 << "bStartXX" << QStringList{"cfg 010b", "start 010b"} << true;
    QTest::newRow("Stop") << 0 << "bStop" << QStringList{"start 0f0b"} << false;
    QTest::newRow("Apply B") << 1 << "bApply" << QStringList{"cfg 010b"} << true;
    QTest::newRow("Reset") << 0 << "bReset" << QStringList{"cfg 000b"} << false;
}

void tst_MultiForm::buttonIds()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    MultiBench b;
    // The stored length of 64 differs from the 1000 typed below, so the check after the click can
    // tell whether the edit was stored.
    b.dev.testState.multi[process].streams[0].packetLength = 64;
    // Switching before loading makes the form show and edit the chosen process's settings.
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    b.child<QSpinBox>("sLen")->setValue(1000);

    // child looks the button up by object name and takes a const char*, hence toLatin1.
    b.child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(b.ids, ids);
    // With stores true the typed 1000 must be in the model, otherwise the stored 64 stays.
    QCOMPARE(int(b.dev.testState.multi[process].streams[0].packetLength), stores ? 1000 : 64);
    // The other process's entry is never set here, so it must still read 0. An edit must not leak
    // across processes.
    QCOMPARE(int(b.dev.testState.multi[1 - process].streams[0].packetLength), 0);
}

// activate shows the form, records 0x800 as the shown form on the device, and asks for settings
// exactly once.
void tst_MultiForm::activateAsksSettings()
{
    MultiBench b;
    b.form.activate();
    QCOMPARE(b.dev.shownForm, quint32(0x800));
    QCOMPARE(b.ids, QStringList{"cfg 000b"});
    QVERIFY(b.form.isVisible());
}

// Each row gives the state words for port A and port B, the model flag, and the expected enabled
// flags of Start XX, Start XY, Stop and Apply. A busy other port disables only the two-port start.
// The single-port model disables both starts.
void tst_MultiForm::enabling_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<bool>("xx");
    QTest::addColumn<bool>("xy");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");
    QTest::newRow("idle") << 0 << 0u << 0u << false << true << true << false << true;
    QTest::newRow("multistream runs") << 0 << (1u << 11) << 0u << false << false << false << true << false;
    QTest::newRow("other port busy") << 0 << 0u << (1u << 8) << false << true << false << false << true;
    QTest::newRow("B shown, multistream on B") << 1 << 0u << (1u << 11) << false << false << false << true
                                               << false;
    QTest::newRow("single-port idle") << 0 << 0u << 0u << true << false << false << false << true;
    QTest::newRow("single-port running") << 0 << (1u << 11) << 0u << true << false << false << true << false;
}

void tst_MultiForm::enabling()
{
    QFETCH(int, process);
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(bool, xx);
    QFETCH(bool, xy);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    MultiBench b;
    // enabledAfterStatus returns five flags. The fifth must be false in every row.
    QCOMPARE(b.enabledAfterStatus(process, stateA, stateB, modelB),
             (QList<bool>{xx, xy, stop, apply, false}));
}

// Stream numbers are as the spin box shows them, so the model index is the number minus one.
void tst_MultiForm::streamSwitch_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("from"); // stream numbers as shown, from 1
    QTest::addColumn<int>("to");
    QTest::newRow("A: 1 to 2") << 0 << 1 << 2;
    QTest::newRow("A: 4 to 10") << 0 << 4 << 10;
    QTest::newRow("B: 10 to 1") << 1 << 10 << 1;
}

// The stream left keeps its edits in the device model, the next one is
// loaded, and nothing goes to the tester.
void tst_MultiForm::streamSwitch()
{
    QFETCH(int, process);
    QFETCH(int, from);
    QFETCH(int, to);

    MultiBench b;
    MultiSettings& m = b.dev.testState.multi[process];
    // Starts from the built-in defaults so every field not set below has a known value.
    m = builtInDefaults().multi[process];
    m.duration = 60;
    // Each stream gets its own rate (10+s) and length (100+s), so showing or storing the wrong
    // index shows up as a wrong number.
    for (int s = 0; s < MultiStreamCount; ++s) {
        m.streams[s].active = 1;
        m.streams[s].rateUnits = RateUnitMbps;
        m.streams[s].rate = quint16(10 + s);
        m.streams[s].packetLength = quint16(100 + s);
    }
    // Only the target stream gets this destination. The IP check after the switch then proves that
    // stream was the one loaded.
    m.streams[to - 1].frameHeader.ipDst = makeIpv4(10, 0, 0, quint8(to));
    b.switchProcess(quint8(process));
    b.form.activate();
    b.form.loadSettings(quint8(process)); // what the settings answer does
    // Drops the request made by activate, so the empty check at the end covers only the edits and
    // switches.
    b.ids.clear();
    // Old-style SIGNAL strings, so the spies count any emission of these two signals during the
    // switches.
    QSignalSpy cfg(&b.form, SIGNAL(gs_cfg(ushort)));
    QSignalSpy start(&b.form, SIGNAL(start_test(ushort)));

    auto* streamBox = b.child<QSpinBox>("sStreamSettings");
    auto* active = b.child<QCheckBox>("cActive");
    auto* units = b.child<QComboBox>("cUnits");
    auto* rate = b.child<QSpinBox>("sRate");
    auto* len = b.child<QSpinBox>("sLen");
    auto* ip = b.child<QLineEdit>("lIPdst");
    auto* dur = b.child<QLineEdit>("lDur");
    streamBox->setValue(from);
    // After showing stream from, its own length is on screen. For from = 4 that is 100 + 3 = 103.
    QCOMPARE(len->value(), 100 + from - 1);

    active->setChecked(false);
    // Combo index 1 is stored as RateUnitKbps, and a stored RateUnitMbps shows as index 2. Shown
    // indexes and stored values differ.
    units->setCurrentIndex(1);
    rate->setValue(5000);
    len->setValue(1500);
    ip->setText(QStringLiteral("172.16.0.9"));
    // The duration is common to all streams and is stored in seconds: "00:02:00" becomes 120.
    dur->setText(QStringLiteral("00:02:00"));

    // Changing the spin box must first write every edit of stream from into the model, then load
    // stream to.
    streamBox->setValue(to);
    const StreamSettings left = m.streams[from - 1];
    QCOMPARE(int(left.active), 0);
    QCOMPARE(int(left.rateUnits), int(RateUnitKbps));
    QCOMPARE(int(left.rate), 5000);
    QCOMPARE(int(left.packetLength), 1500);
    QCOMPARE(quint32(left.frameHeader.ipDst), makeIpv4(172, 16, 0, 9));
    QCOMPARE(quint32(m.duration), 120u);
    // The next stream is on show, with the common duration.
    QVERIFY(active->isChecked());
    QCOMPARE(units->currentIndex(), 2);
    QCOMPARE(rate->value(), 10 + to - 1);
    QCOMPARE(len->value(), 100 + to - 1);
    QCOMPARE(ip->text(), QStringLiteral("010.000.000.%1").arg(to, 3, 10, QLatin1Char('0')));
    QCOMPARE(dur->text(), QStringLiteral("00:02:00"));

    streamBox->setValue(from);
    QVERIFY(!active->isChecked());
    QCOMPARE(rate->value(), 5000);
    QCOMPARE(len->value(), 1500);
    QCOMPARE(ip->text(), QStringLiteral("172.016.000.009"));

    // Switching streams only moves data between the form and the model. No signal or id may reach
    // the tester.
    QCOMPARE(cfg.count(), 0);
    QCOMPARE(start.count(), 0);
    QVERIFY(b.ids.isEmpty());
    // Every other stream, the one visited included, is as it was.
    for (int k = 0; k < MultiStreamCount; ++k) {
        if (k == from - 1)
            continue;
        QCOMPARE(int(m.streams[k].packetLength), 100 + k);
        QCOMPARE(int(m.streams[k].rate), 10 + k);
        QCOMPARE(int(m.streams[k].active), 1);
    }
}

// units is the combo index picked, typed the value entered, and shown the value the rate box must
// then hold. For the inactive stream 700 is typed but 500 stays. Picking index 0 with 500 typed
// brings the box down to 100.
void tst_MultiForm::inactiveRate_data()
{
    QTest::addColumn<bool>("storedActive");
    QTest::addColumn<int>("units");    // index shown
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("active stream follows the box") << true << 1 << 700 << 700;
    QTest::newRow("inactive stream keeps its rate") << false << 1 << 700 << 500;
    QTest::newRow("units lower an active rate") << true << 0 << 500 << 100;
}

// A stream stored as inactive keeps its stored rate, ticked or not, until
// it is stored as active.
void tst_MultiForm::inactiveRate()
{
    QFETCH(bool, storedActive);
    QFETCH(int, units);
    QFETCH(int, typed);
    QFETCH(int, shown);

    MultiBench b;
    StreamSettings& s = b.dev.testState.multi[0].streams[0];
    // The stored active flag, not the on-screen tick, decides whether typing is kept.
    s.active = storedActive ? 1 : 0;
    s.rateUnits = RateUnitKbps;
    s.rate = 500;
    s.packetLength = 64;
    b.form.loadSettings(0);
    auto* rate = b.child<QSpinBox>("sRate");
    QCOMPARE(rate->value(), 500);

    // Ticking the box is an on-screen edit only. For an inactive stored stream it does not unlock
    // the rate.
    b.child<QCheckBox>("cActive")->setChecked(true);
    rate->setValue(typed);
    b.child<QComboBox>("cUnits")->setCurrentIndex(units);
    QCOMPARE(rate->value(), shown);

    // Once stored as active the box follows the user.
    b.child<QPushButton>("bApply")->click();
    QCOMPARE(int(s.active), 1);
    rate->setValue(9);
    QCOMPARE(rate->value(), 9);
}

// Text that is not a valid hh:mm:ss (three-digit hours, two fields, letters, empty) is replaced by
// the stored 42 seconds, shown as "00:00:42".
void tst_MultiForm::duration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stays") << "01:02:03" << "01:02:03";
    QTest::newRow("100 hours") << "100:00:00" << "00:00:42";
    QTest::newRow("two fields") << "1:2" << "00:00:42";
    QTest::newRow("letters") << "aa:00:00" << "00:00:42";
    QTest::newRow("empty") << "" << "00:00:42";
}

void tst_MultiForm::duration()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MultiBench b;
    b.dev.testState.multi[0].duration = 42;
    b.form.loadSettings(0);
    auto* dur = b.child<QLineEdit>("lDur");
    dur->setText(typed);
    // Checked straight after setText, so the form must restore the text during the text change
    // itself.
    QCOMPARE(dur->text(), shown);
}

// counts lists the six cells of column 0 in table order. coef is the loss ratio in column 1 to
// three decimals: 12/10000 = 0.0012 gives "0.001", and 500000/1000000 gives "0.500". Tx bytes is
// tx times length, for example 10000 × 128 = 1280000.
void tst_MultiForm::results_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("rateUnits");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("length");
    QTest::addColumn<qulonglong>("tx");
    QTest::addColumn<qulonglong>("rx");
    QTest::addColumn<uint>("latency");
    // Latency is scaled by size. 999 shows as "999ns", 1500 as "1.5us", 2500000 as "2.5ms", and 0
    // as "0".
    QTest::addColumn<QStringList>("counts"); // Load, Tx, Rx, Tx bytes, Loss, Latency
    QTest::addColumn<QString>("coef");

    QTest::newRow("12 lost of 10000") << true << 0 << 50 << 128 << 10000ull << 9988ull << 1500u
                                      << QStringList{"50 %", "10000", "9988", "1280000", "12", "1.5us"}
                                      << "0.001";
    QTest::newRow("half lost") << true << 3 << 20 << 9600 << 1000000ull << 500000ull << 2500000u
                               << QStringList{"20 Mbps", "1000000", "500000", "9600000000", "500000", "2.5ms"}
                               << "0.500";
    QTest::newRow("nothing sent yet") << true << 2 << 5000 << 64 << 0ull << 0ull << 0u
                                      << QStringList{"5000 kbps", "0", "0", "0", "0", "0"} << "0.000";
    QTest::newRow("bps shows %") << true << 1 << 7 << 64 << 1ull << 1ull << 999u
                                 << QStringList{"7 %", "1", "1", "64", "0", "999ns"} << "0.000";
    // Lost frames never wrap: more received than sent is no loss.
    QTest::newRow("more received than sent") << true << 0 << 100 << 64 << 100ull << 150ull << 8u
                                             << QStringList{"100 %", "100", "150", "6400", "0", "8ns"}
                                             << "0.000";
    // An inactive stream shows 0 in its unit and zeros in every count, even when results are
    // present.
    QTest::newRow("inactive") << false << 3 << 20 << 128 << 10000ull << 9988ull << 1500u
                              << QStringList{"0 Mbps", "0", "0", "0", "0", "0"} << "0.000";
    QTest::newRow("inactive, kbps") << false << 2 << 20 << 128 << 0ull << 0ull << 0u
                                    << QStringList{"0 kbps", "0", "0", "0", "0", "0"} << "0.000";
}

// The stream on show in the result table (here "Stream #" 4 of port B).
void tst_MultiForm::results()
{
    QFETCH(bool, active);
    QFETCH(int, rateUnits);
    QFETCH(int, rate);
    QFETCH(int, length);
    QFETCH(qulonglong, tx);
    QFETCH(qulonglong, rx);
    QFETCH(uint, latency);
    QFETCH(QStringList, counts);
    QFETCH(QString, coef);

    MultiBench b;
    b.switchProcess(1);
    // Index 3 is "Stream #" 4 as shown in the spin box.
    StreamSettings& s = b.dev.testState.multi[1].streams[3];
    s.active = active ? 1 : 0;
    s.rateUnits = quint8(rateUnits);
    s.rate = quint16(rate);
    s.packetLength = quint16(length);
    StreamResults& r = b.dev.testState.multiRes[1].streams[3];
    r.txFrames = tx;
    r.rxFrames = rx;
    r.latency = latency;
    // A neighbour with other numbers must not show through.
    b.dev.testState.multiRes[1].streams[4].txFrames = 777;
    // 777 sits on both sides of index 3, so reading index 2 or 4 instead shows 777 in the Tx cell.
    b.dev.testState.multiRes[1].streams[2].txFrames = 777;

    b.child<QSpinBox>("sStreamRes")->setValue(4);
    // 0x010B is the answer id whose results the form draws for port B here.
    b.form.res_rcv(0x010B);

    auto* t = b.child<QTableWidget>("tRes");
    QCOMPARE(column(t, 0), counts);
    // Only the Loss row (fifth) carries a coefficient. The other cells of column 1 are empty.
    QStringList coefs{"", "", "", "", coef, ""};
    QCOMPARE(column(t, 1), coefs);
}

// Choosing another result stream redraws from what the device model holds,
// without asking the tester.
void tst_MultiForm::resultStreamSwitch()
{
    MultiBench b;
    for (int s = 0; s < MultiStreamCount; ++s) {
        b.dev.testState.multi[0].streams[s].active = 1;
        // Each stream's Tx count is 1000 plus its index, so each shown number names the stream it
        // came from.
        b.dev.testState.multiRes[0].streams[s].txFrames = quint64(1000 + s);
    }
    QSignalSpy cfg(&b.form, SIGNAL(gs_cfg(ushort)));
    QSignalSpy start(&b.form, SIGNAL(start_test(ushort)));
    auto* t = b.child<QTableWidget>("tRes");
    auto* box = b.child<QSpinBox>("sStreamRes");
    // 10, 1 and 6 cover both ends and a middle. Shown number n must give Tx 1000+n-1 without any
    // res_rcv call.
    for (int n : {10, 1, 6}) {
        box->setValue(n);
        QCOMPARE(cell(t, 1, 0), QString::number(1000 + n - 1));
    }
    QCOMPARE(cfg.count(), 0);
    QCOMPARE(start.count(), 0);
}

// The estimate is duration plus the whole seconds of learnInt and waitInt, less elapsed. For
// example 10 + 1 + 1 - 3 = 9, and 10 + 1 + 2 - 13 = 0 because 1999 and 2999 count as 1 and 2. A
// negative result, or a zero duration, shows empty.
void tst_MultiForm::estimate_data()
{
    QTest::addColumn<uint>("duration");
    QTest::addColumn<int>("learnInt");
    QTest::addColumn<int>("waitInt");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<QString>("estimate");
    QTest::newRow("no duration") << 0u << 1000 << 1000 << 5u << "";
    QTest::newRow("running") << 10u << 1000 << 1000 << 3u << "00:00:09";
    QTest::newRow("whole seconds of learn and wait") << 10u << 1999 << 2999 << 13u << "00:00:00";
    QTest::newRow("past the end") << 10u << 1000 << 1000 << 13u << "";
}

void tst_MultiForm::estimate()
{
    QFETCH(uint, duration);
    QFETCH(int, learnInt);
    QFETCH(int, waitInt);
    QFETCH(uint, elapsed);
    QFETCH(QString, estimate);

    MultiBench b;
    MultiSettings& m = b.dev.testState.multi[1];
    m.duration = duration;
    m.learnInt = quint16(learnInt);
    m.waitInt = quint16(waitInt);
    b.dev.testElapsed[1] = elapsed;
    // Port A's elapsed is 1, which no row uses. Drawing from the wrong entry would show 00:00:01.
    b.dev.testElapsed[0] = 1;
    b.form.res_rcv(0x010B);
    QCOMPARE(b.child<QLineEdit>("lElapsedTime")->text(), secToHms(elapsed));
    QCOMPARE(b.child<QLineEdit>("lEstimateTime")->text(), estimate);
}

void tst_MultiForm::otherIdsIgnored()
{
    MultiBench b;
    // Distinct lengths per process (555 and 666) and an elapsed of 9, so anything wrongly loaded
    // shows up.
    b.dev.testState.multi[0].streams[0].packetLength = 555;
    b.dev.testState.multi[1].streams[0].packetLength = 666;
    b.dev.testElapsed[0] = 9;
    // None of these ids may change the form through either slot.
    for (ushort id : {ushort(0x0005), ushort(0x0008), ushort(0x0007)}) {
        b.form.cfg_rcv(id);
        b.form.res_rcv(id);
    }
    // Settings of the other process are not loaded.
    b.form.cfg_rcv(0x010B);
    // The form still shows 64 rather than 666, so port B's settings did not load.
    QCOMPARE(b.child<QSpinBox>("sLen")->value(), 64);
    // Elapsed and the Tx cell stay empty despite testElapsed[0] being 9, so no results were drawn.
    QCOMPARE(b.child<QLineEdit>("lElapsedTime")->text(), QString());
    QCOMPARE(cell(b.child<QTableWidget>("tRes"), 1, 0), QString());

    // The id for the process on show does load, bringing in port A's 555.
    b.form.cfg_rcv(0x000B);
    QCOMPARE(b.child<QSpinBox>("sLen")->value(), 555);
}

// stream is the 0-based index carrying the Auto IP destination. A refusal sends cfg but no start
// and shows the autoIpTopologyError text for the port. Inactive streams, including the one on
// show, do not block the start.
void tst_MultiForm::autoIpRefusal_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("stream");        // stream with Auto IP destination, 0-based
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("box");
    QTest::newRow("A->A, active stream 1") << 0 << 0 << true << QStringList{"cfg 010b"} << autoIpTopologyError(false);
    QTest::newRow("B->B, active stream 7") << 1 << 6 << true << QStringList{"cfg 010b"} << autoIpTopologyError(true);
    QTest::newRow("inactive stream") << 0 << 6 << false << QStringList{"cfg 010b", "start 010b"} << "";
    QTest::newRow("inactive shown stream") << 1 << 0 << false << QStringList{"cfg 010b", "start 010b"} << "";
}

void tst_MultiForm::autoIpRefusal()
{
    QFETCH(int, process);
    QFETCH(int, stream);
    QFETCH(bool, active);
    QFETCH(QStringList, ids);
    QFETCH(QString, box);

    // The closer is created before the form so it catches and records any message box the click
    // opens.
    BoxCloser closer;
    MultiBench b;
    MultiSettings& m = b.dev.testState.multi[process];
    // Stream index 1 is active without Auto IP, so a refusal is caused by the Auto IP stream and
    // not by a lack of active streams.
    m.streams[1].active = 1; // an active stream without Auto IP
    m.streams[stream].active = active ? 1 : 0;
    m.streams[stream].frameHeader.autoIpDst = 1;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));

    // bStartXX is the single-port start (A->A or B->B), the one the Auto IP check applies to.
    b.child<QPushButton>("bStartXX")->click();
    QCOMPARE(b.ids, ids);
    // On failure, every recorded box text is listed, joined by '|'.
    QVERIFY2(refusalShown(closer, box), qPrintable(closer.texts.join('|')));
    // The two-port start never asks.
    b.ids.clear();
    b.child<QPushButton>("bStartXY")->click();
    QCOMPARE(b.ids, (QStringList{"cfg 010b", "start 000b"}));
    // The count is unchanged from the first click: one box if a refusal was shown, none otherwise.
    // The two-port click added none.
    QCOMPARE(closer.texts.size(), box.isEmpty() ? 0 : 1);
}

void tst_MultiForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("on show") << true;
    QTest::newRow("not on show") << false;
}

void tst_MultiForm::processSwitch()
{
    QFETCH(bool, shown);

    MultiBench b;
    // Different lengths per port, plus a duration for B, show which port's settings are on screen.
    b.dev.testState.multi[0].streams[0].packetLength = 100;
    b.dev.testState.multi[1].streams[0].packetLength = 200;
    b.dev.testState.multi[1].duration = 90;
    b.form.loadSettings(0);
    if (shown) {
        b.form.activate();
        b.ids.clear();
    }
    // An unapplied edit to port A's length, used below to see whether the switch stores it.
    b.child<QSpinBox>("sLen")->setValue(555);

    b.switchProcess(1);
    // wording returns the group title and the two start button texts, all naming port B.
    QCOMPARE(b.wording("gMulti"), (QStringList{"Multistream test (Port B)", "Start B->B", "Start B->A"}));
    // When on show, the switch stores A's edit, asks for settings, and shows B's 200 and 90 s
    // ("00:01:30"). Otherwise the model and the ids are untouched and the box keeps 555.
    if (shown) {
        QCOMPARE(int(b.dev.testState.multi[0].streams[0].packetLength), 555);
        QCOMPARE(b.ids, QStringList{"cfg 000b"});
        QCOMPARE(b.child<QSpinBox>("sLen")->value(), 200);
        QCOMPARE(b.child<QLineEdit>("lDur")->text(), QStringLiteral("00:01:30"));
    } else {
        QCOMPARE(int(b.dev.testState.multi[0].streams[0].packetLength), 100);
        QVERIFY(b.ids.isEmpty());
        QCOMPARE(b.child<QSpinBox>("sLen")->value(), 555);
    }

    // A language switch keeps the wording of the port on show.
    b.form.retranslate();
    QCOMPARE(b.child<QGroupBox>("gMulti")->title(), QStringLiteral("Multistream test (Port B)"));
    QCOMPARE(b.child<QPushButton>("bStartXX")->text(), QStringLiteral("Start B->B"));

    b.switchProcess(0);
    QCOMPARE(b.child<QPushButton>("bStartXY")->text(), QStringLiteral("Start A->B"));
    // The edit stored during the first switch comes back when A is shown again.
    if (shown)
        QCOMPARE(b.child<QSpinBox>("sLen")->value(), 555);
}

// Each row gives the tester address, the process, and whether the single-port start is used.
// portMode must read 1 after a single-port start and 0 after a two-port one.
void tst_MultiForm::runAgainstFakeTester_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("onePort");
    QTest::newRow("A->B") << "127.0.83.1" << 0 << false;
    QTest::newRow("B->B") << "127.0.83.2" << 1 << true;
}

// Start, per-stream results that grow every second, Stop.
void tst_MultiForm::runAgainstFakeTester()
{
    QFETCH(QString, address);
    QFETCH(int, process);
    QFETCH(bool, onePort);

    FormRig<MultiForm> rig(address);
    auto* fake = new FakeLoadDevice;
    MultiSettings& held = fake->state.multi[process];
    held.duration = 600;
    // Streams at indexes 0 and 2 are active with rates 10 and 30 and length 128. Index 1 stays
    // inactive.
    for (int s : {0, 2}) {
        held.streams[s].active = 1;
        held.streams[s].rate = quint16(10 * (s + 1));
        held.streams[s].packetLength = 128;
    }
    rig.tester.setDevice(fake);
    // The test stops here, with the rig's failure text, if the tester cannot be reached.
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    rig.switchProcess(quint8(process));
    MultiForm* form = rig.form;
    auto* start = form->findChild<QPushButton*>(onePort ? "bStartXX" : "bStartXY");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* elapsed = form->findChild<QLineEdit*>("lElapsedTime");
    auto* resStream = form->findChild<QSpinBox*>("sStreamRes");
    auto* t = form->findChild<QTableWidget*>("tRes");

    // Both halves of the settings have been loaded before anything is edited.
    QSignalSpy loaded(&rig.proto, SIGNAL(cfg_rcv(ushort)));
    form->activate();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 5000);
    QCOMPARE(form->findChild<QLineEdit*>("lDur")->text(), QStringLiteral("00:10:00"));
    QVERIFY(form->findChild<QCheckBox*>("cActive")->isChecked());
    // An edit of stream 3 goes out with the start.
    form->findChild<QSpinBox*>("sStreamSettings")->setValue(3);
    form->findChild<QSpinBox*>("sLen")->setValue(256);
    QTRY_VERIFY(start->isEnabled());

    start->click();
    // An enabled Stop marks the run as started.
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
    QCOMPARE(int(fake->portMode[process]), onePort ? 1 : 0);
    QCOMPARE(int(fake->state.multi[process].streams[2].packetLength), 256);
    QVERIFY(!start->isEnabled());

    // Waits for at least one second of elapsed time, then uses that second to compute the fake's
    // expected counts with streamAt.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) >= 1, 5000);
    const quint32 first = hmsToSec(elapsed->text());
    const StreamResults s0 = FakeLoadDevice::streamAt(0, true, first);
    QCOMPARE(cell(t, 0, 0), QStringLiteral("10 %"));
    QCOMPARE(cell(t, 1, 0), QString::number(s0.txFrames));
    QCOMPARE(cell(t, 2, 0), QString::number(s0.rxFrames));
    // 600 s of duration plus 2 s, less the elapsed seconds read.
    QCOMPARE(form->findChild<QLineEdit*>("lEstimateTime")->text(), secToHms(600 + 2 - first));

    // Stream 3 loses two frames a second; stream 2 is inactive.
    resStream->setValue(3);
    const StreamResults s2 = FakeLoadDevice::streamAt(2, true, first);
    QCOMPARE(cell(t, 0, 0), QStringLiteral("30 %"));
    QCOMPARE(cell(t, 1, 0), QString::number(s2.txFrames));
    QCOMPARE(cell(t, 3, 0), QString::number(s2.txFrames * 256));
    QCOMPARE(cell(t, 4, 0), QString::number(2 * first));
    QCOMPARE(cell(t, 5, 0), QStringLiteral("1.2us"));
    // Stream 2 (index 1) is inactive, so its Tx reads 0.
    resStream->setValue(2);
    QCOMPARE(cell(t, 1, 0), QStringLiteral("0"));
    resStream->setValue(1);

    // Waits for a later second and checks that stream 1's Tx follows the fake's count for it.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) > first, 5000);
    const quint32 later = hmsToSec(elapsed->text());
    QCOMPARE(cell(t, 1, 0), QString::number(FakeLoadDevice::streamAt(0, true, later).txFrames));

    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    // After Stop the fake's port state for this process reads 0, and Apply and Start are enabled
    // again.
    QCOMPARE(fake->status.portState[process], 0u);
    QVERIFY(form->findChild<QPushButton*>("bApply")->isEnabled());
    QVERIFY(start->isEnabled());

    // Once stopped the numbers stay.
    const QString frozen = cell(t, 1, 0);
    // After one more results answer, the Tx cell still holds the value read at stop.
    QSignalSpy results(&rig.proto, SIGNAL(res_rcv(ushort)));
    QVERIFY(results.wait(5000));
    QCOMPARE(cell(t, 1, 0), frozen);
}

QTEST_MAIN(tst_MultiForm)
#include "tst_multiform.moc"
