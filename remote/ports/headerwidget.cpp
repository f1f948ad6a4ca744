/*
 * Edits one packet-header record from the test forms through the form's widgets. header,
 * defaultHeader, dev and otherPort come from outside: load() copies the record into the widgets,
 * and save() writes them back. The three checkbox slots keep dependent fields consistent while the
 * user edits. header must be set before load or save do anything.
 */
#include "headerwidget.h"
#include "ui_headerwidget.h"

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"

using formkit::Address;

HeaderWidget::HeaderWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HeaderWidget)
{
    ui->setupUi(this);
    formkit::setAddressValidator(ui->lMACdst, Address::Mac);
    formkit::setAddressValidator(ui->lIPdst, Address::Ipv4);
    connect(ui->cMacAuto, SIGNAL(toggled(bool)), this, SLOT(cMacAutoToggled(bool)));
    connect(ui->cIPAuto, SIGNAL(toggled(bool)), this, SLOT(cIPAutoToggled(bool)));
    connect(ui->cLvl3, SIGNAL(toggled(bool)), this, SLOT(cLvl3Toggled(bool)));
}

HeaderWidget::~HeaderWidget()
{
    delete ui;
}

void HeaderWidget::retranslate()
{
    ui->retranslateUi(this);
}

void HeaderWidget::load()
{
    if (!header)
        return;

    // Each toggle rule runs exactly once with the final state, changed or not.
    const bool arp = header->arpEnable != 0;
    // setChecked emits toggled only on a change, so the slot is called by hand when the state
    // stays the same.
    const bool arpWas = ui->cMacAuto->isChecked();
    ui->cMacAuto->setChecked(arp);
    if (arpWas == arp)
        cMacAutoToggled(arp);

    const bool autoWas = ui->cIPAuto->isChecked();
    bool autoIp;
    // On modelB, Auto IP is forced off and disabled whatever the record holds.
    if (dev && dev->modelB) {
        // The single-port model has no other port to take an address from.
        ui->cIPAuto->setEnabled(false);
        autoIp = false;
    } else {
        ui->cIPAuto->setEnabled(true);
        autoIp = header->autoIpDst != 0;
    }
    ui->cIPAuto->setChecked(autoIp);
    if (autoWas == autoIp)
        cIPAutoToggled(autoIp);

    ui->gToS->setChecked(header->qosMode == QosTos);
    const quint8 tos = header->tos;
    // Bits 1 to 4 of tos choose the ToS item; bits 5 to 7 give the precedence, e.g. 0xA0 >> 5 = 5.
    const int tosIndex = bitToIndex((tos >> 1) & 0x0F);
    // A ToS value the list does not hold shows no item; save() then keeps it.
    ui->cbToS->setCurrentIndex(tosIndex < ui->cbToS->count() ? tosIndex : -1);
    ui->cbPrec->setCurrentIndex(tos >> 5);
    ui->gDSCP->setChecked(header->qosMode == QosDscp);
    ui->cbDSCP->setCurrentIndex(dscpToIndex(header->dscp >> 2));

    ui->cLvl4->setChecked(header->l4On != 0);
    ui->sUDPdst->setValue(header->udpDst);
    ui->sUDPsrc->setValue(header->udpSrc);
    // Set after cLvl4. If turning level 3 off changes the box, its slot also unchecks cLvl4 and
    // cMacAuto.
    ui->cLvl3->setChecked(header->l3On != 0);
    ui->ttlSpinBox->setValue(header->ttl);
}

void HeaderWidget::save()
{
    if (!header)
        return;

    header->arpEnable = ui->cMacAuto->isChecked() ? 1 : 0;
    if (!header->arpEnable) {
        // An invalid MAC text falls back to the default header's MAC before it is parsed; without
        // defaultHeader it is parsed as it stands.
        if (defaultHeader)
            formkit::restoreAddressText(ui->lMACdst, Address::Mac, macToText(defaultHeader->mac));
        textToMac(header->mac, ui->lMACdst->text());
    }

    header->l3On = ui->cLvl3->isChecked() ? 1 : 0;
    header->autoIpDst = ui->cIPAuto->isChecked() ? 1 : 0;
    if (defaultHeader)
        formkit::restoreAddressText(ui->lIPdst, Address::Ipv4, ipToText(defaultHeader->ipDst));
    header->ipDst = textToIp(ui->lIPdst->text());

    header->qosMode = ui->gToS->isChecked() ? QosTos : QosNone;
    // Starts from the stored tos, so bits the boxes do not set, and bits 1 to 4 when no ToS item
    // is shown, survive.
    quint8 tos = header->tos;
    const int tosIndex = ui->cbToS->currentIndex();
    if (tosIndex >= 0 && tosIndex < ui->cbToS->count())
        tos = quint8((tos & ~0x1E) | (indexToBit(tosIndex) << 1));
    // An empty precedence box (-1) counts as 0.
    tos = quint8((tos & ~0xE0) | (qMax(0, ui->cbPrec->currentIndex()) << 5));
    header->tos = tos;
    // When both groups are checked, ToS wins over DSCP.
    if (header->qosMode == QosNone && ui->gDSCP->isChecked())
        header->qosMode = QosDscp;
    header->dscp = quint8(indexToDscp(ui->cbDSCP->currentIndex()) << 2);

    header->l4On = ui->cLvl4->isChecked() ? 1 : 0;
    header->udpDst = quint16(ui->sUDPdst->value());
    header->udpSrc = quint16(ui->sUDPsrc->value());
    header->ttl = quint8(ui->ttlSpinBox->value());
}

void HeaderWidget::cMacAutoToggled(bool checked)
{
    if (checked)
        ui->lMACdst->clear();
    else if (header)
        ui->lMACdst->setText(macToText(header->mac));
}

void HeaderWidget::cIPAutoToggled(bool checked)
{
    quint32 ip = header ? quint32(header->ipDst) : 0;
    if (checked && dev) {
        // Auto IP takes the other port's address: the DHCP-given one when that interface uses
        // DHCP, else its configured IP. It also writes that address into the record.
        const int other = otherPort ? 1 : 0;
        const IfaceSettings& iface = dev->testState.iface[other];
        ip = iface.dhcp ? dev->dhcpIp[other] : quint32(iface.ip);
        if (header)
            header->ipDst = ip;
    }
    ui->lIPdst->setText(ipToText(ip));
}

void HeaderWidget::cLvl3Toggled(bool checked)
{
    // Only unchecking has an effect; checking level 3 leaves ARP and level 4 as they are.
    if (!checked) {
        ui->cMacAuto->setChecked(false);
        ui->cLvl4->setChecked(false);
    }
}
