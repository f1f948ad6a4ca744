#include "statsform.h"
#include "ui_statsform.h"

#include <QEvent>
#include <QHeaderView>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

using formkit::setCell;
using formkit::testId;

namespace {

QString count(quint64 value)
{
    return QString::number(value);
}

QString rate(quint64 counter)
{
    // The tester puts the rate in the low half only.
    return byteRateToText(quint32(counter & 0xFFFFFFFFu));
}

} // namespace

StatsForm::StatsForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::StatsForm)
{
    ui->setupUi(this);
    // A counter set back to zero: clearing is no start of anything.
    formkit::setIcon(formkit::Icon::ResetCounters, {ui->bResetStats});
    formkit::setIcon(formkit::Icon::Apply, {ui->bApply});
    formkit::setIcon(formkit::Icon::Reset, {ui->bReset});
    // The counters run to 64 bits, but a count of 20 digits is never seen:
    // their columns follow the values on show. The design widths (120 px for
    // the totals, 140 px for frame types and sizes, the header's default
    // elsewhere) hold where the window has the room. The levels are rates,
    // at their longest.
    const int framework = ui->tRxerr->horizontalHeader()->defaultSectionSize();
    const auto noSamples = [] { return QList<QStringList>(); };
    formkit::keepFittedToValues(ui->tCommons, noSamples, {120, 120});
    for (QTableWidget* table : {ui->tFramet, ui->tFramesA, ui->tFramesB})
        formkit::keepFittedToValues(table, noSamples, {140, 140});
    formkit::keepFittedToValues(ui->tRxerr, noSamples, {framework});
    formkit::keepFittedToValues(
        ui->tLevels,
        [this] {
            const QStringList rates = formkit::byteRateSamples(ui->tLevels->fontMetrics());
            return QList<QStringList>{rates, rates};
        },
        {framework, framework});
    fitRows();
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->bResetStats, SIGNAL(clicked()), this, SLOT(bResetStatsClicked()));
}

void StatsForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRows();
}

// The rows are 20 px high, made for the default font; a larger font gets
// rows as high as its text, so no counter is cut.
void StatsForm::fitRows()
{
    constexpr int DesignRowHeight = 20;
    for (QTableWidget* table : { ui->tCommons, ui->tFramet, ui->tLevels, ui->tFramesA, ui->tFramesB, ui->tRxerr }) {
        const int needed = table->fontMetrics().height() + 2;
        table->verticalHeader()->setDefaultSectionSize(qMax(DesignRowHeight, needed));
    }
}

StatsForm::~StatsForm()
{
    delete ui;
}

void StatsForm::retranslate()
{
    ui->retranslateUi(this);
    for (QTableWidget* table : {ui->tCommons, ui->tFramet, ui->tLevels, ui->tFramesA, ui->tFramesB, ui->tRxerr})
        formkit::refit(table);
}

void StatsForm::activate()
{
    dev->shownForm = FormStats;
    if (needConfig) {
        needConfig = false;
        emit gs_cfg(testId(TestStats, 0));
    }
    show();
}

void StatsForm::status_upd()
{
    if (!dev->connected)
        needConfig = true;
}

void StatsForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestStats)
        return;
    const int port = formkit::idArg(id);
    // The tables and the device model hold ports A and B only.
    if (port >= ProcessCount)
        return;
    showCounters(port);
}

void StatsForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) != TestStats)
        return;
    autoReset = dev->statsAutoReset;
    showSettings();
}

void StatsForm::switch_proc(uchar process)
{
    Q_UNUSED(process);
}

void StatsForm::bApplyClicked()
{
    autoReset = ui->cRst->isChecked() ? 1 : 0;
    dev->statsAutoReset = autoReset;
    emit gs_cfg(testId(TestStats, 1));
}

void StatsForm::bResetClicked()
{
    emit gs_cfg(testId(TestStats, 0));
}

void StatsForm::bResetStatsClicked()
{
    emit start_test(testId(TestStats, 0));
}

void StatsForm::showCounters(int p)
{
    const PortCounters& rx = dev->portCounters[2 * p];
    const PortCounters& tx = dev->portCounters[2 * p + 1];
    const auto both = [&](QTableWidget* table, int row, int counter) {
        setCell(table, row, 0, count(rx.c[counter]));
        setCell(table, row, 1, count(tx.c[counter]));
    };

    both(ui->tCommons, 2 * p, PcFrames);
    both(ui->tCommons, 2 * p + 1, PcBytes);
    both(ui->tFramet, 4 * p, PcBroadcast);
    both(ui->tFramet, 4 * p + 1, PcMulticast);
    both(ui->tFramet, 4 * p + 2, PcUnicast);
    both(ui->tFramet, 4 * p + 3, PcPause);
    for (int level = 0; level < 3; ++level) {
        setCell(ui->tLevels, 3 * p + level, 0, rate(rx.c[PcRateL1 + level]));
        setCell(ui->tLevels, 3 * p + level, 1, rate(tx.c[PcRateL1 + level]));
    }
    QTableWidget* sizes = p == 0 ? ui->tFramesA : ui->tFramesB;
    for (int k = 0; k < PcSizeClassCount; ++k)
        both(sizes, k, PcSizeFirst + k);
    setCell(ui->tRxerr, 3 * p, 0, count(rx.c[PcCrcErrors]));
    // Runt: frames below 64 bytes plus the CRC-errored ones.
    setCell(ui->tRxerr, 3 * p + 1, 0, count(rx.c[PcSizeFirst] + rx.c[PcCrcErrors]));
    setCell(ui->tRxerr, 3 * p + 2, 0, count(rx.c[PcJabber]));
}

void StatsForm::showSettings()
{
    ui->cRst->setChecked(autoReset != 0);
    const bool hideB = dev->modelB != 0;
    for (int row = 2; row < 4; ++row)
        ui->tCommons->setRowHidden(row, hideB);
    for (int row = 4; row < 8; ++row)
        ui->tFramet->setRowHidden(row, hideB);
    for (int row = 3; row < 6; ++row) {
        ui->tLevels->setRowHidden(row, hideB);
        ui->tRxerr->setRowHidden(row, hideB);
    }
    ui->gPortB->setHidden(hideB);
}
