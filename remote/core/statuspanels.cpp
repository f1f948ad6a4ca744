// The port status panels and the device text of the main window.
#include "mainform.h"

#include <QLabel>

#include <cmath>

#include "dorvix.h"
#include "logging.h"
#include "ui_mainform.h"

namespace {

// Style fragment shared by the test labels, with the background for the port's state appended in
// showTestLabel.
const QString BlueText = QStringLiteral("color: rgb(0, 170, 255);");
// Black background with blue text: the look of a lamp or link label that has nothing active to
// show.
const QString LampOff = QStringLiteral("background-color: rgb(0, 0, 0);color: rgb(0, 170, 255);");

// Which running test a port's test label names, first match wins.
struct TestName {
    // Bit number of the test in each 16-bit half of a port's state word; showTestLabel checks both
    // bit code and bit code + 16.
    int code;
    const char* text;
};
// The order decides, not the codes: a state with both the TRAF bit (5) and the RFC bit (1) set
// shows TRAF, because TRAF comes first.
const TestName TestNames[] = {
    {5, "TRAF"}, {1, "RFC"}, {7, "JIT"}, {2, "CAB"}, {0, "LB"}, {3, "THRU"}, {4, "PING"},
    {6, "TRR"}, {8, "BERT"}, {9, "DNS"}, {10, "OAM"}, {11, "MS"}, {15, "PTP"},
};

} // namespace

// While disconnected only the reason text is written and no port panel is touched, so lamps and
// labels keep their last look.
void MainForm::status_upd()
{
    if (!dev->connected) {
        ui->lEthInfo->setText(linkReasonText());
        return;
    }
    // On link type 2 the device text is written once, while the label is still empty; later calls
    // leave whatever it holds.
    if (dev->linkType == 2 && ui->lEthInfo->text().isEmpty())
        ui->lEthInfo->setText(deviceText());

    // A modelB tester has a single port, so the port B panels are never updated for it.
    const int ports = dev->modelB ? 1 : 2;
    for (int port = 0; port < ports; ++port) {
        const bool portB = port == 1;
        showLinkLabel(portB, dev->linkSpeed[port]);
        // The high half of the state word lights the receive lamp and the low half the transmit
        // lamp; any set bit in a half is enough.
        showRxLamp(portB, dev->portState[port] & 0xFFFF0000u);
        showTxLamp(portB, dev->portState[port] & 0x0000FFFFu);
        showTestLabel(portB, dev->portState[port], dev->lbLevel[port]);
        showTopology(portB, dev->topology[port]);
    }
    for (int port = 0; port < ports; ++port) {
        QLabel* rates = port == 0 ? ui->lARxTxSpeed : ui->lBRxTxSpeed;
        rates->setText(QStringLiteral("Tx: ") + portRateText(dev->txRate[port]) + QStringLiteral("\nRx: ")
                       + portRateText(dev->rxRate[port]));
    }
}

QString MainForm::deviceText() const
{
    QString text = tr("Device") + QStringLiteral(": %1\n").arg(dev->modelB ? "DORV-QXB" : "DORV-QX");
    text += tr("Serial") + QStringLiteral(": %1\n").arg(dev->serialNumber);
    text += QStringLiteral("CPU: %1.").arg(dev->cpuVersion[0]) + QStringLiteral("%1.").arg(dev->cpuVersion[1])
        + QStringLiteral("%1 ").arg(dev->cpuVersion[2]);
    text += QStringLiteral("FPGA: %1.").arg(dev->fpgaVersion[0]) + QStringLiteral("%1.").arg(dev->fpgaVersion[1])
        + QStringLiteral("%1 \n").arg(dev->fpgaVersion[2]);
    text += tr("Release") + QStringLiteral(": ") + dev->releaseName;
    return text;
}

void MainForm::showLinkReason(LinkReason reason)
{
    // Only a change to a real reason is logged, with its line breaks turned into spaces; the same
    // reason given again logs nothing.
    const bool news = reason != linkReason;
    linkReason = reason;
    if (news && reason != NoReason)
        qCInfo(lcUi).noquote() << "Link:" << linkReasonText().replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The label shows the reason only while disconnected; a reason stored on a live link is shown
    // by a later status_upd once the link drops.
    if (!dev->connected)
        ui->lEthInfo->setText(linkReasonText());
}

QString MainForm::linkReasonText() const
{
    switch (linkReason) {
    case ReasonRefused: return tr("Cannot connect:\n%1 refused the connection.").arg(linkHost);
    case ReasonUnreachable: return tr("Cannot connect:\nno route to %1.").arg(linkHost);
    case ReasonConnectTimeout: return tr("Cannot connect:\n%1 did not answer within 3 s.").arg(linkHost);
    case ReasonReplyTimeout: return tr("Link closed:\nthe tester stopped answering.");
    case ReasonClosedByTester: return tr("Link closed by the tester.");
    case ReasonBadAddress: return tr("Invalid address:\ntype four numbers from 0 to 255,\nsuch as 192.168.0.202.");
    case ReasonConnecting: return tr("Connecting to %1…").arg(linkHost);
    case NoReason: break;
    }
    // NoReason and any value outside the switch give an empty text, which clears the label.
    return QString();
}

void MainForm::showLinkLabel(bool portB, uchar linkSpeed)
{
    QLabel* label = portB ? ui->lBlink : ui->lAlink;
    // NS is shown when the tester reports no sync or a speed code of 0.
    if (dev->noSync || linkSpeed == 0) {
        label->setText(QStringLiteral("NS"));
        label->setStyleSheet(LampOff);
        return;
    }
    // The speed code is a power of ten: code 3 gives "1000".
    QString text = QString::number(std::pow(10.0, linkSpeed), 'g');
    if (dev->duplexBits) {
        // Port A's duplex is the low nibble and port B's the bits above it; 1 adds H, any other
        // value F, and a duplexBits of zero adds no letter.
        const int nibble = portB ? dev->duplexBits >> 4 : dev->duplexBits & 0x0F;
        text += nibble == 1 ? QLatin1Char('H') : QLatin1Char('F');
    }
    label->setText(text);
    label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);color: rgb(0, 170, 255);"));
}

void MainForm::showRxLamp(bool portB, uint rxBits)
{
    (portB ? ui->lBrx : ui->lArx)
        ->setStyleSheet(rxBits ? QStringLiteral("background-color: rgb(0, 255, 0);color: rgb(0, 170, 255);")
                               : LampOff);
}

void MainForm::showTxLamp(bool portB, uint txBits)
{
    (portB ? ui->lBtx : ui->lAtx)
        ->setStyleSheet(txBits ? QStringLiteral("background-color: rgb(255, 255, 0);color: rgb(0, 170, 255);")
                               : LampOff);
}

void MainForm::showTestLabel(bool portB, uint portState, uchar lbLevel)
{
    QLabel* label = portB ? ui->lBtest : ui->lAtest;
    const int port = portB ? 1 : 0;
    // First match wins: a fault of 2 gives yellow on red, a zero state black, bit 0 or 3 (mask
    // 0x9) white, only high-half bits green, anything else yellow.
    if (dev->portFault[port] == 2)
        label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);background-color: rgb(255, 0, 0);"));
    else if (portState == 0)
        label->setStyleSheet(BlueText + QStringLiteral("background-color: rgb(0, 0, 0);"));
    else if (portState & 0x9u)
        label->setStyleSheet(BlueText + QStringLiteral("background-color: rgb(255, 255, 255);"));
    else if ((portState & 0xFFFFu) == 0)
        label->setStyleSheet(BlueText + QStringLiteral("background-color: rgb(0, 255, 0);"));
    else
        label->setStyleSheet(BlueText + QStringLiteral("background-color: rgb(255, 255, 0);"));

    QString text;
    for (const TestName& test : TestNames) {
        // For PING, code 4, the mask is 0x10 | 0x100000.
        const uint bits = (1u << test.code) | (1u << (test.code + 16));
        if (portState & bits) {
            // Loopback shows its level, so level 2 gives "LB2"; level 0 leaves the label empty
            // although the loopback bit is set.
            if (test.code == 0)
                text = lbLevel ? QStringLiteral("LB%1").arg(lbLevel) : QString();
            else
                text = QLatin1String(test.text);
            break;
        }
    }
    // When no test bit matches, text stays empty and the label is cleared.
    label->setText(text);
}

void MainForm::showTopology(bool portB, uchar topology)
{
    // Topology codes other than 0 and 1 show "---".
    QString text = QStringLiteral("---");
    if (topology == 0)
        text = portB ? QStringLiteral("B->A") : QStringLiteral("A->B");
    else if (topology == 1)
        text = portB ? QStringLiteral("B->B") : QStringLiteral("A->A");
    (portB ? ui->lBtopol : ui->lAtopol)->setText(text);
}

// Rates come in bytes per second and are shown in bits, so 125000 bytes/s is 1 Mbps.
QString MainForm::portRateText(uint bytesPerSecond)
{
    double value;
    QString unit;
    // Above 124999 the unit is Mbps; up to 124 it is bps, so 100 gives "800.000 bps"; in between
    // Kbps, so 1000 gives "8.000 Kbps".
    if (bytesPerSecond > 124999) {
        value = bytesPerSecond / 125000.0;
        unit = tr("Mbps");
    } else if (bytesPerSecond <= 124) {
        value = bytesPerSecond * 8.0;
        unit = tr("bps");
    } else {
        value = bytesPerSecond / 125.0;
        unit = tr("Kbps");
    }
    return QStringLiteral("%1 ").arg(value, 0, 'f', 3) + unit;
}
