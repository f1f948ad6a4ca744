/*
 * Starts and stops the transit test, which joins both ports, by sending start_test with the
 * transit on and off modes. It keeps no settings, so results, records and process switches are
 * ignored, and status_upd enables the two buttons from the port run state.
 */
#include "passform.h"
#include "ui_passform.h"


#include "dorvix.h"
#include "formkit.h"
#include "testids.h"

using formkit::testId;

PassForm::PassForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::PassForm)
{
    ui->setupUi(this);
    formkit::setIcon(formkit::Icon::Start, {ui->bStart});
    formkit::setIcon(formkit::Icon::Stop, {ui->bStop});
    connect(ui->bStart, SIGNAL(clicked()), this, SLOT(bStartClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
}

PassForm::~PassForm()
{
    delete ui;
}

void PassForm::retranslate()
{
    ui->retranslateUi(this);
}

void PassForm::activate()
{
    // Transit has no settings, so no configuration is requested.
    dev->shownForm = FormTransit;
    show();
}

void PassForm::status_upd()
{
    const formkit::PortRun run = formkit::portRun(dev, TestTransit, dev->process);
    // Transit joins both ports, so nothing may run on either.
    ui->bStart->setEnabled(run.bothIdle);
    // Stop is enabled only while transit runs.
    ui->bStop->setEnabled(run.running);
}

void PassForm::res_rcv(ushort id)
{
    Q_UNUSED(id);
}

void PassForm::cfg_rcv(ushort id)
{
    Q_UNUSED(id);
}

void PassForm::switch_proc(uchar process)
{
    Q_UNUSED(process);
}

void PassForm::bStartClicked()
{
    emit start_test(testId(TestTransit, ModeTransitOn));
}

void PassForm::bStopClicked()
{
    emit start_test(testId(TestTransit, ModeTransitOff));
}
