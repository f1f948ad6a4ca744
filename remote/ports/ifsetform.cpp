/*
 * Holds three IFaceForm pages, one per interface, and asks the tester for each interface's record
 * through gs_cfg with ids built by ifaceId. Incoming records and DHCP results go to the page named
 * by the id's argument byte. Apply stores all three pages into their records but sends only the
 * tab on show, and only if that page holds a record and its port is free. Reset asks for all three
 * again. A lost link makes every page forget its record.
 */
#include "ifsetform.h"
#include "ui_ifsetform.h"

#include <QGridLayout>
#include <QMessageBox>

#include "dorvix.h"
#include "formkit.h"
#include "ifaceform.h"
#include "testids.h"

using formkit::testId;

namespace {

// High byte of an interface TestId: write flag in bit 0, IfaceIndex in bits 6-7.
ushort ifaceId(quint8 index, bool write)
{
    // Example: an index of 2 with write set gives the argument (2 << 6) | 1 = 129.
    return testId(TestIface, quint8((index << 6) | (write ? 1 : 0)));
}

} // namespace

IfsetForm::IfsetForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::IfsetForm)
{
    ui->setupUi(this);
    formkit::setIcon(formkit::Icon::Apply, {ui->bApply});
    formkit::setIcon(formkit::Icon::Reset, {ui->bReset});
    pageA = new IFaceForm(dev, IfacePortA, this);
    pageB = new IFaceForm(dev, IfacePortB, this);
    pageRC = new IFaceForm(dev, IfaceRc, this);
    ui->gridLayout->addWidget(pageA, 0, 0);
    ui->gridLayout_2->addWidget(pageB, 0, 0);
    ui->gridLayout_3->addWidget(pageRC, 0, 0);
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
}

IfsetForm::~IfsetForm()
{
    delete ui;
}

void IfsetForm::retranslate()
{
    ui->retranslateUi(this);
    pageA->retranslate();
    pageB->retranslate();
    pageRC->retranslate();
}

void IfsetForm::requestAll()
{
    emit gs_cfg(ifaceId(IfacePortA, false));
    emit gs_cfg(ifaceId(IfacePortB, false));
    emit gs_cfg(ifaceId(IfaceRc, false));
}

void IfsetForm::activate()
{
    dev->shownForm = FormIface;
    requestAll();
    show();
}

void IfsetForm::status_upd()
{
    if (!dev->connected) {
        // A new link may lead to another tester: wait for its records.
        pageA->forgetRecord();
        pageB->forgetRecord();
        pageRC->forgetRecord();
        return;
    }
    // Each page is disabled while its port is busy; RC is disabled while linkType is 2.
    ui->tabB->setEnabled(!dev->modelB);
    pageA->setEnabled(dev->portState[0] == 0);
    pageB->setEnabled(dev->portState[1] == 0);
    pageRC->setEnabled(dev->linkType != 2);
}

IFaceForm* IfsetForm::pageOf(ushort id) const
{
    // Any argument other than port A or port B goes to the RC page.
    switch (formkit::idArg(id)) {
    case IfacePortA:
        return pageA;
    case IfacePortB:
        return pageB;
    default:
        return pageRC;
    }
}

void IfsetForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) == TestIface)
        pageOf(id)->showDhcpResult();
}

void IfsetForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) == TestIface)
        pageOf(id)->loadSettings();
}

void IfsetForm::switch_proc(uchar process)
{
    Q_UNUSED(process);
}

void IfsetForm::bApplyClicked()
{
    // A page that has shown no record of this link still holds the form's
    // placeholders; those must reach neither the model nor the tester.
    pageA->saveSettings();
    pageB->saveSettings();
    pageRC->saveSettings();

    const QString notSent = QStringLiteral(" ") + tr("Settings was not sent.");
    QString message;
    // Only the tab on show is sent, even though all three pages were stored above.
    QWidget* current = ui->tabWidget->currentWidget();
    if (current == ui->tabA && pageA->hasRecord()) {
        if (dev->portState[0] != 0)
            message += tr("Port A is busy.") + notSent + QLatin1Char('\n');
        else
            emit gs_cfg(ifaceId(IfacePortA, true));
    }
    if (current == ui->tabB && pageB->hasRecord()) {
        if (dev->portState[1] != 0)
            message += tr("Port B is busy.") + notSent + QLatin1Char('\n');
        else
            emit gs_cfg(ifaceId(IfacePortB, true));
    }
    if (current == ui->tabRC && pageRC->hasRecord()) {
        if (dev->linkType == 2)
            message += tr("Port RC is busy with remote control.") + notSent;
        else
            emit gs_cfg(ifaceId(IfaceRc, true));
    }
    // Removes the trailing newline left by the last busy line.
    message = message.trimmed();
    if (!message.isEmpty())
        QMessageBox::warning(this, tr("Interface settings"), message, QMessageBox::Ok);
}

void IfsetForm::bResetClicked()
{
    // The replies come back through cfg_rcv, which reloads each page.
    requestAll();
}
