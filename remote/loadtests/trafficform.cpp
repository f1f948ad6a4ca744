#include "trafficform.h"
#include "ui_trafficform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "headerwidget.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Rows of the result table.
enum Row {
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

uchar portIndex(uchar port)
{
    return port ? 1 : 0;
}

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
    loadkit::setButtonIcons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    ui->tRes->setColumnWidth(0, 100);
    loadkit::fitColumn(ui->tRes, ColCoef, QStringLiteral("0.00000"));
    ui->sRate->setSingleStep(1);
    settings[0] = &dev->testState.traffic[0];
    settings[1] = &dev->testState.traffic[1];
    loadRowPending = true;

    connect(ui->cUnits, SIGNAL(currentIndexChanged(int)), this, SLOT(cUnitsCurrentIndexChanged(int)));
    connect(ui->bStartXX, SIGNAL(clicked()), this, SLOT(bStartXXClicked()));
    connect(ui->bStartXY, SIGNAL(clicked()), this, SLOT(bStartXYClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->lDur, SIGNAL(textChanged(QString)), this, SLOT(durChanged(QString)));
}

TrafficForm::~TrafficForm()
{
    delete ui;
}

void TrafficForm::retranslate()
{
    ui->retranslateUi(this);
    ui->headerWidget->retranslate();
    // retranslateUi puts the port-A wording back; keep the port on show.
    setPortWording(dev->process);
}

void TrafficForm::activate()
{
    dev->shownForm = FormTraffic;
    emit gs_cfg(loadkit::readId(loadkit::Traffic));
    show();
}

void TrafficForm::status_upd()
{
    loadkit::enableButtons(dev, loadkit::Traffic, dev->process, ui->bStartXX, ui->bStartXY, ui->bStop,
                           ui->bApply);
}

void TrafficForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestTraffic)
        return;
    const uchar p = portIndex(formkit::idArg(id));
    const TrafficResults r = dev->testState.trafficRes[p];
    const TrafficSettings s = *settings[p];
    const quint32 elapsed = dev->testElapsed[p];

    ui->lTestTime->setText(secToHms(elapsed));
    ui->lPassTime->setText(loadkit::estimateText(s.duration, s.learnInt / 1000u + s.waitInt / 1000u, elapsed));

    if (loadRowPending) {
        loadRowPending = false;
        const TrafficSettings shown = *settings[portIndex(dev->process)];
        tableItem(ui->tRes, RowLoad, ColCount)->setText(loadkit::loadText(this, shown.rate, shown.rateUnits));
    }

    const quint64 tx = r.txFrames;
    const quint64 loss = lostFrames(tx, r.rxFrames);
    const quint32 errors = r.runt + r.jabber + r.crc;
    auto count = [this](int row, const QString& text) { tableItem(ui->tRes, row, ColCount)->setText(text); };
    count(RowTxFrames, QString::number(tx));
    count(RowRxFrames, QString::number(r.rxFrames));
    count(RowTxBytes, QString::number(r.txBytes));
    count(RowRate, byteRateToText(r.rate));
    count(RowPdv, nsToShortText(float(quint64(r.pdv) * 8u)));
    count(RowLoss, QString::number(loss));
    count(RowRunt, QString::number(r.runt));
    count(RowJabber, QString::number(r.jabber));
    count(RowCrc, QString::number(r.crc));
    count(RowErrors, QString::number(errors));
    count(RowPause, QString::number(r.pause));

    auto coef = [this, tx](int row, quint64 n) { tableItem(ui->tRes, row, ColCoef)->setText(coefText(n, tx)); };
    coef(RowLoss, loss);
    coef(RowRunt, r.runt);
    coef(RowJabber, r.jabber);
    coef(RowCrc, r.crc);
    coef(RowErrors, errors);
}

void TrafficForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) != TestTraffic)
        return;
    loadSettings(formkit::idArg(id));
}

void TrafficForm::switch_proc(uchar process)
{
    setPortWording(process);
    if (dev->shownForm != FormTraffic)
        return;
    saveSettings(process ? 0 : 1);
    emit gs_cfg(loadkit::readId(loadkit::Traffic));
    loadSettings(process);
}

void TrafficForm::cUnitsCurrentIndexChanged(int index)
{
    loadkit::limitRate(ui->sRate, index);
}

void TrafficForm::bStartXXClicked()
{
    startClicked(true);
}

void TrafficForm::bStartXYClicked()
{
    startClicked(false);
}

void TrafficForm::startClicked(bool onePort)
{
    const uchar p = portIndex(dev->process);
    const int id = loadkit::start(
        this, loadkit::Traffic, onePort, p,
        [this] {
            bApplyClicked();
            loadRowPending = true;
        },
        [this, p] { return settings[p]->frameHeader.autoIpDst != 0; });
    if (id >= 0)
        emit start_test(ushort(id));
}

void TrafficForm::bStopClicked()
{
    emit start_test(loadkit::stopId(loadkit::Traffic));
}

void TrafficForm::bApplyClicked()
{
    saveSettings(dev->process);
    emit gs_cfg(loadkit::writeId(loadkit::Traffic));
}

void TrafficForm::bResetClicked()
{
    emit gs_cfg(loadkit::readId(loadkit::Traffic));
}

void TrafficForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    loadkit::checkDuration(ui->lDur, settings[portIndex(dev->process)]->duration);
}

void TrafficForm::pointHeader(uchar port)
{
    const uchar p = portIndex(port);
    ui->headerWidget->header = &settings[p]->frameHeader;
    ui->headerWidget->defaultHeader = &builtInDefaults().traffic[p].frameHeader;
}

void TrafficForm::loadSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->dev = dev;
    ui->headerWidget->otherPort = p ? 0 : 1;
    ui->headerWidget->load();

    const TrafficSettings s = *settings[p];
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    ui->sLen->setValue(s.packetLength);
    loadkit::showDuration(ui->lDur, s.duration);
    ui->dsFLR->setValue(double(s.flrThreshold));
}

void TrafficForm::saveSettings(uchar port)
{
    const uchar p = portIndex(port);
    pointHeader(p);
    ui->headerWidget->save();

    TrafficSettings* s = settings[p];
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    s->rate = quint16(ui->sRate->value());
    s->packetLength = quint16(ui->sLen->value());
    s->duration = loadkit::readDuration(ui->lDur);
    s->flrThreshold = float(ui->dsFLR->value());
}

void TrafficForm::setPortWording(uchar process)
{
    ui->gTraf->setTitle(process ? tr("Traffic test (Port B)") : tr("Traffic test (Port A)"));
    loadkit::setStartWording(this, process, ui->bStartXX, ui->bStartXY);
}
