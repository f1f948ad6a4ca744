/*
 * Shows and edits the jitter test of the port on show, leaving the buttons, duration, title, frame
 * header and port switching to loadkit::FormCore. The core calls loadSettings and saveSettings
 * through its load and save hooks whenever widgets and JitterSettings records must be
 * synchronised. res_rcv fills two tables from JitterResults. The result table holds frame counts
 * and shares; the distribution table holds the share of frames per bucket. The bucket labels are
 * rebuilt from the threshold box whenever its value changes.
 */
#include "jitterform.h"
#include "ui_jitterform.h"

#include <limits>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows and columns of the result table.
enum ResRow { RowAll = 0, RowInOrder, RowNotInOrder };
// Columns of tRes. RowAll has no share, since its share would always be 100.
constexpr int ColCount = 1;
constexpr int ColShare = 2;
// Column of the bucket labels and of their shares.
constexpr int ColLabel = 0;
// The share column of tDist; column 0 holds the bucket ranges.
constexpr int ColBucket = 1;
// Jitter at or above the threshold is counted past the last eighth.
constexpr int Eighths = 8;
// The tester may report the end up to 2 s late; the estimate then reads zero.
constexpr int EstimateGrace = 2;

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("JitterForm", "Jitter test (Port A)"),
                                 QT_TRANSLATE_NOOP("JitterForm", "Jitter test (Port B)")};

QString bound(double value)
{
    QString text = QString::number(value, 'g', 6);
    padThreeDecimals(text);
    return text;
}

// E format with three decimals, for example 1234567 gives "1.235E+06".
QString countText(quint64 n)
{
    return QString::number(double(n), 'E', 3);
}

// A percentage with two decimals, for example 3 of 8 gives "37.50". Callers pass all = 0 only
// after checking it, and show a blank instead.
QString shareText(quint64 n, quint64 all)
{
    return QString::number(double(n) / double(all) * 100.0, 'f', 2);
}

} // namespace

JitterForm::JitterForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::JitterForm)
{
    ui->setupUi(this);
    formkit::keepFitted(ui->tRes, [this] { return resultSamples(); });
    formkit::keepFitted(ui->tDist, [this] { return bucketSamples(); });
    settings[0] = &dev->testState.jitter[0];
    settings[1] = &dev->testState.jitter[1];

    core = new loadkit::FormCore(this, dev, loadkit::Jitter);
    core->setRate(ui->cUnits, ui->sRate);
    connect(ui->sThre, SIGNAL(valueChanged(int)), this, SLOT(sThreValueChenged(int)));
    core->setButtons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    core->setDuration(
        ui->lDur, [this](quint8 p) { return settings[p]->duration; },
        [this](quint8 p, quint32 s) { settings[p]->duration = s; });
    core->setTitle(ui->gJitter, titles);
    // Two header accessors: the port's editable record and the matching record of
    // builtInDefaults().
    core->setHeader(
        ui->headerWidget, [this](quint8 p) { return &settings[p]->frameHeader; },
        [](quint8 p) { return &builtInDefaults().jitter[p].frameHeader; });
    core->load = [this](quint8 p) { loadSettings(p); };
    core->save = [this](quint8 p) { saveSettings(p); };
    core->autoIpSet = [this](quint8 p) { return settings[p]->frameHeader.autoIpDst != 0; };
}

JitterForm::~JitterForm()
{
    delete ui;
}

void JitterForm::retranslate()
{
    // The bucket labels are fixed texts, set up once: retranslateUi keeps them.
    ui->retranslateUi(this);
    core->retranslated();
    // Translation can change the row labels that resultSamples measures, so tRes is measured
    // again.
    formkit::refit(ui->tRes);
}

// Counts of 64 bits in the E format, shares up to "100.00", the row labels
// as they stand.
QList<QStringList> JitterForm::resultSamples() const
{
    const QFontMetrics fm = ui->tRes->fontMetrics();
    const quint64 most = std::numeric_limits<quint64>::max();
    // A share of max over max is "100.00", the widest share text.
    const QStringList share{formkit::widestOf(fm, shareText(most, most))};
    return {formkit::columnTexts(ui->tRes, ColLabel), {formkit::widestOf(fm, countText(most))}, share};
}

QList<QStringList> JitterForm::bucketSamples() const
{
    const QFontMetrics fm = ui->tDist->fontMetrics();
    const quint64 most = std::numeric_limits<quint64>::max();
    return {formkit::columnTexts(ui->tDist, ColLabel), {formkit::widestOf(fm, shareText(most, most))}};
}

void JitterForm::activate()
{
    core->activate();
}

void JitterForm::status_upd()
{
    core->statusUpdate();
}

void JitterForm::res_rcv(ushort id)
{
    if (!core->isShownId(id))
        return;
    const uchar p = core->shown();
    const JitterResults r = dev->testState.jitterRes[p];
    const quint64 all = r.all;
    const quint64 inOrder = r.inOrder;
    const quint64 notInOrder = lostFrames(all, inOrder);

    for (int i = 0; i < JitterBucketCount; ++i)
        formkit::setCell(ui->tDist, i, ColBucket, all ? shareText(r.distribution[i], all) : QString());

    auto cell = [this](int row, int col, const QString& text) { formkit::setCell(ui->tRes, row, col, text); };
    cell(RowAll, ColCount, all ? countText(all) : QString());
    cell(RowInOrder, ColCount, all ? countText(inOrder) : QString());
    cell(RowNotInOrder, ColCount, all ? countText(notInOrder) : QString());
    cell(RowInOrder, ColShare, all ? shareText(inOrder, all) : QString());
    cell(RowNotInOrder, ColShare, all ? shareText(notInOrder, all) : QString());

    const quint32 elapsed = dev->testElapsed[p];
    ui->lTestTime->setText(secToHms(elapsed));
    // The remaining time comes from the port's stored duration and the elapsed time the tester
    // reported.
    ui->lPassTime->setText(loadkit::estimateText(settings[p]->duration, 0, elapsed, EstimateGrace));
}

void JitterForm::cfg_rcv(ushort id)
{
    core->settingsReceived(id);
}

void JitterForm::switch_proc(uchar process)
{
    core->switchProcess(process);
}

void JitterForm::cUnitsCurrentIndexChanged(int index)
{
    core->unitsChanged(index);
}

void JitterForm::sThreValueChenged(int threshold)
{
    const int last = ui->tDist->rowCount() - 1;
    for (int i = 0; i < last; ++i) {
        // Each row covers one eighth of the threshold. For example, threshold 40 gives "0-5" and
        // "5-10", up to "35-40", then ">=40" in the last row; all are padded by padThreeDecimals.
        const QString text = bound(threshold * i * 0.125) + QLatin1Char('-') + bound(threshold * (i + 1) * 0.125);
        formkit::setCell(ui->tDist, i, ColLabel, text);
    }
    QString top = QStringLiteral(">=%1").arg(threshold);
    padThreeDecimals(top);
    formkit::setCell(ui->tDist, last, ColLabel, top);
    // Label widths change with the threshold, so the columns are measured again.
    formkit::fitColumns(ui->tDist, bucketSamples());
    static_assert(JitterBucketCount == Eighths + 1, "one bucket per eighth and one above");
}

void JitterForm::bStartXXClicked()
{
    core->startClicked(true);
}

void JitterForm::bStartXYClicked()
{
    core->startClicked(false);
}

void JitterForm::bStopClicked()
{
    core->stopClicked();
}

void JitterForm::bApplyClicked()
{
    core->applyClicked();
}

void JitterForm::bResetClicked()
{
    core->resetClicked();
}

void JitterForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    core->durationChanged();
}

void JitterForm::loadSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    // The frame header is loaded first, before the test's own fields.
    core->loadHeader(p);
    const JitterSettings s = *settings[p];
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    core->loadDuration(p);
    // A change of value here relabels the buckets through the valueChanged connection made in the
    // constructor.
    ui->sThre->setValue(s.threshold);
}

void JitterForm::saveSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    core->saveHeader(p);
    JitterSettings* s = settings[p];
    s->packetLength = quint16(ui->sLen->value());
    s->rate = quint16(ui->sRate->value());
    // The combo index is turned back into the record's unit code.
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    core->saveDuration(p);
    s->threshold = quint16(ui->sThre->value());
}
