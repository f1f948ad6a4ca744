#include "multiform.h"
#include "ui_multiform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "headerwidget.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows and columns of the result table.
enum Row { RowLoad = 0, RowTxFrames, RowRxFrames, RowTxBytes, RowLoss, RowLatency };
constexpr int ColCount = 0;
constexpr int ColCoef = 1;

uchar portIndex(uchar port)
{
    return port ? 1 : 0;
}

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
    settingsStream = 0;
    resultsStream = 0;
    ui->setupUi(this);
    loadkit::setButtonIcons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    ui->tRes->setColumnWidth(0, 100);
    loadkit::fitColumn(ui->tRes, ColCoef, QStringLiteral("0.000"));
    settings[0] = &dev->testState.multi[0];
    settings[1] = &dev->testState.multi[1];

    connect(ui->cUnits, SIGNAL(currentIndexChanged(int)), this, SLOT(cUnitsCurrentIndexChanged(int)));
    connect(ui->bStartXX, SIGNAL(clicked()), this, SLOT(bStartXXClicked()));
    connect(ui->bStartXY, SIGNAL(clicked()), this, SLOT(bStartXYClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->sStreamSettings, SIGNAL(valueChanged(int)), this, SLOT(sStreamSettingsChanged(int)));
    connect(ui->sStreamRes, SIGNAL(valueChanged(int)), this, SLOT(sStreamResChanged(int)));
    connect(ui->sRate, SIGNAL(valueChanged(int)), this, SLOT(sRateChanged(int)));
    connect(ui->lDur, SIGNAL(textChanged(QString)), this, SLOT(durChanged(QString)));
}

MultiForm::~MultiForm()
{
    delete ui;
}

void MultiForm::retranslate()
{
    ui->retranslateUi(this);
    ui->headerWidget->retranslate();
    // retranslateUi puts the port-A wording back; keep the port on show.
    setPortWording(dev->process);
}

void MultiForm::activate()
{
    dev->shownForm = FormMulti;
    emit gs_cfg(loadkit::readId(loadkit::Multi));
    show();
}

void MultiForm::status_upd()
{
    loadkit::enableButtons(dev, loadkit::Multi, dev->process, ui->bStartXX, ui->bStartXY, ui->bStop,
                           ui->bApply);
}

// The results of the port the id names; the protocol announces the current
// process, so no comparison with it is needed.
void MultiForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestMulti)
        return;
    const uchar p = portIndex(formkit::idArg(id));
    const MultiSettings& m = *settings[p];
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
    auto count = [this](int row, const QString& text) { tableItem(ui->tRes, row, ColCount)->setText(text); };
    const QString zero = QStringLiteral("0");

    count(RowLoad, loadkit::loadText(this, active ? s.rate : 0, s.rateUnits));
    count(RowTxFrames, active ? QString::number(tx) : zero);
    count(RowRxFrames, active ? QString::number(rx) : zero);
    count(RowTxBytes, active ? QString::number(quint64(s.packetLength) * tx) : zero);
    count(RowLoss, active ? QString::number(lost) : zero);
    count(RowLatency, active ? nsToShortText(float(r.latency)) : zero);
    const QString coef = active && tx ? QString::number(double(lost) / double(tx), 'f', 3) : QStringLiteral("0.000");
    tableItem(ui->tRes, RowLoss, ColCoef)->setText(coef);
}

void MultiForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) != TestMulti || formkit::idArg(id) != dev->process)
        return;
    loadSettings(dev->process);
}

void MultiForm::switch_proc(uchar process)
{
    setPortWording(process);
    if (dev->shownForm != FormMulti)
        return;
    saveSettings(process ? 0 : 1);
    emit gs_cfg(loadkit::readId(loadkit::Multi));
    loadSettings(process);
}

void MultiForm::cUnitsCurrentIndexChanged(int index)
{
    loadkit::limitRate(ui->sRate, index);
}

void MultiForm::bStartXXClicked()
{
    startClicked(true);
}

void MultiForm::bStartXYClicked()
{
    startClicked(false);
}

void MultiForm::startClicked(bool onePort)
{
    const uchar p = portIndex(dev->process);
    const int id = loadkit::start(
        this, loadkit::Multi, onePort, p, [this] { bApplyClicked(); },
        [this, p] { return loadkit::anyActiveAutoIp(*settings[p]); });
    if (id >= 0)
        emit start_test(ushort(id));
}

void MultiForm::bStopClicked()
{
    emit start_test(loadkit::stopId(loadkit::Multi));
}

void MultiForm::bApplyClicked()
{
    saveSettings(dev->process);
    emit gs_cfg(loadkit::writeId(loadkit::Multi));
}

void MultiForm::bResetClicked()
{
    emit gs_cfg(loadkit::readId(loadkit::Multi));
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
    res_rcv(formkit::testId(TestMulti, dev->process));
}

// A stream stored as inactive keeps its stored rate until it is stored as active.
void MultiForm::sRateChanged(int value)
{
    const StreamSettings s = settings[portIndex(dev->process)]->streams[settingsStream];
    if (s.active)
        ui->sRate->setValue(qMin(value, loadkit::rateMaximum(ui->cUnits->currentIndex())));
    else
        ui->sRate->setValue(s.rate);
}

void MultiForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    loadkit::checkDuration(ui->lDur, settings[portIndex(dev->process)]->duration);
}

void MultiForm::pointHeader(uchar port)
{
    const uchar p = portIndex(port);
    ui->headerWidget->header = &settings[p]->streams[settingsStream].frameHeader;
    ui->headerWidget->defaultHeader = &builtInDefaults().multi[p].streams[settingsStream].frameHeader;
}

void MultiForm::loadSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->dev = dev;
    ui->headerWidget->otherPort = p ? 0 : 1;
    ui->headerWidget->load();

    const StreamSettings s = settings[p]->streams[settingsStream];
    ui->cActive->setChecked(s.active != 0);
    // Units before the rate, so the rate is bounded by its own unit.
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    loadkit::showDuration(ui->lDur, settings[p]->duration);
}

void MultiForm::saveSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->save();

    StreamSettings* s = &settings[p]->streams[settingsStream];
    s->active = ui->cActive->isChecked() ? 1 : 0;
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    s->rate = quint16(ui->sRate->value());
    s->packetLength = quint16(ui->sLen->value());
    settings[p]->duration = loadkit::readDuration(ui->lDur);
}

void MultiForm::setPortWording(uchar process)
{
    ui->gMulti->setTitle(process ? tr("Multistream test (Port B)") : tr("Multistream test (Port A)"));
    loadkit::setStartWording(this, process, ui->bStartXX, ui->bStartXY);
}
