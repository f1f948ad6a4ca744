/*
 * Qt form for the RFC-2544 test on two ports. It points at the device model's per-port
 * RfcSettings, copies them into the widgets in loadSettings and back in saveSettings, and fills
 * four result tables from dev->testState.rfcRes when res_rcv fires for the port being shown.
 * Buttons, status, settings replies and process switches are passed to a loadkit::FormCore, which
 * calls back into the form through its load, save and autoIpSet lambdas. The frame-loss selector
 * picks which loss column is shown and is also written to dev->frlRateIndex.
 */
#include "rfcform.h"
#include "ui_rfcform.h"

#include <QHeaderView>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

using formkit::setCell;

namespace {

// Window titles for port A and port B, marked with the RfcForm context so that tr() lookups in
// that context find them.
const formkit::PortTitles titles{QT_TRANSLATE_NOOP("RfcForm", "RFC-2544 test (Port A)"),
                                 QT_TRANSLATE_NOOP("RfcForm", "RFC-2544 test (Port B)")};

// Columns every result table shares.
constexpr int ColStatus = 0;
constexpr int ColLength = 1;
constexpr int ColValue = 2; // load, loss or quantity
// Throughput puts its L1 and L2 rates in ColSecond and ColThird. Latency uses ColSecond for the
// latency and back-to-back uses it for the maximum time; frame loss uses neither.
constexpr int ColSecond = 3;
constexpr int ColThird = 4;
// What a status byte with no word shows.
const char unknownStatus[] = "?";

// Wait (0) and Off (8) rows were not measured: they show no values.
bool measured(quint8 status)
{
    // The mask clears bit 3, so both 0 and 8 give false. 1 (OK) and 9 (RxTx, which masks to 1)
    // give true.
    return (status & 0xF7u) != 0;
}

QString general(double value)
{
    // Six significant digits: 99.9999 stays "99.9999", while 1234567 becomes "1.23457e+06".
    return QString::number(value, 'g', 6);
}

} // namespace

// settings points straight into the model, so saveSettings edits the model's copy. The four widget
// lists are indexed 0 to 7, one entry per frame size.
RfcForm::RfcForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::RfcForm)
{
    ui->setupUi(this);
    settings[0] = &dev->testState.rfc[0];
    settings[1] = &dev->testState.rfc[1];
    frameChecks = {ui->cf1, ui->cf2, ui->cf3, ui->cf4, ui->cf5, ui->cf6, ui->cf7, ui->cf8};
    frameSizes = {ui->sf1, ui->sf2, ui->sf3, ui->sf4, ui->sf5, ui->sf6, ui->sf7, ui->sf8};
    loadLabels = {ui->label_20, ui->label_21, ui->label_22, ui->label_23,
                  ui->label_24, ui->label_25, ui->label_26, ui->label_27};
    userLoads = {ui->spinBox,   ui->spinBox_2, ui->spinBox_3, ui->spinBox_4,
                 ui->spinBox_5, ui->spinBox_6, ui->spinBox_7, ui->spinBox_8};
    // Filled before keepFitted, because samplesOf measures these words.
    fillStatusNames();
    // Rows keep their 17 px unless the font needs more; columns are as wide
    // as their widest text, at whatever font the user picks.
    for (QTableWidget* t : tables()) {
        t->verticalHeader()->setMinimumSectionSize(17);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        formkit::keepFitted(t, [this, t] { return samplesOf(t); });
    }

    core = new loadkit::FormCore(this, dev, loadkit::Rfc);
    core->setButtons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    core->enableWithApply(ui->bDefault);
    core->setTitle(ui->gRFC, titles);
    // The first lambda gives the port's live header, the second the built-in default header for
    // that port.
    core->setHeader(
        ui->headerWidget, [this](quint8 p) { return &settings[p]->frameHeader; },
        [](quint8 p) { return &builtInDefaults().rfc[p].frameHeader; });
    core->load = [this](quint8 p) { loadSettings(p); };
    core->save = [this](quint8 p) { saveSettings(p); };
    core->autoIpSet = [this](quint8 p) { return settings[p]->frameHeader.autoIpDst != 0; };

    connect(ui->bDefault, SIGNAL(clicked()), this, SLOT(bDefaultClicked()));
    connect(ui->sFrlsnum, SIGNAL(valueChanged(int)), this, SLOT(sFrlsnumValue(int)));
    connect(ui->cf1, SIGNAL(clicked(bool)), this, SLOT(cf1Clicked(bool)));
    connect(ui->cf2, SIGNAL(clicked(bool)), this, SLOT(cf2Clicked(bool)));
    connect(ui->cf3, SIGNAL(clicked(bool)), this, SLOT(cf3Clicked(bool)));
    connect(ui->cf4, SIGNAL(clicked(bool)), this, SLOT(cf4Clicked(bool)));
    connect(ui->cf5, SIGNAL(clicked(bool)), this, SLOT(cf5Clicked(bool)));
    connect(ui->cf6, SIGNAL(clicked(bool)), this, SLOT(cf6Clicked(bool)));
    connect(ui->cf7, SIGNAL(clicked(bool)), this, SLOT(cf7Clicked(bool)));
    connect(ui->cf8, SIGNAL(clicked(bool)), this, SLOT(cf8Clicked(bool)));
}

RfcForm::~RfcForm()
{
    delete ui;
}

// The list index is the status code, 0 to 9. The list is rebuilt on retranslate so that tr()
// returns the new language.
void RfcForm::fillStatusNames()
{
    statusNames.clear();
    statusNames << tr("Wait") << tr("OK") << tr("Error") << tr("Running") << tr("Stop") << tr("No Sync")
                << tr("No Tx") << tr("No Rx") << tr("Off") << tr("RxTx");
}

QString RfcForm::statusText(quint8 code) const
{
    // Codes of 10 and above, which have no word, show "?".
    return code < statusNames.size() ? statusNames.at(code) : QString::fromLatin1(unknownStatus);
}

// The names are refilled before the tables are refitted, so the column widths are measured on the
// new words.
void RfcForm::retranslate()
{
    fillStatusNames();
    ui->retranslateUi(this);
    core->retranslated();
    for (QTableWidget* t : tables())
        formkit::refit(t);
}

QList<QTableWidget*> RfcForm::tables() const
{
    return {ui->tThrRes, ui->tLatRes, ui->tFrlRes, ui->tBtbRes};
}

// The widest text each column can show: the status words, a 16-bit length,
// and numbers at their longest in the formats res_rcv prints them.
QList<QStringList> RfcForm::samplesOf(const QTableWidget* table) const
{
    const QStringList status = QStringList(statusNames) << QString::fromLatin1(unknownStatus);
    const QStringList length{formkit::widestCount<quint16>(table->fontMetrics())};
    const QStringList load{general(99.9999)};
    // The widest value in each unit: 8888.88 Mbps, then 0.888888 giving 888.888 Kbps, then
    // 0.000888888 giving 888.888 Bps.
    const QStringList rates{rateText(8888.88f), rateText(0.888888f), rateText(0.000888888f)};
    const QStringList large{general(-8.88888e+88)};
    QList<QStringList> samples;
    // Each list matches a column in order. Frame loss has three columns, and the back-to-back
    // maximum time is sized like a 16-bit length.
    if (table == ui->tThrRes)
        samples = {status, length, load, rates, rates};
    else if (table == ui->tLatRes)
        samples = {status, length, load, large};
    else if (table == ui->tFrlRes)
        samples = {status, length, {QString::number(100.0, 'f', 4)}};
    else
        samples = {status, length, large, length};
    return samples;
}

void RfcForm::activate()
{
    core->activate();
}

void RfcForm::status_upd()
{
    core->statusUpdate();
}

void RfcForm::res_rcv(ushort id)
{
    if (!core->isShownId(id))
        return;
    // Results for any other id are ignored; shown() selects which port's results and settings are
    // read.
    const quint8 p = core->shown();
    const RfcResults& r = dev->testState.rfcRes[p];
    const RfcSettings& s = *settings[p];
    // Selector value v shows loss column 100 - v, kept within 0..RfcFrameLossSteps-1: v = 100
    // gives column 0 and v = 90 gives column 10.
    const int column = qBound(0, 100 - ui->sFrlsnum->value(), RfcFrameLossSteps - 1);

    for (int i = 0; i < RfcFrameSizeCount; ++i) {
        const quint16 size = r.sizes[i].size;
        // A size of 0 leaves the length cell empty in all four tables.
        const QString length = size ? QString::number(size) : QString();
        for (QTableWidget* t : tables())
            setCell(t, i, ColLength, length);

        const RfcThroughputRow thr = r.thr[i];
        const bool thrShown = measured(thr.status);
        setCell(ui->tThrRes, i, ColStatus, statusText(thr.status));
        setCell(ui->tThrRes, i, ColValue, thrShown ? general(double(thr.load)) : QString());
        setCell(ui->tThrRes, i, ColSecond, thrShown ? rateText(thr.rateL1) : QString());
        setCell(ui->tThrRes, i, ColThird, thrShown ? rateText(thr.rateL2) : QString());

        const RfcLatencyRow lat = r.lat[i];
        const bool latShown = measured(lat.status);
        // With manual rate (latRateman 1) the load column shows the user's load for this row from
        // the settings; otherwise it shows the load measured by throughput.
        const QString load = s.latRateman == 1 ? QString::number(s.userLoad[i]) : general(double(thr.load));
        setCell(ui->tLatRes, i, ColStatus, statusText(lat.status));
        setCell(ui->tLatRes, i, ColValue, latShown ? load : QString());
        setCell(ui->tLatRes, i, ColSecond, latShown ? general(lat.latency) : QString());

        const RfcBackToBackRow btb = r.btb[i];
        const bool btbShown = measured(btb.status);
        setCell(ui->tBtbRes, i, ColStatus, statusText(btb.status));
        setCell(ui->tBtbRes, i, ColValue, btbShown ? general(double(btb.quantity)) : QString());
        setCell(ui->tBtbRes, i, ColSecond, btbShown ? QString::number(btb.maxT) : QString());

        const quint8 frlStatus = r.frl[i].status;
        const float loss = r.frl[i].loss[column];
        setCell(ui->tFrlRes, i, ColStatus, statusText(frlStatus));
        setCell(ui->tFrlRes, i, ColValue, measured(frlStatus) ? QString::number(double(loss), 'f', 4) : QString());
    }
}

// The float value is scaled down one unit at a time: 0.5 Mbps gives "500 Kbps", and 0.0005 Mbps
// gives 0.5 Kbps, which is below 1, so "500 Bps".
QString RfcForm::rateText(float mbps) const
{
    if (mbps >= 1.0f)
        return QStringLiteral("%1 %2").arg(general(double(mbps)), tr("Mbps"));
    const float kbps = mbps * 1000.0f;
    if (kbps >= 1.0f)
        return QStringLiteral("%1 %2").arg(general(double(kbps)), tr("Kbps"));
    return QStringLiteral("%1 %2").arg(general(double(kbps * 1000.0f)), tr("Bps"));
}

void RfcForm::cfg_rcv(ushort id)
{
    core->settingsReceived(id);
}

void RfcForm::switch_proc(uchar process)
{
    core->switchProcess(process);
    // The selector keeps its value; the new port is polled for the load it
    // shows, so the frame-loss column never shows a load nobody asked for.
    dev->frlRateIndex[formkit::portIndex(process)] = 100 - ui->sFrlsnum->value();
}

void RfcForm::bStartXXClicked()
{
    core->startClicked(true);
}

void RfcForm::bStartXYClicked()
{
    core->startClicked(false);
}

void RfcForm::bStopClicked()
{
    core->stopClicked();
}

void RfcForm::bApplyClicked()
{
    core->applyClicked();
}

// Only the device model's copy changes; the tester gets it with Apply or a start.
void RfcForm::bDefaultClicked()
{
    const quint8 p = core->shown();
    *settings[p] = builtInDefaults().rfc[p];
    // Reloads the widgets from the model, so the form shows the defaults straight away.
    loadSettings(p);
}

void RfcForm::bResetClicked()
{
    core->resetClicked();
}

void RfcForm::sFrlsnumValue(int value)
{
    // Stored as 100 - value, the same mapping res_rcv uses for the shown port.
    dev->frlRateIndex[core->shown()] = 100 - value;
}

void RfcForm::cf1Clicked(bool checked)
{
    frameClicked(0, checked);
}

void RfcForm::cf2Clicked(bool checked)
{
    frameClicked(1, checked);
}

void RfcForm::cf3Clicked(bool checked)
{
    frameClicked(2, checked);
}

void RfcForm::cf4Clicked(bool checked)
{
    frameClicked(3, checked);
}

void RfcForm::cf5Clicked(bool checked)
{
    frameClicked(4, checked);
}

void RfcForm::cf6Clicked(bool checked)
{
    frameClicked(5, checked);
}

void RfcForm::cf7Clicked(bool checked)
{
    frameClicked(6, checked);
}

void RfcForm::cf8Clicked(bool checked)
{
    frameClicked(7, checked);
}

// At least one frame size stays selected.
void RfcForm::frameClicked(int entry, bool checked)
{
    // Only an uncheck matters. When it leaves no box checked, the box just cleared is set again.
    if (checked)
        return;
    for (const QCheckBox* c : qAsConst(frameChecks))
        if (c->isChecked())
            return;
    frameChecks.at(entry)->setChecked(true);
}

void RfcForm::loadSettings(uchar port)
{
    // The port code is turned into an index 0 or 1, and the settings are copied by value before
    // the widgets are filled.
    const quint8 p = formkit::portIndex(port);
    core->loadHeader(p);
    const RfcSettings s = *settings[p];
    for (int j = 0; j < RfcFrameSizeCount; ++j) {
        frameChecks.at(j)->setChecked(s.frames[j].enabled != 0);
        frameSizes.at(j)->setValue(s.frames[j].size);
    }
    ui->sLearnInt->setValue(s.learnInt);
    ui->sWaitInt->setValue(s.waitInt);
    ui->cThr->setChecked(s.thrEnabled != 0);
    loadkit::showTime(ui->tThrDur, s.thrDur);
    ui->sThrMaxrate->setValue(s.thrMaxrate);
    ui->sThrMinrate->setValue(s.thrMinrate);
    ui->cLat->setChecked(s.latEnabled != 0);
    ui->sLatCount->setValue(s.latCount);
    loadkit::showTime(ui->tLatDur, s.latDur);
    ui->cLatRateman->setChecked(s.latRateman != 0);
    for (int k = 0; k < RfcFrameSizeCount; ++k) {
        // The label beside each user-load box shows that entry's frame size.
        loadLabels.at(k)->setText(QStringLiteral("%1").arg(s.frames[k].size));
        userLoads.at(k)->setValue(s.userLoad[k]);
    }
    ui->cFrl->setChecked(s.frlEnabled != 0);
    loadkit::showTime(ui->tFrlDur, s.frlDur);
    ui->sFrlStep->setValue(s.frlStep);
    // A step of 0 from the tester would freeze the selector's arrows.
    ui->sFrlsnum->setSingleStep(qMax(1, int(s.frlStep)));
    ui->sFrlMaxrate->setValue(s.frlMaxrate);
    ui->sFrlMinrate->setValue(s.frlMinrate);
    ui->cBtb->setChecked(s.btbEnabled != 0);
    ui->sBtbCount->setValue(s.btbCount);
    ui->sBtbMax->setValue(s.btbMax);
    ui->sBtbMin->setValue(s.btbMin);
}

// Writes straight into the model's settings for the port. The casts cut each value to its field's
// width; quint8, for example, keeps the low 8 bits.
void RfcForm::saveSettings(uchar port)
{
    const quint8 p = formkit::portIndex(port);
    core->saveHeader(p);
    RfcSettings* s = settings[p];
    for (int j = 0; j < RfcFrameSizeCount; ++j) {
        s->frames[j].enabled = frameChecks.at(j)->isChecked() ? 1 : 0;
        s->frames[j].size = quint16(frameSizes.at(j)->value());
    }
    s->learnInt = quint16(ui->sLearnInt->value());
    s->waitInt = quint16(ui->sWaitInt->value());
    s->thrEnabled = ui->cThr->isChecked() ? 1 : 0;
    s->thrDur = loadkit::readTime(ui->tThrDur, s->thrDur);
    s->thrMaxrate = quint8(ui->sThrMaxrate->value());
    s->thrMinrate = quint8(ui->sThrMinrate->value());
    s->latEnabled = ui->cLat->isChecked() ? 1 : 0;
    s->latCount = ui->sLatCount->value();
    s->latDur = loadkit::readTime(ui->tLatDur, s->latDur);
    s->latRateman = ui->cLatRateman->isChecked() ? 1 : 0;
    for (int k = 0; k < RfcFrameSizeCount; ++k)
        s->userLoad[k] = quint8(userLoads.at(k)->value());
    s->frlEnabled = ui->cFrl->isChecked() ? 1 : 0;
    s->frlDur = loadkit::readTime(ui->tFrlDur, s->frlDur);
    s->frlStep = quint8(ui->sFrlStep->value());
    s->frlMaxrate = quint8(ui->sFrlMaxrate->value());
    s->frlMinrate = quint8(ui->sFrlMinrate->value());
    s->btbEnabled = ui->cBtb->isChecked() ? 1 : 0;
    s->btbCount = quint16(ui->sBtbCount->value());
    s->btbMax = quint16(ui->sBtbMax->value());
    s->btbMin = quint16(ui->sBtbMin->value());
}
