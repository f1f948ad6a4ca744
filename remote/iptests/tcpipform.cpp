/*
 * Drives the ping, trace-route and DNS tabs for the port on show (dev->process), with one button
 * row that always acts on the current tab. The constructor points pingSettings, traceSettings and
 * dnsHosts at the two ports' records in dev->testState, so every save edits those records
 * directly. On a port switch the widgets are first saved into the port being left, then loaded
 * from the new one. Replies and results arrive as ids through cfg_rcv and res_rcv; those for the
 * other port are dropped. Each port's settings are requested once per connection, and status_upd
 * re-arms that request when the link drops.
 */
#include "tcpipform.h"
#include "ui_tcpipform.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidgetItem>

#include <cstring>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "ipkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Tab indices in tabWidget order; tabCode and curTabChanged translate them into test and form
// codes.
constexpr int TabPing = 0;
constexpr int TabTrace = 1;
constexpr int TabDns = 2;

// Ping table columns.
constexpr int ColSeq = 0;
constexpr int ColStatus = 1;
constexpr int ColLatency = 3;

// Trace table columns.
constexpr int ColHop = 0;
constexpr int ColHopIp = 1;
constexpr int ColHopTime = 2;

// Any nonzero port maps to the second slot, so port 2 reads and writes port B's records just as
// port 1 does.
uchar portIndex(uchar port)
{
    return port ? 1 : 0;
}

// Sorts ping rows by their sequence number as a number; empty rows (key -1)
// go below every real one in the descending order the table keeps.
class SeqItem : public QTableWidgetItem
{
public:
    // Rows are ordered by the integer in UserRole, not by the shown text. A string compare would
    // put "1000" below "999", because the zero padding stops at three digits.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toInt() < other.data(Qt::UserRole).toInt();
    }
};

// Codes not listed here show "---", the same text an empty row shows. pingSamples runs every 8-bit
// code through this to collect the possible words.
QString pingStatusText(quint8 status)
{
    switch (status) {
    case PingRequest: return TCPIPForm::tr("Request");
    case PingOk: return TCPIPForm::tr("OK");
    case PingTimeout: return TCPIPForm::tr("Timeout");
    case PingInterrupted: return TCPIPForm::tr("Interrupted");
    case PingStopped: return TCPIPForm::tr("Stopped");
    default: return QStringLiteral("---");
    }
}

// Any code not listed here, including new ones, reads "Unknown error" rather than a blank.
QString dnsStatusText(quint8 status)
{
    switch (status) {
    case DnsNone: return QStringLiteral("-");
    case DnsPassed: return TCPIPForm::tr("Passed");
    case DnsInProgress: return TCPIPForm::tr("In progress");
    case DnsError: return TCPIPForm::tr("Error");
    case DnsTimeout: return TCPIPForm::tr("Timeout");
    case DnsNotConnected: return TCPIPForm::tr("Not connected");
    default: return TCPIPForm::tr("Unknown error");
    }
}

// A signed millisecond figure of the ping statistics: none yet (-1) or any
// other negative value shows 0.
QString msText(qint32 ms)
{
    return QString::number(ms < 0 ? 0 : ms);
}

} // namespace

// The settings pointers alias records inside dev->testState, so the form keeps no copy of its own.
// dnsHosts holds each port's host buffer, which saveDnsHost writes into.
TCPIPForm::TCPIPForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , procIcon(QStringLiteral(":proc-icon.png"))
    , infoIcon(QStringLiteral(":info-icon.png"))
    , okIcon(QStringLiteral(":ok-icon.png"))
    , emptyIcon(QString())
    , ui(new Ui::TCPIPForm)
{
    ui->setupUi(this);
    formkit::setAddressValidator(ui->lIP, formkit::Address::Ipv4);
    formkit::setAddressValidator(ui->lIPdst, formkit::Address::Ipv4);
    for (int p = 0; p < ProcessCount; ++p) {
        pingSettings[p] = &dev->testState.ping[p];
        traceSettings[p] = &dev->testState.trace[p];
        dnsHosts[p] = dev->testState.dnsHost[p];
    }
    // Both ports start out unrequested, so the first activate and the first switch to each port
    // ask the tester for its settings.
    requestPending[0] = requestPending[1] = 1;

    // Seeding every row with a SeqItem keyed -1 makes the sequence sort numeric from the start.
    // Before any result arrives, all rows tie at -1.
    for (int row = 0; row < ui->tPingRes->rowCount(); ++row) {
        auto* item = new SeqItem;
        item->setData(Qt::UserRole, -1);
        ui->tPingRes->setItem(row, ColSeq, item);
    }
    ui->tPingRes->sortByColumn(ColSeq, Qt::DescendingOrder);
    // The sample lambdas are read again on each refit, so translated status words are measured in
    // their current language.
    formkit::keepFitted(ui->tPingRes, [this] { return pingSamples(); }, true);
    formkit::keepFitted(ui->tTraceRes, [this] { return traceSamples(); }, true, ColHopIp);
    fitToFont();

    connect(ui->bStart, SIGNAL(clicked()), this, SLOT(bStartClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->sPage, SIGNAL(valueChanged(int)), this, SLOT(sPageValue(int)));
    connect(ui->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(curTabChanged(int)));
}

TCPIPForm::~TCPIPForm()
{
    delete ui;
}

void TCPIPForm::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi puts the port-A titles back; keep the port on show.
    setPortTitles(dev->process);
    // Translated status and timeout words change column widths, so both tables are measured again.
    formkit::refit(ui->tPingRes);
    formkit::refit(ui->tTraceRes);
    fitToFont();
}

void TCPIPForm::setPortTitles(uchar p)
{
    const bool portB = p != 0;
    ui->gPing->setTitle(portB ? tr("Ping test (Port B)") : tr("Ping test (Port A)"));
    ui->gTrace->setTitle(portB ? tr("Trace test (Port B)") : tr("Trace test (Port A)"));
    ui->gDNS->setTitle(portB ? tr("DNS test (Port B)") : tr("DNS test (Port A)"));
}

void TCPIPForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A style sheet font reaches the form before its children: measure once
    // they all have it.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, [this] { fitToFont(); }, Qt::QueuedConnection);
}

void TCPIPForm::fitToFont()
{
    // The widest rendering of a dotted IPv4 address sets the width of all three address fields.
    const QString address = formkit::widestOf(ui->lIP->fontMetrics(), QStringLiteral("000.000.000.000"));
    for (QLineEdit* edit : {ui->lIP, ui->lIPdst, ui->lIPres})
        formkit::fitEdit(edit, {address});
    // Host names run to 32 characters; most of one shows without scrolling.
    const int hostWidth = ui->lHost->fontMetrics().averageCharWidth() * 24 + 16;
    ui->lHost->setMinimumWidth(hostWidth);
    ui->lHostRes->setMinimumWidth(hostWidth);
}

// A 16-bit sequence number, every status word, a 16-bit frame length and a
// 32-bit latency.
QList<QStringList> TCPIPForm::pingSamples() const
{
    const QFontMetrics fm = ui->tPingRes->fontMetrics();
    QStringList status;
    // Every 8-bit code is scanned and each distinct word is kept once. A status added to
    // pingStatusText therefore joins the samples without any change here.
    for (int code = 0; code <= 0xFF; ++code) {
        const QString word = pingStatusText(quint8(code));
        if (!status.contains(word))
            status << word;
    }
    return {{formkit::widestCount<quint16>(fm)}, status, {formkit::widestCount<quint16>(fm)},
            {formkit::widestCount<quint32>(fm), QStringLiteral("---")}};
}

// An 8-bit hop number, an address or the timeout word after an icon, and a
// 32-bit time.
QList<QStringList> TCPIPForm::traceSamples() const
{
    const QFontMetrics fm = ui->tTraceRes->fontMetrics();
    return {{formkit::widestCount<quint8>(fm)},
            {formkit::widestOf(fm, QStringLiteral("000.000.000.000")), tr("timeout"), QStringLiteral("...")},
            {formkit::widestCount<quint32>(fm)}};
}

quint8 TCPIPForm::tabCode() const
{
    // Any other index, including -1 when no tab exists, counts as the ping tab.
    switch (ui->tabWidget->currentIndex()) {
    case TabTrace: return TestTrace;
    case TabDns: return TestDns;
    default: return TestPing;
    }
}

void TCPIPForm::activate()
{
    // Sets dev->shownForm and the button states for the current tab before requesting settings and
    // showing the form.
    curTabChanged(ui->tabWidget->currentIndex());
    requestSettingsOnce(dev->process);
    show();
}

void TCPIPForm::requestSettingsOnce(uchar p)
{
    const uchar i = portIndex(p);
    // The flag is cleared before the emits, so a reentrant call cannot send the three requests
    // twice.
    if (!requestPending[i])
        return;
    requestPending[i] = 0;
    // These are the same ids Reset sends. The replies come back through cfg_rcv, which fills the
    // widgets.
    emit gs_cfg(formkit::testId(TestPing, 0));
    emit gs_cfg(formkit::testId(TestTrace, 0));
    emit gs_cfg(formkit::testId(TestDns, 0));
}

void TCPIPForm::curTabChanged(int v)
{
    switch (v) {
    case TabPing: dev->shownForm = FormPing; break;
    case TabTrace: dev->shownForm = FormTrace; break;
    case TabDns: dev->shownForm = FormDns; break;
    // An index with no matching tab leaves shownForm and the buttons untouched.
    default: return;
    }
    // Stop must never stand enabled for a test that does not run: it toggles.
    enableButtons();
}

void TCPIPForm::status_upd()
{
    enableButtons();
    // After a disconnect both ports ask again on their next activate or switch, so settings that
    // changed while offline are picked up.
    if (!dev->connected)
        requestPending[0] = requestPending[1] = 1;
}

void TCPIPForm::enableButtons()
{
    const quint8 code = tabCode();
    const formkit::PortRun run = formkit::portRun(dev, code, dev->process);
    // Start needs the port's own run to be idle. Stop is only offered for ping and trace, since
    // DNS has none. Apply is locked while the test runs.
    ui->bStart->setEnabled(run.ownIdle);
    ui->bStop->setEnabled(code != TestDns && run.running);
    ui->bApply->setEnabled(!run.running);
}

void TCPIPForm::switch_proc(uchar p)
{
    setPortTitles(p);
    // Assumes exactly two ports. For example, p = 1 saves the widgets into port 0's records, then
    // loads port 1's. Saving must come first, or the loads would overwrite the unsaved edits.
    const uchar left = p ? 0 : 1;
    savePingSettings(left);
    saveTraceSettings(left);
    saveDnsHost(left);
    requestSettingsOnce(p);
    loadPingSettings(p);
    loadTraceSettings(p);
    loadDnsHost(p);
    enableButtons();
}

void TCPIPForm::bStartClicked()
{
    const quint8 code = tabCode();
    // An empty host name is refused before any command is sent.
    if (code == TestDns && ui->lHost->text().isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Host name is empty - cannot start the test"), QMessageBox::Ok);
        return;
    }
    emit start_test(formkit::testId(code, 0));
}

void TCPIPForm::bStopClicked()
{
    // Sends the same id as Start; the tester treats it as a toggle.
    emit start_test(formkit::testId(tabCode(), 0));
}

void TCPIPForm::bApplyClicked()
{
    const quint8 code = tabCode();
    // Only the current tab's test is written from its widgets. The other tabs' unapplied edits
    // stay on screen.
    if (code == TestTrace)
        saveTraceSettings(dev->process);
    else if (code == TestDns)
        saveDnsHost(dev->process);
    else
        savePingSettings(dev->process);
    emit gs_cfg(formkit::testId(code, 1));
}

void TCPIPForm::bResetClicked()
{
    // The tester's reply comes back through cfg_rcv and reloads the tab, which discards unapplied
    // edits.
    emit gs_cfg(formkit::testId(tabCode(), 0));
}

void TCPIPForm::sPageValue(int v)
{
    // The spin box counts from 1 and the stored page from 0, so v = 1 gives page 0. The upper
    // bound is the page that holds the last hop. The table is only redrawn by the next trace
    // result.
    dev->tracePage[portIndex(dev->process)] = qBound(0, v - 1, (TraceHopCount - 1) / TraceHopsPerPage);
}

void TCPIPForm::cfg_rcv(ushort id)
{
    const uchar port = formkit::idArg(id);
    // A reply for the other port is not shown. Its record has already been filed, and switch_proc
    // loads it later.
    if (port != dev->process)
        return;
    switch (formkit::idCode(id)) {
    case TestPing: loadPingSettings(port); break;
    case TestTrace: loadTraceSettings(port); break;
    case TestDns: loadDnsHost(port); break;
    default: break;
    }
}

void TCPIPForm::res_rcv(ushort id)
{
    const uchar port = formkit::idArg(id);
    // Results for the port not on show are skipped; switching ports does not redraw them until the
    // next result arrives.
    if (port != dev->process)
        return;
    switch (formkit::idCode(id)) {
    case TestPing: ping_res_rcv(port); break;
    case TestTrace: trace_res_rcv(port); break;
    case TestDns: dns_res_rcv(port); break;
    default: break;
    }
}

void TCPIPForm::ping_res_rcv(uchar p)
{
    const uchar port = portIndex(p);
    QTableWidget* t = ui->tPingRes;
    // Sorting is off while writing, so rows stay in place and row i always receives entry i.
    t->setSortingEnabled(false);
    for (int i = 0; i < PingEntryCount; ++i) {
        const PingEntry e = dev->pingEntries[port][i];
        QTableWidgetItem* seq = tableItem(t, i, ColSeq);
        // A zero sequence number marks an unused entry. Sequence 7 shows as "007", and the latency
        // appears only for an OK answer.
        if (e.seq != 0) {
            seq->setData(Qt::DisplayRole, QStringLiteral("%1").arg(e.seq, 3, 10, QLatin1Char('0')));
            seq->setData(Qt::UserRole, int(e.seq));
            tableItem(t, i, ColStatus)->setData(Qt::DisplayRole, pingStatusText(e.status));
            tableItem(t, i, ColLatency)->setData(Qt::DisplayRole,
                                                 e.status == PingOk ? QString::number(e.latency) : QStringLiteral("---"));
        } else {
            seq->setData(Qt::DisplayRole, QStringLiteral("---"));
            seq->setData(Qt::UserRole, -1);
            tableItem(t, i, ColStatus)->setData(Qt::DisplayRole, QStringLiteral("---"));
            tableItem(t, i, ColLatency)->setData(Qt::DisplayRole, QStringLiteral("---"));
        }
    }
    t->setSortingEnabled(true);
    // Sorting is turned back on and reapplied, which puts the newest sequence numbers on top.
    t->sortByColumn(ColSeq, Qt::DescendingOrder);

    const PingStats s = dev->pingStats[port];
    // Requests still awaiting their answer are not counted as sent yet.
    const quint32 sent = s.sent >= s.outstanding ? s.sent - s.outstanding : 0;
    ui->lSent->setText(QString::number(sent));
    ui->lReceive->setText(QString::number(s.received));
    // Clamped at zero. For example, sent 10 with 2 outstanding gives 8; with 7 received, lost is
    // 1.
    ui->lLost->setText(QString::number(sent < s.received ? 0u : sent - s.received));
    ui->lAvrg->setText(QString::number(double(s.average), 'g', 6));
    ui->lMax->setText(msText(s.max));
    ui->lMin->setText(msText(s.min));
}

void TCPIPForm::trace_res_rcv(uchar p)
{
    const uchar port = portIndex(p);
    // The first hop shown depends on the page chosen in sPageValue.
    const int first = TraceHopsPerPage * dev->tracePage[port];
    QTableWidget* t = ui->tTraceRes;
    // Stops at whichever ends first, the page or the table's rows.
    for (int r = 0; r < TraceHopsPerPage && r < t->rowCount(); ++r) {
        const int index = first + r;
        // Rows past the port's last hop stay empty.
        TraceHop hop;
        std::memset(&hop, 0, sizeof(hop));
        if (index >= 0 && index < TraceHopCount)
            hop = dev->traceHops[port][index];

        QString number = QString::number(hop.hop);
        QString address;
        QString time;
        const QIcon* icon = &emptyIcon;
        // An unlisted status shows only the hop number, with the empty icon.
        switch (hop.status) {
        case TraceEmpty:
            number.clear();
            break;
        case TraceRunning:
            address = QStringLiteral("...");
            icon = &procIcon;
            break;
        case TraceAnswered:
        // Both answered statuses display the same way: address, time and the OK icon.
        case TraceAnsweredAlt:
            address = ipToText(hop.ip, true);
            time = QString::number(hop.time);
            icon = &okIcon;
            break;
        case TraceTimeout:
            address = tr("timeout");
            icon = &infoIcon;
            break;
        default:
            break;
        }
        tableItem(t, r, ColHop)->setData(Qt::DisplayRole, number);
        QTableWidgetItem* ip = tableItem(t, r, ColHopIp);
        ip->setData(Qt::DisplayRole, address);
        ip->setData(Qt::DecorationRole, *icon);
        tableItem(t, r, ColHopTime)->setData(Qt::DisplayRole, time);
    }
}

void TCPIPForm::dns_res_rcv(uchar p)
{
    const DnsResult& r = dev->testState.dnsRes[portIndex(p)];
    const bool none = r.status == DnsNone;
    // The host is blank only for DnsNone. An address is shown only when the lookup passed; an
    // error or timeout shows "-".
    ui->lHostRes->setText(none ? QStringLiteral("-") : ipkit::hostText(r.host, DnsResultHostSize));
    ui->lIPres->setText(r.status == DnsPassed ? ipToText(r.ip, true) : QStringLiteral("-"));
    ui->lStatus->setText(dnsStatusText(r.status));
}

void TCPIPForm::loadPingSettings(uchar p)
{
    // A copy is taken, so the widgets never hold a pointer into the record.
    const PingSettings s = *pingSettings[portIndex(p)];
    ui->lIP->setText(ipToText(s.ip));
    ui->lFrame->setValue(s.frameSize);
    ui->sPause->setValue(s.pause);
}

void TCPIPForm::savePingSettings(uchar p)
{
    PingSettings* s = pingSettings[portIndex(p)];
    s->ip = formkit::readIp(ui->lIP, s->ip);
    s->frameSize = quint16(ui->lFrame->value());
    s->pause = quint16(ui->sPause->value());
}

void TCPIPForm::loadTraceSettings(uchar p)
{
    const TraceSettings s = *traceSettings[portIndex(p)];
    ui->lIPdst->setText(ipToText(s.ip));
    ui->sPackLen->setValue(s.packetSize);
    ui->sDelay->setValue(s.pause);
}

void TCPIPForm::saveTraceSettings(uchar p)
{
    TraceSettings* s = traceSettings[portIndex(p)];
    s->ip = formkit::readIp(ui->lIPdst, s->ip);
    s->packetSize = quint16(ui->sPackLen->value());
    s->pause = quint16(ui->sDelay->value());
}

void TCPIPForm::loadDnsHost(uchar p)
{
    ui->lHost->setText(ipkit::hostText(dnsHosts[portIndex(p)], DnsHostSize));
}

void TCPIPForm::saveDnsHost(uchar p)
{
    // Writes the edited name into the port's host buffer, bounded by DnsHostSize.
    ipkit::storeHost(ui->lHost->text(), dnsHosts[portIndex(p)], DnsHostSize);
}
