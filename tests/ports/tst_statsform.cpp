// The statistics form: the cell map of both ports' counters, the auto-reset
// setting, the port-B rows of the single-port model, its ids, and the
// auto reset and counter reset against the fake tester over loopback.
#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "boxcloser.h"
#include "connectguard.h"
#include "dorvix.h"
#include "formathelpers.h"
#include "formrig.h"
#include "records.h"
#include "statsform.h"
#include "testids.h"

namespace {

// Object names of every counter table on the form; filledCells and hiddenRows walk them in this
// order.
const char* const tableNames[] = {"tCommons", "tFramet", "tLevels", "tFramesA", "tFramesB", "tRxerr"};

// Aborts the whole run with qFatal when the table is missing, so the helpers below never use a
// null table.
QTableWidget* table(QWidget* form, const QString& name)
{
    auto* t = form->findChild<QTableWidget*>(name);
    if (!t)
        qFatal("no table %s", qPrintable(name));
    return t;
}

QString cellText(QWidget* form, const QString& name, int row, int col)
{
    QTableWidgetItem* item = table(form, name)->item(row, col);
    return item ? item->text() : QStringLiteral("<none>");
}

// "table row col" of every cell that holds an item.
QStringList filledCells(QWidget* form)
{
    QStringList out;
    for (const char* name : tableNames) {
        QTableWidget* t = table(form, QLatin1String(name));
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c))
                    out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(r).arg(c);
    }
    return out;
}

// Every cell port p owns.
QStringList cellsOfPort(int p)
{
    QStringList out;
    // Appends every cell of rows first to first + count - 1, columns 0 to cols - 1, of one table.
    const auto rows = [&](const char* name, int first, int count, int cols) {
        for (int r = first; r < first + count; ++r)
            for (int c = 0; c < cols; ++c)
                out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(r).arg(c);
    };
    // For p = 1 this gives tCommons rows 2-3, tFramet 4-7, tLevels 3-5, all eight rows of tFramesB
    // and tRxerr 3-5; the list is sorted because portWritesOnlyItsCells compares it with a sorted
    // list.
    rows("tCommons", 2 * p, 2, 2);
    rows("tFramet", 4 * p, 4, 2);
    rows("tLevels", 3 * p, 3, 2);
    rows(p == 0 ? "tFramesA" : "tFramesB", 0, 8, 2);
    rows("tRxerr", 3 * p, 3, 1);
    out.sort();
    return out;
}

// Hidden rows of every table, as "table row".
QStringList hiddenRows(QWidget* form)
{
    QStringList out;
    for (const char* name : tableNames) {
        QTableWidget* t = table(form, QLatin1String(name));
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->isRowHidden(r))
                out << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(r);
    }
    return out;
}

// Rows hidden on the single-port model; tFramesB is not listed because its whole group box gPortB
// is hidden instead.
QStringList portBRows()
{
    return {"tCommons 2", "tCommons 3", "tFramet 4", "tFramet 5", "tFramet 6", "tFramet 7",
            "tLevels 3",  "tLevels 4",  "tLevels 5", "tRxerr 3",  "tRxerr 4",  "tRxerr 5"};
}

// First argument of each emitted signal, in emission order.
QList<int> ids(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class tst_StatsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(remote);
        connectguard::install();
    }
    // Fails the test function just run if any connection warning was recorded during it.
    void cleanup() { QX_VERIFY_NO_CONNECT_WARNINGS(); }

    void layout();
    void counterColumnFollowsValues_data();
    void counterColumnFollowsValues();
    void designWidthsWhereRoom_data();
    void designWidthsWhereRoom();
    void counterCell_data();
    void counterCell();
    void runtIsSmallPlusCrc();
    void portWritesOnlyItsCells_data();
    void portWritesOnlyItsCells();
    void settings_data();
    void settings();
    void buttonIds_data();
    void buttonIds();
    void autoResetAgainstTester();
    void countersAndResetAgainstTester_data();
    void countersAndResetAgainstTester();
};

void tst_StatsForm::layout()
{
    Dorvix dev;
    StatsForm form(&dev);
    // Counter columns are sized for the values on show, not for a 64-bit
    // count of 20 digits; the level columns hold the longest rate.
    for (const char* name : {"tCommons", "tFramet", "tFramesA", "tFramesB", "tRxerr"}) {
        QTableWidget* t = table(&form, QLatin1String(name));
        // Width of the 20-digit maximum of a 64-bit count, which no counter column may reach
        // before values arrive.
        const int most = t->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615"));
        for (int c = 0; c < t->columnCount(); ++c)
            QVERIFY2(t->columnWidth(c) < most, name);
    }
    QCOMPARE(table(&form, "tRxerr")->columnCount(), 1);
    // Row 7 of the frame-size tables is the oversize bucket, and tLevels rows 3 to 5 belong to
    // port B.
    QCOMPARE(table(&form, "tFramesA")->verticalHeaderItem(7)->text(), QStringLiteral(">1518"));
    QCOMPARE(table(&form, "tLevels")->verticalHeaderItem(4)->text(), QStringLiteral("L2 (Port B)"));
    for (const char* name : tableNames) {
        QCOMPARE(table(&form, QLatin1String(name))->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY2(table(&form, QLatin1String(name))->verticalHeader()->defaultSectionSize() >= 20, name);
    }
    // Auto reset starts unchecked until a settings answer arrives.
    QVERIFY(!form.findChild<QCheckBox*>("cRst")->isChecked());
    // Clearing the counters starts nothing: its icon is not the start arrow.
    const QImage reset = form.findChild<QPushButton*>("bResetStats")->icon().pixmap(32).toImage();
    QVERIFY(!reset.isNull());
    // The icons are compared as 32 px images, so any different picture passes, while a null icon
    // already fails above.
    QVERIFY(reset != QIcon(QStringLiteral(":/start-icon.png")).pixmap(32).toImage());

    // Rows are 20 px in a small font and as high as the text in a large one.
    for (int points : { 7, 16 }) {
        QFont font = form.font();
        font.setPointSize(points);
        form.setFont(font);
        for (const char* name : tableNames) {
            QTableWidget* t = table(&form, QLatin1String(name));
            // After setFont the row height must follow the font: the 20 px floor holds for the
            // small font and the text height plus 2 wins for the large one.
            const int row = t->verticalHeader()->sectionSize(0);
            QVERIFY2(row >= t->fontMetrics().height() && row == qMax(20, t->fontMetrics().height() + 2), name);
        }
    }
}

// A counter cell's column grows as soon as a longer count arrives, shows it
// whole, and narrows again when the counters are cleared.
void tst_StatsForm::counterColumnFollowsValues_data()
{
    QTest::addColumn<int>("record"); // Rx A, Tx A, Rx B, Tx B
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // The record picks direction and port, the counter picks the row; each row names the cell that
    // counter must land in.
    QTest::newRow("Rx A frames") << 0 << int(PcFrames) << "tCommons" << 0 << 0;
    QTest::newRow("Tx B unicast") << 3 << int(PcUnicast) << "tFramet" << 6 << 1;
    QTest::newRow("Rx B >1518") << 2 << int(PcSizeFirst + 7) << "tFramesB" << 7 << 0;
    QTest::newRow("Rx A jabber") << 0 << int(PcJabber) << "tRxerr" << 2 << 0;
}

void tst_StatsForm::counterColumnFollowsValues()
{
    QFETCH(int, record);
    QFETCH(int, counter);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, col);
    Dorvix dev;
    // Zeroed so the first res_rcv fills every cell with "0" and gives the cleared width.
    std::memset(dev.portCounters, 0, sizeof(dev.portCounters));
    StatsForm form(&dev);
    QTableWidget* t = ::table(&form, table);
    // The id's high byte is the port, record / 2, so records 0 and 1 answer as port A and 2 and 3
    // as port B; the low byte is TestStats.
    const ushort id = ushort(TestStats | ((record / 2) << 8));
    form.res_rcv(id);
    // What the table asks its layout for: its values, not its design widths.
    const int cleared = t->minimumWidth();

    int asked = cleared;
    // A 12-digit count and then the 20-digit maximum: each must widen the column past its text and
    // raise the table's minimum width above the previous step.
    for (quint64 value : {999999999999ull, 18446744073709551615ull}) {
        dev.portCounters[record].c[counter] = value;
        form.res_rcv(id);
        const QString text = QString::number(value);
        QCOMPARE(cellText(&form, table, row, col), text);
        QVERIFY2(t->columnWidth(col) > t->fontMetrics().horizontalAdvance(text), qPrintable(text));
        QVERIFY2(t->minimumWidth() > asked, qPrintable(text));
        asked = t->minimumWidth();
    }

    // Clearing the counters must bring the minimum width back exactly to the cleared value, so
    // widths never stick at the largest seen.
    std::memset(dev.portCounters, 0, sizeof(dev.portCounters));
    form.res_rcv(id);
    QCOMPARE(t->minimumWidth(), cleared);
}

// With room to spare every column shows its design width; in a window too
// narrow for that the columns give the room back, down to what their values
// need, rather than make the form wider.
void tst_StatsForm::designWidthsWhereRoom_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("design");

    // Design column widths in pixels, one value per table, used by every column of it.
    QTest::newRow("tCommons") << "tCommons" << 120;
    QTest::newRow("tFramet") << "tFramet" << 140;
    QTest::newRow("tFramesA") << "tFramesA" << 140;
    QTest::newRow("tFramesB") << "tFramesB" << 140;
    // The header's own default for the others.
    QTest::newRow("tLevels") << "tLevels" << 100;
    QTest::newRow("tRxerr") << "tRxerr" << 100;
}

void tst_StatsForm::designWidthsWhereRoom()
{
    QFETCH(QString, table);
    QFETCH(int, design);
    Dorvix dev;
    std::memset(dev.portCounters, 0, sizeof(dev.portCounters));
    StatsForm form(&dev);
    QFont font = form.font();
    // A fixed point size so the widths checked do not depend on the default font.
    font.setPointSize(8);
    form.setFont(font);
    QTableWidget* t = ::table(&form, table);
    // Both ports' answers fill every cell before the window is shown.
    form.res_rcv(0x0011);
    form.res_rcv(0x0111);
    form.resize(1600, 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int c = 0; c < t->columnCount(); ++c)
        QTRY_COMPARE(t->columnWidth(c), design);

    // The narrowest the form can be: no column is cut, none is wider than
    // its design, and the table asks for less than the design widths.
    form.resize(form.minimumSizeHint());
    QTRY_COMPARE(form.width(), form.minimumSizeHint().width());
    // What the table would need at its design widths: the vertical header, both frame sides and
    // one design width per column.
    int designed = t->verticalHeader()->width() + 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString text = cellText(&form, table, 0, c);
        QVERIFY(t->columnWidth(c) <= design);
        QVERIFY(t->columnWidth(c) > t->fontMetrics().horizontalAdvance(text));
        designed += design;
    }
    // Asking for less than the design sum means the columns gave room back rather than forcing the
    // form wider.
    QVERIFY(t->minimumWidth() < designed);
}

void tst_StatsForm::counterCell_data()
{
    QTest::addColumn<int>("record"); // Rx A, Tx A, Rx B, Tx B
    QTest::addColumn<int>("counter");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");

    // Counts show verbatim as decimal text, including 2^32 and the 64-bit maximum, so no cell
    // truncates to 32 bits.
    QTest::newRow("Rx A frames") << 0 << int(PcFrames) << quint64(12345) << "tCommons" << 0 << 0 << "12345";
    QTest::newRow("Tx A bytes") << 1 << int(PcBytes) << quint64(999) << "tCommons" << 1 << 1 << "999";
    QTest::newRow("Rx B frames") << 2 << int(PcFrames) << quint64(7) << "tCommons" << 2 << 0 << "7";
    QTest::newRow("Tx B bytes, 64 bits") << 3 << int(PcBytes) << quint64(0xFFFFFFFFFFFFFFFFull) << "tCommons" << 3
                                         << 1 << "18446744073709551615";
    QTest::newRow("Rx A multicast") << 0 << int(PcMulticast) << quint64(4294967296ull) << "tFramet" << 1 << 0
                                    << "4294967296";
    QTest::newRow("Tx B pause") << 3 << int(PcPause) << quint64(3) << "tFramet" << 7 << 1 << "3";
    QTest::newRow("Rx B unicast") << 2 << int(PcUnicast) << quint64(11) << "tFramet" << 6 << 0 << "11";
    // Rates: 125000 stays at "1000Kbps" while 125001 switches to "1.000Mbps", so the unit changes
    // just above that value; for the L3 row a set bit 32 leaves 125 shown as "1000bps", so only
    // the low 32 bits count.
    QTest::newRow("Rx A L1 rate") << 0 << int(PcRateL1) << quint64(125001) << "tLevels" << 0 << 0 << "1.000Mbps";
    QTest::newRow("Tx A L2 rate") << 1 << int(PcRateL2) << quint64(125000) << "tLevels" << 1 << 1 << "1000Kbps";
    QTest::newRow("Tx B L3 rate, high half ignored") << 3 << int(PcRateL3) << quint64(0x100000000ull | 125) << "tLevels"
                                                     << 5 << 1 << "1000bps";
    QTest::newRow("Rx A size >1518") << 0 << int(PcSizeFirst + 7) << quint64(8) << "tFramesA" << 7 << 0 << "8";
    QTest::newRow("Tx B size 64") << 3 << int(PcSizeFirst + 1) << quint64(64) << "tFramesB" << 1 << 1 << "64";
    QTest::newRow("Rx B CRC") << 2 << int(PcCrcErrors) << quint64(2) << "tRxerr" << 3 << 0 << "2";
    QTest::newRow("Rx A jabber") << 0 << int(PcJabber) << quint64(6) << "tRxerr" << 2 << 0 << "6";
    // CRC errors come only from receive records: a transmit record's CRC count leaves tRxerr row 0
    // at "0".
    QTest::newRow("Tx CRC not shown") << 1 << int(PcCrcErrors) << quint64(9) << "tRxerr" << 0 << 0 << "0";
}

void tst_StatsForm::counterCell()
{
    QFETCH(int, record);
    QFETCH(int, counter);
    QFETCH(quint64, value);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, col);
    Dorvix dev;
    std::memset(dev.portCounters, 0, sizeof(dev.portCounters));
    // Only this one counter is non-zero, so every other cell reads "0".
    dev.portCounters[record].c[counter] = value;
    StatsForm form(&dev);
    form.res_rcv(ushort(TestStats | ((record / 2) << 8)));
    QTEST(cellText(&form, table, row, col), "text");
}

void tst_StatsForm::runtIsSmallPlusCrc()
{
    Dorvix dev;
    std::memset(dev.portCounters, 0, sizeof(dev.portCounters));
    // tRxerr row 1 shows the smallest size bucket plus CRC errors, 5 + 2 = 7 for port A, while row
    // 0 shows the CRC count alone.
    dev.portCounters[CountersRxA].c[PcSizeFirst] = 5;
    dev.portCounters[CountersRxA].c[PcCrcErrors] = 2;
    // For port B, 0xFFFFFFFFFFFFFFF0 + 0x0F is exactly 2^64 - 1, so row 4 must read the 64-bit
    // maximum with no wrap.
    dev.portCounters[CountersRxB].c[PcSizeFirst] = 0xFFFFFFFFFFFFFFF0ull;
    dev.portCounters[CountersRxB].c[PcCrcErrors] = 0x0F;
    StatsForm form(&dev);
    form.res_rcv(0x0011);
    form.res_rcv(0x0111);
    QCOMPARE(cellText(&form, "tRxerr", 1, 0), QStringLiteral("7"));
    QCOMPARE(cellText(&form, "tRxerr", 0, 0), QStringLiteral("2"));
    QCOMPARE(cellText(&form, "tRxerr", 4, 0), QStringLiteral("18446744073709551615"));
}

void tst_StatsForm::portWritesOnlyItsCells_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("port A") << 0x0011 << cellsOfPort(0);
    QTest::newRow("port B") << 0x0111 << cellsOfPort(1);
    // High bytes 2 and 255 name no port and low byte 0x05 is another test, so these answers give
    // no cell an item.
    QTest::newRow("port 2 ignored") << 0x0211 << QStringList();
    QTest::newRow("port 255 ignored") << 0xFF11 << QStringList();
    QTest::newRow("another test code") << 0x0105 << QStringList();
}

void tst_StatsForm::portWritesOnlyItsCells()
{
    QFETCH(int, id);
    QFETCH(QStringList, cells);
    Dorvix dev;
    StatsForm form(&dev);
    form.res_rcv(ushort(id));
    // The model's default counters are used; only which cells got an item matters, not their text.
    QStringList filled = filledCells(&form);
    filled.sort();
    QCOMPARE(filled, cells);
}

void tst_StatsForm::settings_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("autoReset");
    QTest::addColumn<int>("modelB");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("portBHidden");

    // The box follows statsAutoReset and modelB hides port B's rows for any high byte of the id;
    // an answer for another test code changes neither.
    QTest::newRow("two-port, auto reset on") << 0x0011 << 1 << 0 << true << false;
    QTest::newRow("single-port, off") << 0x0011 << 0 << 1 << false << true;
    QTest::newRow("any high byte") << 0x0511 << 1 << 1 << true << true;
    QTest::newRow("another test code") << 0x0012 << 1 << 1 << false << false;
}

void tst_StatsForm::settings()
{
    QFETCH(int, id);
    QFETCH(int, autoReset);
    QFETCH(int, modelB);
    QFETCH(bool, checked);
    QFETCH(bool, portBHidden);
    Dorvix dev;
    StatsForm form(&dev);
    QCheckBox* box = form.findChild<QCheckBox*>("cRst");
    // Start from the opposite model so the rows really change.
    dev.modelB = quint8(!modelB);
    // With the opposite model applied, rows are hidden only when it is the single-port one, so the
    // second answer must really change them.
    form.cfg_rcv(0x0011);
    QCOMPARE(hiddenRows(&form).isEmpty(), modelB != 0);

    dev.statsAutoReset = quint8(autoReset);
    dev.modelB = quint8(modelB);
    const QStringList hiddenBefore = hiddenRows(&form);
    form.cfg_rcv(ushort(id));
    QCOMPARE(box->isChecked(), checked);
    // For a foreign test code the box keeps its initial unchecked state and no row is shown or
    // hidden.
    if ((id & 0xFF) != TestStats) {
        QCOMPARE(hiddenRows(&form), hiddenBefore);
        return;
    }
    QCOMPARE(hiddenRows(&form), portBHidden ? portBRows() : QStringList());
    QCOMPARE(form.findChild<QGroupBox*>("gPortB")->isHidden(), portBHidden);
    QVERIFY(!form.findChild<QGroupBox*>("gPortA")->isHidden());
}

void tst_StatsForm::buttonIds_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<int>>("gsCfg");
    QTest::addColumn<QList<int>>("startTest");
    QTest::addColumn<int>("autoReset"); // device model's flag afterwards; it starts at 1

    // Activation asks for settings once per connection: a second activate or a status update while
    // connected asks nothing, but a status reporting the link lost makes the next activate ask
    // again.
    QTest::newRow("activate") << QStringList{"activate"} << QList<int>{0x0011} << QList<int>{} << 1;
    QTest::newRow("activate twice") << QStringList{"activate", "activate"} << QList<int>{0x0011} << QList<int>{} << 1;
    QTest::newRow("activate, link lost, activate") << QStringList{"activate", "lost", "activate"}
                                                   << QList<int>{0x0011, 0x0011} << QList<int>{} << 1;
    QTest::newRow("status while connected") << QStringList{"activate", "status", "activate"} << QList<int>{0x0011}
                                            << QList<int>{} << 1;
    // Apply copies the box into the model's statsAutoReset and sends 0x0111; Reset reads the
    // settings back with 0x0011; Reset Statistics goes out through start_test, not gs_cfg.
    QTest::newRow("Apply unchecked") << QStringList{"bApply"} << QList<int>{0x0111} << QList<int>{} << 0;
    QTest::newRow("Apply checked") << QStringList{"cRst", "bApply"} << QList<int>{0x0111} << QList<int>{} << 1;
    QTest::newRow("Reset") << QStringList{"bReset"} << QList<int>{0x0011} << QList<int>{} << 1;
    QTest::newRow("Reset Statistics") << QStringList{"bResetStats"} << QList<int>{} << QList<int>{0x0011} << 1;
    QTest::newRow("process switch") << QStringList{"switch"} << QList<int>{} << QList<int>{} << 1;
}

void tst_StatsForm::buttonIds()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, gsCfg);
    QFETCH(QList<int>, startTest);
    Dorvix dev;
    // Connected from the start so the first activate meets a live link; auto reset at 1 lets
    // "Apply unchecked" show it cleared.
    dev.connected = 1;
    dev.statsAutoReset = 1;
    StatsForm form(&dev);
    QSignalSpy cfg(&form, SIGNAL(gs_cfg(ushort)));
    QSignalSpy start(&form, SIGNAL(start_test(ushort)));
    for (const QString& action : actions) {
        if (action == QLatin1String("activate")) {
            form.activate();
            QCOMPARE(dev.shownForm, quint32(FormStats));
        } else if (action == QLatin1String("lost")) {
            // One status update reports the link lost and the flag is restored at once, so only
            // the form's reaction to the loss remains.
            dev.connected = 0;
            form.status_upd();
            dev.connected = 1;
        } else if (action == QLatin1String("status")) {
            form.status_upd();
        } else if (action == QLatin1String("switch")) {
            form.switch_proc(1);
        } else if (action == QLatin1String("cRst")) {
            form.findChild<QCheckBox*>("cRst")->setChecked(true);
        } else {
            form.findChild<QPushButton*>(action)->click();
        }
    }
    QCOMPARE(ids(cfg), gsCfg);
    QCOMPARE(ids(start), startTest);
    QTEST(int(dev.statsAutoReset), "autoReset");
}

void tst_StatsForm::autoResetAgainstTester()
{
    FormRig<StatsForm> rig(QStringLiteral("127.0.47.111"));
    FakeDevice& fake = rig.tester.device();
    // The fake tester starts with auto reset on, so the first settings read must check the box.
    fake.statsAutoReset = 1;
    QVERIFY2(rig.connectTester(), qPrintable(rig.failure));
    QCheckBox* box = rig.form->findChild<QCheckBox*>("cRst");

    rig.form->activate();
    QVERIFY(rig.settle());
    QVERIFY(box->isChecked());

    box->setChecked(false);
    rig.form->findChild<QPushButton*>("bApply")->click();
    QVERIFY(rig.settle());
    // Apply wrote the unchecked state into the tester's own flag.
    QCOMPARE(int(fake.statsAutoReset), 0);
    QVERIFY(!box->isChecked());

    // Changed on the tester itself: Reset reads it back.
    fake.statsAutoReset = 1;
    rig.form->findChild<QPushButton*>("bReset")->click();
    // The box changes only when the answer arrives, not on the click.
    QVERIFY(!box->isChecked());
    QVERIFY(rig.settle());
    QVERIFY(box->isChecked());
    QCOMPARE(int(rig.dev.statsAutoReset), 1);
}

void tst_StatsForm::countersAndResetAgainstTester_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("modelB");

    QTest::newRow("two-port tester") << "127.0.47.112" << 0;
    QTest::newRow("single-port tester") << "127.0.47.113" << 1;
}

void tst_StatsForm::countersAndResetAgainstTester()
{
    QFETCH(QString, address);
    QFETCH(int, modelB);
    FormRig<StatsForm> rig(address);
    FakeDevice& fake = rig.tester.device();
    fake.status.modelB = quint8(modelB);
    // Distinct values per record: A's receive and transmit frames, B's receive frames and a Tx B
    // byte count above 2^32.
    std::memset(fake.counters, 0, sizeof(fake.counters));
    fake.counters[CountersRxA].c[PcFrames] = 1000;
    fake.counters[CountersTxA].c[PcFrames] = 1001;
    fake.counters[CountersRxB].c[PcFrames] = 2000;
    fake.counters[CountersTxB].c[PcBytes] = 5000000000ull;
    fake.counters[CountersRxA].c[PcRateL2] = 125001;
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));

    rig.form->activate();
    // QTRY waits until the answers have filled the cells.
    QTRY_COMPARE(cellText(rig.form, "tCommons", 0, 0), QStringLiteral("1000"));
    QTRY_COMPARE(cellText(rig.form, "tCommons", 0, 1), QStringLiteral("1001"));
    // The L2 rate 125001 shows as "1.000Mbps", as in counterCell.
    QCOMPARE(cellText(rig.form, "tLevels", 1, 0), QStringLiteral("1.000Mbps"));
    if (modelB) {
        // Port B is neither polled nor shown.
        QCOMPARE(hiddenRows(rig.form), portBRows());
        QVERIFY(rig.form->findChild<QGroupBox*>("gPortB")->isHidden());
        // On the single-port tester port B's cells never got an item.
        QCOMPARE(cellText(rig.form, "tCommons", 2, 0), QStringLiteral("<none>"));
    } else {
        QTRY_COMPARE(cellText(rig.form, "tCommons", 3, 1), QStringLiteral("5000000000"));
        QCOMPARE(cellText(rig.form, "tCommons", 2, 0), QStringLiteral("2000"));
        QVERIFY(hiddenRows(rig.form).isEmpty());
    }

    rig.form->findChild<QPushButton*>("bResetStats")->click();
    // One click gives exactly one reset on the tester; the frame count and the rate must then read
    // zero.
    QTRY_COMPARE(fake.statsResets, 1);
    QTRY_COMPARE(cellText(rig.form, "tCommons", 0, 0), QStringLiteral("0"));
    QTRY_COMPARE(cellText(rig.form, "tLevels", 1, 0), QStringLiteral("0.000bps"));
    // Status polling stops so settle drains the last requests and the request list stops growing.
    rig.dev.stopStatusTimer();
    QVERIFY(rig.settle());
    // Port B was asked for only on the two-port tester.
    bool askedPortB = false;
    // Byte 1 is the command, 48 or 49 for the receive and transmit counters, and byte 2 the port;
    // port 1 must appear only when the tester has two ports.
    for (const QByteArray& frame : rig.tester.requests)
        if ((quint8(frame.at(1)) == 48 || quint8(frame.at(1)) == 49) && frame.at(2) == 1)
            askedPortB = true;
    QCOMPARE(askedPortB, modelB == 0);
}

QTEST_MAIN(tst_StatsForm)
#include "tst_statsform.moc"
