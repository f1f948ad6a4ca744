// The BERT test form: its TestIds (starts that store nothing, a Stop that
// repeats the two-port start), button enabling, the pattern offset limits,
// the user pattern text, results, the process switch, and runs against the
// fake tester.
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "bertform.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "loadbench.h"

namespace {

using BertBench = Bench<BertForm>;

// Looks up a line edit by object name through Bench::child, so a wrong name trips its Q_ASSERT
// instead of returning an empty string.
QString text(BertBench& b, const char* name)
{
    return b.child<QLineEdit>(name)->text();
}

} // namespace

// Each private slot runs once per row of its matching _data slot, in declaration order, and
// cleanup runs after every row, so every row builds its own bench and checks its own connect
// warnings.
class tst_BertForm : public QObject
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
    void offsetLimit_data();
    void offsetLimit();
    void userPattern_data();
    void userPattern();
    void patternValidator();
    void settingsRoundTrip();
    void duration_data();
    void duration();
    void results_data();
    void results();
    void otherIdsIgnored_data();
    void otherIdsIgnored();
    void processSwitch_data();
    void processSwitch();
    void runAgainstFakeTester_data();
    void runAgainstFakeTester();
};

// Runs once before the first test: the compiled-in "remote" resources are registered and the
// connect guard is installed before any form exists, so warnings raised while building forms are
// caught too.
void tst_BertForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

// Drains the warnings collected during the row that just ran; the failure text lists them one per
// line, and the drain keeps one row's warnings from failing the next.
void tst_BertForm::cleanup()
{
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// The expected ids are exact idText strings (four lower-case hex digits), and "stores" says
// whether the click writes the widgets into that process's settings record; of these rows only
// Apply does.
void tst_BertForm::buttonIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    // The tester runs the settings it holds: no start stores or sends them.
    QTest::newRow("Start A->B") << 0 << "bStartXY" << QStringList{"start 0008"} << false;
    QTest::newRow("Start A->A") << 0 << "bStartXX" << QStringList{"start 0108"} << false;
    QTest::newRow("Start B->A") << 1 << "bStartXY" << QStringList{"start 0008"} << false;
    QTest::newRow("Start B->B") << 1 << "bStartXX" << QStringList{"start 0108"} << false;
    // The run command toggles by the BERT bit: Stop is the two-port start id.
    QTest::newRow("Stop A") << 0 << "bStop" << QStringList{"start 0008"} << false;
    QTest::newRow("Stop B") << 1 << "bStop" << QStringList{"start 0008"} << false;
    QTest::newRow("Apply B") << 1 << "bApply" << QStringList{"cfg 0108"} << true;
    // Reset asks for the settings again with a gs_cfg but writes nothing, so the edited rate of 42
    // is not stored.
    QTest::newRow("Reset") << 0 << "bReset" << QStringList{"cfg 0008"} << false;
}

void tst_BertForm::buttonIds()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    // The record holds rate 10 and the widget is set to 42 after loading, so a store is visible as
    // 42 and no store as 10.
    BertBench b;
    b.dev.testState.bert[process].rate = 10;
    b.dev.testState.bert[process].frameSize = 64;
    // The process is switched before loading so that the form and the device model agree on which
    // record the buttons act on.
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    b.child<QSpinBox>("sRate")->setValue(42);

    // The button name arrives as a QString; the Latin-1 temporary lives until the end of the full
    // statement, so its data stays valid for the child lookup.
    b.child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(b.ids, ids);
    QCOMPARE(int(b.dev.testState.bert[process].rate), stores ? 42 : 10);
    // The other process's record must keep reading 0, so no button writes across processes.
    QCOMPARE(int(b.dev.testState.bert[1 - process].rate), 0);
    // Unstored edits stay in the widgets.
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 42);
}

// Activating records the form's id in the device model, shows the form and asks once for the
// settings of the current process, which is A (0) on a fresh bench.
void tst_BertForm::activateAsksSettings()
{
    BertBench b;
    b.form.activate();
    QCOMPARE(b.dev.shownForm, quint32(0x100));
    QCOMPARE(b.ids, QStringList{"cfg 0008"});
    QVERIFY(b.form.isVisible());
}

// The port states set single bits, named by each row; the list compared in enabling also carries
// Reset, which is always expected off because enabledAfterStatus disables it before the update.
void tst_BertForm::enabling_data()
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
    QTest::newRow("BERT runs on A") << 0 << (1u << 8) << 0u << false << false << false << true << false;
    QTest::newRow("BERT receives only") << 0 << (1u << 24) << 0u << false << false << false << false << true;
    QTest::newRow("other port busy") << 0 << 0u << (1u << 5) << false << true << false << false << true;
    QTest::newRow("B shown, BERT on B") << 1 << 0u << (1u << 8) << false << false << false << true << false;
    QTest::newRow("B shown, A busy") << 1 << (1u << 8) << 0u << false << true << false << false << true;
    // The single-port model keeps its one-port start.
    QTest::newRow("single-port idle") << 0 << 0u << 0u << true << true << false << false << true;
    QTest::newRow("single-port running") << 0 << (1u << 8) << 0u << true << false << false << true << false;
}

void tst_BertForm::enabling()
{
    QFETCH(int, process);
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(bool, xx);
    QFETCH(bool, xy);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    BertBench b;
    // The order is the one enabledAfterStatus reads: Start X->X, Start X->Y, Stop, Apply, Reset.
    QCOMPARE(b.enabledAfterStatus(process, stateA, stateB, modelB),
             (QList<bool>{xx, xy, stop, apply, false}));
}

// The rows follow an offset maximum of frame size minus 16, capped at 254: 64 gives 48, 269 gives
// 253, 270 and above give 254, and 100 gives 84; a stored offset above the maximum shows clamped,
// as 254 with size 269 shows 253.
void tst_BertForm::offsetLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");    // stored with the size
    QTest::addColumn<int>("maximum");   // range of the offset box
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("newSize");   // then typed
    QTest::addColumn<int>("newMaximum");
    QTest::addColumn<int>("newShown");
    QTest::newRow("64") << 64 << 0 << 48 << 0 << 64 << 48 << 0;
    QTest::newRow("269") << 269 << 254 << 253 << 253 << 269 << 253 << 253;
    QTest::newRow("270") << 270 << 254 << 254 << 254 << 9600 << 254 << 254;
    QTest::newRow("lowered, not raised again") << 1518 << 200 << 254 << 200 << 100 << 84 << 84;
    QTest::newRow("smallest frame") << 9600 << 120 << 254 << 120 << 64 << 48 << 48;
}

void tst_BertForm::offsetLimit()
{
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(int, maximum);
    QFETCH(int, shown);
    QFETCH(int, newSize);
    QFETCH(int, newMaximum);
    QFETCH(int, newShown);

    // s refers into the device model, so the Apply at the end is checked straight on the record.
    BertBench b;
    BertSettings& s = b.dev.testState.bert[0];
    s.frameSize = quint16(size);
    s.patternOffset = quint8(offset);
    b.form.loadSettings(0);
    auto* off = b.child<QSpinBox>("sPatoff");
    auto* frame = b.child<QSpinBox>("sSize");
    QCOMPARE(off->minimum(), 0);
    QCOMPARE(off->maximum(), maximum);
    QCOMPARE(off->value(), shown);

    // Changing the frame size resizes the offset range at once; with size 1518 and offset 200,
    // typing 100 makes the range 0..84, which pulls the offset down to 84.
    frame->setValue(newSize);
    QCOMPARE(off->maximum(), newMaximum);
    QCOMPARE(off->value(), newShown);
    // Raising the size again widens the range but keeps the lowered offset.
    frame->setValue(9600);
    QCOMPARE(off->maximum(), 254);
    QCOMPARE(off->value(), newShown);

    // Apply stores both the lowered offset and the last typed size, 9600.
    b.child<QPushButton>("bApply")->click();
    QCOMPARE(int(s.patternOffset), newShown);
    QCOMPARE(int(s.frameSize), 9600);
}

// The pattern shows as eight lower-case hex digits, zero-padded (0x1234 as "00001234"); input
// shorter than eight digits leaves the stored value unchanged, and after Apply the field reverts
// to the stored text.
void tst_BertForm::userPattern_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("shown");   // after loading
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bySwitch");   // stored by a process switch, not Apply
    QTest::addColumn<uint>("result");
    QTest::addColumn<QString>("after");   // the field once stored
    QTest::newRow("upper case accepted") << 0x1234u << "00001234" << "DEADBEEF" << false << 0xDEADBEEFu
                                         << "DEADBEEF";
    QTest::newRow("mixed case") << 0xFFFFFFFFu << "ffffffff" << "0a0B0c0D" << false << 0x0A0B0C0Du
                                << "0a0B0c0D";
    QTest::newRow("too short, Apply") << 0xABCDu << "0000abcd" << "123" << false << 0xABCDu << "0000abcd";
    QTest::newRow("too short, switch") << 0xCAFEF00Du << "cafef00d" << "1234567" << true << 0xCAFEF00Du
                                       << "cafef00d";
    QTest::newRow("empty") << 0u << "00000000" << "" << false << 0u << "00000000";
}

void tst_BertForm::userPattern()
{
    QFETCH(uint, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(bool, bySwitch);
    QFETCH(uint, result);
    QFETCH(QString, after);

    BertBench b;
    BertSettings& s = b.dev.testState.bert[0];
    s.userPattern = stored;
    s.frameSize = 64;
    // Known bytes in reserved16 show whether writing the pattern touches the bytes around it;
    // memcmp against the same four bytes must give 0.
    const quint8 untouched[4] = {1, 2, 3, 4};
    std::memcpy(s.reserved16, untouched, sizeof(untouched));
    // The form is activated first because a process switch stores edits only when the form is on
    // show.
    b.form.activate();
    b.form.loadSettings(0);
    auto* field = b.child<QLineEdit>("lUserPattern");
    QCOMPARE(field->text(), shown);

    field->setText(typed);
    if (bySwitch)
        b.switchProcess(1);
    else
        b.child<QPushButton>("bApply")->click();
    QCOMPARE(quint32(s.userPattern), quint32(result));
    QCOMPARE(std::memcmp(s.reserved16, untouched, sizeof(untouched)), 0);
    // After a switch the field already shows process B's record, so only the Apply case checks the
    // field's text here.
    if (!bySwitch)
        QCOMPARE(field->text(), after);

    // The tester's copy comes back in lower case.
    b.switchProcess(0);
    // arg with base 16 writes lower-case digits padded to eight, so 0xDEADBEEF is expected back as
    // "deadbeef".
    QCOMPARE(field->text(), QStringLiteral("%1").arg(result, 8, 16, QLatin1Char('0')));
}

// Typing keeps hexadecimal digits only, eight at most.
void tst_BertForm::patternValidator()
{
    BertBench b;
    auto* field = b.child<QLineEdit>("lUserPattern");
    field->clear();
    // Tracing the input: 'g', the space and 'Z' are dropped, leaving "124ff00aa99", which is cut
    // at eight digits to "124ff00a".
    QTest::keyClicks(field, QStringLiteral("12g4 Zff00aa99"));
    QCOMPARE(field->text(), QStringLiteral("124ff00a"));
}

// Every edited field reaches the record and comes back the same.
void tst_BertForm::settingsRoundTrip()
{
    BertBench b;
    BertSettings& s = b.dev.testState.bert[1];
    s.pattern = Bert2e23;
    s.frameSize = 1518;
    s.rateUnits = RateUnitBps;
    s.rate = 150;
    s.duration = 3723;
    s.patternOffset = 30;
    b.switchProcess(1);
    b.form.loadSettings(1);
    // Bert2e23 appears as combo index 5, and bps units as index 0; the stored rate of 150 appears
    // as 100.
    QCOMPARE(b.child<QComboBox>("cPattern")->currentIndex(), 5);
    QCOMPARE(b.child<QComboBox>("cPattern")->currentText(), QStringLiteral("2e23-1"));
    QCOMPARE(b.child<QComboBox>("cUnits")->currentIndex(), 0);
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 100);
    // 3723 seconds is 1 h 2 min 3 s, shown zero-padded as "01:02:03".
    QCOMPARE(text(b, "lDur"), QStringLiteral("01:02:03"));

    b.child<QComboBox>("cPattern")->setCurrentIndex(0);
    // The rate is set to 1000 while units index 2 is selected, then the units change to index 1
    // (Kbps), whose maximum of 9999 keeps the 1000.
    b.child<QComboBox>("cUnits")->setCurrentIndex(2);
    b.child<QSpinBox>("sRate")->setValue(1000);
    b.child<QComboBox>("cUnits")->setCurrentIndex(1);
    QCOMPARE(b.child<QSpinBox>("sRate")->maximum(), 9999);
    // Single-digit fields are accepted: 2:0:5 is 2*3600 + 5 = 7205 seconds.
    b.child<QLineEdit>("lDur")->setText(QStringLiteral("2:0:5"));
    b.child<QSpinBox>("sPatoff")->setValue(31);
    b.child<QPushButton>("bApply")->click();

    QCOMPARE(int(s.pattern), 0);
    QCOMPARE(int(s.rateUnits), int(RateUnitKbps));
    QCOMPARE(int(s.rate), 1000);
    QCOMPARE(quint32(s.duration), 7205u);
    QCOMPARE(int(s.patternOffset), 31);
    QCOMPARE(int(s.frameSize), 1518);
    QCOMPARE(int(b.dev.testState.bert[0].frameSize), 0);
}

// Any entry that is not a valid hours:minutes:seconds up to 99:59:59 is refused, and the field
// falls back to the stored 42 seconds as "00:00:42"; 100 hours, two fields, an empty entry, 60
// minutes and letters all fall back.
void tst_BertForm::duration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ten minutes") << "00:10:00" << "00:10:00";
    QTest::newRow("largest") << "99:59:59" << "99:59:59";
    QTest::newRow("100 hours") << "100:00:00" << "00:00:42";
    QTest::newRow("two fields") << "1:2" << "00:00:42";
    QTest::newRow("empty") << "" << "00:00:42";
    QTest::newRow("60 minutes") << "00:60:00" << "00:00:42";
    QTest::newRow("letters") << "a:00:00" << "00:00:42";
}

void tst_BertForm::duration()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    BertBench b;
    b.dev.testState.bert[0].duration = 42;
    b.form.loadSettings(0);
    auto* dur = b.child<QLineEdit>("lDur");
    dur->setText(typed);
    QCOMPARE(dur->text(), shown);
}

// lEst is duration minus elapsed and stays empty once elapsed reaches or passes the duration, or
// when the duration is 0; lBER is error bits over received bits, and lLSSp and lLOSp are the
// counts over elapsed seconds, for example 3/1000000 = 3e-06 and 1/4 = 0.25.
void tst_BertForm::results_data()
{
    QTest::addColumn<qulonglong>("rxBits");
    QTest::addColumn<qulonglong>("errBits");
    QTest::addColumn<uint>("lss");
    QTest::addColumn<uint>("los");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<uint>("duration");
    // lElap, lEst, lBits, lEbits, lBER, lLSS, lLOS, lLSSp, lLOSp
    QTest::addColumn<QStringList>("shown");

    // With nothing received and no time elapsed, every ratio shows 0.
    QTest::newRow("nothing yet") << 0ull << 0ull << 0u << 0u << 0u << 10u
                                 << QStringList{"00:00:00", "00:00:10", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("running") << 1000000ull << 3ull << 1u << 2u << 4u << 10u
                             << QStringList{"00:00:04", "00:00:06", "1000000", "3", "3e-06", "1", "2", "0.25",
                                            "0.5"};
    // One of three seconds shows as 0.333333 and 3600 - 3 seconds remaining as "00:59:57".
    QTest::newRow("thirds") << 3000000ull << 1500000ull << 1u << 2u << 3u << 3600u
                            << QStringList{"00:00:03", "00:59:57", "3000000", "1500000", "0.5", "1", "2",
                                           "0.333333", "0.666667"};
    // The counts pass through single precision: 123456789 becomes 123456792.
    QTest::newRow("single precision") << 123456789ull << 1ull << 0u << 0u << 3599u << 3600u
                                      << QStringList{"00:59:59", "00:00:01", "123456789", "1", "8.1e-09", "0",
                                                     "0", "0", "0"};
    // Two rows with no duration or a duration already reached both leave lEst empty; here 1500000
    // over 3000000 gives 0.5.
    QTest::newRow("at the end") << 8ull << 0ull << 0u << 0u << 10u << 10u
                                << QStringList{"00:00:10", "", "8", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("no duration") << 8ull << 8ull << 0u << 0u << 1u << 0u
                                 << QStringList{"00:00:01", "", "8", "8", "1", "0", "0", "0", "0"};
    QTest::newRow("past the end") << 8ull << 0ull << 0u << 0u << 12u << 10u
                                  << QStringList{"00:00:12", "", "8", "0", "0", "0", "0", "0", "0"};
}

void tst_BertForm::results()
{
    QFETCH(qulonglong, rxBits);
    QFETCH(qulonglong, errBits);
    QFETCH(uint, lss);
    QFETCH(uint, los);
    QFETCH(uint, elapsed);
    QFETCH(uint, duration);
    QFETCH(QStringList, shown);

    BertBench b;
    b.switchProcess(1);
    BertResults& r = b.dev.testState.bertRes[1];
    r.rxBits = rxBits;
    r.errBits = errBits;
    r.lss = lss;
    r.los = los;
    r.elapsed = elapsed;
    b.dev.testState.bert[1].duration = duration;
    // Process A's duration of 999 would give a different lEst, so the expected values prove that
    // process B's record is used.
    b.dev.testState.bert[0].duration = 999;
    // With B on show, 0x0108 is the results id the form takes.
    b.form.res_rcv(0x0108);

    QStringList got;
    for (const char* name : {"lElap", "lEst", "lBits", "lEbits", "lBER", "lLSS", "lLOS", "lLSSp", "lLOSp"})
        got << text(b, name);
    QCOMPARE(got, shown);
}

// Each id here must leave the widgets as a fresh bench has them while A is on show.
void tst_BertForm::otherIdsIgnored_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("other process") << 0x0108;
    QTest::newRow("traffic") << 0x0005;
    QTest::newRow("multistream") << 0x000B;
}

// Only BERT answers of the process on show (here A) are taken.
void tst_BertForm::otherIdsIgnored()
{
    QFETCH(int, id);
    BertBench b;
    for (int p = 0; p < 2; ++p) {
        b.dev.testState.bert[p].rate = 55;
        b.dev.testState.bertRes[p].rxBits = 5;
        b.dev.testState.bertRes[p].elapsed = 9;
    }
    b.form.cfg_rcv(ushort(id));
    b.form.res_rcv(ushort(id));
    // 1 is the rate a fresh form shows, and empty result fields show that the results answer was
    // ignored.
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 1);
    QCOMPARE(text(b, "lElap"), QString());
    QCOMPARE(text(b, "lBits"), QString());

    // Process A's own id loads the 55 and the 5 filled in above.
    b.form.cfg_rcv(0x0008);
    b.form.res_rcv(0x0008);
    QCOMPARE(b.child<QSpinBox>("sRate")->value(), 55);
    QCOMPARE(text(b, "lBits"), QStringLiteral("5"));
}

void tst_BertForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("on show") << true;
    QTest::newRow("not on show") << false;
}

void tst_BertForm::processSwitch()
{
    QFETCH(bool, shown);

    BertBench b;
    b.dev.testState.bert[0].rate = 10;
    b.dev.testState.bert[1].rate = 20;
    b.dev.testState.bert[1].duration = 90;
    b.form.loadSettings(0);
    if (shown) {
        b.form.activate();
        // The ids from activate are cleared, so only those from the switch are compared.
        b.ids.clear();
    }
    b.child<QSpinBox>("sRate")->setValue(55);

    // When the form is shown, the switch stores the edits into A's record, asks for the settings
    // with cfg 0008 and loads B's record (rate 20, 90 s as "00:01:30"); when it is not shown,
    // nothing is stored or sent and the widgets keep 55; the wording changes in both cases.
    b.switchProcess(1);
    QCOMPARE(b.wording("gBert"), (QStringList{"BERT (Port B)", "Start B->B", "Start B->A"}));
    if (shown) {
        QCOMPARE(int(b.dev.testState.bert[0].rate), 55);
        QCOMPARE(b.ids, QStringList{"cfg 0008"});
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 20);
        QCOMPARE(text(b, "lDur"), QStringLiteral("00:01:30"));
    } else {
        QCOMPARE(int(b.dev.testState.bert[0].rate), 10);
        QVERIFY(b.ids.isEmpty());
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 55);
    }

    // A language switch keeps the wording of the port on show.
    b.form.retranslate();
    QCOMPARE(b.child<QGroupBox>("gBert")->title(), QStringLiteral("BERT (Port B)"));
    QCOMPARE(b.child<QPushButton>("bStartXX")->text(), QStringLiteral("Start B->B"));

    b.switchProcess(0);
    QCOMPARE(b.child<QGroupBox>("gBert")->title(), QStringLiteral("BERT (Port A)"));
    QCOMPARE(b.child<QPushButton>("bStartXY")->text(), QStringLiteral("Start A->B"));
    if (shown)
        QCOMPARE(b.child<QSpinBox>("sRate")->value(), 55);
}

void tst_BertForm::runAgainstFakeTester_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("onePort");
    QTest::addColumn<bool>("modelB");
    // Each row uses its own loopback address; onePort picks Start X->X, and modelB marks the
    // single-port model, which disables Start X->Y.
    QTest::newRow("A->B") << "127.0.82.1" << 0 << false << false;
    QTest::newRow("B->B") << "127.0.82.2" << 1 << true << false;
    QTest::newRow("A->A on the single-port model") << "127.0.82.3" << 0 << true << true;
}

// Start, results that grow every second, Stop; the tester keeps its own
// settings through the start, and Stop's topology command is the two-port one.
void tst_BertForm::runAgainstFakeTester()
{
    QFETCH(QString, address);
    QFETCH(int, process);
    QFETCH(bool, onePort);
    QFETCH(bool, modelB);

    FormRig<BertForm> rig(address);
    auto* fake = new FakeLoadDevice;
    fake->status.modelB = modelB ? 1 : 0;
    BertSettings& held = fake->state.bert[process];
    held.duration = 600;
    held.rate = 25;
    held.frameSize = 256;
    rig.tester.setDevice(fake);
    // connectTester returns false on failure and leaves the reason in rig.failure, which becomes
    // the failure message.
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    rig.switchProcess(quint8(process));
    BertForm* form = rig.form;
    auto* start = form->findChild<QPushButton*>(onePort ? "bStartXX" : "bStartXY");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* elapsed = form->findChild<QLineEdit*>("lElap");
    auto* bits = form->findChild<QLineEdit*>("lBits");
    auto* ebits = form->findChild<QLineEdit*>("lEbits");

    form->activate();
    // The settings arrive asynchronously after activate, so the test polls until the held 600 s
    // show as "00:10:00".
    QTRY_COMPARE(form->findChild<QLineEdit*>("lDur")->text(), QStringLiteral("00:10:00"));
    QCOMPARE(form->findChild<QSpinBox*>("sSize")->value(), 256);
    form->findChild<QSpinBox*>("sRate")->setValue(77);
    QTRY_VERIFY(start->isEnabled());
    QCOMPARE(form->findChild<QPushButton*>("bStartXY")->isEnabled(), !modelB);

    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
    // The fake records the port mode of the start: 1 for a one-port start, 0 for a two-port start.
    QCOMPARE(int(fake->portMode[process]), onePort ? 1 : 0);
    QCOMPARE(int(fake->state.bert[process].rate), 25); // the start sent no settings
    QVERIFY(!start->isEnabled());
    QVERIFY(!form->findChild<QPushButton*>("bApply")->isEnabled());

    // The results change each second; the shown counts are compared with bertAt for the same
    // elapsed second, and lEst with 600 minus that second.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) >= 1, 5000);
    const quint32 first = hmsToSec(elapsed->text());
    const BertResults expected = FakeLoadDevice::bertAt(first);
    QCOMPARE(bits->text(), QString::number(expected.rxBits));
    QCOMPARE(ebits->text(), QString::number(expected.errBits));
    QCOMPARE(form->findChild<QLineEdit*>("lEst")->text(), secToHms(600 - first));
    // A later second must show bertAt's larger bit count, so the display keeps following the fake.
    QTRY_VERIFY_WITH_TIMEOUT(hmsToSec(elapsed->text()) > first, 5000);
    const quint32 later = hmsToSec(elapsed->text());
    QCOMPARE(bits->text(), QString::number(FakeLoadDevice::bertAt(later).rxBits));
    QVERIFY(bits->text().toULongLong() > expected.rxBits);

    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    // Stop clears the port state and resets the mode to 0, which gives Start and Apply back.
    QCOMPARE(fake->status.portState[process], 0u);
    QCOMPARE(int(fake->portMode[process]), 0);
    QVERIFY(form->findChild<QPushButton*>("bApply")->isEnabled());
    QVERIFY(start->isEnabled());

    // Once stopped the numbers stay.
    const QString frozen = bits->text();
    // The spy waits for one more results answer after Stop; wait fails the test if none comes
    // within 5 s, and the bit count must not change.
    QSignalSpy results(&rig.proto, SIGNAL(res_rcv(ushort)));
    QVERIFY(results.wait(5000));
    QCOMPARE(bits->text(), frozen);
}

// QTEST_MAIN creates the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_BertForm)
#include "tst_bertform.moc"
