/*
 * Edits the two LoopbackSettings records in the model's test state, one per port, and shows the
 * record of the current process's port. Settings are read with gs_cfg argument 0 and written with
 * argument 1 after saveSettings. The level buttons send start_test with the level as argument.
 * status_upd puts the arrow on the level the tester reports and enables buttons from the port's
 * run state. On a process switch, the visible form stores its widgets into the other port's record
 * before loading the new one.
 */
#include "lbform.h"
#include "ui_lbform.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

using formkit::Address;
using formkit::testId;

namespace {

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("LbForm", "Loopback (Port A)"),
                                 QT_TRANSLATE_NOOP("LbForm", "Loopback (Port B)")};

} // namespace

LbForm::LbForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::LbForm)
    , emptyIcon()
    , arrowIcon()
{
    ui->setupUi(this);
    formkit::setIcon(formkit::Icon::Stop, {ui->blvl0});
    formkit::setIcon(formkit::Icon::Start, {ui->blvl1, ui->blvl2, ui->blvl3, ui->blvl4});
    formkit::setIcon(formkit::Icon::Apply, {ui->bApply});
    formkit::setIcon(formkit::Icon::Reset, {ui->bReset});
    formkit::setAddressValidator(ui->lMACsrc, Address::Mac);
    formkit::setAddressValidator(ui->lMACdst, Address::Mac);
    formkit::setAddressValidator(ui->lIPsrc, Address::Ipv4);
    formkit::setAddressValidator(ui->lIPdst, Address::Ipv4);
    settings[0] = &dev->testState.loopback[0];
    settings[1] = &dev->testState.loopback[1];
    // emptyIcon stays a null icon, and status_upd uses it to clear every mark.
    arrowIcon = QIcon(QStringLiteral(":arrow-right.png"));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->blvl0, SIGNAL(clicked()), this, SLOT(blvl0Clicked()));
    connect(ui->blvl1, SIGNAL(clicked()), this, SLOT(blvl1Clicked()));
    connect(ui->blvl2, SIGNAL(clicked()), this, SLOT(blvl2Clicked()));
    connect(ui->blvl3, SIGNAL(clicked()), this, SLOT(blvl3Clicked()));
    connect(ui->blvl4, SIGNAL(clicked()), this, SLOT(blvl4Clicked()));
}

LbForm::~LbForm()
{
    delete ui;
}

void LbForm::retranslate()
{
    ui->retranslateUi(this);
    // The form description carries the port A wording; keep the port on show.
    formkit::setPortTitle(this, ui->gLB, titles, dev->process);
}

void LbForm::activate()
{
    dev->shownForm = FormLoopback;
    emit gs_cfg(testId(TestLoopback, 0));
    show();
}

void LbForm::status_upd()
{
    QPushButton* const marks[] = {ui->llvl0, ui->llvl1, ui->llvl2, ui->llvl3, ui->llvl4};
    for (QPushButton* m : marks)
        m->setIcon(emptyIcon);
    const quint8 p = formkit::portIndex(dev->process);
    const quint8 level = dev->lbLevel[p];
    // marks is indexed by level 0..4; a reported level of 5 or more shows no arrow.
    if (level < 5)
        marks[level]->setIcon(arrowIcon);

    const formkit::PortRun run = formkit::portRun(dev, TestLoopback, p);
    // Levels change only the loopback; another test on the port holds them back.
    const bool levels = run.ownIdle || run.running;
    for (QPushButton* b : {ui->blvl0, ui->blvl1, ui->blvl2, ui->blvl3, ui->blvl4})
        b->setEnabled(levels);
    // Settings are not written while the loopback runs.
    ui->bApply->setEnabled(!run.running);
}

void LbForm::res_rcv(ushort id)
{
    Q_UNUSED(id);
}

void LbForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) == TestLoopback && formkit::idArg(id) == dev->process)
        loadSettings(dev->process);
}

void LbForm::switch_proc(uchar process)
{
    formkit::setPortTitle(this, ui->gLB, titles, process);
    if (dev->shownForm != FormLoopback)
        return;
    // The widgets still show the previous process's port, assumed to be the other one, so they are
    // saved there first. The request's reply later reloads the new port through cfg_rcv.
    saveSettings(process ? 0 : 1);
    emit gs_cfg(testId(TestLoopback, 0));
    loadSettings(process);
}

void LbForm::bResetClicked()
{
    emit gs_cfg(testId(TestLoopback, 0));
}

void LbForm::bApplyClicked()
{
    saveSettings(dev->process);
    emit gs_cfg(testId(TestLoopback, 1));
}

void LbForm::setLevel(quint8 level)
{
    // Level 0 is the Stop button; levels 1-4 start the loopback at that level.
    emit start_test(testId(TestLoopback, level));
}

void LbForm::blvl0Clicked() { setLevel(0); }
void LbForm::blvl1Clicked() { setLevel(1); }
void LbForm::blvl2Clicked() { setLevel(2); }
void LbForm::blvl3Clicked() { setLevel(3); }
void LbForm::blvl4Clicked() { setLevel(4); }

void LbForm::loadSettings(uchar port)
{
    const LoopbackSettings* s = settings[formkit::portIndex(port)];

    ui->cMACsrc->setChecked(s->replaceMacSrc != 0);
    ui->cMACdst->setChecked(s->replaceMacDst != 0);
    ui->lMACsrc->setText(macToText(s->macSrc));
    ui->lMACdst->setText(macToText(s->macDst));

    ui->cVLAN->setChecked(s->replaceVlanId != 0);
    const quint32 vlanId = s->vlanId;
    // Clamped in unsigned arithmetic before the cast to int, so a large vlanId cannot turn
    // negative.
    ui->sVLAN->setValue(int(qMin<quint32>(vlanId, quint32(ui->sVLAN->maximum()))));
    ui->cPrio->setChecked(s->replaceVlanPrio != 0);
    ui->sPrio->setValue(s->vlanPrio);

    ui->cIPsrc->setChecked(s->replaceIpSrc != 0);
    ui->cIPdst->setChecked(s->replaceIpDst != 0);
    ui->lIPsrc->setText(ipToText(s->ipSrc));
    ui->lIPdst->setText(ipToText(s->ipDst));

    const quint8 tos = s->tos;
    ui->gToS->setChecked(s->qosMode == QosTos);
    // ToS bits 1-4 pick the ToS entry and bits 5-7 the precedence. Example: tos 0xB8 gives ToS
    // bits 12 and precedence 5.
    const int tosIndex = bitToIndex((tos >> 1) & 0x0F);
    // A ToS value the list does not hold selects nothing; saving then keeps it.
    ui->cbToS->setCurrentIndex(tosIndex < ui->cbToS->count() ? tosIndex : -1);
    ui->cbPrec->setCurrentIndex(tos >> 5);
    ui->gDSCP->setChecked(s->qosMode == QosDscp);
    // DSCP sits in the top six bits of the byte.
    ui->cbDSCP->setCurrentIndex(dscpToIndex(s->dscp >> 2));
}

void LbForm::saveSettings(uchar port)
{
    LoopbackSettings* s = settings[formkit::portIndex(port)];

    s->replaceMacSrc = ui->cMACsrc->isChecked() ? 1 : 0;
    s->replaceMacDst = ui->cMACdst->isChecked() ? 1 : 0;
    formkit::readMac(ui->lMACsrc, s->macSrc, s->macSrc);
    formkit::readMac(ui->lMACdst, s->macDst, s->macDst);

    s->replaceVlanId = ui->cVLAN->isChecked() ? 1 : 0;
    s->vlanId = quint32(ui->sVLAN->value());
    s->replaceVlanPrio = ui->cPrio->isChecked() ? 1 : 0;
    s->vlanPrio = quint8(ui->sPrio->value());

    s->replaceIpSrc = ui->cIPsrc->isChecked() ? 1 : 0;
    s->replaceIpDst = ui->cIPdst->isChecked() ? 1 : 0;
    s->ipSrc = formkit::readIp(ui->lIPsrc, s->ipSrc);
    s->ipDst = formkit::readIp(ui->lIPdst, s->ipDst);

    // If both groups are checked, ToS wins.
    s->qosMode = ui->gToS->isChecked() ? QosTos : ui->gDSCP->isChecked() ? QosDscp : QosNone;
    quint8 tos = s->tos;
    const int tosIndex = ui->cbToS->currentIndex();
    if (tosIndex >= 0 && tosIndex < ui->cbToS->count())
        tos = quint8((tos & ~0x1E) | (indexToBit(tosIndex) << 1));
    // No precedence selected (index -1) stores precedence 0.
    tos = quint8((tos & ~0xE0) | (qMax(0, ui->cbPrec->currentIndex()) << 5));
    s->tos = tos;
    // Shifted back into the top six bits, the reverse of loadSettings.
    s->dscp = quint8(indexToDscp(ui->cbDSCP->currentIndex()) << 2);
}
