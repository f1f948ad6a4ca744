#include "bertform.h"
#include "ui_bertform.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "loadkit.h"
#include "records.h"
#include "testids.h"

namespace {

// Eight hexadecimal digits, nothing else.
const QRegExp& userPatternRule()
{
    static const QRegExp rule(QStringLiteral("^([0-9A-Fa-f]{8})$"), Qt::CaseSensitive, QRegExp::RegExp);
    return rule;
}

QString userPatternText(quint32 pattern)
{
    return QStringLiteral("%1").arg(pattern, 8, 16, QLatin1Char('0'));
}

// The offset must leave the 16 bytes after it inside the frame, and one byte holds it.
int offsetLimit(int frameSize)
{
    return qMin(frameSize - 16, 254);
}

// %g with six significant digits, as the report prints the same quotients.
QString quotientText(double value)
{
    return QString::number(value, 'g', 6);
}

const formkit::PortTitles titles{QT_TRANSLATE_NOOP("BertForm", "BERT (Port A)"),
                                 QT_TRANSLATE_NOOP("BertForm", "BERT (Port B)")};

} // namespace

BertForm::BertForm(Dorvix* dev, QWidget* parent)
    : QWidget(parent)
    , dev(dev)
    , ui(new Ui::BertForm)
{
    ui->setupUi(this);
    ui->lUserPattern->setValidator(new QRegExpValidator(userPatternRule(), this));
    settings[0] = &dev->testState.bert[0];
    settings[1] = &dev->testState.bert[1];

    core = new loadkit::FormCore(this, dev, loadkit::Bert);
    core->setRate(ui->cUnits, ui->sRate);
    core->setButtons(ui->bStartXX, ui->bStartXY, ui->bStop, ui->bApply, ui->bReset);
    connect(ui->sSize, SIGNAL(valueChanged(int)), this, SLOT(sSizeValChanged(int)));
    core->setDuration(
        ui->lDur, [this](quint8 p) { return settings[p]->duration; },
        [this](quint8 p, quint32 s) { settings[p]->duration = s; });
    core->setTitle(ui->gBert, titles);
    core->load = [this](quint8 p) { loadSettings(p); };
    core->save = [this](quint8 p) { saveSettings(p); };
    // A 64-bit bit count runs to 20 digits, which no test reaches: its field
    // follows the values on show.
    for (QLineEdit* bits : {ui->lBits, ui->lEbits})
        formkit::keepEditFitted(bits);
    fitResults();
    formkit::onFontChange(this, [this] { fitResults(); });
}

// Each of the other result fields shows its longest value whole: 32-bit loss
// counts (within the field's own width), quotients in %g form and times up
// to "99:59:59".
void BertForm::fitResults()
{
    const QFontMetrics fm = ui->lBits->fontMetrics();
    for (QLineEdit* count : {ui->lLSS, ui->lLOS})
        formkit::fitEdit(count, {formkit::widestCount<quint32>(fm)});
    for (QLineEdit* quotient : {ui->lBER, ui->lLSSp, ui->lLOSp})
        formkit::fitEdit(quotient, {formkit::widestOf(fm, quotientText(1.23456e-19))});
    for (QLineEdit* time : {ui->lElap, ui->lEst})
        formkit::fitEdit(time, {formkit::widestOf(fm, QStringLiteral("00:00:00"))});
}

BertForm::~BertForm()
{
    delete ui;
}

void BertForm::retranslate()
{
    ui->retranslateUi(this);
    core->retranslated();
}

void BertForm::activate()
{
    core->activate();
}

void BertForm::status_upd()
{
    core->statusUpdate();
}

void BertForm::res_rcv(ushort id)
{
    if (!core->isShownId(id))
        return;
    const uchar p = core->shown();
    const BertResults r = dev->testState.bertRes[p];
    const quint32 duration = settings[p]->duration;
    const quint32 elapsed = r.elapsed;
    const quint64 rxBits = r.rxBits;
    const quint64 errBits = r.errBits;

    ui->lElap->setText(secToHms(elapsed));
    ui->lEst->setText(duration > elapsed ? secToHms(duration - elapsed) : QString());
    ui->lBits->setText(QString::number(rxBits));
    ui->lEbits->setText(QString::number(errBits));
    // The counts go through single precision first, as the tester's own display does.
    const double ber = rxBits ? double(float(errBits)) / double(float(rxBits)) : 0.0;
    ui->lBER->setText(quotientText(ber));
    ui->lLSS->setText(QString::number(r.lss));
    ui->lLOS->setText(QString::number(r.los));
    ui->lLSSp->setText(quotientText(elapsed ? double(r.lss) / double(elapsed) : 0.0));
    ui->lLOSp->setText(quotientText(elapsed ? double(r.los) / double(elapsed) : 0.0));
}

void BertForm::cfg_rcv(ushort id)
{
    core->settingsReceived(id);
}

void BertForm::switch_proc(uchar process)
{
    core->switchProcess(process);
}

void BertForm::cUnitsCurrentIndexChanged(int index)
{
    core->unitsChanged(index);
}

// Neither start stores the widgets: the tester runs the settings it holds.
void BertForm::bStartXXClicked()
{
    core->startClicked(true);
}

void BertForm::bStartXYClicked()
{
    core->startClicked(false);
}

// The run command toggles by the port's BERT bit, so Stop repeats the
// two-port start id.
void BertForm::bStopClicked()
{
    core->stopClicked();
}

void BertForm::bApplyClicked()
{
    core->applyClicked();
}

void BertForm::bResetClicked()
{
    core->resetClicked();
}

void BertForm::sSizeValChanged(int size)
{
    const int limit = offsetLimit(size);
    if (ui->sPatoff->value() > limit)
        ui->sPatoff->setValue(limit);
    ui->sPatoff->setRange(0, limit);
}

void BertForm::durChanged(const QString& text)
{
    Q_UNUSED(text);
    core->durationChanged();
}

void BertForm::loadSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    const BertSettings s = *settings[p];
    ui->cPattern->setCurrentIndex(s.pattern < ui->cPattern->count() ? s.pattern : -1);
    ui->lUserPattern->setText(userPatternText(s.userPattern));
    ui->sSize->setValue(s.frameSize);
    loadkit::showRate(ui->cUnits, ui->sRate, s.rateUnits, s.rate);
    core->loadDuration(p);
    ui->sPatoff->setValue(s.patternOffset);
    // The range follows the size even when the size box did not change. The
    // box's own value is used: it is the record's size bounded to 64..9600,
    // and the size that a later store writes back.
    sSizeValChanged(ui->sSize->value());
}

void BertForm::saveSettings(uchar port)
{
    const uchar p = formkit::portIndex(port);
    BertSettings* s = settings[p];
    // A code the list does not hold shows no item and is kept.
    if (ui->cPattern->currentIndex() >= 0)
        s->pattern = quint8(ui->cPattern->currentIndex());
    if (!userPatternRule().exactMatch(ui->lUserPattern->text()))
        ui->lUserPattern->setText(userPatternText(s->userPattern));
    s->userPattern = ui->lUserPattern->text().toUInt(nullptr, 16);
    s->frameSize = quint16(ui->sSize->value());
    s->rateUnits = loadkit::unitCode(ui->cUnits->currentIndex());
    s->rate = quint16(ui->sRate->value());
    core->saveDuration(p);
    s->patternOffset = quint8(ui->sPatoff->value());
}
