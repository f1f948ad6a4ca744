// The cable test form: button enabling, the ids it emits, the result table
// (length scale, channel letters, running and unknown states), the process
// switch, and one run against the fake tester.
#include <QtTest>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>

#include "cableform.h"
#include "connectguard.h"
#include "dorvix.h"
#include "fakelinktools.h"
#include "formrig.h"
#include "testids.h"

namespace {

// This bit in a port state word marks a running cable test. Shifted up by 16, the same bit is only
// a receiving bit, which enabling() shows does not count as running.
constexpr quint32 CableBit = 1u << TestCable;

QPushButton* button(QWidget* form, const char* name)
{
    return form->findChild<QPushButton*>(QLatin1String(name));
}

QTableWidget* table(QWidget* form)
{
    return form->findChild<QTableWidget*>(QStringLiteral("tRes"));
}

QString cell(QWidget* form, int row, int col)
{
    const QTableWidgetItem* item = table(form)->item(row, col);
    return item ? item->text() : QStringLiteral("<none>");
}

// One column per pair. retranslateKeepsPortAndCells checks that the last column is headed 7-8.
QStringList tableRow(QWidget* form, int row)
{
    QStringList out;
    for (int col = 0; col < 4; ++col)
        out << cell(form, row, col);
    return out;
}

QString title(QWidget* form)
{
    return form->findChild<QGroupBox*>(QStringLiteral("gCable"))->title();
}

// A finished measurement: every pair "short" with the given raw length,
// details valid, no swaps.
void setMeasured(Dorvix& dev, quint8 status, quint8 raw)
{
    // Zeroing first leaves swaps, polarities and latencies at 0, so only the status, the length
    // and detailsValid are set by this helper.
    std::memset(&dev.cableResults, 0, sizeof(dev.cableResults));
    dev.cableResults.detailsValid = 1;
    for (int i = 0; i < CablePairCount; ++i) {
        dev.cableResults.pairState[i].status = status;
        dev.cableResults.pairState[i].rawLength = raw;
    }
}

} // namespace

class tst_CableForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void enabling_data();
    void enabling();
    void buttonIds_data();
    void buttonIds();
    void length_data();
    void length();
    void statusWords_data();
    void statusWords();
    void pairDetails_data();
    void pairDetails();
    void runningShowsDashes();
    void ignoredIds_data();
    void ignoredIds();
    void processSwitch_data();
    void processSwitch();
    void retranslateKeepsPortAndCells();
    void runAgainstTester();
};

void tst_CableForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_CableForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_CableForm::enabling_data()
{
    QTest::addColumn<uint>("stateA");
    QTest::addColumn<uint>("stateB");
    QTest::addColumn<bool>("modelB");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");

    // Start needs both port words to be zero, on a two-port or a single-port model. Stop needs the
    // cable bit on the port of the process on show: with the bit on A and process B, both buttons
    // stay off.
    QTest::newRow("both idle") << 0u << 0u << false << 0 << true << false;
    QTest::newRow("both idle, process B") << 0u << 0u << false << 1 << true << false;
    QTest::newRow("single-port model idle") << 0u << 0u << true << 0 << true << false;
    QTest::newRow("cable on A, process A") << CableBit << 0u << false << 0 << false << true;
    QTest::newRow("cable on A, process B") << CableBit << 0u << false << 1 << false << false;
    QTest::newRow("cable on B, process B") << 0u << CableBit << false << 1 << false << true;
    QTest::newRow("traffic on the other port") << 0u << (1u << TestTraffic) << false << 0 << false << false;
    // Any non-zero bit blocks Start, even a receiving one. Stop needs the cable bit itself, so a
    // receiving cable bit leaves Stop off.
    QTest::newRow("only a receiving bit") << (1u << (16 + TestTraffic)) << 0u << false << 0 << false << false;
    QTest::newRow("cable receiving bit is not running") << (CableBit << 16) << 0u << false << 0 << false
                                                        << false;
}

void tst_CableForm::enabling()
{
    QFETCH(uint, stateA);
    QFETCH(uint, stateB);
    QFETCH(bool, modelB);
    QFETCH(int, process);
    QFETCH(bool, start);
    QFETCH(bool, stop);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    // Start from the opposite state so that a button left alone shows up.
    button(&form, "bStart")->setEnabled(!start);
    button(&form, "bStop")->setEnabled(!stop);
    dev.portState[0] = stateA;
    dev.portState[1] = stateB;
    dev.modelB = modelB ? 1 : 0;
    dev.process = quint8(process);
    form.status_upd();
    QCOMPARE(button(&form, "bStart")->isEnabled(), start);
    QCOMPARE(button(&form, "bStop")->isEnabled(), stop);
}

void tst_CableForm::buttonIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("stateA");

    // Stop sends the same id: the tester's run command toggles by the port's bit.
    QTest::newRow("Start") << QStringLiteral("bStart") << 0u;
    // The Stop row sets the cable bit on port A first, so that Stop is enabled when it is clicked.
    QTest::newRow("Stop") << QStringLiteral("bStop") << CableBit;
}

void tst_CableForm::buttonIds()
{
    QFETCH(QString, name);
    QFETCH(uint, stateA);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    dev.portState[0] = stateA;
    form.status_upd();
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));
    // The click goes through the widget, so a disabled button would emit nothing and the count
    // check would fail.
    QTest::mouseClick(button(&form, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    // Either button emits start_test with 0x0002, which is code 2 with no argument, and neither
    // asks for settings through gs_cfg.
    QCOMPARE(starts.at(0).at(0).value<ushort>(), ushort(0x0002));
    QCOMPARE(configs.count(), 0);

    // Activating records FormCable as the shown form without a config request or another start.
    form.activate();
    QCOMPARE(dev.shownForm, quint32(FormCable));
    QCOMPARE(configs.count(), 0);
    QCOMPARE(starts.count(), 1);
}

void tst_CableForm::length_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("metres");

    // metres = raw x 0.8018 - 28.751, halves up, never below 0.
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("36, just above 0 m") << 36 << "0";
    // Worked from the formula: 37 x 0.8018 = 29.667, minus 28.751 is 0.916, shown as 1. For 36 it
    // is 0.114, shown as 0. For 100 it is 51.429, shown as 51. For 255 it is 175.708, shown as
    // 176.
    QTest::newRow("37") << 37 << "1";
    QTest::newRow("38") << 38 << "2";
    QTest::newRow("100") << 100 << "51";
    QTest::newRow("128") << 128 << "74";
    QTest::newRow("200") << 200 << "132";
    QTest::newRow("255") << 255 << "176";
}

void tst_CableForm::length()
{
    QFETCH(int, raw);
    QFETCH(QString, metres);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    // With CableOpen, row 1 shows the length of every pair.
    setMeasured(dev, CableOpen, quint8(raw));
    form.res_rcv(0x0002);
    QCOMPARE(tableRow(&form, 1), QStringList({metres, metres, metres, metres}));

    // A good pair has no length to report.
    setMeasured(dev, CableGood, quint8(raw));
    form.res_rcv(0x0002);
    QCOMPARE(tableRow(&form, 1), QStringList({"...", "...", "...", "..."}));
}

void tst_CableForm::statusWords_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("word");

    QTest::newRow("good") << 0 << "good";
    QTest::newRow("short") << 1 << "short";
    QTest::newRow("open") << 2 << "open";
    QTest::newRow("fault") << 3 << "fault";
    QTest::newRow("immi") << 4 << "immi";
    // Codes 0 to 4 have words. Every code from 5 up, through 255, shows "?".
    QTest::newRow("first unknown code") << 5 << "?";
    QTest::newRow("largest code") << 255 << "?";
}

void tst_CableForm::statusWords()
{
    QFETCH(int, code);
    QFETCH(QString, word);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    setMeasured(dev, CableShort, 100);
    // Only the third pair gets the code under test. The other three columns check that one pair's
    // status stays in its own column.
    dev.cableResults.pairState[2].status = quint8(code);
    form.res_rcv(0x0002);
    QCOMPARE(tableRow(&form, 0), QStringList({"short", "short", word, "short"}));
    // An unknown status still has a length, as every status but "good".
    QCOMPARE(cell(&form, 1, 2), code == CableGood ? QStringLiteral("...") : QStringLiteral("51"));
}

void tst_CableForm::pairDetails_data()
{
    QTest::addColumn<int>("detailsValid");
    QTest::addColumn<int>("swapAB");
    QTest::addColumn<int>("swapCD");
    QTest::addColumn<QStringList>("channel");
    QTest::addColumn<QStringList>("polarity");
    QTest::addColumn<QStringList>("latency");

    const QStringList dots{"...", "...", "...", "..."};
    const QStringList pol{"+", "-", "-", "+"};
    const QStringList lat{"0", "8", "1024", "2040"};
    // A non-zero swap flag keeps the pair in order (A,B or C,D), and zero shows it crossed (B,A or
    // D,C); 7 counts as set. Polarity 0 shows "+" and any non-zero value (1 or 0x80) shows "-".
    // Latency is the raw value times 8: 1, 128 and 255 give 8, 1024 and 2040.
    QTest::newRow("both swapped") << 1 << 1 << 1 << QStringList{"A", "B", "C", "D"} << pol << lat;
    QTest::newRow("none swapped") << 1 << 0 << 0 << QStringList{"B", "A", "D", "C"} << pol << lat;
    QTest::newRow("A/B only, any non-zero flag") << 1 << 7 << 0 << QStringList{"A", "B", "D", "C"} << pol << lat;
    QTest::newRow("C/D only") << 1 << 0 << 1 << QStringList{"B", "A", "C", "D"} << pol << lat;
    // With detailsValid 0, rows 2 to 4 show dots whatever the swap flags hold.
    QTest::newRow("details not valid") << 0 << 1 << 1 << dots << dots << dots;
}

void tst_CableForm::pairDetails()
{
    QFETCH(int, detailsValid);
    QFETCH(int, swapAB);
    QFETCH(int, swapCD);
    QFETCH(QStringList, channel);
    QFETCH(QStringList, polarity);
    QFETCH(QStringList, latency);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    // Raw 128 gives 128 x 0.8018 - 28.751 = 73.879, shown as 74 m in row 1.
    setMeasured(dev, CableFault, 128);
    CableResults& r = dev.cableResults;
    r.detailsValid = quint8(detailsValid);
    r.swapAB = quint8(swapAB);
    r.swapCD = quint8(swapCD);
    const quint8 polarities[4] = {0, 1, 0x80, 0};
    const quint8 latencies[4] = {0, 1, 128, 255};
    for (int i = 0; i < 4; ++i) {
        r.pairDelay[i].polarity = polarities[i];
        r.pairDelay[i].latency = latencies[i];
    }
    form.res_rcv(0x0002);
    QCOMPARE(tableRow(&form, 2), channel);
    QCOMPARE(tableRow(&form, 3), polarity);
    QCOMPARE(tableRow(&form, 4), latency);
    // Status and length do not depend on the details.
    QCOMPARE(tableRow(&form, 0), QStringList({"fault", "fault", "fault", "fault"}));
    QCOMPARE(tableRow(&form, 1), QStringList({"74", "74", "74", "74"}));
}

void tst_CableForm::runningShowsDashes()
{
    Dorvix dev;
    CableForm form(&dev, nullptr);
    setMeasured(dev, CableOpen, 200);
    dev.portState[1] = CableBit;
    dev.process = 1;
    // 0x0102 is the cable result of port B, the process on show. While that port's cable bit is
    // set, all five rows show "---" instead of the stored open pairs.
    form.res_rcv(0x0102);
    const QStringList dashes{"---", "---", "---", "---"};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(tableRow(&form, row), dashes);

    // Only the bit of the port on show counts.
    dev.portState[1] = 0;
    dev.portState[0] = CableBit;
    form.res_rcv(0x0102);
    QCOMPARE(tableRow(&form, 0), QStringList({"open", "open", "open", "open"}));
}

void tst_CableForm::ignoredIds_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("id");

    // A result for the other port, or for other codes (3 and 0x0A), writes nothing. cfg_rcv for
    // the cable test writes no cell either, so all five rows keep no items.
    QTest::newRow("result of port B on A") << 0 << 0x0102;
    QTest::newRow("result of port A on B") << 1 << 0x0002;
    QTest::newRow("another test") << 0 << 0x0003;
    QTest::newRow("OAM result") << 0 << 0x000A;
}

void tst_CableForm::ignoredIds()
{
    QFETCH(int, process);
    QFETCH(int, id);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    setMeasured(dev, CableOpen, 100);
    dev.process = quint8(process);
    form.res_rcv(ushort(id));
    form.cfg_rcv(ushort((process << 8) | TestCable));
    for (int row = 0; row < 5; ++row)
        QCOMPARE(tableRow(&form, row), QStringList({"<none>", "<none>", "<none>", "<none>"}));
}

void tst_CableForm::processSwitch_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("on show") << true;
    QTest::newRow("another form on show") << false;
}

void tst_CableForm::processSwitch()
{
    QFETCH(bool, shown);

    Dorvix dev;
    CableForm form(&dev, nullptr);
    if (shown)
        form.activate();
    setMeasured(dev, CableOpen, 100);
    form.res_rcv(0x0002);
    QSignalSpy starts(&form, SIGNAL(start_test(ushort)));
    QSignalSpy configs(&form, SIGNAL(gs_cfg(ushort)));

    QCOMPARE(title(&form), QStringLiteral("Cable test (Port A)"));
    dev.process = 1;
    // The title follows the process whether the form is on show or not. Switching sends neither a
    // start nor a settings request, as the final count shows.
    form.switch_proc(1);
    QCOMPARE(title(&form), QStringLiteral("Cable test (Port B)"));
    // The cells wait for the next result of the new port.
    QCOMPARE(tableRow(&form, 0), QStringList({"open", "open", "open", "open"}));
    dev.process = 0;
    form.switch_proc(0);
    QCOMPARE(title(&form), QStringLiteral("Cable test (Port A)"));
    QCOMPARE(starts.count() + configs.count(), 0);
}

void tst_CableForm::retranslateKeepsPortAndCells()
{
    Dorvix dev;
    CableForm form(&dev, nullptr);
    setMeasured(dev, CableShort, 100);
    form.res_rcv(0x0002);
    dev.process = 1;
    form.switch_proc(1);
    // retranslate rewrites the texts but keeps the port B title and the written cells. It sets the
    // row and column headers and Stop's text again, and Start keeps an icon.
    form.retranslate();
    QCOMPARE(title(&form), QStringLiteral("Cable test (Port B)"));
    QCOMPARE(tableRow(&form, 0), QStringList({"short", "short", "short", "short"}));
    QCOMPARE(table(&form)->verticalHeaderItem(1)->text(), QStringLiteral("Length, m"));
    QCOMPARE(table(&form)->horizontalHeaderItem(3)->text(), QStringLiteral("7-8"));
    QCOMPARE(button(&form, "bStop")->text(), QStringLiteral("Stop"));
    QVERIFY(!button(&form, "bStart")->icon().availableSizes().isEmpty());
}

void tst_CableForm::runAgainstTester()
{
    FormRig<CableForm> rig(QStringLiteral("127.0.64.1"));
    auto* fake = new FakeLinkDevice;
    // The fake gets 2 here. It is raised to 1000 for the second run, which is then stopped by
    // hand.
    fake->cablePolls = 2;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    CableForm* form = rig.form;
    form->activate();
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(!button(form, "bStop")->isEnabled());

    QTest::mouseClick(button(form, "bStart"), Qt::LeftButton);
    QVERIFY(rig.settle());
    // Bytes 1 to 4 of the last request are compared. The request sent by Stop later differs only
    // in the third of them.
    QCOMPARE(rig.tester.requests.last().mid(1, 4).toHex(' '), QByteArray("3c 00 01 07"));

    // The tester reports the running test: Stop only, and dashes.
    QVERIFY(pollOnce(rig));
    QVERIFY(!button(form, "bStart")->isEnabled());
    QVERIFY(button(form, "bStop")->isEnabled());
    QCOMPARE(tableRow(form, 0), QStringList({"---", "---", "---", "---"}));

    // The measurement arrives once the tester has cleared the bit.
    int polls = 0;
    // Polling goes on while row 0 still shows dashes, at most five more times. A fake that never
    // finishes then fails the comparison below instead of looping forever.
    while (cell(form, 0, 0) == QLatin1String("---") && polls++ < 5)
        QVERIFY(pollOnce(rig));
    // Only the third pair is open, so it alone has a length (12). Pairs A and B are in order and C
    // and D crossed, which means the fake reports the A/B swap flag set and the C/D flag clear.
    QCOMPARE(tableRow(form, 0), QStringList({"good", "good", "open", "good"}));
    QCOMPARE(tableRow(form, 1), QStringList({"...", "...", "12", "..."}));
    QCOMPARE(tableRow(form, 2), QStringList({"A", "B", "D", "C"}));
    QCOMPARE(tableRow(form, 3), QStringList({"+", "+", "+", "-"}));
    QCOMPARE(tableRow(form, 4), QStringList({"240", "248", "256", "264"}));
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(!button(form, "bStop")->isEnabled());

    // A second run stopped by hand.
    fake->cablePolls = 1000;
    QTest::mouseClick(button(form, "bStart"), Qt::LeftButton);
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStop")->isEnabled());
    QTest::mouseClick(button(form, "bStop"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QCOMPARE(rig.tester.requests.last().mid(1, 4).toHex(' '), QByteArray("3c 00 00 07"));
    QVERIFY(pollOnce(rig));
    QVERIFY(button(form, "bStart")->isEnabled());
    QVERIFY(!button(form, "bStop")->isEnabled());
    // After the stop and one more poll, the fake's port A word is 0 and the buttons are back to
    // idle.
    QCOMPARE(fake->status.portState[0], 0u);
}

QTEST_MAIN(tst_CableForm)
#include "tst_cableform.moc"
