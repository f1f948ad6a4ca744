// The ping, trace-route and DNS form: settings asked once per port and
// connection, TestIds and the polled form by tab, button enabling, the empty
// host refusal, ping rows and statistics, trace hops and pages, DNS states,
// the process switch, and runs against the fake tester.
#include <QtTest>

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cstring>

#include "../loadtests/loadbench.h"
#include "boxcloser.h"
#include "fakeiptests.h"
#include "fakeloadtests.h"
#include "formathelpers.h"
#include "formrig.h"
#include "ipbench.h"
#include "tcpipform.h"

namespace {

// Adds tab selection on "tabWidget" (0 ping, 1 trace, 2 DNS, as idsByTab shows) and clicking a
// push button by object name.
struct TcpBench : Bench<TCPIPForm> {
    void showTab(int tab) { child<QTabWidget>("tabWidget")->setCurrentIndex(tab); }
    void click(const char* button) { child<QPushButton>(button)->click(); }
};

// Builds a ping entry from status, sequence number and latency. The tests assign whole entries
// into the bench's arrays.
PingEntry entry(quint8 status, quint16 seq, quint32 latency)
{
    PingEntry e;
    e.status = status;
    e.seq = seq;
    e.latency = latency;
    return e;
}

// Builds a trace hop. ip and time default to 0 for hops that show neither.
TraceHop hop(quint8 status, quint8 number, quint32 ip = 0, quint32 time = 0)
{
    TraceHop h;
    h.status = status;
    h.hop = number;
    h.ip = ip;
    h.time = time;
    return h;
}

// The icon a trace cell shows, as an image; null for no icon.
QImage iconOf(QTableWidget* t, int row)
{
    // Column 1 carries the icon in the decoration role. Rendering it at 16 pixels lets it be
    // compared with resourceIcon.
    const QIcon icon = t->item(row, 1)->data(Qt::DecorationRole).value<QIcon>();
    return icon.isNull() ? QImage() : icon.pixmap(16).toImage();
}

// Renders a resource at the same 16 pixels, or returns a null image for an empty path, so a cell
// with no icon compares equal to an empty expectation.
QImage resourceIcon(const QString& path)
{
    return path.isEmpty() ? QImage() : QIcon(path).pixmap(16).toImage();
}

} // namespace

// Same frame as the PTP test: initTestCase once, each slot with its _data rows, and cleanup after
// every function.
class tst_TCPIPForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void settingsAskedOncePerPort();
    void idsByTab_data();
    void idsByTab();
    void enabling_data();
    void enabling();
    void emptyHostRefused_data();
    void emptyHostRefused();
    void pingRowsAndStats();
    void pingStats_data();
    void pingStats();
    void traceHops_data();
    void traceHops();
    void tracePages_data();
    void tracePages();
    void dnsStatuses_data();
    void dnsStatuses();
    void otherPortAndCodesIgnored();
    void processSwitch();
    void dnsHostBoundAndCodec();
    void layoutHolds_data();
    void layoutHolds();
    void pingAgainstFakeTester();
    void traceAgainstFakeTester();
    void dnsAgainstFakeTester();
};

void tst_TCPIPForm::initTestCase()
{
    Q_INIT_RESOURCE(remote);
    connectguard::install();
}

void tst_TCPIPForm::cleanup()
{
    QX_VERIFY_NO_CONNECT_WARNINGS();
}

void tst_TCPIPForm::settingsAskedOncePerPort()
{
    TcpBench b;
    // connected is set so that activate asks for settings.
    b.dev.connected = 1;
    // One settings read per test kind, ping, trace and DNS, in this order every time a port is
    // asked.
    const QStringList reads{"cfg 0004", "cfg 0006", "cfg 0009"};
    b.showTab(2); // the reads do not depend on the tab
    b.ids.clear();
    b.form.activate();
    QCOMPARE(b.ids, reads);
    QVERIFY(b.form.isVisible());
    // A second activate on the same port and connection asks for nothing.
    b.ids.clear();
    b.form.activate();
    QCOMPARE(b.ids, QStringList());

    // Port B, first time, also while hidden: port A's widgets are stored first.
    b.form.hide();
    b.child<QLineEdit>("lIP")->setText(QStringLiteral("10.1.2.3"));
    b.child<QLineEdit>("lHost")->setText(QStringLiteral("example.org"));
    b.switchProcess(1);
    QCOMPARE(b.ids, reads);
    QCOMPARE(b.dev.testState.ping[0].ip, 0x0A010203u);
    QCOMPARE(QByteArray(b.dev.testState.dnsHost[0]), QByteArray("example.org"));
    // Both ports have been asked now, so further switches send nothing.
    b.ids.clear();
    b.switchProcess(0);
    b.switchProcess(1);
    QCOMPARE(b.ids, QStringList());

    // The link is lost: each port is asked again once.
    b.dev.connected = 0;
    // A status with connected 0 and then 1 forgets both asks. activate asks again for port B,
    // which is on show, and switching to A asks again for A.
    b.form.status_upd();
    b.dev.connected = 1;
    b.form.status_upd();
    b.form.activate();
    QCOMPARE(b.ids, reads);
    b.ids.clear();
    b.switchProcess(0);
    QCOMPARE(b.ids, reads);
}

// Per tab: the shownForm value and the ids of Apply, Reset, Start and Stop. Apply sends cfg with
// 0x0100 added to the tab's code, Reset sends cfg with the plain code, and Start and Stop both
// send start with the plain code.
void tst_TCPIPForm::idsByTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<uint>("shown");
    QTest::addColumn<QStringList>("ids"); // Apply, Reset, Start, Stop
    QTest::newRow("ping") << 0 << 0x8u << QStringList{"cfg 0104", "cfg 0004", "start 0004", "start 0004"};
    QTest::newRow("trace") << 1 << 0x10u << QStringList{"cfg 0106", "cfg 0006", "start 0006", "start 0006"};
    QTest::newRow("DNS") << 2 << 0x200u << QStringList{"cfg 0109", "cfg 0009", "start 0009", "start 0009"};
}

void tst_TCPIPForm::idsByTab()
{
    QFETCH(int, tab);
    QFETCH(uint, shown);
    QFETCH(QStringList, ids);

    TcpBench b;
    b.form.activate();
    // Changing tab sets shownForm at once. After it is cleared, activate sets it again from the
    // current tab.
    b.showTab(tab);
    QCOMPARE(b.dev.shownForm, shown);
    b.dev.shownForm = 0;
    b.form.activate();
    QCOMPARE(b.dev.shownForm, shown);

    // A host is typed so that Start is not refused on the DNS tab.
    b.child<QLineEdit>("lHost")->setText(QStringLiteral("host"));
    b.ids.clear();
    b.click("bApply");
    b.click("bReset");
    b.click("bStart");
    // Stop stays disabled on the DNS tab; its slot still says what it sends.
    QVERIFY(QMetaObject::invokeMethod(&b.form, "bStopClicked"));
    QCOMPARE(b.ids, ids);
}

// Bits follow the row names: 4 ping, 6 trace, 9 DNS, 5 traffic. Start is enabled only with no bit
// set, and bit 20 alone also blocks it. A running test disables Apply and enables Stop only on its
// own tab. On the DNS tab Stop stays disabled even while DNS runs.
void tst_TCPIPForm::enabling_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<uint>("state");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("apply");
    QTest::newRow("ping idle") << 0 << 0u << true << false << true;
    QTest::newRow("ping runs") << 0 << (1u << 4) << false << true << false;
    QTest::newRow("ping tab, trace runs") << 0 << (1u << 6) << false << false << true;
    QTest::newRow("trace runs") << 1 << (1u << 6) << false << true << false;
    QTest::newRow("trace tab, traffic runs") << 1 << (1u << 5) << false << false << true;
    QTest::newRow("DNS runs") << 2 << (1u << 9) << false << false << false;
    QTest::newRow("DNS idle") << 2 << 0u << true << false << true;
    QTest::newRow("receive bit only") << 0 << (1u << 20) << false << false << true;
}

void tst_TCPIPForm::enabling()
{
    QFETCH(int, tab);
    QFETCH(uint, state);
    QFETCH(bool, start);
    QFETCH(bool, stop);
    QFETCH(bool, apply);

    TcpBench b;
    // Reset is disabled first and must stay so, showing status_upd does not turn it on.
    b.child<QPushButton>("bReset")->setEnabled(false);
    b.showTab(tab);
    b.dev.portState[0] = state;
    b.dev.portState[1] = 0xFFFF; // the other port does not count
    b.form.status_upd();
    QCOMPARE(b.child<QPushButton>("bStart")->isEnabled(), start);
    QCOMPARE(b.child<QPushButton>("bStop")->isEnabled(), stop);
    QCOMPARE(b.child<QPushButton>("bApply")->isEnabled(), apply);
    QVERIFY(!b.child<QPushButton>("bReset")->isEnabled());

    // Another tab at once, not at the next status: Stop toggles its test.
    b.showTab((tab + 1) % 3);
    // Stop is expected on after the switch only if the next tab's test bit is set: 0x40 for trace,
    // 0x10 for ping, and never for DNS. For example, tab 0 with 0x10 moves to trace, finds 0x40
    // clear, and Stop goes off.
    const bool otherRuns = (tab + 1) % 3 == 1 ? (state & 0x40) : (tab + 1) % 3 == 0 ? (state & 0x10) : false;
    QCOMPARE(b.child<QPushButton>("bStop")->isEnabled(), bool(otherRuns));
}

// Only a truly empty host is refused, with one warning box and no id. Two blanks count as a host
// and send "start 0009".
void tst_TCPIPForm::emptyHostRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("empty") << QString() << QStringList()
                           << QStringList{"Warning", "Host name is empty - cannot start the test"};
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringList{"start 0009"} << QStringList();
    QTest::newRow("name") << QStringLiteral("qx.example") << QStringList{"start 0009"} << QStringList();
}

void tst_TCPIPForm::emptyHostRefused()
{
    QFETCH(QString, host);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, boxes);

    TcpBench b;
    // "stored" sits in the record before Start, so the final check can show Start leaves the
    // record alone.
    std::strcpy(b.dev.testState.dnsHost[0], "stored");
    b.showTab(2);
    b.child<QLineEdit>("lHost")->setText(host);
    // BoxCloser's recorded titles and texts are paired below, so one box gives two list entries.
    BoxCloser closer;
    b.click("bStart");
    QCOMPARE(b.ids, ids);
    QStringList shown;
    for (int i = 0; i < closer.titles.size(); ++i)
        shown << closer.titles.at(i) << closer.texts.value(i);
    QCOMPARE(shown, boxes);
    // Start never stores the widgets.
    QCOMPARE(QByteArray(b.dev.testState.dnsHost[0]), QByteArray("stored"));
}

// Sequence numbers 5 to 10 in ring order, then 998 to 1000 with empty
// entries: the highest number on top, numbers compared as numbers, empty
// rows at the bottom, the frame column never written.
void tst_TCPIPForm::pingRowsAndStats()
{
    TcpBench b;
    auto* t = b.child<QTableWidget>("tPingRes");
    PingEntry* e = b.dev.pingEntries[0];
    // Ring order: sequence 5 sits last in the array, yet it must end at the bottom of the sorted
    // table.
    const quint16 seqs[6] = {6, 7, 8, 9, 10, 5};
    for (int i = 0; i < 6; ++i)
        e[i] = entry(PingOk, seqs[i], 20u + seqs[i]);
    // The Timeout and Request entries carry latencies, but column 3 shows "---" for both.
    e[3] = entry(PingTimeout, 9, 77);
    e[4] = entry(PingRequest, 10, 0);
    b.form.res_rcv(0x0004);
    QCOMPARE(column(t, 0), (QStringList{"010", "009", "008", "007", "006", "005"}));
    QCOMPARE(column(t, 1), (QStringList{"Request", "Timeout", "OK", "OK", "OK", "OK"}));
    QCOMPARE(column(t, 2), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(column(t, 3), (QStringList{"---", "---", "28", "27", "26", "25"}));

    // Zeroed entries count as empty rows and sort below all filled ones.
    std::memset(e, 0, sizeof(PingEntry) * 6);
    e[1] = entry(PingOk, 999, 1);
    e[2] = entry(PingStopped, 1000, 2);
    e[4] = entry(42, 998, 3); // a status with no word
    b.form.res_rcv(0x0004);
    // 1000 sorts above 999 and 998, although as text "998" would come first. Sequence numbers are
    // padded to at least three digits.
    QCOMPARE(column(t, 0), (QStringList{"1000", "999", "998", "---", "---", "---"}));
    // The Stopped entry's latency 2 shows "---"; only the OK entry's 1 appears.
    QCOMPARE(column(t, 1), (QStringList{"Stopped", "OK", "---", "---", "---", "---"}));
    QCOMPARE(column(t, 3), (QStringList{"---", "1", "---", "---", "---", "---"}));
}

// Sent is expected as sent minus outstanding, floored at 0 (10 - 1 = 9, 0 - 1 = 0). Lost is that
// minus received, floored at 0 (9 - 12 gives 0, 100 - 97 = 3). The average shows six significant
// digits, so 1.234567 becomes "1.23457". With nothing received, average, minimum and maximum all
// show 0.
void tst_TCPIPForm::pingStats_data()
{
    QTest::addColumn<uint>("sent");
    QTest::addColumn<uint>("outstanding");
    QTest::addColumn<uint>("received");
    QTest::addColumn<float>("average");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("shown"); // Sent, Received, Lost, Average, Minimum, Maximum
    QTest::newRow("more received than sent") << 10u << 1u << 12u << 12.5f << 3 << 40
                                             << QStringList{"9", "12", "0", "12.5", "3", "40"};
    QTest::newRow("no answer yet") << 1u << 1u << 0u << 0.0f << -1 << -1
                                   << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("losses") << 100u << 0u << 97u << 1.234567f << 1 << 2
                            << QStringList{"100", "97", "3", "1.23457", "1", "2"};
    QTest::newRow("more outstanding than sent") << 0u << 1u << 0u << 0.0f << -1 << 0
                                                << QStringList{"0", "0", "0", "0", "0", "0"};
}

void tst_TCPIPForm::pingStats()
{
    QFETCH(uint, sent);
    QFETCH(uint, outstanding);
    QFETCH(uint, received);
    QFETCH(float, average);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QStringList, shown);

    TcpBench b;
    // Port B: with process 1, the 0x0104 result code reads pingStats[1].
    b.dev.process = 1;
    PingStats& s = b.dev.pingStats[1];
    s.sent = sent;
    // outstanding is a single byte in the record.
    s.outstanding = quint8(outstanding);
    s.received = received;
    s.average = average;
    s.min = min;
    s.max = max;
    b.form.res_rcv(0x0104);
    QStringList got;
    for (const char* name : {"lSent", "lReceive", "lLost", "lAvrg", "lMin", "lMax"})
        got << b.child<QLineEdit>(name)->text();
    QCOMPARE(got, shown);
}

// Status 0 clears the row; 1 shows "..." with the progress icon; 2 and 5 show address and time
// with the OK icon. Status 3 shows "timeout" with the info icon. Status 4 and unknown values show
// only the hop number and no icon.
void tst_TCPIPForm::traceHops_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("icon");
    QTest::newRow("empty") << 0 << QStringList{"", "", ""} << QString();
    QTest::newRow("running") << 1 << QStringList{"7", "...", ""} << QStringLiteral(":/proc-icon.png");
    QTest::newRow("answered") << 2 << QStringList{"7", "010.000.000.001", "15"} << QStringLiteral(":/ok-icon.png");
    QTest::newRow("timeout") << 3 << QStringList{"7", "timeout", ""} << QStringLiteral(":/info-icon.png");
    QTest::newRow("status 4") << 4 << QStringList{"7", "", ""} << QString();
    QTest::newRow("answered too") << 5 << QStringList{"7", "010.000.000.001", "15"} << QStringLiteral(":/ok-icon.png");
    QTest::newRow("unknown") << 200 << QStringList{"7", "", ""} << QString();
}

void tst_TCPIPForm::traceHops()
{
    QFETCH(int, status);
    QFETCH(QStringList, cells);
    QFETCH(QString, icon);

    TcpBench b;
    auto* t = b.child<QTableWidget>("tTraceRes");
    b.dev.traceHops[0][0] = hop(2, 1, 0x0100000A, 1); // an answered hop first, so every cell is rewritten
    b.form.res_rcv(0x0006);
    b.dev.traceHops[0][0] = hop(quint8(status), 7, 0x0100000A, 15);
    b.form.res_rcv(0x0006);
    QCOMPARE((QStringList{cell(t, 0, 0), cell(t, 0, 1), cell(t, 0, 2)}), cells);
    QCOMPARE(iconOf(t, 0), resourceIcon(icon));
    // The resource must load. Otherwise two null images would compare equal and the icon checks
    // would prove nothing.
    QVERIFY(!resourceIcon(QStringLiteral(":/ok-icon.png")).isNull());
}

// Eight hops per page: page 2 starts at hop 9, page 13 holds hops 97 to 100 and four empty rows,
// and page 14 is clamped to 13.
void tst_TCPIPForm::tracePages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("hops");
    QTest::newRow("first") << 1 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("second") << 2 << QStringList{"9", "10", "11", "12", "13", "14", "15", "16"};
    QTest::newRow("last") << 13 << QStringList{"97", "98", "99", "100", "", "", "", ""};
    QTest::newRow("past the last") << 14 << QStringList{"97", "98", "99", "100", "", "", "", ""};
}

// Hops numbered 1 to 100 in the port's record; past it lies other data
// that must never show.
void tst_TCPIPForm::tracePages()
{
    QFETCH(int, page);
    QFETCH(QStringList, hops);

    TcpBench b;
    b.dev.process = 1;
    for (int k = 0; k < TraceHopCount; ++k) {
        b.dev.traceHops[1][k] = hop(2, quint8(k + 1), 0x0100000A, 1);
        // Port A's record holds hop number 222 in every entry, so reading the wrong port would
        // show in the table.
        b.dev.traceHops[0][k] = hop(2, 222, 0x0100000A, 1);
    }
    // Filled with 0xFF, so any read past the 100 hops would fill rows that must stay empty.
    std::memset(&b.dev.cableResults, 0xFF, sizeof(b.dev.cableResults));
    auto* spin = b.child<QSpinBox>("sPage");
    // 100 hops at eight per page need 13 pages.
    QCOMPARE(spin->maximum(), 13);
    spin->setValue(page);
    // The spin box writes a zero-based page for port B only. Page 14 is clamped to 13 and stored
    // as 12, and port A's page stays 0.
    QCOMPARE(b.dev.tracePage[1], qMin(page, 13) - 1);
    QCOMPARE(b.dev.tracePage[0], 0);
    b.form.res_rcv(0x0106);
    auto* t = b.child<QTableWidget>("tTraceRes");
    QCOMPARE(column(t, 0), hops);
    // Address cells are empty exactly where the hop number cell is empty.
    for (int r = 0; r < 8; ++r)
        QCOMPARE(cell(t, r, 1).isEmpty(), hops.at(r).isEmpty());
}

// Status 0 shows "-" in all three fields, even the host. Only Passed shows the address. 5 and 255
// both read "Unknown error".
void tst_TCPIPForm::dnsStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown"); // host, IP, status
    QTest::newRow("none") << 0 << QStringList{"-", "-", "-"};
    QTest::newRow("passed") << 1 << QStringList{"qx.example", "010.000.000.001", "Passed"};
    QTest::newRow("in progress") << 2 << QStringList{"qx.example", "-", "In progress"};
    QTest::newRow("error") << 3 << QStringList{"qx.example", "-", "Error"};
    QTest::newRow("timeout") << 4 << QStringList{"qx.example", "-", "Timeout"};
    QTest::newRow("5") << 5 << QStringList{"qx.example", "-", "Unknown error"};
    QTest::newRow("not connected") << 6 << QStringList{"qx.example", "-", "Not connected"};
    QTest::newRow("255") << 255 << QStringList{"qx.example", "-", "Unknown error"};
}

void tst_TCPIPForm::dnsStatuses()
{
    QFETCH(int, status);
    QFETCH(QStringList, shown);

    TcpBench b;
    DnsResult& r = b.dev.testState.dnsRes[0];
    // Zeroed so that the copied host string ends in a NUL.
    std::memset(&r, 0, sizeof(r));
    std::strcpy(r.host, "qx.example");
    r.status = quint8(status);
    r.ip = 0x0100000A;
    b.form.res_rcv(0x0009);
    QCOMPARE((QStringList{b.child<QLineEdit>("lHostRes")->text(), b.child<QLineEdit>("lIPres")->text(),
                          b.child<QLineEdit>("lStatus")->text()}),
             shown);
}

void tst_TCPIPForm::otherPortAndCodesIgnored()
{
    TcpBench b;
    b.dev.testState.ping[1].ip = 0x01020304;
    b.dev.pingStats[1].sent = 5;
    std::strcpy(b.dev.testState.dnsHost[0], "a.example");
    // Port B's codes and the codes 0x0005 and 0x000F, outside this form's 0x0004, 0x0006 and
    // 0x0009, leave every field empty.
    b.form.cfg_rcv(0x0104);
    b.form.res_rcv(0x0104);
    b.form.cfg_rcv(0x0005);
    b.form.cfg_rcv(0x000F);
    QVERIFY(b.child<QLineEdit>("lIP")->text().isEmpty());
    QVERIFY(b.child<QLineEdit>("lSent")->text().isEmpty());
    QVERIFY(b.child<QLineEdit>("lHost")->text().isEmpty());

    // A trace answer reloads the trace fields only: a typed host name stays.
    b.child<QLineEdit>("lHost")->setText(QStringLiteral("typed"));
    b.dev.testState.trace[0].ip = 0x0A000001;
    b.form.cfg_rcv(0x0006);
    QCOMPARE(b.child<QLineEdit>("lIPdst")->text(), QStringLiteral("010.000.000.001"));
    QCOMPARE(b.child<QLineEdit>("lHost")->text(), QStringLiteral("typed"));
    // Only the DNS code reloads the host field.
    b.form.cfg_rcv(0x0009);
    QCOMPARE(b.child<QLineEdit>("lHost")->text(), QStringLiteral("a.example"));
}

// Both directions: the widgets go into the port left, the other port's
// records come in; an incomplete address is not stored; titles follow.
void tst_TCPIPForm::processSwitch()
{
    TcpBench b;
    TestStateBlock& st = b.dev.testState;
    // A ping record is address, frame size, then the value sPause shows. Trace records end with
    // the value sDelay shows.
    st.ping[0] = {0xC0A80001, 100, 200};
    st.ping[1] = {0xC0A80002, 300, 400};
    st.trace[1] = {0x0A000002, 500, 600};
    std::strcpy(st.dnsHost[1], "b.example");
    // Port A's ping settings load into the widgets first.
    b.form.cfg_rcv(0x0004);

    // The ping address is incomplete, while the frame size and trace address are complete.
    b.child<QLineEdit>("lIP")->setText(QStringLiteral("192.168."));
    b.child<QSpinBox>("lFrame")->setValue(1000);
    b.child<QLineEdit>("lIPdst")->setText(QStringLiteral("10.9.8.7"));
    // Leaving A stores the frame size and trace address but keeps the stored ping address. B's
    // records then load into the widgets.
    b.switchProcess(1);
    QCOMPARE(st.ping[0].ip, 0xC0A80001u);
    QCOMPARE(int(st.ping[0].frameSize), 1000);
    QCOMPARE(st.trace[0].ip, 0x0A090807u);
    QCOMPARE(b.child<QLineEdit>("lIP")->text(), QStringLiteral("192.168.000.002"));
    QCOMPARE(b.child<QSpinBox>("sPause")->value(), 400);
    QCOMPARE(b.child<QSpinBox>("sDelay")->value(), 600);
    QCOMPARE(b.child<QLineEdit>("lHost")->text(), QStringLiteral("b.example"));
    QCOMPARE(b.child<QGroupBox>("gPing")->title(), QStringLiteral("Ping test (Port B)"));
    QCOMPARE(b.child<QGroupBox>("gTrace")->title(), QStringLiteral("Trace test (Port B)"));
    QCOMPARE(b.child<QGroupBox>("gDNS")->title(), QStringLiteral("DNS test (Port B)"));
    b.form.retranslate(); // a language switch keeps the port on show
    QCOMPARE(b.child<QGroupBox>("gPing")->title(), QStringLiteral("Ping test (Port B)"));
    QCOMPARE(b.child<QGroupBox>("gDNS")->title(), QStringLiteral("DNS test (Port B)"));

    // The host typed on B goes into dnsHost[1] on the way back. B's loaded address goes back into
    // its record unchanged.
    b.child<QLineEdit>("lHost")->setText(QStringLiteral("b2.example"));
    b.switchProcess(0);
    QCOMPARE(QByteArray(st.dnsHost[1]), QByteArray("b2.example"));
    QCOMPARE(st.ping[1].ip, 0xC0A80002u);
    QCOMPARE(b.child<QLineEdit>("lIP")->text(), QStringLiteral("192.168.000.001"));
    QCOMPARE(b.child<QGroupBox>("gPing")->title(), QStringLiteral("Ping test (Port A)"));

    // Apply stores an incomplete address as the stored one, too.
    b.child<QLineEdit>("lIP")->setText(QStringLiteral("10.1"));
    b.click("bApply");
    QCOMPARE(st.ping[0].ip, 0xC0A80001u);
    QCOMPARE(b.child<QLineEdit>("lIP")->text(), QStringLiteral("192.168.000.001"));
}

// The host field takes what the record holds (32 characters), a record
// without its NUL is read within its 33 bytes, and what is read is written
// back unchanged.
void tst_TCPIPForm::dnsHostBoundAndCodec()
{
    TcpBench b;
    TestStateBlock& st = b.dev.testState;
    b.showTab(2);
    auto* host = b.child<QLineEdit>("lHost");
    const QString name32 = QStringLiteral("abcdefghij.klmnopqrst.uvwxyz.com");
    QCOMPARE(name32.size(), 32);
    // 35 characters are typed and the field keeps the first 32, the most the record holds before
    // its NUL.
    host->setText(name32 + QStringLiteral("xyz"));
    QCOMPARE(host->text(), name32);
    b.click("bApply");
    QCOMPARE(QByteArray(st.dnsHost[0]), name32.toLatin1());
    QCOMPARE(st.dnsHost[0][32], '\0');

    // All 33 bytes are 'q' with no NUL, and the field shows 32 of them.
    std::memset(st.dnsHost[0], 'q', DnsHostSize);
    std::memset(st.dnsHost[1], 'Z', DnsHostSize); // lies right behind: never read
    b.form.cfg_rcv(0x0009);
    QCOMPARE(host->text(), QString(32, QLatin1Char('q')));

    // A non-ASCII name in the local 8-bit encoding is read into the field as text and written back
    // byte for byte.
    const QByteArray local = QStringLiteral("h\u00f6st.example").toLocal8Bit();
    std::memset(st.dnsHost[0], 0, DnsHostSize);
    std::memcpy(st.dnsHost[0], local.constData(), size_t(local.size()));
    b.form.cfg_rcv(0x0009);
    QCOMPARE(host->text(), QStringLiteral("h\u00f6st.example"));
    b.click("bApply");
    QCOMPARE(QByteArray(st.dnsHost[0]), local);

    // A result host fills its 32 bytes: read within them.
    DnsResult& r = st.dnsRes[0];
    // Every byte of the result, host included, is 'r'; only the status is then set to in progress.
    std::memset(&r, 'r', sizeof(r));
    r.status = DnsInProgress;
    b.form.res_rcv(0x0009);
    QCOMPARE(b.child<QLineEdit>("lHostRes")->text(), QString(32, QLatin1Char('r')));
}

void tst_TCPIPForm::layoutHolds_data()
{
    layoutRows(3);
}

void tst_TCPIPForm::layoutHolds()
{
    QFETCH(int, tab);
    QFETCH(int, points);
    QFETCH(bool, sheet);
    const AppFontSize size(appPoints(points, sheet));
    {
        TcpBench b;
        // An answered hop and a timed-out hop give the trace table content with icons.
        b.dev.traceHops[0][0] = hop(2, 1, 0x0100000A, 1);
        b.dev.traceHops[0][1] = hop(3, 2);
        b.form.res_rcv(0x0006);
        b.showTab(tab);
        const QStringList faults = shownLayoutFaults(&b.form, sheet ? points : 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        for (const char* name : {"tPingRes", "tTraceRes"}) {
            auto* t = b.child<QTableWidget>(name);
            // Only tables on the shown tab are checked. A shown table must need no scroll bar, and
            // its name becomes the failure message.
            if (t->isVisible())
                QVERIFY2(!t->verticalScrollBar()->isVisible() && !t->horizontalScrollBar()->isVisible(), name);
        }
    }
}

void tst_TCPIPForm::pingAgainstFakeTester()
{
    FormRig<TCPIPForm> rig(QStringLiteral("127.0.117.1"));
    auto* fake = new FakeLoadDevice;
    fake->state.ping[0] = {0x7F000001, 128, 1000};
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    TCPIPForm* form = rig.form;
    auto* start = form->findChild<QPushButton*>("bStart");
    auto* stop = form->findChild<QPushButton*>("bStop");
    auto* t = form->findChild<QTableWidget*>("tPingRes");
    auto* sent = form->findChild<QLineEdit*>("lSent");

    form->activate();
    QTRY_COMPARE(form->findChild<QLineEdit*>("lIP")->text(), QStringLiteral("127.000.000.001"));
    QCOMPARE(form->findChild<QSpinBox*>("lFrame")->value(), 128);
    QTRY_VERIFY(start->isEnabled());
    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);

    // Rows and statistics follow the fake's second count.
    QTRY_VERIFY_WITH_TIMEOUT(sent->text().toInt() >= 3, 8000);
    const quint32 seconds = quint32(sent->text().toInt()) + 1; // one request is still out
    PingEntry entries[PingEntryCount];
    PingStats stats;
    // fakeip::pingAt gives the entries and statistics the fake reports after that many seconds.
    // The received count and the minimum must match them.
    fakeip::pingAt(seconds, entries, stats);
    // The top row is the newest sequence number, padded to three digits and still shown as
    // Request.
    QCOMPARE(cell(t, 0, 0), QStringLiteral("%1").arg(seconds, 3, 10, QLatin1Char('0')));
    QCOMPARE(cell(t, 0, 1), QStringLiteral("Request"));
    QCOMPARE(form->findChild<QLineEdit*>("lReceive")->text(), QString::number(stats.received));
    QCOMPARE(form->findChild<QLineEdit*>("lMin")->text(), QString::number(stats.min));
    // Row 1 holds the previous second's answer, and a latency of 0 shows as "---".
    const quint32 last = fakeip::pingLatency(seconds - 1);
    QCOMPARE(cell(t, 1, 3), last ? QString::number(last) : QStringLiteral("---"));

    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    QVERIFY(start->isEnabled());
    QCOMPARE(fake->status.portState[0], 0u);
    // After Stop, the newest entry turns to Stopped within 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(cell(t, 0, 1), QStringLiteral("Stopped"), 5000);
}

void tst_TCPIPForm::traceAgainstFakeTester()
{
    FormRig<TCPIPForm> rig(QStringLiteral("127.0.117.2"));
    auto* fake = new FakeLoadDevice;
    // A trace record aimed at 127.0.0.2.
    fake->state.trace[0] = {0x7F000002, 64, 100};
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    TCPIPForm* form = rig.form;
    auto* t = form->findChild<QTableWidget*>("tTraceRes");
    form->activate();
    // The trace tab is selected before Start, since Start sends the code of the current tab.
    form->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    auto* start = form->findChild<QPushButton*>("bStart");
    QTRY_VERIFY(start->isEnabled());
    start->click();

    // Hops come one a second; the running one shows "..." below the answered.
    QTRY_COMPARE_WITH_TIMEOUT(cell(t, 1, 1), QStringLiteral("010.000.001.001"), 8000);
    QCOMPARE(cell(t, 0, 1), QStringLiteral("010.000.000.001"));
    QCOMPARE(cell(t, 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(t, 0, 2), QStringLiteral("1"));
    // The fifth hop is a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(cell(t, 4, 1), QStringLiteral("timeout"), 8000);

    // The second page fills, and the trace ends at its destination.
    form->findChild<QSpinBox*>("sPage")->setValue(2);
    QTRY_COMPARE_WITH_TIMEOUT(cell(t, 3, 1), QStringLiteral("127.000.000.002"), 15000);
    // The destination's row carries fakeip::TraceHopsToTarget as its number and no row follows it.
    // Once the trace ends, Start is enabled again and the port state is 0.
    QCOMPARE(cell(t, 3, 0), QString::number(fakeip::TraceHopsToTarget));
    QCOMPARE(cell(t, 4, 0), QString());
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 5000);
    QCOMPARE(fake->status.portState[0], 0u);
}

void tst_TCPIPForm::dnsAgainstFakeTester()
{
    FormRig<TCPIPForm> rig(QStringLiteral("127.0.117.3"));
    auto* fake = new FakeLoadDevice;
    rig.tester.setDevice(fake);
    QVERIFY2(rig.connectTester(true), qPrintable(rig.failure));
    TCPIPForm* form = rig.form;
    form->activate();
    form->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(2);
    QVERIFY(rig.settle()); // the settings read first would overwrite the typed name
    form->findChild<QLineEdit*>("lHost")->setText(QStringLiteral("qx.example"));
    // Apply stores the typed host into the fake's dnsHost[0].
    form->findChild<QPushButton*>("bApply")->click();
    QTRY_COMPARE(QByteArray(fake->state.dnsHost[0]), QByteArray("qx.example"));
    auto* start = form->findChild<QPushButton*>("bStart");
    QTRY_VERIFY(start->isEnabled());
    start->click();
    QTRY_COMPARE_WITH_TIMEOUT(form->findChild<QLineEdit*>("lStatus")->text(), QStringLiteral("Passed"), 8000);
    QCOMPARE(form->findChild<QLineEdit*>("lHostRes")->text(), QStringLiteral("qx.example"));
    QCOMPARE(form->findChild<QLineEdit*>("lIPres")->text(), QStringLiteral("192.000.002.010"));
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 5000);
}

QTEST_MAIN(tst_TCPIPForm)
#include "tst_tcpipform.moc"
