// The jitter test form: its TestIds, button enabling, result and bucket
// tables, the Auto IP refusal, the process switch, and a run against the
// fake tester.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "boxcloser.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "jitterform.h"
#include "loadbench.h"

namespace {

using JitterBench = Bench<JitterForm>;



} // namespace

// A Qt Test class: each private slot is one test function, and each slot ending in _data supplies
// the rows its partner fetches with QFETCH and runs once per row.
class tst_JitterForm : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test function: it registers the "remote" resource and installs
    // connectguard, so that cleanup() can take what it gathered.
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
    void bucketLabels_data();
    void bucketLabels();
    void estimate_data();
    void estimate();
    void onlyTheShownPort_data();
    void onlyTheShownPort();
    void autoIpRefusal_data();
    void autoIpRefusal();
    void processSwitch_data();
    void processSwitch();
    void runAgainstFakeTester();
};

void tst_JitterForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

// Qt Test runs this after every test function, so a warning left by any test fails that test, with
// the warnings printed one per line.
void tst_JitterForm::cleanup()
{
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Each row names the shown process, the button clicked, the TestIds the bench must record in
// order, and whether the 250 typed into the threshold reaches the stored settings. Start and Apply
// write the settings first ("cfg 0107"). A->B starts with 0007 and A->A with 0107, which match
// jitter's startId for two ports and for one port in tst_loadkit. Stop sends only 0f07 and Reset
// only re-reads with 0007, so neither stores.
void tst_JitterForm::buttonIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Start A->B") << 0 << "bStartXY" << QStringList{"cfg 0107", "start 0007"} << true;
    QTest::newRow("Start A->A") << 0 << "bStartXX" << QStringList{"cfg 0107", "start 0107"} << true;
    QTest::newRow("Start B->A") << 1 << "bStartXY" << QStringList{"cfg 0107", "start 0007"} << true;
    QTest::newRow("Stop") << 1 << "bStop" << QStringList{"start 0f07"} << false;
    QTest::newRow("Apply") << 0 << "bApply" << QStringList{"cfg 0107"} << true;
    QTest::newRow("Reset B") << 1 << "bReset" << QStringList{"cfg 0007"} << false;
}

void tst_JitterForm::buttonIds()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    JitterBench b;
    // Seeding 10 tells "not stored" apart from the 0 that the other process's slot keeps.
    b.dev.testState.jitter[process].threshold = 10;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    b.child<QSpinBox>("sThre")->setValue(250);

    // Buttons are found by object name, so the row's QString is turned into the const char* that
    // child() takes.
    b.child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(b.ids, ids);
    QCOMPARE(int(b.dev.testState.jitter[process].threshold), stores ? 250 : 10);
    // The other process's slot must stay at 0, so the form writes only to the slot of the process
    // on show.
    QCOMPARE(int(b.dev.testState.jitter[1 - process].threshold), 0);
}

// activate() must show the form, record its value in shownForm and ask for the settings with the
// read id 0007, and nothing else.
void tst_JitterForm::activateAsksSettings()
{
    JitterBench b;
    b.form.activate();
    QCOMPARE(b.dev.shownForm, quint32(0x40));
    QCOMPARE(b.ids, QStringList{"cfg 0007"});
    QVERIFY(b.form.isVisible());
}

// The port states are bit masks. As the row names say, 1u << 7 marks a jitter run and 1u << 5 a
// traffic run. A run of another test on the shown port keeps Stop off but leaves Apply on. A
// jitter run enables only Stop. On the single-port model a jitter run does the same.
void tst_JitterForm::enabling_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<bool>("xy");
    QTest::addColumn<bool>("xx");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");
    QTest::newRow("idle") << 0 << 0u << 0u << false << true << true << false << true;
    QTest::newRow("jitter runs on B") << 1 << 0u << (1u << 7) << false << false << false << true << false;
    QTest::newRow("traffic runs on A") << 0 << (1u << 5) << 0u << false << false << false << false << true;
    QTest::newRow("single-port model runs") << 0 << (1u << 7) << 0u << true << false << false << true << false;
}

void tst_JitterForm::enabling()
{
    QFETCH(int, process);
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(bool, xy);
    QFETCH(bool, xx);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    JitterBench b;
    // The expected list is ordered xx, xy, stop, apply, which is not the column order. Its fifth
    // entry is false in every row.
    QCOMPARE(b.enabledAfterStatus(process, stateA, stateB, modelB),
             (QList<bool>{xx, xy, stop, apply, false}));
}

// Units, rate, length, duration and threshold travel both ways; a bad
// duration snaps back to the held one; the threshold reads in milliseconds.
void tst_JitterForm::editsStoreAndRestore()
{
    JitterBench b;
    // The label proves that the threshold spin box is read in milliseconds.
    QCOMPARE(b.child<QLabel>("label_13")->text(), QStringLiteral("Threshold, ms"));

    JitterSettings& s = b.dev.testState.jitter[1];
    // Unit code 3 shows as combo index 2, and that unit caps the rate at 1000 (see rateEntry in
    // tst_loadkit). So the stored 1500 shows as 1000.
    s.rateUnits = 3;
    s.rate = 1500;
    s.packetLength = 9600;
    s.duration = 60;
    s.threshold = 20;
    b.switchProcess(1);
    b.form.loadSettings(1);

    QCOMPARE(b.child<QComboBox>("cUnits")->currentIndex(), 2);
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 1000);
    QCOMPARE(b.child<QSpinBox>("sLen")->value(), 9600);
    QCOMPARE(b.child<QSpinBox>("sThre")->value(), 20);
    auto* dur = b.child<QLineEdit>("lDur");
    QCOMPARE(dur->text(), QStringLiteral("00:01:00"));
    // "1:2" has only two fields, so the check refuses it and the field snaps back to the held
    // 00:01:00.
    dur->setText(QStringLiteral("1:2"));
    QCOMPARE(dur->text(), QStringLiteral("00:01:00"));
    dur->setText(QStringLiteral("00:02:00"));

    // Index 1 keeps the rate at 1000 because its maximum is 9999. Apply then stores unit code 2,
    // rate 1000, 00:02:00 read as 120 s, and the unchanged threshold of 20.
    b.child<QComboBox>("cUnits")->setCurrentIndex(1);
    b.child<QPushButton>("bApply")->click();
    QCOMPARE(int(s.rateUnits), 2);
    QCOMPARE(int(s.rate), 1000);
    QCOMPARE(quint32(s.duration), 120u);
    QCOMPARE(int(s.threshold), 20);
}

// Counts are written in 'E' notation with three decimals. Shares are percentages of All with two
// decimals, and each bucket is also a percentage of All. Not in order is All minus In order, held
// at zero. Example: 1,500,000 − 1,497,000 = 3,000, which is 0.20 %, and 750,000 of 1,500,000 is
// 50.00. When nothing is received, every cell ends blank.
void tst_JitterForm::results_data()
{
    QTest::addColumn<qulonglong>("all");
    QTest::addColumn<qulonglong>("inOrder");
    QTest::addColumn<QList<qulonglong>>("buckets");
    QTest::addColumn<QStringList>("counts"); // rows All, In order, Not in order
    QTest::addColumn<QStringList>("shares"); // rows All (never written), In order, Not in order
    QTest::addColumn<QStringList>("dist");

    const QList<qulonglong> none{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("one and a half million")
        << 1500000ull << 1497000ull << QList<qulonglong>{750000, 375000, 60000, 60000, 60000, 60000, 60000, 60000, 15000}
        << QStringList{"1.500E+06", "1.497E+06", "3.000E+03"} << QStringList{"", "99.80", "0.20"}
        << QStringList{"50.00", "25.00", "4.00", "4.00", "4.00", "4.00", "4.00", "4.00", "1.00"};
    // Never below zero: more in order than received is none out of order.
    QTest::newRow("more in order than received")
        << 100ull << 150ull << QList<qulonglong>{100, 0, 0, 0, 0, 0, 0, 0, 0}
        << QStringList{"1.000E+02", "1.500E+02", "0.000E+00"} << QStringList{"", "150.00", "0.00"}
        << QStringList{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("nothing received") << 0ull << 0ull << none << QStringList{"", "", ""}
                                      << QStringList{"", "", ""}
                                      << QStringList{"", "", "", "", "", "", "", "", ""};
}

void tst_JitterForm::results()
{
    QFETCH(qulonglong, all);
    QFETCH(qulonglong, inOrder);
    QFETCH(QList<qulonglong>, buckets);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, shares);
    QFETCH(QStringList, dist);

    JitterBench b;
    auto* res = b.child<QTableWidget>("tRes");
    auto* tdist = b.child<QTableWidget>("tDist");
    // Cells from an earlier run are cleared when nothing arrives.
    for (int row = 0; row < 3; ++row)
        for (int col = 1; col < 3; ++col)
            tableItem(res, row, col)->setText(QStringLiteral("old"));
    // The form never writes the share of the All row, so that cell starts blank. The expected ""
    // then holds in every row.
    tableItem(res, 0, 2)->setText(QString());
    for (int row = 0; row < 9; ++row)
        tableItem(tdist, row, 1)->setText(QStringLiteral("old"));

    JitterResults& r = b.dev.testState.jitterRes[0];
    r.all = all;
    r.inOrder = inOrder;
    for (int i = 0; i < 9; ++i)
        r.distribution[i] = buckets[i];
    // 0x0007 is the jitter read id for process 0, which a fresh bench shows.
    b.form.res_rcv(0x0007);

    QCOMPARE(column(res, 0), (QStringList{"All", "In order", "Not in order"}));
    QCOMPARE(column(res, 1), counts);
    QCOMPARE(column(res, 2), shares);
    QCOMPARE(column(tdist, 1), dist);
}

// The nine labels are eight equal slices of the threshold, each threshold/8 wide and written with
// three decimals, plus ">=threshold". Example: 999/8 = 124.875, so the second label is
// 124.875-249.750 and the eighth ends at 999.000.
void tst_JitterForm::bucketLabels_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("20") << 20
                        << QStringList{"0.000-2.500",   "2.500-5.000",   "5.000-7.500",
                                       "7.500-10.000",  "10.000-12.500", "12.500-15.000",
                                       "15.000-17.500", "17.500-20.000", ">=20.000"};
    QTest::newRow("1") << 1
                       << QStringList{"0.000-0.125", "0.125-0.250", "0.250-0.375", "0.375-0.500", "0.500-0.625",
                                      "0.625-0.750", "0.750-0.875", "0.875-1.000", ">=1.000"};
    QTest::newRow("1000") << 1000
                          << QStringList{"0.000-125.000",   "125.000-250.000", "250.000-375.000",
                                         "375.000-500.000", "500.000-625.000", "625.000-750.000",
                                         "750.000-875.000", "875.000-1000.000", ">=1000.000"};
    QTest::newRow("999") << 999
                         << QStringList{"0.000-124.875",   "124.875-249.750", "249.750-374.625",
                                        "374.625-499.500", "499.500-624.375", "624.375-749.250",
                                        "749.250-874.125", "874.125-999.000", ">=999.000"};
    // The value shown already: the laid-out labels stay, blanks and all.
    QTest::newRow("10 as laid out") << 10
                                    << QStringList{"0.000 - 1.250", "1.250 - 2.500", "2.500 - 3.750",
                                                   "3.750 - 5.000", "5.000 - 6.250", "6.250 - 7.500",
                                                   "7.500 - 8.750", "8.750 - 10.000", ">=10.000"};
}

// loadSettings() must write the labels. After that, res_rcv() and retranslate() must leave them as
// they are, and column 0 must be wider than the pixel width of each label.
void tst_JitterForm::bucketLabels()
{
    QFETCH(int, threshold);
    QFETCH(QStringList, labels);

    JitterBench b;
    b.dev.testState.jitter[0].threshold = quint16(threshold);
    b.form.loadSettings(0);
    QCOMPARE(column(b.child<QTableWidget>("tDist"), 0), labels);
    // Results and the language leave them alone.
    b.form.res_rcv(0x0007);
    b.form.retranslate();
    QCOMPARE(column(b.child<QTableWidget>("tDist"), 0), labels);
    // Every label can be read whole.
    auto* dist = b.child<QTableWidget>("tDist");
    for (const QString& label : labels)
        QVERIFY2(dist->columnWidth(0) > dist->fontMetrics().horizontalAdvance(label), qPrintable(label));
}

// lPassTime shows duration minus elapsed, for example 10 − 4 = 6 → 00:00:06. A zero duration
// leaves it blank. Up to 2 s past the end it shows 00:00:00, and from 3 s past it is blank. These
// rows match loadkit::estimateText with no extra time and a grace of 2.
void tst_JitterForm::estimate_data()
{
    QTest::addColumn<uint>("duration");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<QString>("estimate");
    QTest::newRow("no duration") << 0u << 5u << "";
    QTest::newRow("running") << 10u << 4u << "00:00:06";
    QTest::newRow("at the end") << 10u << 10u << "00:00:00";
    QTest::newRow("1 s late") << 10u << 11u << "00:00:00";
    QTest::newRow("2 s late") << 10u << 12u << "00:00:00";
    QTest::newRow("3 s late") << 10u << 13u << "";
}

void tst_JitterForm::estimate()
{
    QFETCH(uint, duration);
    QFETCH(uint, elapsed);
    QFETCH(QString, estimate);

    JitterBench b;
    b.dev.testState.jitter[0].duration = duration;
    b.dev.testElapsed[0] = elapsed;
    b.form.res_rcv(0x0007);
    // The elapsed field shows every row's elapsed time in hh:mm:ss, even when the estimate is
    // blank.
    QCOMPARE(b.child<QLineEdit>("lTestTime")->text(), secToHms(elapsed));
    QCOMPARE(b.child<QLineEdit>("lPassTime")->text(), estimate);
}

// Each row pairs the process on show with an id that the form must ignore. The row names mark
// these as the other port's jitter id or a traffic id.
void tst_JitterForm::onlyTheShownPort_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("id");
    QTest::newRow("port B while A is shown") << 0 << 0x0107;
    QTest::newRow("port A while B is shown") << 1 << 0x0007;
    QTest::newRow("traffic") << 0 << 0x0005;
}

void tst_JitterForm::onlyTheShownPort()
{
    QFETCH(int, process);
    QFETCH(int, id);

    // Both slots hold values that would show if either call were accepted: rate 77, 5 received
    // frames and 9 s elapsed.
    JitterBench b;
    b.dev.process = quint8(process);
    for (int p = 0; p < 2; ++p) {
        b.dev.testState.jitter[p].rate = 77;
        b.dev.testState.jitterRes[p].all = 5;
        b.dev.testElapsed[p] = 9;
    }
    b.form.cfg_rcv(ushort(id));
    b.form.res_rcv(ushort(id));
    // 1 is the rate box's untouched value, so cfg_rcv() changed nothing.
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 1);
    QCOMPARE(b.child<QLineEdit>("lTestTime")->text(), QString());
    QCOMPARE(cell(b.child<QTableWidget>("tRes"), 0, 1), QString());
}

// A one-port start with Auto IP ticked still writes the settings first, but it is refused with the
// error for its port, so no start id follows. Unticking before the start lets Apply store the
// cleared flag, so start 0107 goes out and no box opens. This matches "flag read after apply" in
// tst_loadkit.
void tst_JitterForm::autoIpRefusal_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("untick"); // Auto IP unticked in the editor before the start
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("box");
    QTest::newRow("A->A") << 0 << false << QStringList{"cfg 0107"} << autoIpTopologyError(false);
    QTest::newRow("B->B") << 1 << false << QStringList{"cfg 0107"} << autoIpTopologyError(true);
    QTest::newRow("unticked before the start") << 1 << true << QStringList{"cfg 0107", "start 0107"} << "";
}

void tst_JitterForm::autoIpRefusal()
{
    QFETCH(int, process);
    QFETCH(bool, untick);
    QFETCH(QStringList, ids);
    QFETCH(QString, box);

    // The closer is made before the bench. refusalShown() checks the box texts it gathers in
    // closer.texts against the expected text.
    BoxCloser closer;
    JitterBench b;
    // Setting autoIpDst makes loadSettings() tick cIPAuto, which the test confirms before it acts.
    b.dev.testState.jitter[process].frameHeader.autoIpDst = 1;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    auto* autoIp = b.child<QCheckBox>("cIPAuto");
    QVERIFY(autoIp->isChecked());
    if (untick)
        autoIp->setChecked(false);

    b.child<QPushButton>("bStartXX")->click();
    QCOMPARE(b.ids, ids);
    QVERIFY2(refusalShown(closer, box), qPrintable(closer.texts.join('|')));
}

void tst_JitterForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("on show") << true;
    QTest::newRow("not on show") << false;
}

// When the form is on show, the switch stores the edited 16 into process 0's slot, asks for
// process 1's settings with 0007, shows 40 and relabels the last bucket. When it is not on show,
// nothing is stored or asked for and the box keeps 16. The port wording changes in both cases.
void tst_JitterForm::processSwitch()
{
    QFETCH(bool, shown);

    JitterBench b;
    b.dev.testState.jitter[0].threshold = 10;
    b.dev.testState.jitter[1].threshold = 40;
    b.form.loadSettings(0);
    if (shown) {
        b.form.activate();
        // The TestIds from activate() are dropped, so only those caused by the switch are
        // compared.
        b.ids.clear();
    }
    b.child<QSpinBox>("sThre")->setValue(16);

    b.switchProcess(1);
    QCOMPARE(b.wording("gJitter"), (QStringList{"Jitter test (Port B)", "Start B->B", "Start B->A"}));
    if (shown) {
        QCOMPARE(int(b.dev.testState.jitter[0].threshold), 16);
        QCOMPARE(b.ids, QStringList{"cfg 0007"});
        QCOMPARE(b.child<QSpinBox>("sThre")->value(), 40);
        QCOMPARE(cell(b.child<QTableWidget>("tDist"), 8, 0), QStringLiteral(">=40.000"));
    } else {
        QCOMPARE(int(b.dev.testState.jitter[0].threshold), 10);
        QVERIFY(b.ids.isEmpty());
        QCOMPARE(b.child<QSpinBox>("sThre")->value(), 16);
    }

    // A language switch keeps the wording of the port on show.
    b.form.retranslate();
    QCOMPARE(b.child<QGroupBox>("gJitter")->title(), QStringLiteral("Jitter test (Port B)"));
    QCOMPARE(b.child<QPushButton>("bStartXX")->text(), QStringLiteral("Start B->B"));
}

// Runs the form against FakeLoadDevice over a real tester connection. It seeds a 60 s duration and
// a rate of 50, starts A->B with a threshold of 20, checks the results as they arrive once a
// second, and then stops.
void tst_JitterForm::runAgainstFakeTester()
{
    FormRig<JitterForm> rig(QStringLiteral("127.0.72.1"));
    auto* fake = new FakeLoadDevice;
    fake->state.jitter[0].duration = 60;
    fake->state.jitter[0].rate = 50;
    rig.tester.setDevice(fake);
    // If the connection fails, rig.failure says why.
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    JitterForm* form = rig.form;
    auto* startXY = form->findChild<QPushButton*>("bStartXY");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* elapsed = form->findChild<QLineEdit*>("lTestTime");
    auto* res = form->findChild<QTableWidget*>("tRes");
    auto* dist = form->findChild<QTableWidget*>("tDist");

    form->activate();
    // activate() asks for the settings, and the field fills only when the reply arrives, so the
    // test waits for the 60 s to show as 00:01:00.
    QTRY_COMPARE(form->findChild<QLineEdit*>("lDur")->text(), QStringLiteral("00:01:00"));
    form->findChild<QSpinBox*>("sThre")->setValue(20);
    // Start A->B is enabled only after the status from the fake comes in.
    QTRY_VERIFY(startXY->isEnabled());

    startXY->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
    // Apply stored the threshold on the fake before the start, and the start left port A in mode
    // 0.
    QCOMPARE(int(fake->portMode[0]), 0);
    QCOMPARE(int(fake->state.jitter[0].threshold), 20);

    // Results arrive every second and grow with the elapsed time.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) >= 1, 5000);
    const quint32 first = hmsToSec(elapsed->text());
    // The All count is FramesPerSecond times the elapsed seconds, in the same 'E' format the form
    // uses. The time left is 60 minus those seconds.
    QCOMPARE(cell(res, 0, 1), QString::number(double(FakeLoadDevice::FramesPerSecond * first), 'E', 3));
    QCOMPARE(cell(res, 2, 2), QStringLiteral("0.20"));
    QCOMPARE(cell(dist, 0, 1), QStringLiteral("50.00"));
    QCOMPARE(cell(dist, 8, 1), QStringLiteral("1.00"));
    QCOMPARE(cell(dist, 8, 0), QStringLiteral(">=20.000"));
    QCOMPARE(form->findChild<QLineEdit*>("lPassTime")->text(), secToHms(60 - first));
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) > first, 5000);
    const quint32 later = hmsToSec(elapsed->text());
    QCOMPARE(cell(res, 0, 1), QString::number(double(FakeLoadDevice::FramesPerSecond * later), 'E', 3));

    stop->click();
    // After Stop, the buttons follow the new status: Stop goes off, Apply and Start come back, and
    // port A's state reads 0.
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    QVERIFY(form->findChild<QPushButton*>("bApply")->isEnabled());
    QVERIFY(startXY->isEnabled());
    QCOMPARE(fake->status.portState[0], 0u);

    // Once stopped the numbers stay.
    const QString frozen = elapsed->text();
    // Waits up to 5 s for one more result signal after the stop, then checks that the elapsed time
    // did not move.
    QSignalSpy results(&rig.proto, SIGNAL(res_rcv(ushort)));
    QVERIFY(results.wait(5000));
    QCOMPARE(elapsed->text(), frozen);
}

QTEST_MAIN(tst_JitterForm)
#include "tst_jitterform.moc"
