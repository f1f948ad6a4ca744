/*
 * Shows and edits the PTP test of the tester's current port. Settings live in the two per-port
 * PtpSettings records of dev->testState.ptp: loadSettings copies one into the widgets and
 * remembers it in loadedPort, saveSettings copies the widgets back. gs_cfg is emitted with
 * argument 0 on activate, reset and port switch, and with argument 1 after Apply has saved the
 * widgets. cfg_rcv reloads the widgets when settings for the shown port arrive, res_rcv refreshes
 * the times, server table and chosen server's details from dev->ptpResults, and status_upd sets
 * the buttons from the port's state word.
 */
#include "ptpform.h"
#include "ui_ptpform.h"

#include <QEvent>
#include <QLineEdit>
#include <QtEndian>

#include <cstring>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "ipkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Fields of the IEEE 1588 Announce message, by their offset in it.
constexpr int AnnVersion = 1;
constexpr int AnnDomain = 4;
// Clock identity and port number are read from the message header's source port identity: eight
// bytes at 20 and a 16-bit big-endian number at 28.
constexpr int AnnClockId = 20;
constexpr int AnnPortNumber = 28;
// The log message interval is a signed power-of-two exponent, which is why showDetails shows it
// through qint8.
constexpr int AnnLogInterval = 33;
constexpr int AnnPriority1 = 47;
constexpr int AnnClockClass = 48;
constexpr int AnnClockAccuracy = 49;
constexpr int AnnPriority2 = 52;
constexpr int AnnTimeSource = 63;

// With TestPtp 15 this is 0x8000, the PTP bit in the low half of a port's state word.
constexpr quint32 PtpBit = 1u << TestPtp;

// Any nonzero port maps to index 1, so settings and the per-port arrays of dev are only ever
// indexed with 0 or 1.
uchar portIndex(uchar port)
{
    return port ? 1 : 0;
}

} // namespace

PTPForm::PTPForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::PTPForm)
{
    ui->setupUi(this);
    formkit::setAddressValidator(ui->lIPMaster, formkit::Address::Ipv4);
    // The form keeps pointers, not copies: saveSettings writes straight into dev->testState.ptp
    // and res_rcv reads it from there.
    settings[0] = &dev->testState.ptp[0];
    settings[1] = &dev->testState.ptp[1];
    // The list keeps its own size; spare room of its group stays below it.
    ui->verticalLayout_2->setAlignment(ui->tSrv, Qt::AlignTop | Qt::AlignLeft);
    // The server's role in the language on show, and its address.
    formkit::keepFitted(
        ui->tSrv,
        [this] {
            // The first list holds every role word res_rcv writes into column 0, the second the
            // widest address for column 1.
            return QList<QStringList>{{tr("None"), tr("BMCA"), tr("Server")},
                                      {formkit::widestOf(ui->tSrv->fontMetrics(), QStringLiteral("000.000.000.000"))}};
        },
        true);
    fitToFont();

    connect(ui->bStartXX, SIGNAL(clicked()), this, SLOT(bStartXXClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->lDur, SIGNAL(textChanged(QString)), this, SLOT(durChanged(QString)));
}

PTPForm::~PTPForm()
{
    delete ui;
}

void PTPForm::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi puts the port-A title back; keep the port on show.
    setPortTitle(dev->process);
    formkit::refit(ui->tSrv);
    fitToFont();
}

void PTPForm::setPortTitle(uchar p)
{
    ui->gPTP->setTitle(p != 0 ? tr("PTP (Port B)") : tr("PTP (Port A)"));
}

void PTPForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A style sheet font reaches the form before its children: measure once
    // they all have it.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, [this] { fitToFont(); }, Qt::QueuedConnection);
}

void PTPForm::fitToFont()
{
    // Every field takes its longest value whole at the font in use, so the
    // details and the settings grow with the font instead of cutting it.
    const QFontMetrics fm = ui->lIP->fontMetrics();
    const QString address = formkit::widestOf(fm, QStringLiteral("000.000.000.000"));
    const QString hms = formkit::widestOf(fm, QStringLiteral("00:00:00"));
    formkit::fitEdit(ui->lIPMaster, {address});
    formkit::fitEdit(ui->lIP, {address});
    formkit::fitEdit(ui->lID, {formkit::widestOf(fm, QStringLiteral("00-00-00-00-00-00-00-00"),
                                             QStringLiteral("0123456789abcdef"))});
    for (QLineEdit* time : {ui->lDur, ui->lElapsed, ui->lEstimate})
        formkit::fitEdit(time, {hms});
    formkit::fitEdit(ui->lAutoDomain, {formkit::widestOf(fm, QStringLiteral("000"))});
    // Counters run to 32 bits; the received total adds four of them.
    const QString counter = formkit::widestOf(fm, QStringLiteral("0000000000"));
    for (QLineEdit* count : {ui->lAnnounceV, ui->lSyncV, ui->lFUpV, ui->lDRespV, ui->lTx, ui->lDReqV})
        formkit::fitEdit(count, {counter});
    formkit::fitEdit(ui->lRx, {counter + QLatin1Char('0')});
    // Each unit's longest reading, in the words of the language in use.
    const QStringList times = {nsToText(-999), nsToText(-999000), nsToText(-999000000),
                               nsToText(-59000000000LL), nsToText(-3540000000000LL),
                               nsToText(-82800000000000LL)};
    for (QLineEdit* time : {ui->lTms, ui->lTsm, ui->lAverage, ui->lDiscrepancy, ui->lSyncPDV})
        formkit::fitEdit(time, times);
}

// The answer to this request reaches the widgets through cfg_rcv only when its argument equals
// dev->process.
void PTPForm::activate()
{
    dev->shownForm = FormPtp;
    emit gs_cfg(formkit::testId(TestPtp, 0));
    show();
}

void PTPForm::status_upd()
{
    // Start needs a port with no test bit set at all and dev->process other than 1; a state of
    // 0x8000 enables Stop and disables Start and Apply.
    const quint32 w = dev->portState[portIndex(dev->process)];
    ui->bStartXX->setEnabled(w == 0 && dev->process != 1);
    ui->bStop->setEnabled((w & PtpBit) != 0);
    ui->bApply->setEnabled((w & PtpBit) == 0);
}

void PTPForm::cfg_rcv(ushort id)
{
    // Answers for another test, or for a port other than dev->process, are dropped.
    if (formkit::idCode(id) != TestPtp || formkit::idArg(id) != dev->process)
        return;
    loadSettings(formkit::idArg(id));
}

void PTPForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestPtp || formkit::idArg(id) != dev->process)
        return;
    const uchar k = portIndex(formkit::idArg(id));
    // A copy of the settings, so the duration and bmcaIndex used below come from one moment.
    const PtpSettings r = *settings[k];
    const bool running = (dev->portState[k] & PtpBit) != 0;
    const quint32 elapsed = dev->testElapsed[k];

    ui->lElapsed->setText(secToHms(running ? elapsed : 0));
    // Past its duration the remaining time stays at zero.
    const bool remains = running && r.duration != 0 && elapsed < r.duration;
    // With a duration of 600 s and 120 s elapsed, 480 s shows; a duration of 0 or a stopped test
    // shows zero.
    ui->lEstimate->setText(secToHms(remains ? r.duration - elapsed : 0));

    const PtpResults& results = dev->ptpResults[k];
    for (int i = 0; i < PtpServerCount; ++i) {
        const PtpServer& s = results.servers[i];
        QString name;
        // A server with address 0 is an empty row; the row at bmcaIndex is BMCA and any other
        // filled row is Server.
        if (s.ip == 0)
            name = tr("None");
        else if (r.bmcaIndex == i)
            name = tr("BMCA");
        else
            name = tr("Server");
        tableItem(ui->tSrv, i, 0)->setData(Qt::DisplayRole, name);
        tableItem(ui->tSrv, i, 1)->setData(Qt::DisplayRole, ipToText(s.ip, true));
    }

    // The details follow the chosen table row; no row, or one past PtpServerCount, clears them.
    const int row = ui->tSrv->currentRow();
    showDetails(row >= 0 && row < PtpServerCount ? &results.servers[row] : nullptr);
}

void PTPForm::showDetails(const PtpServer* s)
{
    // The order of this list is used only for clearing; each field is set by name below.
    QLineEdit* const fields[] = {ui->lInterval, ui->lIP,   ui->lID,    ui->lPort,      ui->lDomain,
                                 ui->lVersion,  ui->lClass, ui->lAccuracy, ui->lProvider, ui->lPrio1,
                                 ui->lPrio2,    ui->lRx,   ui->lAnnounceV, ui->lSyncV,  ui->lFUpV,
                                 ui->lDRespV,   ui->lTx,   ui->lDReqV, ui->lTms,       ui->lTsm,
                                 ui->lAverage,  ui->lDiscrepancy, ui->lSyncPDV};
    if (!s) {
        // No server row chosen: nothing to tell about.
        for (QLineEdit* f : fields)
            f->clear();
        return;
    }
    const quint8* a = s->announce;
    // A byte of 0xFE shows as -2.
    ui->lInterval->setText(QString::number(qint8(a[AnnLogInterval])));
    ui->lIP->setText(ipToText(s->ip, true));
    ui->lID->setText(clockIdToText(a + AnnClockId));
    ui->lPort->setText(QString::number(qFromBigEndian<quint16>(a + AnnPortNumber)));
    ui->lDomain->setText(QString::number(a[AnnDomain]));
    // Only the low nibble of byte 1 is shown; the high nibble is left out.
    ui->lVersion->setText(QString::number(a[AnnVersion] & 0x0F));
    ui->lClass->setText(QString::number(a[AnnClockClass]));
    ui->lAccuracy->setText(QString::number(a[AnnClockAccuracy]));
    ui->lProvider->setText(QString::number(a[AnnTimeSource]));
    ui->lPrio1->setText(QString::number(a[AnnPriority1]));
    ui->lPrio2->setText(QString::number(a[AnnPriority2]));

    ui->lRx->setText(QString::number(ptpRxFrames(*s)));
    ui->lAnnounceV->setText(QString::number(s->announceCount));
    ui->lSyncV->setText(QString::number(s->syncCount));
    ui->lFUpV->setText(QString::number(s->followUpCount));
    ui->lDRespV->setText(QString::number(s->delayRespCount));
    ui->lTx->setText(QString::number(s->delayReqCount));
    ui->lDReqV->setText(QString::number(s->delayReqCount));

    ui->lTms->setText(nsToText(s->tms));
    ui->lTsm->setText(nsToText(s->tsm));
    ui->lAverage->setText(nsToText(s->tAverage));
    ui->lDiscrepancy->setText(nsToText(s->discrepancy));
    ui->lSyncPDV->setText(nsToText(s->syncPdv));
}

void PTPForm::switch_proc(uchar p)
{
    setPortTitle(p);
    // The settings group is editable only while port 0 is the current port.
    ui->gPTP->setEnabled(dev->process == 0);
    // The widgets are reloaded only when port 0 is current and the PTP form is the one on show.
    if (dev->process != 0 || dev->shownForm != FormPtp)
        return;
    // The widgets go back where they came from, never into the other port.
    saveSettings(loadedPort);
    emit gs_cfg(formkit::testId(TestPtp, 0));
    // The stored port 0 settings show at once; cfg_rcv loads them again when the tester's answer
    // arrives.
    loadSettings(0);
}

void PTPForm::bStartXXClicked()
{
    emit start_test(formkit::testId(TestPtp, formkit::StartOnePort));
}

void PTPForm::bStopClicked()
{
    emit start_test(formkit::testId(TestPtp, formkit::StartTwoPort));
}

void PTPForm::bApplyClicked()
{
    // The widgets go into the current port's record before the request is emitted, so the record
    // holds what is on screen.
    saveSettings(dev->process);
    emit gs_cfg(formkit::testId(TestPtp, 1));
}

void PTPForm::bResetClicked()
{
    // Edits are undone only when the answer arrives and cfg_rcv reloads the widgets from the
    // record.
    emit gs_cfg(formkit::testId(TestPtp, 0));
}

void PTPForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    loadkit::checkDuration(ui->lDur, settings[portIndex(dev->process)]->duration);
}

void PTPForm::loadSettings(uchar port)
{
    const uchar p = portIndex(port);
    // loadedPort tells switch_proc which record the widgets hold, so they are saved back into that
    // one.
    loadedPort = p;
    const PtpSettings s = *settings[p];
    ui->cExternal->setChecked(s.externalClock != 0);
    // The two boxes are set from one mode; a mode that is neither value leaves both unchecked.
    ui->cUnicast->setChecked(s.mode == PtpUnicast);
    ui->cMulticast->setChecked(s.mode == PtpMulticast);
    ui->cDomain->setChecked(s.autoDomain != 0);
    // The domain is padded to three digits, so 5 shows as "005".
    ui->lAutoDomain->setText(QStringLiteral("%1").arg(s.domain, 3, 10, QLatin1Char('0')));
    loadkit::showDuration(ui->lDur, s.duration);
    ui->lIPMaster->setText(ipToText(s.masterIp));
    // A stored row of -1, or any row outside the table, clears the selection, and res_rcv then
    // clears the details.
    if (s.selectedRow >= 0 && s.selectedRow < PtpServerCount) {
        ui->tSrv->setCurrentCell(s.selectedRow, 0);
    } else {
        ui->tSrv->setCurrentIndex(QModelIndex());
        ui->tSrv->clearSelection();
    }
}

void PTPForm::saveSettings(uchar port)
{
    PtpSettings* s = settings[portIndex(port)];
    s->externalClock = ui->cExternal->isChecked() ? 1 : 0;
    // Only the multicast box decides: with it unchecked the mode is unicast, whatever the unicast
    // box shows.
    s->mode = ui->cMulticast->isChecked() ? PtpMulticast : PtpUnicast;
    s->autoDomain = ui->cDomain->isChecked() ? 1 : 0;
    s->duration = loadkit::readDuration(ui->lDur);
    s->masterIp = formkit::readIp(ui->lIPMaster, s->masterIp);
    const int row = ui->tSrv->currentRow();
    // The row is kept as qint8, with -1 standing for no row chosen.
    s->selectedRow = qint8(row >= 0 && row < PtpServerCount ? row : -1);
}
