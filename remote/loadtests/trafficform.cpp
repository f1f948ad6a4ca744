/*
 * Ties a traffic test form to both ports' TrafficSettings, which settings[] points at inside
 * dev->testState, so every edit lands in the device state without a copy. The rate, the buttons,
 * the duration, the title and the header go to a loadkit::FormCore, which calls back through load,
 * save and autoIpSet for the port it handles. Each result reply for this test fills the count and
 * coefficient columns of tRes from that port's TrafficResults. The Load row is different: it is
 * written once after each start, from the settings of the port on show.
 */
#include "trafficform.h"
#include "ui_trafficform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows of the result table.
enum Row {
    // Row indexes of tRes; the coefficient column is written only for Loss through Errors.
    RowLoad = 0,
    RowTxFrames,
    RowRxFrames,
    RowTxBytes,
    RowRate,
    RowPdv,
    RowLoss,
    RowRunt,
    RowJabber,
    RowCrc,
    RowErrors,
    RowPause,
};
constexpr int ColCount = 0;
constexpr int ColCoef = 1;

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("TrafficForm", "Traffic test (Port A)"),
                                 QT_TRANSLATE_NOOP("TrafficForm", "Traffic test (Port B)")};

// Share of count in tx at five decimals, e.g. 3 of 1000 gives "0.00300" and 1500 errors of 1000
// frames give "1.50000"; a zero tx shows zeros instead of dividing by zero.
QString coefText(quint64 count, quint64 tx)
{
    if (tx == 0)
        return QStringLiteral("0.00000");
    return QString::number(double(count) / double(tx), 'f', 5);
}

} // namespace

TrafficForm::TrafficForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::TrafficForm)
{
    ui->setupUi(this);
    loadkit::keepResultsFitted(ui->tRes, [this] { return resultSamples(); });
    ui->sRate->setSingleStep(1);
    // Pointers into dev's state: saveSettings writes straight into it.
    settings[0] = &dev->testState.traffic[0];
    settings[1] = &dev->testState.traffic[1];
    // Lets the first result after construction fill the Load row.
    loadRowPending = true;

    core = new loadkit::FormCore(this, dev, loadkit::Traffic);
    core->setRate(ui->cUnits, ui->sRate);
    core->setButtons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    core->setDuration(
        ui->lDur, [this](quint8 p) { return settings[p]->duration; },
        [this](quint8 p, quint32 s) { settings[p]->duration = s; });
    core->setTitle(ui->gTraf, titles);
    core->setHeader(
        ui->headerWidget, [this](quint8 p) { return &settings[p]->frameHeader; },
        [](quint8 p) { return &builtInDefaults().traffic[p].frameHeader; });
    core->load = [this](quint8 p) { loadSettings(p); };
    core->save = [this](quint8 p) { saveSettings(p); };
    // Any nonzero autoIpDst counts as automatic IP set.
    core->autoIpSet = [this](quint8 p) { return settings[p]->frameHeader.autoIpDst != 0; };
}

TrafficForm::~TrafficForm()
{
    delete ui;
}

// Besides the counts on show: the load in each unit, the rate and PDV at
// their longest; a coefficient of five decimals. Errors are runts, jabbers
// and CRC errors, counted apart from the frames sent, so their share may
// pass 1: the column grows when it does.
QList<QStringList> TrafficForm::resultSamples() const
{
    const QFontMetrics fm = ui->tRes->fontMetrics();
    QStringList texts = loadkit::loadSamples(this, fm);
    // The longest PDV is the 32-bit counter in 8 ns steps, the same scale res_rcv uses.
    texts << formkit::byteRateSamples(fm) << formkit::shortTimeSamples(fm, float(0xFFFFFFFFu) * 8.0f);
    // Count column first, then the coefficient column, sized by its widest five-decimal text.
    return {texts, {formkit::widestOf(fm, coefText(0, 1))}};
}

void TrafficForm::retranslate()
{
    ui->retranslateUi(this);
    core->retranslated();
    formkit::refit(ui->tRes);
}

void TrafficForm::activate()
{
    core->activate();
}

void TrafficForm::status_upd()
{
    core->statusUpdate();
}

void TrafficForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestTraffic)
        return;
    // p picks the port whose results and settings are read; the reply names it, not the form.
    const uchar p = formkit::portIndex(formkit::idArg(id));
    const TrafficResults r = dev->testState.trafficRes[p];
    const TrafficSettings s = *settings[p];
    const quint32 elapsed = dev->testElapsed[p];

    ui->lTestTime->setText(secToHms(elapsed));
    // Learn and wait intervals are milliseconds, each truncated to seconds apart: 1500 + 1500 ms
    // count as 2 s, not 3.
    ui->lPassTime->setText(loadkit::estimateText(s.duration, s.learnInt / 1000u + s.waitInt / 1000u, elapsed));

    if (loadRowPending) {
        loadRowPending = false;
        // The row describes the port on show, which can differ from the port the reply named.
        const TrafficSettings shown = *settings[core->shown()];
        formkit::setCell(ui->tRes, RowLoad, ColCount, loadkit::loadText(this, shown.rate, shown.rateUnits));
    }

    const quint64 tx = r.txFrames;
    const quint64 loss = lostFrames(tx, r.rxFrames);
    // Three 32-bit counters: their sum needs more than 32 bits.
    const quint64 errors = quint64(r.runt) + r.jabber + r.crc;
    auto count = [this](int row, const QString& text) { formkit::setCell(ui->tRes, row, ColCount, text); };
    count(RowTxFrames, QString::number(tx));
    count(RowRxFrames, QString::number(r.rxFrames));
    count(RowTxBytes, QString::number(r.txBytes));
    count(RowRate, byteRateToText(r.rate));
    // Widened before multiplying, so a PDV of 0xFFFFFFFF times 8 does not wrap in 32 bits.
    count(RowPdv, nsToShortText(float(quint64(r.pdv) * 8u)));
    count(RowLoss, QString::number(loss));
    count(RowRunt, QString::number(r.runt));
    count(RowJabber, QString::number(r.jabber));
    count(RowCrc, QString::number(r.crc));
    count(RowErrors, QString::number(errors));
    count(RowPause, QString::number(r.pause));

    // Each coefficient divides by the frames sent, tx.
    auto coef = [this, tx](int row, quint64 n) { formkit::setCell(ui->tRes, row, ColCoef, coefText(n, tx)); };
    coef(RowLoss, loss);
    coef(RowRunt, r.runt);
    coef(RowJabber, r.jabber);
    coef(RowCrc, r.crc);
    coef(RowErrors, errors);
}

// The reply names the process it was decoded under; that port is loaded.
void TrafficForm::cfg_rcv(ushort id)
{
    core->settingsReceived(id, true);
}

void TrafficForm::switch_proc(uchar process)
{
    core->switchProcess(process);
}

void TrafficForm::cUnitsCurrentIndexChanged(int index)
{
    core->unitsChanged(index);
}

// The "Load" row follows each start, refused ones too.
void TrafficForm::bStartXXClicked()
{
    loadRowPending = true;
    core->startClicked(true);
}

void TrafficForm::bStartXYClicked()
{
    loadRowPending = true;
    core->startClicked(false);
}

void TrafficForm::bStopClicked()
{
    core->stopClicked();
}

void TrafficForm::bApplyClicked()
{
    core->applyClicked();
}

void TrafficForm::bResetClicked()
{
    core->resetClicked();
}

void TrafficForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    core->durationChanged();
}

// Header first, then the fields; duration goes through the core, which owns its editor.
void TrafficForm::loadSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    core->loadHeader(p);
    const TrafficSettings s = *settings[p];
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    core->loadDuration(p);
    ui->dsFLR->setValue(double(s.flrThreshold));
}

void TrafficForm::saveSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    core->saveHeader(p);
    TrafficSettings* s = settings[p];
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    // The spin box value is cut to 16 bits, the width of the stored field.
    s->rate = quint16(ui->sRate->value());
    s->packetLength = quint16(ui->sLen->value());
    core->saveDuration(p);
    s->flrThreshold = float(ui->dsFLR->value());
}
