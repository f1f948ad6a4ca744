/*
 * Edits one IfaceSettings record in the device model's test state, chosen by the clamped interface
 * index. loadSettings copies the record into the widgets and marks the page as holding a record;
 * saveSettings writes the widgets back only after such a load. The toggle slots keep at least one
 * speed box and one duplex box checked, and the VLAN and MPLS counts enable only the rows in use.
 * The address boxes show the record's static values, or the model's DHCP results for this index
 * while DHCP is checked.
 */
#include "ifaceform.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include "ui_ifaceform.h"

#include <QSignalBlocker>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

using formkit::Address;

// The index is clamped to 0..IfaceCount-1, so an out-of-range value falls on the nearest end. The
// settings pointer and the model's DHCP arrays are then indexed in range.
IFaceForm::IFaceForm(Dorvix* dev, int index, QWidget* parent)
    : QWidget(parent)
    , settings(nullptr)
    , dev(dev)
    , ui(new Ui::IFaceForm)
    , index(qBound(0, index, IfaceCount - 1))
{
    ui->setupUi(this);
    formkit::setAddressValidator(ui->lMAC, Address::Mac);
    formkit::setAddressValidator(ui->lIP, Address::Ipv4);
    formkit::setAddressValidator(ui->lMask, Address::Mask);
    formkit::setAddressValidator(ui->lGate, Address::Ipv4);
    // Uses the clamped member, not the parameter, so the record always exists.
    settings = &dev->testState.iface[this->index];
    // Fits the boxes for the font in use at construction; changeEvent repeats this after later
    // font or style changes.
    fitBoxes();

    // Position i of each list holds row i's box. The loops in loadSettings, saveSettings and the
    // count slots run to VlanTagCount or MplsLabelCount, so each list needs at least that many
    // entries.
    tpidBoxes << ui->sTPID1 << ui->sTPID2 << ui->sTPID3;
    labelBoxes << ui->sValue1 << ui->sValue2 << ui->sValue3;
    pcpBoxes << ui->sPCP1 << ui->sPCP2 << ui->sPCP3;
    vidBoxes << ui->sVID1 << ui->sVID2 << ui->sVID3;
    qosBoxes << ui->sQoS1 << ui->sQoS2 << ui->sQoS3;
    ttlBoxes << ui->sTTL1 << ui->sTTL2 << ui->sTTL3;

    connect(ui->c10, SIGNAL(toggled(bool)), this, SLOT(c10toggled(bool)));
    connect(ui->c100, SIGNAL(toggled(bool)), this, SLOT(c100toggled(bool)));
    connect(ui->c1000, SIGNAL(toggled(bool)), this, SLOT(c1000toggled(bool)));
    connect(ui->cHDX, SIGNAL(toggled(bool)), this, SLOT(cHDXtoggled(bool)));
    connect(ui->cFDX, SIGNAL(toggled(bool)), this, SLOT(cFDXtoggled(bool)));
    connect(ui->cDHCP, SIGNAL(toggled(bool)), this, SLOT(cDHCPToggled(bool)));
    connect(ui->sVLAN, SIGNAL(valueChanged(int)), this, SLOT(sVLANchanged(int)));
    connect(ui->sMPLS, SIGNAL(valueChanged(int)), this, SLOT(sMPLSchanged(int)));
    // Caps the counts at the number of rows, so a count never enables a row that does not exist.
    ui->sVLAN->setMaximum(VlanTagCount);
    ui->sMPLS->setMaximum(MplsLabelCount);

    if (this->index == IfaceRc) {
        // Only DHCP, the MAC address and the IPv4 settings apply to RC.
        ui->gLink->setEnabled(false);
        ui->gDuplex->setEnabled(false);
        ui->gVLAN->setEnabled(false);
        ui->gMPLS->setEnabled(false);
    }
}

// The boxes sit side by side at fixed places sized for the design font; with
// a wider font an address would be cut, so a box grows to what its contents
// need and the boxes to its right move along.
void IFaceForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitBoxes();
}

void IFaceForm::fitBoxes()
{
    int shift = 0;
    // Each box grows to at least its size hint, and the growth so far shifts the next box right.
    // Example: if groupBox_3 grows by 20 px and gVLAN by 10 px, gVLAN moves 20 px right and gMPLS
    // moves 30 px.
    for (QGroupBox* box : {ui->groupBox_3, ui->gVLAN, ui->gMPLS}) {
        // Activating the layout first makes sizeHint reflect the current font.
        if (box->layout())
            box->layout()->activate();
        // expandedTo never shrinks a box below its designed size, so grown is never negative.
        const QSize wanted = box->size().expandedTo(box->sizeHint());
        const int grown = wanted.width() - box->width();
        box->setGeometry(box->x() + shift, box->y(), wanted.width(), wanted.height());
        shift += grown;
    }
    const QRect used = childrenRect();
    // The minimum size only grows, to cover every child, so the shifted boxes stay reachable.
    setMinimumSize(minimumSize().expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
}

IFaceForm::~IFaceForm()
{
    delete ui;
}

void IFaceForm::retranslate()
{
    ui->retranslateUi(this);
}

void IFaceForm::loadSettings()
{
    // The boxes show the record itself; the "at least one" rules are for the
    // user's clicks and must not chain off the previous state. A record with
    // no speed or no duplex bit shows what the rules would leave: all of them.
    const quint8 mask = settings->modeMask;
    // Example: a mask with only Mode100Full gives s100 and fdx, so only 100 and FDX are checked.
    const bool s10 = mask & (Mode10Half | Mode10Full);
    const bool s100 = mask & (Mode100Half | Mode100Full);
    const bool s1000 = mask & (Mode1000Half | Mode1000Full);
    const bool anySpeed = s10 || s100 || s1000;
    bool hdx = mask & (Mode10Half | Mode100Half | Mode1000Half);
    bool fdx = mask & (Mode10Full | Mode100Full | Mode1000Full);
    if (!hdx && !fdx)
        hdx = fdx = true;
    {
        // The blockers keep speedToggled and the duplex slots from running mid-load. Without them,
        // unchecking c10 while c100 and c1000 are still unchecked would check all three again.
        const QSignalBlocker b1(ui->c10), b2(ui->c100), b3(ui->c1000), b4(ui->cHDX), b5(ui->cFDX);
        ui->c10->setChecked(s10 || !anySpeed);
        ui->c100->setChecked(s100 || !anySpeed);
        ui->c1000->setChecked(s1000 || !anySpeed);
        ui->cHDX->setChecked(hdx);
        ui->cFDX->setChecked(fdx);
    }

    ui->lMAC->setText(macToText(settings->mac));

    ui->sVLAN->setValue(settings->vlanCount);
    ui->sMPLS->setValue(settings->mplsCount);
    // PCP is the top 3 bits of the TCI and VID the low 12. Example: TCI 0xA064 shows PCP 5 and VID
    // 100. Bit 12 is not shown.
    for (int i = 0; i < VlanTagCount; ++i) {
        const quint16 tci = settings->tci[i];
        tpidBoxes[i]->setValue(settings->tpid[i]);
        pcpBoxes[i]->setValue(tci >> 13);
        vidBoxes[i]->setValue(tci & 0x0FFF);
    }
    // Label is bits 12 and up, QoS bits 8-10 and TTL the low 8. Example: 0x64340 shows label 100,
    // QoS 3 and TTL 64. Bit 11 is not shown.
    for (int i = 0; i < MplsLabelCount; ++i) {
        const quint32 entry = settings->mpls[i];
        labelBoxes[i]->setValue(int(entry >> 12));
        qosBoxes[i]->setValue(int((entry >> 8) & 0x7));
        ttlBoxes[i]->setValue(int(entry & 0xFF));
    }
    // setValue emits valueChanged only on a change, so the slots are called directly to match the
    // enabled rows to the count.
    sVLANchanged(ui->sVLAN->value());
    sMPLSchanged(ui->sMPLS->value());

    // The toggled signal, and so cDHCPToggled, fires only if the state changes; showAddresses is
    // called below for the unchanged case.
    ui->cDHCP->setChecked(settings->dhcp != 0);
    showAddresses(settings->dhcp != 0);
    loaded = true;
}

bool IFaceForm::saveSettings()
{
    if (!loaded)
        return false;

    const bool hdx = ui->cHDX->isChecked();
    const bool fdx = ui->cFDX->isChecked();
    // The mask is every checked speed crossed with every checked duplex. Example: 10 and 1000 with
    // only HDX give Mode10Half | Mode1000Half.
    quint8 mask = 0;
    if (ui->c10->isChecked())
        mask |= (hdx ? Mode10Half : 0) | (fdx ? Mode10Full : 0);
    if (ui->c100->isChecked())
        mask |= (hdx ? Mode100Half : 0) | (fdx ? Mode100Full : 0);
    if (ui->c1000->isChecked())
        mask |= (hdx ? Mode1000Half : 0) | (fdx ? Mode1000Full : 0);
    settings->modeMask = mask;

    // The MAC address is not stored; an invalid text only gets the record's back.
    formkit::restoreAddressText(ui->lMAC, Address::Mac, macToText(settings->mac));

    settings->vlanCount = quint8(ui->sVLAN->value());
    for (int i = 0; i < VlanTagCount; ++i) {
        settings->tpid[i] = quint16(tpidBoxes[i]->value());
        // PCP goes to bits 13-15 and VID to the low bits; bit 12 is written as 0.
        settings->tci[i] = quint16((pcpBoxes[i]->value() << 13) | vidBoxes[i]->value());
    }
    settings->mplsCount = quint8(ui->sMPLS->value());
    for (int i = 0; i < MplsLabelCount; ++i)
        settings->mpls[i] = (quint32(labelBoxes[i]->value()) << 12) | (quint32(qosBoxes[i]->value()) << 8)
                            | quint32(ttlBoxes[i]->value());

    // With DHCP on, the edits show the tester's DHCP results, so the static addresses in the
    // record are left as they were.
    settings->dhcp = ui->cDHCP->isChecked() ? 1 : 0;
    if (settings->dhcp)
        return true;
    settings->ip = formkit::readIp(ui->lIP, settings->ip);
    settings->mask = formkit::readIp(ui->lMask, settings->mask, Address::Mask);
    settings->gateway = formkit::readIp(ui->lGate, settings->gateway);
    return true;
}

void IFaceForm::showDhcpResult()
{
    // Only a page in DHCP mode shows results; a static page keeps showing its record.
    if (ui->cDHCP->isChecked())
        showAddresses(true);
}

void IFaceForm::showAddresses(bool dhcp)
{
    ui->lIP->setText(ipToText(dhcp ? dev->dhcpIp[index] : quint32(settings->ip)));
    ui->lMask->setText(ipToText(dhcp ? dev->dhcpMask[index] : quint32(settings->mask)));
    ui->lGate->setText(ipToText(dhcp ? dev->dhcpGateway[index] : quint32(settings->gateway)));
}

void IFaceForm::speedToggled(bool checked)
{
    // Acts only when a box was just unchecked and none is left. Checking all three then fires
    // toggled(true), which returns here at once.
    if (checked || ui->c10->isChecked() || ui->c100->isChecked() || ui->c1000->isChecked())
        return;
    ui->c10->setChecked(true);
    ui->c100->setChecked(true);
    ui->c1000->setChecked(true);
}

void IFaceForm::c10toggled(bool checked)
{
    speedToggled(checked);
}

void IFaceForm::c100toggled(bool checked)
{
    speedToggled(checked);
}

void IFaceForm::c1000toggled(bool checked)
{
    speedToggled(checked);
}

void IFaceForm::cHDXtoggled(bool checked)
{
    // Unchecking one duplex box checks the other, so at least one always stays checked.
    if (!checked)
        ui->cFDX->setChecked(true);
}

void IFaceForm::cFDXtoggled(bool checked)
{
    if (!checked)
        ui->cHDX->setChecked(true);
}

void IFaceForm::cDHCPToggled(bool checked)
{
    // The edits are read-only under DHCP because they show the tester's results.
    ui->lIP->setEnabled(!checked);
    ui->lMask->setEnabled(!checked);
    ui->lGate->setEnabled(!checked);
    showAddresses(checked);
}

void IFaceForm::sVLANchanged(int n)
{
    // Row i is enabled when i < n; n = 2 enables rows 0 and 1 and disables row 2. saveSettings
    // still stores every row.
    for (int i = 0; i < VlanTagCount; ++i) {
        tpidBoxes[i]->setEnabled(i < n);
        pcpBoxes[i]->setEnabled(i < n);
        vidBoxes[i]->setEnabled(i < n);
    }
}

void IFaceForm::sMPLSchanged(int n)
{
    for (int i = 0; i < MplsLabelCount; ++i) {
        labelBoxes[i]->setEnabled(i < n);
        qosBoxes[i]->setEnabled(i < n);
        ttlBoxes[i]->setEnabled(i < n);
    }
}
