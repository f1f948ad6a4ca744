/*
 * Edits the OAM mode byte of port A's and port B's interface records and shows what OAM discovery
 * reports about a port's peer. Mode pointers into the model's interface settings are fixed at
 * construction, and loadSettings and saveSettings pick one by port index. Apply saves and sends
 * with gs_cfg argument 1; Reset only reloads the widgets from the record. Start and Stop send
 * start_test with 1 and 0. The result edits are sized at construction, on font change and after
 * retranslation.
 */
#include "oamform.h"
#include "ui_oamform.h"

#include <QLineEdit>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

using formkit::testId;

namespace {

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("OamForm", "OAM (Port A)"),
                                 QT_TRANSLATE_NOOP("OamForm", "OAM (Port B)")};

} // namespace

OamForm::OamForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::OamForm)
{
    ui->setupUi(this);
    formkit::setIcon(formkit::Icon::Start, {ui->bStart});
    formkit::setIcon(formkit::Icon::Stop, {ui->bStop});
    formkit::setIcon(formkit::Icon::Apply, {ui->bApply});
    formkit::setIcon(formkit::Icon::Reset, {ui->bReset});
    oamModePtr[0] = &dev->testState.iface[IfacePortA].oamMode;
    oamModePtr[1] = &dev->testState.iface[IfacePortB].oamMode;
    connect(ui->bStart, SIGNAL(clicked()), this, SLOT(bStartClicked()));
    connect(ui->bStop, SIGNAL(clicked()), this, SLOT(bStopClicked()));
    connect(ui->bApply, SIGNAL(clicked()), this, SLOT(bApplyClicked()));
    connect(ui->bReset, SIGNAL(clicked()), this, SLOT(bResetClicked()));
    fitResults();
    // Font changes after construction refit the edits as well.
    formkit::onFontChange(this, [this] { fitResults(); });
}

// Each field of the peer shows its longest value whole: the address and the
// vendor bytes in hex, and the words of the language on show.
void OamForm::fitResults()
{
    const QFontMetrics fm = ui->lMAC->fontMetrics();
    const QString hex = QStringLiteral("0123456789abcdef");
    formkit::fitEdit(ui->lMAC, {formkit::widestOf(fm, QStringLiteral("00:00:00:00:00:00"), hex)});
    formkit::fitEdit(ui->lVendor, {formkit::widestOf(fm, QStringLiteral("00 00 00 00 "), hex)});
    // The translated words change width with the language, so retranslate calls this again.
    const QStringList support{tr("Supported"), tr("Unsupported")};
    for (QLineEdit* edit : {ui->lRemoteLB, ui->lUnidirectional, ui->lLinkev})
        formkit::fitEdit(edit, support);
    formkit::fitEdit(ui->lMode, {tr("Active"), tr("Passive")});
}

OamForm::~OamForm()
{
    delete ui;
}

void OamForm::retranslate()
{
    // retranslateUi refills the combo's items, so the selection is kept and restored around it.
    const int mode = ui->cbMode->currentIndex();
    ui->retranslateUi(this);
    ui->cbMode->setCurrentIndex(mode);
    // The form description carries the port A wording; keep the port on show.
    formkit::setPortTitle(this, ui->gOAM, titles, dev->process);
    fitResults();
}

void OamForm::loadSettings(uchar port)
{
    const quint8 mode = *oamModePtr[formkit::portIndex(port)];
    // A mode the form does not know shows (and is saved) as "Disabled".
    ui->cbMode->setCurrentIndex(mode <= OamActive ? int(mode) : int(OamDisabled));
}

void OamForm::saveSettings(uchar port)
{
    const int index = ui->cbMode->currentIndex();
    // With nothing selected (index -1), the record keeps its mode.
    if (index >= 0)
        *oamModePtr[formkit::portIndex(port)] = quint8(index);
}

void OamForm::activate()
{
    dev->shownForm = FormOam;
    emit gs_cfg(testId(TestOam, 0));
    show();
}

void OamForm::status_upd()
{
    const quint8 p = formkit::portIndex(dev->process);
    // Both buttons need the test running and a valid result for the port.
    const bool on = formkit::portRun(dev, TestOam, p).running && dev->oamResults[p].valid != 0;
    ui->bStart->setEnabled(on);
    ui->bStop->setEnabled(on);
}

void OamForm::res_rcv(ushort id)
{
    if (formkit::idCode(id) != TestOam)
        return;
    const int port = formkit::idArg(id);
    // Only ports below ProcessCount are shown, which keeps the oamResults index in range.
    if (port < ProcessCount)
        showResult(port);
}

void OamForm::cfg_rcv(ushort id)
{
    if (formkit::idCode(id) == TestOam && formkit::idArg(id) == dev->process)
        loadSettings(dev->process);
}

void OamForm::switch_proc(uchar process)
{
    formkit::setPortTitle(this, ui->gOAM, titles, process);
    if (dev->shownForm != FormOam)
        return;
    // Same order as LbForm: store into the other port's record, ask for fresh settings, then show
    // the new port's record.
    saveSettings(process ? 0 : 1);
    emit gs_cfg(testId(TestOam, 0));
    loadSettings(process);
}

void OamForm::bStartClicked()
{
    emit start_test(testId(TestOam, 1));
}

void OamForm::bStopClicked()
{
    emit start_test(testId(TestOam, 0));
}

void OamForm::bApplyClicked()
{
    saveSettings(dev->process);
    emit gs_cfg(testId(TestOam, 1));
}

void OamForm::bResetClicked()
{
    // Unlike the other forms, Reset sends nothing and only redisplays the stored mode.
    loadSettings(dev->process);
}

void OamForm::showResult(int port)
{
    const OamResults& r = dev->oamResults[port];
    // An invalid result clears every field, so no earlier peer stays on show.
    if (r.valid == 0) {
        ui->lMAC->clear();
        ui->lVendor->clear();
        ui->lRemoteLB->clear();
        ui->lMode->clear();
        ui->lUnidirectional->clear();
        ui->lLinkev->clear();
        return;
    }
    const quint8 flags = r.oamConfig;
    // Each capability bit of oamConfig picks Supported or Unsupported.
    const auto support = [this, flags](quint8 bit) { return flags & bit ? tr("Supported") : tr("Unsupported"); };
    ui->lMAC->setText(macToText(r.peerMac));
    ui->lVendor->setText(bytes4ToHex(r.vendorInfo));
    ui->lRemoteLB->setText(support(OamConfigRemoteLoopback));
    ui->lMode->setText(flags & OamConfigActive ? tr("Active") : tr("Passive"));
    ui->lUnidirectional->setText(support(OamConfigUnidirectional));
    ui->lLinkev->setText(support(OamConfigLinkEvents));
}
