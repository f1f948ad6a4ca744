/*
 * Edits the multistream settings of the two ports one stream at a time and shows the results of
 * one chosen stream. Almost every slot is forwarded to FormCore. The lambdas given to it index the
 * port's record by settingsStream, so the header editor, load and save all follow whichever stream
 * is selected. When the stream selection changes, the stream being left is saved first, then the
 * index changes, then the new stream is loaded. The result table uses only two columns, counts and
 * the loss coefficient.
 */
#include "multiform.h"
#include "ui_multiform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows and columns of the result table.
enum Row { RowLoad = 0, RowTxFrames, RowRxFrames, RowTxBytes, RowLoss, RowLatency };
constexpr int ColCount = 0;
constexpr int ColCoef = 1;

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("MultiForm", "Multistream test (Port A)"),
                                 QT_TRANSLATE_NOOP("MultiForm", "Multistream test (Port B)")};

// The spin boxes count from 1. For example, a value of 0 gives stream 0, and a value above
// MultiStreamCount gives the last stream.
int streamIndex(int spinValue)
{
    return qBound(0, spinValue - 1, MultiStreamCount - 1);
}

} // namespace

MultiForm::MultiForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::MultiForm)
{
    // Both indexes are set before any load through the core lambdas, which read settingsStream.
    settingsStream = 0;
    resultsStream = 0;
    ui->setupUi(this);
    loadkit::keepResultsFitted(ui->tRes, [this] { return resultSamples(); });
    // Points into the device's test state, so saving writes the records in place.
    settings[0] = &dev->testState.multi[0];
    settings[1] = &dev->testState.multi[1];

    core = new loadkit::FormCore(this, dev, loadkit::Multi);
    core->setRate(ui->cUnits, ui->sRate);
    core->setButtons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    connect(ui->sStreamSettings, SIGNAL(valueChanged(int)), this, SLOT(sStreamSettingsChanged(int)));
    connect(ui->sStreamRes, SIGNAL(valueChanged(int)), this, SLOT(sStreamResChanged(int)));
    connect(ui->sRate, SIGNAL(valueChanged(int)), this, SLOT(sRateChanged(int)));
    core->setDuration(
        ui->lDur, [this](quint8 p) { return settings[p]->duration; },
        [this](quint8 p, quint32 s) { settings[p]->duration = s; });
    core->setTitle(ui->gMulti, titles);
    core->setHeader(
        ui->headerWidget, [this](quint8 p) { return &settings[p]->streams[settingsStream].frameHeader; },
        [this](quint8 p) { return &builtInDefaults().multi[p].streams[settingsStream].frameHeader; });
    core->load = [this](quint8 p) { loadSettings(p); };
    core->save = [this](quint8 p) { saveSettings(p); };
    // Checks every stream of the port's record, not only the stream on show.
    core->autoIpSet = [this](quint8 p) { return loadkit::anyActiveAutoIp(*settings[p]); };
}

MultiForm::~MultiForm()
{
    delete ui;
}

// Besides the counts on show (the bytes are a 64-bit product too): the load
// in each unit, the latency at its longest; the loss coefficient is at most 1.
QList<QStringList> MultiForm::resultSamples() const
{
    const QFontMetrics fm = ui->tRes->fontMetrics();
    QStringList texts = loadkit::loadSamples(this, fm);
    // The largest 32-bit value, as a float, gives the longest latency sample.
    texts << formkit::shortTimeSamples(fm, float(0xFFFFFFFFu));
    // One list of samples for the Count column and one for the Coef column.
    return {texts, {formkit::widestOf(fm, QStringLiteral("0.000"))}};
}

void MultiForm::retranslate()
{
    ui->retranslateUi(this);
    core->retranslated();
    formkit::refit(ui->tRes);
}

void MultiForm::activate()
{
    core->activate();
}

void MultiForm::status_upd()
{
    core->statusUpdate();
}

// The results of the port the id names; the protocol announces the current
// process, so no comparison with it is needed.
void MultiForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestMulti)
        return;
    const uchar p = formkit::portIndex(formkit::idArg(id));
    const MultiSettings& m = *settings[p];
    // Both the settings and the results are read for the stream chosen in the results spin, which
    // can differ from the stream being edited.
    const StreamSettings s = m.streams[resultsStream];
    const StreamResults r = dev->testState.multiRes[p].streams[resultsStream];
    const quint32 elapsed = dev->testElapsed[p];

    ui->lElapsedTime->setText(secToHms(elapsed));
    ui->lEstimateTime->setText(
        loadkit::estimateText(m.duration, quint32(m.learnInt / 1000u + m.waitInt / 1000u), elapsed));

    // "Active" is the stored flag, not the check box.
    const bool active = s.active != 0;
    const quint64 tx = r.txFrames;
    const quint64 rx = r.rxFrames;
    const quint64 lost = lostFrames(tx, rx);
    auto count = [this](int row, const QString& text) { formkit::setCell(ui->tRes, row, ColCount, text); };
    const QString zero = QStringLiteral("0");

    count(RowLoad, loadkit::loadText(this, active ? s.rate : 0, s.rateUnits));
    count(RowTxFrames, active ? QString::number(tx) : zero);
    count(RowRxFrames, active ? QString::number(rx) : zero);
    // packetLength is widened first, so the product of a large frame count and the length cannot
    // overflow 32 bits.
    count(RowTxBytes, active ? QString::number(quint64(s.packetLength) * tx) : zero);
    count(RowLoss, active ? QString::number(lost) : zero);
    count(RowLatency, active ? nsToShortText(float(r.latency)) : zero);
    // The check on tx avoids dividing by zero. Example: 5 lost of 1000 sent shows "0.005".
    const QString coef = active && tx ? QString::number(double(lost) / double(tx), 'f', 3) : QStringLiteral("0.000");
    formkit::setCell(ui->tRes, RowLoss, ColCoef, coef);
}

void MultiForm::cfg_rcv(ushort id)
{
    core->settingsReceived(id);
}

void MultiForm::switch_proc(uchar process)
{
    core->switchProcess(process);
}

void MultiForm::cUnitsCurrentIndexChanged(int index)
{
    core->unitsChanged(index);
}

void MultiForm::bStartXXClicked()
{
    core->startClicked(true);
}

void MultiForm::bStartXYClicked()
{
    core->startClicked(false);
}

void MultiForm::bStopClicked()
{
    core->stopClicked();
}

void MultiForm::bApplyClicked()
{
    core->applyClicked();
}

void MultiForm::bResetClicked()
{
    core->resetClicked();
}

// Edits of the stream left stay in the device model; nothing goes to the tester.
void MultiForm::sStreamSettingsChanged(int stream)
{
    saveSettings(dev->process);
    settingsStream = streamIndex(stream);
    loadSettings(dev->process);
}

void MultiForm::sStreamResChanged(int stream)
{
    resultsStream = streamIndex(stream);
    // Redraws the results for the process on show, using an id built locally.
    res_rcv(formkit::testId(TestMulti, dev->process));
}

// A stream stored as inactive keeps its stored rate until it is stored as active.
void MultiForm::sRateChanged(int value)
{
    const StreamSettings s = settings[core->shown()]->streams[settingsStream];
    // Inside valueChanged, setValue emits again only when the value differs, so the recursion
    // stops. An inactive stream snaps back to its stored rate after any edit.
    if (s.active)
        ui->sRate->setValue(qMin(value, loadkit::rateMaximum(ui->cUnits->currentIndex())));
    else
        ui->sRate->setValue(s.rate);
}

void MultiForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    core->durationChanged();
}

void MultiForm::loadSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    // The header editor is pointed at the selected stream's header through the lambdas set in the
    // constructor.
    core->loadHeader(p);
    const StreamSettings s = settings[p]->streams[settingsStream];
    ui->cActive->setChecked(s.active != 0);
    // Units before the rate, so the rate is bounded by its own unit.
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    core->loadDuration(p);
}

void MultiForm::saveSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    core->saveHeader(p);
    StreamSettings* s = &settings[p]->streams[settingsStream];
    // The check box becomes 1 or 0; res_rcv reads this stored flag.
    s->active = ui->cActive->isChecked() ? 1 : 0;
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    s->rate = quint16(ui->sRate->value());
    s->packetLength = quint16(ui->sLen->value());
    core->saveDuration(p);
}
