// The PTP form: TestIds, enabling, settings both ways with the duration rule
// and the master address, the server column with BMCA marking, the Announce
// details, times, the process switch both ways, and a run against the fake.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include "../loadtests/loadbench.h"
#include "fakeiptests.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "ipbench.h"
#include "pdfcreator.h"
#include "pdfread.h"
#include "ptpform.h"
#include "resultfile.h"
#include "resultfile_bench.h"

namespace {

// Bench<PTPForm> supplies the form, the recorded ids and the device state. These helpers find a
// child by object name and then read a line edit, click a push button, or return the server table
// "tSrv".
struct PtpBench : Bench<PTPForm> {
    QString text(const char* name) { return child<QLineEdit>(name)->text(); }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    QTableWidget* servers() { return child<QTableWidget>("tSrv"); }
};

// Object names of the 23 detail line edits, in the order details() returns their texts.
// announceDetails lists its expected strings in this same order, so a name added or moved here
// must be added or moved there as well.
const char* const detailFields[] = {"lInterval", "lIP",        "lID",    "lPort",  "lDomain",  "lVersion",
                                    "lClass",    "lAccuracy",  "lProvider", "lPrio1", "lPrio2", "lRx",
                                    "lAnnounceV", "lSyncV",    "lFUpV",  "lDRespV", "lTx",     "lDReqV",
                                    "lTms",      "lTsm",       "lAverage", "lDiscrepancy", "lSyncPDV"};

// Collects the current text of each detail field in detailFields order. detailsNeedARow compares
// every entry with an empty string, which shows that no server row is displayed.
QStringList details(PtpBench& b)
{
    QStringList out;
    for (const char* name : detailFields)
        out << b.text(name);
    return out;
}

} // namespace

// Qt Test runs initTestCase once, then each private slot in declaration order, feeding each one
// the rows of its _data table, and runs cleanup after every test function.
class tst_PTPForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void buttonIds_data();
    void buttonIds();
    void enabling_data();
    void enabling();
    void settingsBothWays();
    void duration_data();
    void duration();
    void serverColumn_data();
    void serverColumn();
    void announceDetails();
    void countersMatchTheReport_data();
    void countersMatchTheReport();
    void detailsNeedARow_data();
    void detailsNeedARow();
    void times_data();
    void times();
    void otherPortAndCodesIgnored();
    void processSwitch();
    void layoutHolds_data();
    void layoutHolds();
    void runAgainstFakeTester();
};

// Registers the "remote" resource collection and installs connectguard once, before any test
// function builds a form. cleanup then runs the QX_VERIFY_NO_CONNECT_WARNINGS check after every
// test function.
void tst_PTPForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_PTPForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

// The columns are the button's object name, the ids the bench records for one click, and whether
// the click writes lDur into the stored duration. Only Apply ("cfg 010f") stores. Reset sends "cfg
// 000f", the same id that activate sends.
void tst_PTPForm::buttonIds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Start") << "bStartXX" << QStringList{"start 010f"} << false;
    QTest::newRow("Stop") << "bStop" << QStringList{"start 000f"} << false;
    QTest::newRow("Apply") << "bApply" << QStringList{"cfg 010f"} << true;
    QTest::newRow("Reset") << "bReset" << QStringList{"cfg 000f"} << false;
}

void tst_PTPForm::buttonIds()
{
    QFETCH(QString, button);
    QFETCH(QStringList, ids);
    QFETCH(bool, stores);

    // lDur is set to one minute first, so a storing click shows up as 60 seconds, while every
    // other button must leave the stored duration at 0.
    PtpBench b;
    b.child<QLineEdit>("lDur")->setText(QStringLiteral("00:01:00"));
    b.click(button.toLatin1().constData());
    QCOMPARE(b.ids, ids);
    QCOMPARE(b.dev.testState.ptp[0].duration, stores ? 60u : 0u);

    // ids are cleared so that only what activate sends is compared. activate sends one "cfg 000f",
    // sets shownForm to 0x1000 and makes the form visible.
    b.ids.clear();
    b.form.activate();
    QCOMPARE(b.ids, QStringList{"cfg 000f"});
    QCOMPARE(b.dev.shownForm, 0x1000u);
    QVERIFY(b.form.isVisible());
}

// process picks the port and state holds that port's bits. Going by the row names, bit 15 is a
// running PTP test and bit 4 a running ping. Start is expected only when port A is idle, Stop only
// while bit 15 is set, and Apply whenever bit 15 is clear, on port B too and while another test
// runs.
void tst_PTPForm::enabling_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<uint>("state");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");
    QTest::newRow("idle") << 0 << 0u << true << false << true;
    QTest::newRow("PTP runs") << 0 << (1u << 15) << false << true << false;
    QTest::newRow("ping runs") << 0 << (1u << 4) << false << false << true;
    QTest::newRow("port B idle") << 1 << 0u << false << false << true;
    QTest::newRow("port B, PTP runs") << 1 << (1u << 15) << false << true << false;
}

void tst_PTPForm::enabling()
{
    QFETCH(int, process);
    QFETCH(uint, state);
    QFETCH(bool, start);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    // Reset is disabled beforehand and checked at the end, so status_upd is seen not to turn it on
    // in any row. The other port carries bit 5 in every row, and the expected values show that bit
    // has no effect on the buttons.
    PtpBench b;
    b.child<QPushButton>("bReset")->setEnabled(false);
    b.dev.process = quint8(process);
    b.dev.portState[process] = state;
    b.dev.portState[1 - process] = 1u << 5;
    b.form.status_upd();
    QCOMPARE(b.child<QPushButton>("bStartXX")->isEnabled(), start);
    QCOMPARE(b.child<QPushButton>("bStop")->isEnabled(), stop);
    QCOMPARE(b.child<QPushButton>("bApply")->isEnabled(), apply);
    QVERIFY(!b.child<QPushButton>("bReset")->isEnabled());
}

// Every field both ways; domain and BMCA index travel back untouched; an
// incomplete master address falls back to the stored one; a mode other than
// 0 and 1 loads with both boxes clear and stores as unicast.
void tst_PTPForm::settingsBothWays()
{
    PtpBench b;
    PtpSettings& s = b.dev.testState.ptp[0];
    s.externalClock = 1;
    s.mode = PtpMulticast;
    s.autoDomain = 1;
    s.domain = 7;
    // 3723 seconds is 1 h 2 min 3 s, which loads into lDur as "01:02:03".
    s.duration = 3723;
    s.masterIp = 0xC0A80A01;
    // selectedRow makes table row 3 current. bmcaIndex 2 has no widget and must come back
    // unchanged after Apply.
    s.selectedRow = 3;
    s.bmcaIndex = 2;
    // A byte the form shows nowhere. It must still hold 0xAB after Apply, so storing writes only
    // the fields the form owns.
    s.reserved14[0] = 0xAB;
    b.form.cfg_rcv(0x000F);

    QVERIFY(b.child<QCheckBox>("cExternal")->isChecked());
    QVERIFY(!b.child<QCheckBox>("cUnicast")->isChecked());
    QVERIFY(b.child<QCheckBox>("cMulticast")->isChecked());
    QVERIFY(b.child<QCheckBox>("cDomain")->isChecked());
    // With the automatic domain box set, the master address field is disabled. Clicking the box at
    // the next step enables the field again.
    QVERIFY(!b.child<QLineEdit>("lIPMaster")->isEnabled());
    QCOMPARE(b.text("lAutoDomain"), QStringLiteral("007"));
    QCOMPARE(b.text("lDur"), QStringLiteral("01:02:03"));
    QCOMPARE(b.text("lIPMaster"), QStringLiteral("192.168.010.001"));
    QCOMPARE(b.servers()->currentRow(), 3);

    b.child<QCheckBox>("cDomain")->click();
    QVERIFY(b.child<QLineEdit>("lIPMaster")->isEnabled());
    // Unicast and multicast are exclusive: checking unicast clears multicast, and unicast stores
    // as mode 0.
    b.child<QCheckBox>("cUnicast")->click();
    QVERIFY(!b.child<QCheckBox>("cMulticast")->isChecked());
    b.child<QCheckBox>("cExternal")->click();
    // An incomplete address. Apply keeps the stored masterIp and rewrites the field from it, as
    // the next checks show.
    b.child<QLineEdit>("lIPMaster")->setText(QStringLiteral("192.168."));
    // The row current at Apply time is what gets stored, here 5, whatever row was loaded.
    b.servers()->setCurrentCell(5, 1);
    b.click("bApply");
    QCOMPARE(int(s.externalClock), 0);
    QCOMPARE(int(s.mode), 0);
    QCOMPARE(int(s.autoDomain), 0);
    QCOMPARE(int(s.domain), 7);
    QCOMPARE(s.masterIp, 0xC0A80A01u);
    QCOMPARE(b.text("lIPMaster"), QStringLiteral("192.168.010.001"));
    QCOMPARE(int(s.selectedRow), 5);
    QCOMPARE(int(s.bmcaIndex), 2);
    QCOMPARE(int(s.reserved14[0]), 0xAB);

    // Mode 7 fits neither box and row 12 lies outside the table, so neither box is checked and no
    // row is current. Apply then stores mode 0 and selectedRow 0xFF, which is -1 as a signed byte,
    // the value detailsNeedARow uses for "no row".
    s.mode = 7;
    s.selectedRow = 12;
    b.form.cfg_rcv(0x000F);
    QVERIFY(!b.child<QCheckBox>("cUnicast")->isChecked());
    QVERIFY(!b.child<QCheckBox>("cMulticast")->isChecked());
    QCOMPARE(b.servers()->currentRow(), -1);
    b.click("bApply");
    QCOMPARE(int(s.mode), 0);
    QCOMPARE(quint8(s.selectedRow), quint8(0xFF));
}

// Each row types text into lDur after 600 s has loaded as "00:10:00" (held). Three fields with
// hours up to 99 and minutes below 60 stay as typed, even with one-digit fields. Two or four
// fields, 100 hours, 60 minutes, letters, a minus sign or empty text leave held in the field.
void tst_PTPForm::duration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString held = QStringLiteral("00:10:00");
    QTest::newRow("short fields") << "1:2:3" << "1:2:3";
    QTest::newRow("largest") << "99:59:59" << "99:59:59";
    QTest::newRow("100 hours") << "100:00:00" << held;
    QTest::newRow("60 minutes") << "12:60:00" << held;
    QTest::newRow("two fields") << "12:30" << held;
    QTest::newRow("four fields") << "12:30:00:00" << held;
    QTest::newRow("letters") << "a:00:00" << held;
    QTest::newRow("empty") << "" << held;
    QTest::newRow("minus sign") << "-1:00:00" << held;
}

void tst_PTPForm::duration()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    PtpBench b;
    // Typing is checked against the field only. The stored duration must still be 600 afterwards,
    // since among the buttons only Apply writes it.
    b.dev.testState.ptp[0].duration = 600;
    b.form.cfg_rcv(0x000F);
    b.child<QLineEdit>("lDur")->setText(typed);
    QCOMPARE(b.text("lDur"), shown);
    QCOMPARE(b.dev.testState.ptp[0].duration, 600u);
}

// bmca is the stored BMCA index and names is the expected first column of all ten rows; entries 0,
// 2, 3 and 9 have an address. A row is marked "BMCA" only when the index points at a filled entry.
// Index 2 does, while 1 (empty), -1, 10 (past the last row) and 0x7F leave the plain Server and
// None marks.
void tst_PTPForm::serverColumn_data()
{
    QTest::addColumn<int>("bmca");
    QTest::addColumn<QStringList>("names");
    const QString n = QStringLiteral("None");
    const QString s = QStringLiteral("Server");
    QTest::newRow("BMCA row 2") << 2 << QStringList{s, n, "BMCA", s, n, n, n, n, n, s};
    QTest::newRow("BMCA on an empty entry") << 1 << QStringList{s, n, s, s, n, n, n, n, n, s};
    QTest::newRow("BMCA -1") << -1 << QStringList{s, n, s, s, n, n, n, n, n, s};
    QTest::newRow("BMCA 10") << 10 << QStringList{s, n, s, s, n, n, n, n, n, s};
    QTest::newRow("BMCA 0x7F") << 0x7F << QStringList{s, n, s, s, n, n, n, n, n, s};
}

void tst_PTPForm::serverColumn()
{
    QFETCH(int, bmca);
    QFETCH(QStringList, names);

    PtpBench b;
    PtpResults& r = b.dev.ptpResults[0];
    // All results are zeroed, so only the four entries given an address count as servers.
    std::memset(&r, 0, sizeof(r));
    for (int i : {0, 2, 3, 9})
        r.servers[i].ip = 0x0100000A + quint32(i << 24);
    std::memset(r.servers[1].announce, 0x55, PtpAnnounceSize); // empty whatever else it holds
    // qint8 keeps -1 negative and holds 0x7F as 127, the largest index a signed byte can take.
    b.dev.testState.ptp[0].bmcaIndex = qint8(bmca);
    b.form.res_rcv(0x000F);
    QCOMPARE(column(b.servers(), 0), names);
    // An empty entry still shows its zero address, and address cells are centred.
    QCOMPARE(cell(b.servers(), 1, 1), QStringLiteral("000.000.000.000"));
    QCOMPARE(cell(b.servers(), 3, 1), QStringLiteral("010.000.000.004"));
    QCOMPARE(b.servers()->item(3, 1)->textAlignment(), int(Qt::AlignCenter));
}

// Each Announce field from its standard offset; counters unsigned (a count
// past 2^31 never shows negative), their sum without wrapping; delays
// through nsToText.
void tst_PTPForm::announceDetails()
{
    PtpBench b;
    // Entry 4 is filled and then selected below. It is zeroed first so that every byte not set
    // here reads 0.
    PtpServer& s = b.dev.ptpResults[0].servers[4];
    std::memset(&s, 0, sizeof(s));
    s.ip = 0x0302A8C0; // 192.168.2.3
    quint8* a = s.announce;
    // lVersion comes from the low four bits of byte 1, so 0x12 shows "2". Byte 4 shows unchanged
    // as lDomain "44".
    a[1] = 0x12;
    a[4] = 44;
    const quint8 id[8] = {0x00, 0x1b, 0x19, 0xff, 0xfe, 0xab, 0xcd, 0xef};
    // Bytes 20 to 27 show as lID, each byte as two lower-case hex digits, joined by dashes.
    std::memcpy(a + 20, id, 8);
    // Bytes 28 and 29 are a big-endian port number: 0x1234 shows as lPort "4660".
    qToBigEndian<quint16>(0x1234, a + 28);
    // Byte 33 is read as signed, so 0xFD shows as lInterval "-3".
    a[33] = 0xFD;
    // Bytes 47, 48, 49, 52 and 63 show as lPrio1 128, lClass 248, lAccuracy 254, lPrio2 127 and
    // lProvider 160 (0xA0).
    a[47] = 128;
    a[48] = 248;
    a[49] = 0xFE;
    a[52] = 127;
    a[63] = 0xA0;
    // Rx is the sum of the sync, follow-up, announce and delay-response counts. Here that is
    // 2000000000 + 2000000000 + 500000000 + 4294967293 = 8794967293, more than 32 bits hold.
    s.syncCount = 2000000000;
    s.followUpCount = 2000000000;
    s.announceCount = 500000000;
    s.delayRespCount = 0xFFFFFFFDu;
    // Delay requests appear twice, as lTx and as lDReqV, both "17".
    s.delayReqCount = 17;
    s.tms = 1500;
    s.tsm = -2500000;
    s.tAverage = 999;
    // 3000000000 needs 64 bits. Each of the five delay fields is compared with nsToText of its
    // value.
    s.discrepancy = 3000000000LL;
    s.syncPdv = 0;
    // Details come from the current row, so row 4 is stored and loaded into the table before the
    // results arrive.
    b.dev.testState.ptp[0].selectedRow = 4;
    b.form.loadSettings(0);
    b.form.res_rcv(0x000F);
    QCOMPARE(details(b), (QStringList{"-3", "192.168.002.003", "00-1b-19-ff-fe-ab-cd-ef", "4660", "44", "2", "248",
                                      "254", "160", "128", "127", "8794967293", "500000000", "2000000000",
                                      "2000000000", "4294967293", "17", "17", nsToText(1500), nsToText(-2500000),
                                      nsToText(999), nsToText(3000000000LL), nsToText(0)}));
}

// One server, read from the same stored bytes by the form and by the PTP
// report: every counter shows the same unsigned number in both, and the Rx
// sum goes past 32 bits without wrapping.
void tst_PTPForm::countersMatchTheReport_data()
{
    QTest::addColumn<uint>("sync");
    QTest::addColumn<uint>("followUp");
    QTest::addColumn<uint>("announce");
    QTest::addColumn<uint>("delayResp");
    QTest::addColumn<uint>("delayReq");
    QTest::addColumn<QString>("rx");
    // Rx leaves out delay requests: four counters of 0xFFFFFFFD give 4 × 4294967293 = 17179869172.
    QTest::newRow("all 0xFFFFFFFD") << 0xFFFFFFFDu << 0xFFFFFFFDu << 0xFFFFFFFDu << 0xFFFFFFFDu << 0xFFFFFFFDu
                                    << "17179869172";
    // Only sync and delay requests are 2^31. The Rx of 2147483648 shows that the delay requests
    // are not added into Rx.
    QTest::newRow("2^31") << 0x80000000u << 0u << 0u << 0u << 0x80000000u << "2147483648";
    // 4 × 4294967295 = 17179869180, the largest Rx that four 32-bit counters can give.
    QTest::newRow("all ones") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu
                              << "17179869180";
    // 800 + 800 + 200 + 100 = 1900. The 100 delay requests again stay out of Rx.
    QTest::newRow("small") << 800u << 800u << 200u << 100u << 100u << "1900";
}

void tst_PTPForm::countersMatchTheReport()
{
    QFETCH(uint, sync);
    QFETCH(uint, followUp);
    QFETCH(uint, announce);
    QFETCH(uint, delayResp);
    QFETCH(uint, delayReq);
    QFETCH(QString, rx);

    // The record comes from ResultFile::build. The five counters are then written into the
    // selected row's server entry.
    QByteArray record = ResultFile::build();
    ResultFile::Writer w(record);
    // Server entries lie 200 bytes apart from ResultFile::PtpResults, so at is where the selected
    // row's entry starts.
    const int at = ResultFile::PtpResults + 200 * ResultFile::PtpSelectedRow;
    // Counter offsets inside the entry: 136 sync, 140 delay request, 168 follow-up, 172 delay
    // response, 180 announce.
    w.u32(at + 136, sync);
    w.u32(at + 140, delayReq);
    w.u32(at + 168, followUp);
    w.u32(at + 172, delayResp);
    w.u32(at + 180, announce);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The writer lives in its own block, so it is destroyed before the report is read. wait
        // allows 60 seconds, and the outcome must list ptp.pdf and nothing else.
        PDFCreator writer;
        const ReportParams params = ResultFile::params(false, 0x8000);
        writer.start_report(dir.path(), record, &params);
        QVERIFY(writer.wait(60000));
        QCOMPARE(writer.outcome().written, QStringList{QStringLiteral("ptp.pdf")});
    }
    // The report's text is extracted once and searched for every counter below.
    const QString report = PdfRead::text(dir.filePath(QStringLiteral("ptp.pdf")));
    QVERIFY(!report.isEmpty());

    PtpBench b;
    // The same bytes go into the bench's server slot, so the form and the report read identical
    // counters. This copy assumes PtpServer matches the record's entry byte for byte.
    std::memcpy(&b.dev.ptpResults[0].servers[ResultFile::PtpSelectedRow], record.constData() + at,
                sizeof(PtpServer));
    b.dev.testState.ptp[0].selectedRow = ResultFile::PtpSelectedRow;
    b.form.loadSettings(0);
    b.form.res_rcv(0x000F);

    // For each counter: the form field, its label in the report, and the expected number. Tx is
    // expected to equal the delay-request count.
    const struct {
        const char* field;
        const char* label; // in the report
        QString value;
    } rows[] = {
        {"lRx", "Rx frames", rx},
        {"lAnnounceV", "Announcement", QString::number(announce)},
        {"lSyncV", "Synchronization", QString::number(sync)},
        {"lFUpV", "Follow up", QString::number(followUp)},
        {"lDRespV", "Delay response", QString::number(delayResp)},
        {"lTx", "Tx frames", QString::number(delayReq)},
        {"lDReqV", "Delay request", QString::number(delayReq)},
    };
    for (const auto& row : rows) {
        QCOMPARE(b.text(row.field), row.value);
        // The pattern is label, whitespace, value, line end. The value must therefore be the whole
        // rest of the line, and the start of a longer number cannot match.
        const QRegularExpression printed(QStringLiteral("%1\\s+%2\\n").arg(QLatin1String(row.label), row.value));
        QVERIFY2(report.contains(printed), qPrintable(QStringLiteral("%1 %2").arg(row.label, row.value)));
    }
}

// Stored rows that select nothing: -1, 10 past the last row, and the negative -5.
void tst_PTPForm::detailsNeedARow_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("no row") << -1;
    QTest::newRow("stored row 10") << 10;
    QTest::newRow("stored row -5") << -5;
}

void tst_PTPForm::detailsNeedARow()
{
    QFETCH(int, selected);

    PtpBench b;
    PtpResults& r = b.dev.ptpResults[0];
    // Every entry holds a server, so any empty details come from the row choice alone.
    for (int i = 0; i < PtpServerCount; ++i)
        r.servers[i] = fakeip::ptpServerAt(i % 3, 5);
    b.dev.testState.ptp[0].selectedRow = 0;
    b.form.loadSettings(0);
    b.form.res_rcv(0x000F);
    // Row 0 is checked first, to show that details fill when a valid row is stored.
    QCOMPARE(b.text("lIP"), QStringLiteral("010.001.000.001"));

    // The same results, read with a row that selects nothing, clear every detail field.
    b.dev.testState.ptp[0].selectedRow = qint8(selected);
    b.form.loadSettings(0);
    b.form.res_rcv(0x000F);
    for (const QString& shown : details(b))
        QCOMPARE(shown, QString());

    // Selecting a row shows it at the next result.
    b.servers()->setCurrentCell(2, 0);
    b.form.res_rcv(0x000F);
    QCOMPARE(b.text("lIP"), QStringLiteral("010.001.000.003"));
}

// Rows marked running set bit 15, the others only bit 4. Elapsed time shows only while running.
// The estimate is duration minus elapsed, for example 600 - 30 = 570 s shown as "00:09:30". It is
// 0 with no duration or at or past the end, and never negative.
void tst_PTPForm::times_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<uint>("elapsed");
    QTest::addColumn<QString>("shownElapsed");
    QTest::addColumn<QString>("estimate");
    QTest::newRow("not running") << false << 600u << 30u << "00:00:00" << "00:00:00";
    QTest::newRow("running") << true << 600u << 30u << "00:00:30" << "00:09:30";
    QTest::newRow("no duration") << true << 0u << 30u << "00:00:30" << "00:00:00";
    QTest::newRow("at the end") << true << 600u << 600u << "00:10:00" << "00:00:00";
    QTest::newRow("past the end") << true << 600u << 605u << "00:10:05" << "00:00:00";
}

void tst_PTPForm::times()
{
    QFETCH(bool, running);
    QFETCH(uint, duration);
    QFETCH(uint, elapsed);
    QFETCH(QString, shownElapsed);
    QFETCH(QString, estimate);

    PtpBench b;
    b.dev.portState[0] = running ? 1u << 15 : 1u << 4;
    b.dev.testElapsed[0] = elapsed;
    b.dev.testState.ptp[0].duration = duration;
    // res_rcv alone fills both times; no settings are loaded first.
    b.form.res_rcv(0x000F);
    QCOMPARE(b.text("lElapsed"), shownElapsed);
    QCOMPARE(b.text("lEstimate"), estimate);
}

void tst_PTPForm::otherPortAndCodesIgnored()
{
    // With the bench on its first port, port B's 0x010F answers and the ping code 0x0004 change
    // nothing. lDur stays empty although port A stores 120 s, and the first server row keeps
    // "None" although port B's first entry has an address.
    PtpBench b;
    b.dev.testState.ptp[1].duration = 60;
    b.dev.ptpResults[1].servers[0].ip = 1;
    b.dev.testState.ptp[0].duration = 120;
    b.form.cfg_rcv(0x010F);
    b.form.res_rcv(0x010F);
    b.form.cfg_rcv(0x0004);
    QVERIFY(b.text("lDur").isEmpty());
    QCOMPARE(cell(b.servers(), 0, 0), QStringLiteral("None"));
    QVERIFY(b.text("lElapsed").isEmpty());
}

// Port B: the title and the disabled group; nothing saved or loaded. Back to
// port A on show: the widgets go into the record they came from, A is asked
// for and shown. Loaded from B (Reset there), they go back into B.
void tst_PTPForm::processSwitch()
{
    PtpBench b;
    PtpSettings* st = b.dev.testState.ptp;
    st[0].duration = 100;
    st[1].duration = 200;
    // Port A loads 100 s. Then "00:05:00" (300 s) is typed but not applied.
    b.form.activate();
    b.form.cfg_rcv(0x000F);
    b.child<QLineEdit>("lDur")->setText(QStringLiteral("00:05:00"));
    b.ids.clear();

    // On port B no request is sent and neither record changes, and the typed text stays in the
    // widgets.
    b.switchProcess(1);
    QCOMPARE(b.child<QGroupBox>("gPTP")->title(), QStringLiteral("PTP (Port B)"));
    QVERIFY(!b.child<QGroupBox>("gPTP")->isEnabled());
    QCOMPARE(b.ids, QStringList());
    QCOMPARE(b.text("lDur"), QStringLiteral("00:05:00"));
    b.form.retranslate(); // a language switch keeps the port on show
    QCOMPARE(b.child<QGroupBox>("gPTP")->title(), QStringLiteral("PTP (Port B)"));
    QCOMPARE(st[0].duration, 100u);
    QCOMPARE(st[1].duration, 200u);

    // Returning stores the widgets into A and sends A's settings read, while the field still shows
    // the typed text.
    b.switchProcess(0);
    QCOMPARE(b.child<QGroupBox>("gPTP")->title(), QStringLiteral("PTP (Port A)"));
    QVERIFY(b.child<QGroupBox>("gPTP")->isEnabled());
    QCOMPARE(b.ids, QStringList{"cfg 000f"});
    QCOMPARE(st[1].duration, 200u);          // never port A's widgets
    QCOMPARE(st[0].duration, 300u);          // they came from port A
    QCOMPARE(b.text("lDur"), QStringLiteral("00:05:00"));

    // Reset on port B shows B (disabled); back on A, B keeps what it holds.
    b.switchProcess(1);
    // Reset's answer for B loads its 200 s as "00:03:20" into the disabled widgets.
    b.form.cfg_rcv(0x010F);
    QCOMPARE(b.text("lDur"), QStringLiteral("00:03:20"));
    b.ids.clear();
    // A is set back to 100 s, so the next switch shows whether the widgets loaded from B reach A's
    // record.
    st[0].duration = 100;
    b.switchProcess(0);
    QCOMPARE(st[1].duration, 200u);
    QCOMPARE(st[0].duration, 100u);
    QCOMPARE(b.text("lDur"), QStringLiteral("00:01:40"));
    QCOMPARE(b.ids, QStringList{"cfg 000f"});

    // Hidden (another form on show): only title and enabling change.
    b.dev.shownForm = 0x20;
    b.ids.clear();
    b.switchProcess(1);
    b.switchProcess(0);
    QCOMPARE(b.ids, QStringList());
}

// layoutRows(3) supplies the tab, points and sheet columns that layoutHolds fetches.
void tst_PTPForm::layoutHolds_data()
{
    layoutRows(3);
}

void tst_PTPForm::layoutHolds()
{
    QFETCH(int, tab);
    QFETCH(int, points);
    QFETCH(bool, sheet);
    // The font size set here lasts for the whole test function. The bench is built inside the
    // block, so the form is destroyed before size is.
    const AppFontSize size(appPoints(points, sheet));
    {
        PtpBench b;
        // Every row is filled and row 1 gets the BMCA mark, so the table holds its full content.
        for (int i = 0; i < PtpServerCount; ++i)
            b.dev.ptpResults[0].servers[i] = fakeip::ptpServerAt(i % 3, 100000);
        b.dev.testState.ptp[0].bmcaIndex = 1;
        b.form.res_rcv(0x000F);
        b.child<QTabWidget>("tabWidget")->setCurrentIndex(tab);
        // The sheet's point size is passed only when sheet is set, otherwise 0. Any entry returned
        // fails the row, with the whole list as the message.
        const QStringList faults = shownLayoutFaults(&b.form, sheet ? points : 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // All server rows must fit without either scroll bar.
        QVERIFY(!b.servers()->verticalScrollBar()->isVisible());
        QVERIFY(!b.servers()->horizontalScrollBar()->isVisible());
    }
}

void tst_PTPForm::runAgainstFakeTester()
{
    // Each run against the fake uses its own loopback address. The fake is handed to the rig's
    // tester before connecting.
    FormRig<PTPForm> rig(QStringLiteral("127.0.117.11"));
    auto* fake = new FakeLoadDevice;
    // Duration 0 makes the first settings read recognisable in lDur as "00:00:00".
    fake->state.ptp[0].duration = 0;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    PTPForm* form = rig.form;
    auto* start = form->findChild<QPushButton*>("bStartXX");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* t = form->findChild<QTableWidget*>("tSrv");

    form->activate();
    QTRY_COMPARE(form->findChild<QLineEdit*>("lDur")->text(), QStringLiteral("00:00:00"));
    // Apply writes the ten minutes (600 s) and the current row 1 into the fake's settings.
    form->findChild<QLineEdit*>("lDur")->setText(QStringLiteral("00:10:00"));
    t->setCurrentCell(1, 0);
    form->findChild<QPushButton*>("bApply")->click();
    QTRY_COMPARE(fake->state.ptp[0].duration, 600u);
    QCOMPARE(int(fake->state.ptp[0].selectedRow), 1);
    QTRY_VERIFY(start->isEnabled());
    start->click();
    // After Start, Stop must be enabled within 5 s, and the fake's port mode is 1.
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
    QCOMPARE(int(fake->portMode[0]), 1);

    // The servers show within five polls; the best master is marked once the
    // settings the tester filled in are read back.
    form->findChild<QPushButton*>("bReset")->click();
    QTRY_COMPARE_WITH_TIMEOUT(column(t, 0).mid(0, 4), (QStringList{"Server", "BMCA", "Server", "None"}), 10000);
    QCOMPARE(cell(t, 2, 1), QStringLiteral("010.001.000.003"));
    auto* sync = form->findChild<QLineEdit*>("lSyncV");
    // The sync counter must turn positive and later grow between reads, so results keep arriving
    // while the test runs.
    QTRY_VERIFY_WITH_TIMEOUT(sync->text().toInt() > 0, 5000);
    // Identity, port and interval are checked as the fake's server data produces them.
    QCOMPARE(form->findChild<QLineEdit*>("lID")->text(), QStringLiteral("00-1b-19-ff-fe-00-00-11"));
    QCOMPARE(form->findChild<QLineEdit*>("lPort")->text(), QStringLiteral("2"));
    QCOMPARE(form->findChild<QLineEdit*>("lInterval")->text(), QStringLiteral("-1"));
    const int before = sync->text().toInt();
    QTRY_VERIFY_WITH_TIMEOUT(sync->text().toInt() > before, 5000);
    // hmsToSec parses the shown elapsed time back into seconds.
    QVERIFY(hmsToSec(form->findChild<QLineEdit*>("lElapsed")->text()) >= 1);

    // Stop returns the fake's port mode and port state to 0, and Start is enabled again.
    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    QCOMPARE(int(fake->portMode[0]), 0);
    QCOMPARE(fake->status.portState[0], 0u);
    QVERIFY(start->isEnabled());
}

QTEST_MAIN(tst_PTPForm)
#include "tst_ptpform.moc"
