// The RFC 2544 form: its TestIds, button enabling, Default, the frame-size
// rule, the settings round trip, the four result tables, the process switch,
// its layout, and a benchmark run against the fake tester.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

#include <cstring>

#include "../loadtests/loadbench.h"
#include "boxcloser.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "langfonts.h"
#include "mainform.h"
#include "records.h"
#include "rfcform.h"
#include "tabsweep.h"

namespace {

using RfcBench = Bench<RfcForm>;

// Copies the whole struct, padding and reserved bytes too, so comparing two results catches a
// change in any byte.
QByteArray bytesOf(const RfcSettings& s)
{
    return QByteArray(reinterpret_cast<const char*>(&s), int(sizeof(s)));
}

// A record that every widget can show as it is, with every byte that no
// widget edits set to a mark of its own.
RfcSettings oddSettings(quint8 seed)
{
    // The base alternates by seed parity: seeds 3 and 5 start from port B's defaults, 4 and 6 from
    // port A's.
    RfcSettings s = builtInDefaults().rfc[seed & 1];
    s.reserved42[0] = 0xA1;
    s.reserved42[1] = seed;
    s.reserved61[0] = 0xB1;
    s.reserved61[1] = 0xB2;
    s.reserved61[2] = seed;
    s.reserved71[0] = 0xC1;
    s.reserved110[0] = 0xD1;
    s.reserved110[1] = seed;
    for (RfcFrameSize& f : s.frames)
        f.reserved1[0] = 0xE0 + seed;
    s.learnInt = 1234;
    s.waitInt = 0;
    s.thrEnabled = 0;
    s.latEnabled = 1;
    s.frlEnabled = 0;
    s.btbEnabled = 1;
    // 11045 seconds, which tThrDur shows as 03:04:05.
    s.thrDur = 3 * 3600 + 4 * 60 + 5;
    s.thrMaxrate = 90;
    s.thrMinrate = 0;
    // 172807 seconds: the editor shows 23:59:59, yet a save must store 172807 again.
    s.latDur = 2 * 86400 + 7;   // more than the editor can show
    s.latCount = 999;
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        // With k = 3 this gives 13, the value spinBox_4 shows after a load.
        s.userLoad[k] = quint8(10 + k);
        s.frames[k].enabled = k % 2;
        // Sizes differ per seed: seed 5 gives 369 for frames[3], which label_23 shows.
        s.frames[k].size = quint16(64 + 100 * k + seed);
    }
    s.latRateman = 1;
    s.frlDur = 86399;
    s.frlMaxrate = 77;
    s.frlMinrate = 3;
    // Checked as sFrlsnum's single step after a load.
    s.frlStep = 7;
    s.btbMin = 1;
    s.btbMax = 999;
    s.btbCount = 42;
    return s;
}

// Text of every column in one row, via the shared cell helper, so a row compares against one list.
QStringList rowCells(QTableWidget* t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << cell(t, row, c);
    return out;
}

} // namespace

class tst_RfcForm : public QObject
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
    void defaultCopiesShownPortOnly_data();
    void defaultCopiesShownPortOnly();
    void lastFrameSizeStays();
    void roundTripKeepsBytes_data();
    void roundTripKeepsBytes();
    void otherRepliesIgnored_data();
    void otherRepliesIgnored();
    void autoIpRefusal_data();
    void autoIpRefusal();
    void cellsByStatus_data();
    void cellsByStatus();
    void latencyLoadColumn();
    void frameLossColumn_data();
    void frameLossColumn();
    void rateText_data();
    void rateText();
    void processSwitch_data();
    void processSwitch();
    void layout_data();
    void layout();
    void widestValuesFit();
    void inMainWindow();
    void runAgainstFakeTester();
};

// Registers both resource sets and installs connectguard once, before any test function builds a
// form.
void tst_RfcForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    Q_INIT_RESOURCE(translations);
    connectguard::install();
}

// Runs after each test function: any warning connectguard gathered during it fails that function,
// joined one per line.
void tst_RfcForm::cleanup()
{
    const QStringList warnings = connectguard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Each row: the process on show, the button clicked, the ids the bench records in order, and
// whether the edited count of 42 reaches the device model.
void tst_RfcForm::buttonIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Start A->B") << 0 << "bStartXY" << QStringList{"cfg 0101", "start 0001"} << true;
    QTest::newRow("Start A->A") << 0 << "bStartXX" << QStringList{"cfg 0101", "start 0101"} << true;
    QTest::newRow("Start B->A") << 1 << "bStartXY" << QStringList{"cfg 0101", "start 0001"} << true;
    QTest::newRow("Start B->B") << 1 << "bStartXX" << QStringList{"cfg 0101", "start 0101"} << true;
    QTest::newRow("Stop") << 0 << "bStop" << QStringList{"start 0f01"} << false;
    QTest::newRow("Apply B") << 1 << "bApply" << QStringList{"cfg 0101"} << true;
    QTest::newRow("Reset") << 0 << "bReset" << QStringList{"cfg 0001"} << false;
    QTest::newRow("Default") << 1 << "bDefault" << QStringList{} << false;
}

void tst_RfcForm::buttonIds()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    RfcBench b;
    // 10 in the model and 42 in the spin box tell stored edits apart from untouched ones.
    b.dev.testState.rfc[process].btbCount = 10;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    b.child<QSpinBox>("sBtbCount")->setValue(42);
    const QByteArray other = bytesOf(b.dev.testState.rfc[1 - process]);

    b.child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(b.ids, ids);
    // Default leaves 50, the built-in count; a storing button leaves the edit 42; the rest leave
    // the 10 set before the load.
    const int expected = button == "bDefault" ? 50 : stores ? 42 : 10;
    QCOMPARE(int(b.dev.testState.rfc[process].btbCount), expected);
    // The other process's record must stay identical byte for byte.
    QCOMPARE(bytesOf(b.dev.testState.rfc[1 - process]), other);
}

void tst_RfcForm::activateAsksSettings()
{
    RfcBench b;
    b.form.activate();
    // Activation alone records the form as shown, sends exactly one id and makes the form visible.
    QCOMPARE(b.dev.shownForm, quint32(0x1));
    QCOMPARE(b.ids, QStringList{"cfg 0001"});
    QVERIFY(b.form.isVisible());
}

void tst_RfcForm::enabling_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    // Start X->X, Start X->Y, Stop, Apply, Reset; Default follows Apply.
    QTest::addColumn<QList<bool>>("on");
    using L = QList<bool>;
    QTest::newRow("idle") << 0 << 0u << 0u << false << L{true, true, false, true, false};
    QTest::newRow("RFC on A") << 0 << 0x2u << 0u << false << L{false, false, true, false, false};
    QTest::newRow("RFC receiving on A only") << 0 << 0x20000u << 0u << false << L{false, false, false, true, false};
    QTest::newRow("other test on B") << 0 << 0u << 0x20u << false << L{true, false, false, true, false};
    QTest::newRow("RFC on A seen from B") << 1 << 0x2u << 0u << false << L{true, false, false, true, false};
    // Here modelB alone, with both ports idle, leaves only Apply on.
    QTest::newRow("single-port model") << 0 << 0u << 0u << true << L{false, false, false, true, false};
}

void tst_RfcForm::enabling()
{
    QFETCH(int, process);
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(QList<bool>, on);

    RfcBench b;
    // Default is first set opposite to Apply, so the later check proves enabledAfterStatus set it
    // instead of leaving it.
    b.child<QAbstractButton>("bDefault")->setEnabled(!on.at(3));
    QCOMPARE(b.enabledAfterStatus(process, stateA, stateB, modelB), on);
    QCOMPARE(b.child<QAbstractButton>("bDefault")->isEnabled(), on.at(3));
}

void tst_RfcForm::defaultCopiesShownPortOnly_data()
{
    QTest::addColumn<int>("process");
    QTest::newRow("A") << 0;
    QTest::newRow("B") << 1;
}

void tst_RfcForm::defaultCopiesShownPortOnly()
{
    QFETCH(int, process);
    RfcBench b;
    // Both records hold marked bytes, so the copy must overwrite every byte of the shown one and
    // touch none of the other.
    b.dev.testState.rfc[0] = oddSettings(3);
    b.dev.testState.rfc[1] = oddSettings(4);
    const QByteArray other = bytesOf(b.dev.testState.rfc[1 - process]);
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));

    b.child<QPushButton>("bDefault")->click();
    QCOMPARE(bytesOf(b.dev.testState.rfc[process]), bytesOf(builtInDefaults().rfc[process]));
    QCOMPARE(bytesOf(b.dev.testState.rfc[1 - process]), other);
    // Default works on the device model only and sends nothing.
    QVERIFY(b.ids.isEmpty());
    // The widgets show it: the header's destination and a frame size.
    QCOMPARE(b.child<QLineEdit>("lIPdst")->text(),
             ipToText(builtInDefaults().rfc[process].frameHeader.ipDst));
    QVERIFY(!b.child<QCheckBox>("cf8")->isChecked());
    QCOMPARE(b.child<QSpinBox>("sf7")->value(), 1518);
    QCOMPARE(b.child<QLabel>("label_26")->text(), QStringLiteral("1518"));
}

void tst_RfcForm::lastFrameSizeStays()
{
    RfcBench b;
    RfcSettings& s = b.dev.testState.rfc[0];
    // Only frames 2 and 5 are enabled, which are boxes cf3 and cf6: the box names count from 1.
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        s.frames[k].enabled = k == 2 || k == 5;
    b.form.loadSettings(0);
    auto* cf3 = b.child<QCheckBox>("cf3");
    auto* cf6 = b.child<QCheckBox>("cf6");

    cf3->click(); // another stays checked: just unchecked
    QVERIFY(!cf3->isChecked());
    cf6->click(); // the last one: checked again
    QVERIFY(cf6->isChecked());
    cf3->click(); // checking is never refused
    QVERIFY(cf3->isChecked());
    // Nothing went to the device model or the tester.
    QVERIFY(b.ids.isEmpty());
    // The model keeps frame 2 enabled because clicks do not save.
    QCOMPARE(int(s.frames[2].enabled), 1);
}

void tst_RfcForm::roundTripKeepsBytes_data()
{
    QTest::addColumn<int>("process");
    QTest::newRow("A") << 0;
    QTest::newRow("B") << 1;
}

// Load then save stores the record back byte for byte: the bytes no widget
// edits and a duration beyond the time editors included; an edit changes its
// own field only.
void tst_RfcForm::roundTripKeepsBytes()
{
    QFETCH(int, process);
    RfcBench b;
    const RfcSettings odd = oddSettings(quint8(5 + process));
    b.dev.testState.rfc[process] = odd;
    b.form.loadSettings(quint8(process));
    // latDur of 172807 seconds shows clamped to the editor's maximum, while the save below must
    // still store the original.
    QCOMPARE(b.child<QTimeEdit>("tLatDur")->time(), QTime(23, 59, 59));
    QCOMPARE(b.child<QTimeEdit>("tThrDur")->time(), QTime(3, 4, 5));
    QCOMPARE(b.child<QLabel>("label_23")->text(), QString::number(odd.frames[3].size));
    QCOMPARE(b.child<QSpinBox>("spinBox_4")->value(), 13);
    QCOMPARE(b.child<QSpinBox>("sFrlsnum")->singleStep(), 7);

    // A language switch between load and store changes nothing either.
    b.form.retranslate();
    b.form.saveSettings(quint8(process));
    QCOMPARE(bytesOf(b.dev.testState.rfc[process]), bytesOf(odd));

    b.child<QTimeEdit>("tLatDur")->setTime(QTime(0, 2, 0));
    b.child<QSpinBox>("sf2")->setValue(333);
    b.form.saveSettings(quint8(process));
    RfcSettings expected = odd;
    // 00:02:00 in the editor is 120 seconds.
    expected.latDur = 120;
    expected.frames[1].size = 333;
    QCOMPARE(bytesOf(b.dev.testState.rfc[process]), bytesOf(expected));
    // The label follows the size at the next load only.
    QCOMPARE(b.child<QLabel>("label_21")->text(), QString::number(odd.frames[1].size));

    // A step of 0 from the tester leaves the selector's arrows working.
    b.dev.testState.rfc[process].frlStep = 0;
    b.form.loadSettings(quint8(process));
    QCOMPARE(b.child<QSpinBox>("sFrlsnum")->singleStep(), 1);
}

void tst_RfcForm::otherRepliesIgnored_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("loads");
    QTest::newRow("own process") << 0x0101 << true;
    QTest::newRow("other process") << 0x0001 << false;
    QTest::newRow("other test") << 0x0105 << false;
}

void tst_RfcForm::otherRepliesIgnored()
{
    QFETCH(int, id);
    QFETCH(bool, loads);
    RfcBench b;
    b.dev.process = 1;
    b.dev.testState.rfc[0].btbCount = 11;
    b.dev.testState.rfc[1].btbCount = 22;
    b.child<QSpinBox>("sBtbCount")->setValue(5);
    b.form.cfg_rcv(ushort(id));
    // With process 1 on show only reply id 0x0101 loads, putting rfc[1]'s 22 in the box; the other
    // ids leave the 5 typed in.
    QCOMPARE(b.child<QSpinBox>("sBtbCount")->value(), loads ? 22 : 5);
}

void tst_RfcForm::autoIpRefusal_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("ids");
    const QString text = QStringLiteral("Can not start the test for topology %1,\nbecause \"Auto IP destination\" flag is set.");
    QTest::newRow("A->A refused") << 0 << "bStartXX" << text.arg("A->A") << QStringList{"cfg 0101"};
    QTest::newRow("B->B refused") << 1 << "bStartXX" << text.arg("B->B") << QStringList{"cfg 0101"};
    QTest::newRow("A->B runs") << 0 << "bStartXY" << QString() << QStringList{"cfg 0101", "start 0001"};
}

void tst_RfcForm::autoIpRefusal()
{
    QFETCH(int, process);
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    QFETCH(QStringList, ids);

    RfcBench b;
    // With autoIpDst set, a same-port start is refused after the settings are sent, so cfg is
    // recorded but no start; the cross-port start still runs.
    b.dev.testState.rfc[process].frameHeader.autoIpDst = 1;
    b.switchProcess(quint8(process));
    b.form.loadSettings(quint8(process));
    // The caption is checked first so the refusal text names the topology the button shows.
    QCOMPARE(b.child<QPushButton>(button.toLatin1().constData())->text(),
             button == "bStartXX" ? (process ? "Start B->B" : "Start A->A") : "Start A->B");
    BoxCloser closer;
    b.child<QPushButton>(button.toLatin1().constData())->click();
    QVERIFY(refusalShown(closer, refusal));
    QCOMPARE(b.ids, ids);
}

void tst_RfcForm::cellsByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("values");
    const char* words[] = {"Wait", "OK", "Error", "Running", "Stop", "No Sync", "No Tx", "No Rx", "Off", "RxTx"};
    // Codes 0 to 9 name a word each; only Wait (0) and Off (8) hide the value cells.
    for (int code = 0; code < 10; ++code)
        QTest::newRow(words[code]) << code << words[code] << (code != 0 && code != 8);
    // No word for these: a neutral mark, never a read past the list.
    QTest::newRow("10") << 10 << "?" << true;
    QTest::newRow("255") << 255 << "?" << true;
}

void tst_RfcForm::cellsByStatus()
{
    QFETCH(int, status);
    QFETCH(QString, word);
    QFETCH(bool, values);

    RfcBench b;
    b.dev.process = 1;
    RfcResults& r = b.dev.testState.rfcRes[1];
    r.sizes[2].size = 256;
    r.thr[2].status = quint8(status);
    r.thr[2].load = 95.5f;
    r.thr[2].rateL1 = 98.5f;
    r.thr[2].rateL2 = 0.25f;
    r.lat[2].status = quint8(status);
    r.lat[2].latency = 1234567.0;
    r.btb[2].status = quint8(status);
    r.btb[2].quantity = 1e6f;
    r.btb[2].maxT = 12;
    r.frl[2].status = quint8(status);
    r.frl[2].loss[0] = 1.5f;
    // Reply id 0x0101 draws process 1's results, matching dev.process.
    b.form.res_rcv(0x0101);

    auto thr = b.child<QTableWidget>("tThrRes");
    auto lat = b.child<QTableWidget>("tLatRes");
    auto btb = b.child<QTableWidget>("tBtbRes");
    auto frl = b.child<QTableWidget>("tFrlRes");
    const QString length = QStringLiteral("256");
    // v blanks a value when the row's status hides values.
    auto v = [values](const char* text) { return values ? QString::fromLatin1(text) : QString(); };
    // rateL2 0.25 Mbps shows as 250 Kbps, while the load 95.5 has no unit.
    QCOMPARE(rowCells(thr, 2), (QStringList{word, length, v("95.5"), v("98.5 Mbps"), v("250 Kbps")}));
    // Latency 1234567 shows with six significant digits as 1.23457e+06.
    QCOMPARE(rowCells(lat, 2), (QStringList{word, length, v("95.5"), v("1.23457e+06")}));
    QCOMPARE(rowCells(btb, 2), (QStringList{word, length, v("1e+06"), v("12")}));
    // Frame loss shows loss[0] with four decimals: 1.5 gives 1.5000.
    QCOMPARE(rowCells(frl, 2), (QStringList{word, length, v("1.5000")}));
    // A row of size 0 has empty length cells; other rows read Wait.
    QCOMPARE(rowCells(thr, 0), (QStringList{"Wait", "", "", "", ""}));
    // Row 7 of the loss table has three cells, all empty but the status.
    QCOMPARE(rowCells(frl, 7), (QStringList{"Wait", "", ""}));

    // The other process's results and other tests are not drawn.
    r.thr[2].status = RfcOk;
    r.thr[2].load = 1.0f;
    b.form.res_rcv(0x0001);
    b.form.res_rcv(0x0105);
    // The cell keeps the status word drawn before, since neither id redraws process 1's table.
    QCOMPARE(cell(thr, 2, 0), word);
}

void tst_RfcForm::latencyLoadColumn()
{
    RfcBench b;
    RfcSettings& s = b.dev.testState.rfc[0];
    RfcResults& r = b.dev.testState.rfcRes[0];
    for (int i = 0; i < RfcFrameSizeCount; ++i) {
        s.userLoad[i] = quint8(50 + i);
        r.lat[i].status = RfcOk;
        r.thr[i].load = 80.25f;
    }
    auto lat = b.child<QTableWidget>("tLatRes");
    s.latRateman = 1;
    b.form.res_rcv(0x0001);
    // latRateman 1 fills the load column with userLoad 50 to 57, one per row.
    QCOMPARE(column(lat, 2), (QStringList{"50", "51", "52", "53", "54", "55", "56", "57"}));
    s.latRateman = 2; // only 1 means the user's loads
    b.form.res_rcv(0x0001);
    // Any other latRateman value shows the throughput load instead, here 80.25 in all eight rows.
    QCOMPARE(column(lat, 2), QStringList(QVector<QString>(8, QStringLiteral("80.25")).toList()));
}

void tst_RfcForm::frameLossColumn_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("index");
    QTest::newRow("100 %") << 100 << 0;
    QTest::newRow("90 %") << 90 << 10;
    QTest::newRow("1 %") << 1 << 99;
}

// The selector picks the load: loss[100 - rate] and the index the polling
// sends, for the process on show only; the table changes at the next answer.
void tst_RfcForm::frameLossColumn()
{
    QFETCH(int, rate);
    QFETCH(int, index);

    RfcBench b;
    b.dev.process = 1;
    RfcResults& r = b.dev.testState.rfcRes[1];
    // loss[c] = c + i / 8, so each cell tells both the load index and the row: row 3 at index 10
    // reads 10.3750.
    for (int i = 0; i < RfcFrameSizeCount; ++i) {
        r.frl[i].status = RfcOk;
        for (int c = 0; c < RfcFrameLossSteps; ++c)
            r.frl[i].loss[c] = float(c) + float(i) / 8.0f;
    }
    auto frl = b.child<QTableWidget>("tFrlRes");
    b.form.res_rcv(0x0101);
    // Before any change the table shows index 0: row 3 gives 3 / 8 = 0.3750.
    QCOMPARE(cell(frl, 3, 2), QStringLiteral("0.3750"));

    b.dev.frlRateIndex[0] = 55;
    b.child<QSpinBox>("sFrlsnum")->setValue(rate);
    // Only process 1's index changes, to 100 - rate: 90 gives 10 and 1 gives 99; process 0 keeps
    // its 55.
    QCOMPARE(b.dev.frlRateIndex[1], index);
    QCOMPARE(b.dev.frlRateIndex[0], 55);
    // At 100 the index stays 0, so an unchanged cell would prove nothing; the check runs only for
    // the other rates.
    if (rate != 100)
        QCOMPARE(cell(frl, 3, 2), QStringLiteral("0.3750"));
    b.form.res_rcv(0x0101);
    // The next answer redraws with the new index: row 3 reads index + 0.375, row 0 the index
    // itself.
    QCOMPARE(cell(frl, 3, 2), QString::number(index + 0.375, 'f', 4));
    QCOMPARE(cell(frl, 0, 2), QString::number(index, 'f', 4));
}

void tst_RfcForm::rateText_data()
{
    QTest::addColumn<float>("mbps");
    QTest::addColumn<QString>("text");
    // The rows show the unit steps: 1 and up stays in Mbps, below that Kbps times 1000, and 0.0009
    // already gives 900 Bps, i.e. times 1000000.
    QTest::newRow("98.5") << 98.5f << "98.5 Mbps";
    QTest::newRow("1") << 1.0f << "1 Mbps";
    QTest::newRow("1000") << 1000.0f << "1000 Mbps";
    QTest::newRow("0.999") << 0.999f << "999 Kbps";
    QTest::newRow("0.25") << 0.25f << "250 Kbps";
    QTest::newRow("0.0009") << 0.0009f << "900 Bps";
    QTest::newRow("0.0005") << 0.0005f << "500 Bps";
    QTest::newRow("0") << 0.0f << "0 Bps";
}

void tst_RfcForm::rateText()
{
    QFETCH(float, mbps);
    QFETCH(QString, text);
    RfcBench b;
    // rateText is called on the form itself, so no device state is involved.
    QCOMPARE(b.form.rateText(mbps), text);
}

void tst_RfcForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("form on show") << true;
    QTest::newRow("another form on show") << false;
}

// On show: the port left keeps its edits, the new port is asked for and
// shown at once. Otherwise only the wording changes. The tables keep what
// they show until the next answer.
void tst_RfcForm::processSwitch()
{
    QFETCH(bool, shown);
    RfcBench b;
    b.dev.testState.rfc[0].btbCount = 11;
    b.dev.testState.rfc[1].btbCount = 22;
    b.dev.testState.rfcRes[0].thr[0].status = RfcOk;
    b.form.loadSettings(0);
    // The throughput table is drawn once for port A before the switch.
    b.form.res_rcv(0x0001);
    if (shown)
        b.form.activate();
    else
        b.dev.shownForm = 0x20;
    // Ids from the setup are cleared so only the switch's requests are compared.
    b.ids.clear();
    b.child<QSpinBox>("sBtbCount")->setValue(33);
    b.child<QSpinBox>("sFrlsnum")->setValue(40);

    b.switchProcess(1);
    QCOMPARE(b.wording("gRFC"), (QStringList{"RFC-2544 test (Port B)", "Start B->B", "Start B->A"}));
    // When shown, the switch saves the left port's edit 33 into rfc[0] and loads rfc[1]'s 22;
    // otherwise the model keeps 11 and the box keeps 33.
    QCOMPARE(int(b.dev.testState.rfc[0].btbCount), shown ? 33 : 11);
    QCOMPARE(b.child<QSpinBox>("sBtbCount")->value(), shown ? 22 : 33);
    // Only a shown form asks for the new port's settings.
    QCOMPARE(b.ids, shown ? QStringList{"cfg 0001"} : QStringList{});
    QCOMPARE(b.child<QSpinBox>("sFrlsnum")->value(), 40);
    // The selector's 40 stays across the switch and now sets process 1's index to 100 - 40 = 60.
    QCOMPARE(b.dev.frlRateIndex[1], 60);
    QCOMPARE(cell(b.child<QTableWidget>("tThrRes"), 0, 0), QStringLiteral("OK"));

    b.switchProcess(0);
    QCOMPARE(b.wording("gRFC"), (QStringList{"RFC-2544 test (Port A)", "Start A->A", "Start A->B"}));
    // A language switch keeps the port on show.
    b.switchProcess(1);
    b.form.retranslate();
    QCOMPARE(b.wording("gRFC"), (QStringList{"RFC-2544 test (Port B)", "Start B->B", "Start B->A"}));
}

void tst_RfcForm::layout_data()
{
    layoutSizes();
}

void tst_RfcForm::layout()
{
    QFETCH(int, points);
    QFETCH(QSize, size);
    // FontSize changes the application font for this row and restores it when the test function
    // returns.
    FontSize font(points);
    RfcBench b;
    // Built-in defaults give every widget an ordinary value for the layout check.
    b.dev.testState.rfc[0] = builtInDefaults().rfc[0];
    b.form.loadSettings(0);
    b.form.resize(size);
    b.form.show();
    const QStringList faults = layoutFaultsOfEveryPage(&b.form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Results at their longest, in both languages at every font (picked after
// the form was built): each cell's text and each header line fits its column.
void tst_RfcForm::widestValuesFit()
{
    RfcBench b;
    RfcResults& r = b.dev.testState.rfcRes[0];
    for (int i = 0; i < RfcFrameSizeCount; ++i) {
        r.sizes[i].size = 65535;
        // Odd rows run and even rows have no sync, so both status words are measured against long
        // values.
        r.thr[i] = {quint8(i % 2 ? RfcRunning : RfcNoSync), {}, 99.9999f, 8888.88f, 0.888888f};
        r.lat[i].status = RfcRunning;
        r.lat[i].latency = -8.88888e+88;
        r.btb[i].status = RfcRunning;
        r.btb[i].quantity = -3.33333e+38f;
        r.btb[i].maxT = 65535;
        r.frl[i].status = RfcRunning;
        r.frl[i].loss[0] = 100.0f;
    }
    // Row 7's rate falls in the Bps range, so that unit's text is measured too.
    r.thr[7].rateL1 = 0.000888888f;
    b.form.show();
    const QList<QTableWidget*> tables = b.form.findChildren<QTableWidget*>();
    // The checks below must cover all four result tables.
    QCOMPARE(tables.size(), 4);
    forEachLanguageAndFont([&](bool russian, int points) {
        // The main window retranslates on a language switch only.
        if (russian && points == 8)
            b.form.retranslate();
        // Each pass redraws the results, so cell texts follow the current language.
        b.form.res_rcv(0x0001);
        // Row 1 is odd, so its status reads Running in the current language.
        QCOMPARE(cell(b.child<QTableWidget>("tThrRes"), 1, 0), russian ? QString::fromUtf8("Выполняется") : "Running");
        for (QTableWidget* t : tables) {
            const QFontMetrics fm = t->fontMetrics();
            QCOMPARE(t->font().pointSize(), points);
            // margin is twice the focus frame margin plus one per side; cells must fit with it,
            // while header lines only need to be narrower than the column.
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            for (int c = 0; c < t->columnCount(); ++c) {
                // Multi-line headers are measured line by line.
                for (const QString& line : t->horizontalHeaderItem(c)->text().split('\n'))
                    QVERIFY2(fm.horizontalAdvance(line) < t->columnWidth(c),
                             qPrintable(QStringLiteral("%1 pt: %2 header %3").arg(points).arg(t->objectName(), line)));
                for (int row = 0; row < t->rowCount(); ++row) {
                    const QString text = cell(t, row, c);
                    QVERIFY2(fm.horizontalAdvance(text) + margin <= t->columnWidth(c),
                             qPrintable(QStringLiteral("%1 pt: %2 \"%3\" in %4 px")
                                            .arg(points).arg(t->objectName(), text).arg(t->columnWidth(c))));
                }
            }
        }
    });
}

// First in the test column and in the form area, in Russian at start and in
// English after the switch, and activated by its button.
void tst_RfcForm::inMainWindow()
{
    MainForm window;
    auto* rfc = qobject_cast<RfcForm*>(window.testForm(MainForm::RfcIndex));
    QVERIFY(rfc);
    auto* area = window.findChild<QWidget*>(QStringLiteral("fMain"));
    // Index 0 in fMain's layout puts the form first in the form area.
    QCOMPARE(area->layout()->indexOf(rfc), 0);
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("bRFC"));
    // The window starts in Russian, so these texts are checked before bEng switches to English.
    QCOMPARE(rfc->findChild<QAbstractButton*>("bDefault")->text(), QString::fromUtf8("По умолчанию"));
    QCOMPARE(rfc->findChild<QGroupBox*>("gRFC")->title(), QString::fromUtf8("Тест RFC-2544 (Порт А)"));
    window.findChild<QAbstractButton*>(QStringLiteral("bEng"))->click();
    QCOMPARE(rfc->findChild<QAbstractButton*>("bDefault")->text(), QStringLiteral("Default"));
    QCOMPARE(rfc->findChild<QAbstractButton*>("bStartXY")->text(), QStringLiteral("Start A->B"));
    // The column is disabled until a tester answers; the wiring is what counts here.
    QVERIFY(button->isEnabledTo(button->parentWidget()));
    // The clicked signal is invoked through the meta-object, so the wiring is reached even while
    // the button is disabled.
    QVERIFY(QMetaObject::invokeMethod(button, "clicked", Q_ARG(bool, false)));
    QCOMPARE(window.device()->shownForm, quint32(0x1));
    QVERIFY(rfc->isVisibleTo(&window));
}

// Start A->B on the fake tester: the four tables fill in phase by phase while
// the benchmark runs (the protocol polls one block per tick), then Stop ends it.
void tst_RfcForm::runAgainstFakeTester()
{
    // The form talks to FakeLoadDevice through the rig's tester on a loopback address.
    FormRig<RfcForm> rig(QStringLiteral("127.0.91.1"));
    auto* fake = new FakeLoadDevice;
    RfcSettings& s = fake->state.rfc[0];
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        s.frames[k].enabled = k < 2;
    fake->finishAtDuration = false;
    // Six ticks per step: every block is polled at least once in each step.
    fake->rfcTicksPerStep = 6;
    rig.tester.setDevice(fake);
    // A 100 ms status interval keeps the waits below short.
    rig.dev.statusTimer.setInterval(100);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    RfcForm* form = rig.form;
    auto* thr = form->findChild<QTableWidget*>("tThrRes");
    auto* lat = form->findChild<QTableWidget*>("tLatRes");
    auto* frl = form->findChild<QTableWidget*>("tFrlRes");
    auto* btb = form->findChild<QTableWidget*>("tBtbRes");
    auto* stop = form->findChild<QPushButton*>("bStop");

    form->activate();
    // Waiting for the fake's count of 50 proves the settings reply reached the form before the
    // start.
    QTRY_COMPARE(form->findChild<QSpinBox*>("sBtbCount")->value(), 50);
    QVERIFY(form->findChild<QCheckBox*>("cf2")->isChecked());
    QVERIFY(!form->findChild<QCheckBox*>("cf3")->isChecked());
    // 90 selects loss index 10, the one checked against rfcLoss(1, 10) below.
    form->findChild<QSpinBox*>("sFrlsnum")->setValue(90);
    form->findChild<QPushButton*>("bStartXY")->click();
    QTRY_VERIFY(stop->isEnabled());
    QCOMPARE(int(fake->portMode[0]), 0);

    // Throughput first: its rows are done while latency is still waiting.
    QTRY_COMPARE_WITH_TIMEOUT(cell(thr, 1, 0), QStringLiteral("OK"), 10000);
    QCOMPARE(cell(thr, 1, 1), QStringLiteral("128"));
    // Rate cells use the form's rateText, so the expected text is built the same way from the
    // fake's rate for row 1.
    QCOMPARE(cell(thr, 1, 3), form->rateText(FakeLoadDevice::rfcRate(1)));
    // Back-to-back row 0 may be empty or Wait here, depending on whether a result has been drawn
    // yet.
    QVERIFY(cell(btb, 0, 0) == QStringLiteral("Wait") || cell(btb, 0, 0).isEmpty());
    QCOMPARE(cell(thr, 2, 0), QStringLiteral("Off"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(lat, 1, 0), QStringLiteral("OK"), 10000);
    // Latency is drawn with six significant digits, as in cellsByStatus.
    QCOMPARE(cell(lat, 1, 3), QString::number(FakeLoadDevice::rfcLatency(1), 'g', 6));
    QTRY_COMPARE_WITH_TIMEOUT(cell(frl, 1, 0), QStringLiteral("OK"), 10000);
    QCOMPARE(cell(frl, 1, 2), QString::number(double(FakeLoadDevice::rfcLoss(1, 10)), 'f', 4));
    QTRY_COMPARE_WITH_TIMEOUT(cell(btb, 0, 0), QStringLiteral("OK"), 10000);

    // Row 1 of back-to-back is the last step: stop while it runs.
    QTRY_COMPARE_WITH_TIMEOUT(cell(btb, 1, 0), QStringLiteral("Running"), 10000);
    stop->click();
    QTRY_VERIFY(!stop->isEnabled());
    // Stop must bring row 1 from Running to Stop before the stored values are read.
    QTRY_COMPARE_WITH_TIMEOUT(cell(btb, 1, 0), QStringLiteral("Stop"), 10000);
    // Stop shows the stored values, here the zero the row was left with.
    QCOMPARE(cell(btb, 1, 2), QStringLiteral("0"));
    QCOMPARE(fake->status.portState[0] & 0x2u, 0u);
    QCOMPARE(rig.tester.overlapCount(), 0);
}

QTEST_MAIN(tst_RfcForm)
#include "tst_rfcform.moc"
