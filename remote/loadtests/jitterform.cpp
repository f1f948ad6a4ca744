#include "jitterform.h"
#include "ui_jitterform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "headerwidget.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows and columns of the result table.
enum ResRow { RowAll = 0, RowInOrder, RowNotInOrder };
constexpr int ColCount = 1;
constexpr int ColShare = 2;
// Column of the bucket labels and of their shares.
constexpr int ColLabel = 0;
constexpr int ColBucket = 1;
// Jitter at or above the threshold is counted past the last eighth.
constexpr int Eighths = 8;
// The tester may report the end up to 2 s late; the estimate then reads zero.
constexpr int EstimateGrace = 2;

uchar portIndex(uchar port)
{
    return port ? 1 : 0;
}

QString bound(double value)
{
    QString text = QString::number(value, 'g', 6);
    padThreeDecimals(text);
    return text;
}

QString countText(quint64 n)
{
    return QString::number(double(n), 'E', 3);
}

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
    loadkit::setButtonIcons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    loadkit::fitColumn(ui->tRes, ColLabel);
    loadkit::fitColumn(ui->tDist, ColLabel);
    settings[0] = &dev->testState.jitter[0];
    settings[1] = &dev->testState.jitter[1];

    connect(ui->cUnits, SIGNAL(currentIndexChanged(int)), this, SLOT(cUnitsCurrentIndexChanged(int)));
    connect(ui->sThre, SIGNAL(valueChanged(int)), this, SLOT(sThreValueChenged(int)));
    connect(ui->bStartXX, SIGNAL(clicked()), this, SLOT(bStartXXClicked()));
    connect(ui->bStartXY, SIGNAL(clicked()), this, SLOT(bStartXYClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->lDur, SIGNAL(textChanged(QString)), this, SLOT(durChanged(QString)));
}

JitterForm::~JitterForm()
{
    delete ui;
}

void JitterForm::retranslate()
{
    // The bucket labels are fixed texts, set up once: retranslateUi keeps them.
    ui->retranslateUi(this);
    ui->headerWidget->retranslate();
    // retranslateUi puts the port-A wording back; keep the port on show.
    setPortWording(dev->process);
    loadkit::fitColumn(ui->tRes, ColLabel);
}

void JitterForm::activate()
{
    dev->shownForm = FormJitter;
    emit gs_cfg(loadkit::readId(loadkit::Jitter));
    show();
}

void JitterForm::status_upd()
{
    loadkit::enableButtons(dev, loadkit::Jitter, dev->process, ui->bStartXX, ui->bStartXY, ui->bStop,
                           ui->bApply);
}

void JitterForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestJitter || formkit::idArg(id) != dev->process)
        return;
    const uchar p = portIndex(dev->process);
    const JitterResults r = dev->testState.jitterRes[p];
    const quint64 all = r.all;
    const quint64 inOrder = r.inOrder;
    const quint64 notInOrder = lostFrames(all, inOrder);

    for (int i = 0; i < JitterBucketCount; ++i)
        tableItem(ui->tDist, i, ColBucket)->setText(all ? shareText(r.distribution[i], all) : QString());

    auto cell = [this](int row, int col, const QString& text) { tableItem(ui->tRes, row, col)->setText(text); };
    cell(RowAll, ColCount, all ? countText(all) : QString());
    cell(RowInOrder, ColCount, all ? countText(inOrder) : QString());
    cell(RowNotInOrder, ColCount, all ? countText(notInOrder) : QString());
    cell(RowInOrder, ColShare, all ? shareText(inOrder, all) : QString());
    cell(RowNotInOrder, ColShare, all ? shareText(notInOrder, all) : QString());

    const quint32 elapsed = dev->testElapsed[p];
    ui->lTestTime->setText(secToHms(elapsed));
    ui->lPassTime->setText(loadkit::estimateText(settings[p]->duration, 0, elapsed, EstimateGrace));
}

void JitterForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) != TestJitter || formkit::idArg(id) != dev->process)
        return;
    loadSettings(dev->process);
}

void JitterForm::switch_proc(uchar process)
{
    setPortWording(process);
    if (dev->shownForm != FormJitter)
        return;
    saveSettings(process ? 0 : 1);
    emit gs_cfg(loadkit::readId(loadkit::Jitter));
    loadSettings(process);
}

void JitterForm::cUnitsCurrentIndexChanged(int index)
{
    loadkit::limitRate(ui->sRate, index);
}

void JitterForm::sThreValueChenged(int threshold)
{
    const int last = ui->tDist->rowCount() - 1;
    for (int i = 0; i < last; ++i) {
        const QString text = bound(threshold * i * 0.125) + QLatin1Char('-') + bound(threshold * (i + 1) * 0.125);
        tableItem(ui->tDist, i, ColLabel)->setText(text);
    }
    QString top = QStringLiteral(">=%1").arg(threshold);
    padThreeDecimals(top);
    tableItem(ui->tDist, last, ColLabel)->setText(top);
    loadkit::fitColumn(ui->tDist, ColLabel);
    static_assert(JitterBucketCount == Eighths + 1, "one bucket per eighth and one above");
}

void JitterForm::bStartXXClicked()
{
    startClicked(true);
}

void JitterForm::bStartXYClicked()
{
    startClicked(false);
}

void JitterForm::startClicked(bool onePort)
{
    const uchar p = portIndex(dev->process);
    const int id = loadkit::start(
        this, loadkit::Jitter, onePort, p, [this] { bApplyClicked(); },
        [this, p] { return settings[p]->frameHeader.autoIpDst != 0; });
    if (id >= 0)
        emit start_test(ushort(id));
}

void JitterForm::bStopClicked()
{
    emit start_test(loadkit::stopId(loadkit::Jitter));
}

void JitterForm::bApplyClicked()
{
    saveSettings(dev->process);
    emit gs_cfg(loadkit::writeId(loadkit::Jitter));
}

void JitterForm::bResetClicked()
{
    emit gs_cfg(loadkit::readId(loadkit::Jitter));
}

void JitterForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    loadkit::checkDuration(ui->lDur, settings[portIndex(dev->process)]->duration);
}

void JitterForm::pointHeader(uchar port)
{
    const uchar p = portIndex(port);
    ui->headerWidget->header = &settings[p]->frameHeader;
    ui->headerWidget->defaultHeader = &builtInDefaults().jitter[p].frameHeader;
}

void JitterForm::loadSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->dev = dev;
    ui->headerWidget->otherPort = p ? 0 : 1;
    ui->headerWidget->load();

    const JitterSettings s = *settings[p];
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    loadkit::showDuration(ui->lDur, s.duration);
    ui->sThre->setValue(s.threshold);
}

void JitterForm::saveSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->save();

    JitterSettings* s = settings[p];
    s->packetLength = quint16(ui->sLen->value());
    s->rate = quint16(ui->sRate->value());
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    s->duration = loadkit::readDuration(ui->lDur);
    s->threshold = quint16(ui->sThre->value());
}

void JitterForm::setPortWording(uchar process)
{
    ui->gJitter->setTitle(process ? tr("Jitter test (Port B)") : tr("Jitter test (Port A)"));
    loadkit::setStartWording(this, process, ui->bStartXX, ui->bStartXY);
}
