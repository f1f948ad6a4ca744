#include "loadkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>

#include "dorvix.h"
#include "formathelpers.h"
#include "formkit.h"
#include "records.h"
#include "testids.h"

namespace loadkit {

// ---- Rate entry ------------------------------------------------------------

int unitIndex(quint8 rateUnits)
{
    switch (rateUnits) {
    case RateUnitKbps:
        return 1;
    case RateUnitMbps:
        return 2;
    default:
        return 0;
    }
}

quint8 unitCode(int index)
{
    switch (index) {
    case 1:
        return RateUnitKbps;
    case 2:
        return RateUnitMbps;
    default:
        return RateUnitPercent;
    }
}

int rateMaximum(int index)
{
    switch (index) {
    case 1:
        return 9999;
    case 2:
        return 1000;
    default:
        return 100;
    }
}

void limitRate(QSpinBox* rate, int index)
{
    // QSpinBox lowers a value above a new maximum by itself.
    rate->setMinimum(1);
    rate->setMaximum(rateMaximum(index));
}

void showRate(QComboBox* units, QSpinBox* rate, quint8 rateUnits, quint16 value)
{
    const int index = unitIndex(rateUnits);
    units->setCurrentIndex(index);
    limitRate(rate, index);
    rate->setValue(value);
}

QString loadText(const QObject* form, quint16 rate, quint8 rateUnits)
{
    const char* context = form->metaObject()->className();
    QString unit = QStringLiteral("%");
    if (rateUnits == RateUnitKbps)
        unit = QCoreApplication::translate(context, "kbps");
    else if (rateUnits == RateUnitMbps)
        unit = QCoreApplication::translate(context, "Mbps");
    return QStringLiteral("%1 %2").arg(rate).arg(unit);
}

// ---- Duration entry --------------------------------------------------------

namespace {

// Digits only: no sign, no blanks, at least one digit.
bool decimalField(const QString& field, int max)
{
    if (field.isEmpty())
        return false;
    for (const QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    return ok && v <= max;
}

} // namespace

bool isDuration(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return parts.size() == 3 && decimalField(parts[0], 99) && decimalField(parts[1], 59)
        && decimalField(parts[2], 59);
}

void checkDuration(QLineEdit* edit, quint32 held)
{
    if (isDuration(edit->text()))
        return;
    // The same text again would not end the chain of textChanged otherwise.
    const QString restored = secToHms(held);
    if (edit->text() != restored)
        edit->setText(restored);
}

void showDuration(QLineEdit* edit, quint32 seconds)
{
    edit->setText(secToHms(seconds));
}

quint32 readDuration(const QLineEdit* edit)
{
    return hmsToSec(edit->text());
}

// ---- Time still to run ------------------------------------------------------

QString estimateText(quint32 duration, quint32 extra, quint32 elapsed, int grace)
{
    if (duration == 0)
        return QString();
    const qint32 remaining = qint32(duration + extra - elapsed);
    if (remaining >= 0)
        return secToHms(quint32(remaining));
    if (remaining >= -grace)
        return secToHms(0);
    return QString();
}

// ---- Buttons and TestIds ----------------------------------------------------

const StartRules Traffic{TestTraffic, formkit::StartStop, false};
const StartRules Jitter{TestJitter, formkit::StartStop, false};
const StartRules Bert{TestBert, formkit::StartTwoPort, true};
const StartRules Multi{TestMulti, formkit::StartStop, false};

ushort readId(const StartRules& rules)
{
    return formkit::testId(rules.code, 0);
}

ushort writeId(const StartRules& rules)
{
    return formkit::testId(rules.code, 1);
}

ushort startId(const StartRules& rules, bool onePort)
{
    return formkit::testId(rules.code, onePort ? formkit::StartOnePort : formkit::StartTwoPort);
}

ushort stopId(const StartRules& rules)
{
    return formkit::testId(rules.code, rules.stopArg);
}

ButtonStates buttonStates(const Dorvix* dev, const StartRules& rules, quint8 process)
{
    const formkit::PortRun run = formkit::portRun(dev, rules.code, process);
    ButtonStates s;
    s.startTwoPort = run.bothIdle && run.twoPorts;
    s.startOnePort = run.ownIdle && (run.twoPorts || rules.onePortOnModelB);
    s.stop = run.running;
    s.apply = !run.running;
    return s;
}

void enableButtons(const Dorvix* dev, const StartRules& rules, quint8 process, QAbstractButton* startOnePort,
                   QAbstractButton* startTwoPort, QAbstractButton* stop, QAbstractButton* apply)
{
    const ButtonStates s = buttonStates(dev, rules, process);
    startTwoPort->setEnabled(s.startTwoPort);
    startOnePort->setEnabled(s.startOnePort);
    stop->setEnabled(s.stop);
    apply->setEnabled(s.apply);
}

int start(QWidget* form, const StartRules& rules, bool onePort, quint8 process,
          const std::function<void()>& apply, const std::function<bool()>& autoIpSet)
{
    if (apply)
        apply();
    // The flag is read after apply, so it is what the header editor shows now.
    if (onePort && autoIpSet && formkit::refuseOnePortAutoIp(form, autoIpSet(), process))
        return -1;
    return startId(rules, onePort);
}

bool anyActiveAutoIp(const MultiSettings& settings)
{
    for (const StreamSettings& s : settings.streams)
        if (s.active && s.frameHeader.autoIpDst)
            return true;
    return false;
}

// ---- Wording ---------------------------------------------------------------

void setStartWording(const QObject* form, quint8 process, QAbstractButton* startOnePort,
                     QAbstractButton* startTwoPort)
{
    startOnePort->setText(formkit::startText(form, process, true));
    startTwoPort->setText(formkit::startText(form, process, false));
}

void setButtonIcons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                    QAbstractButton* apply, QAbstractButton* reset)
{
    const QIcon startIcon(QStringLiteral(":/start-icon.png"));
    startOnePort->setIcon(startIcon);
    startTwoPort->setIcon(startIcon);
    stop->setIcon(QIcon(QStringLiteral(":/stop-icon.png")));
    apply->setIcon(QIcon(QStringLiteral(":/apply-icon.png")));
    reset->setIcon(QIcon(QStringLiteral(":/refresh-icon.png")));
}

void fitColumn(QTableWidget* table, int column, const QString& widest)
{
    const int needed = table->fontMetrics().horizontalAdvance(widest) + 12;
    if (needed > table->columnWidth(column))
        table->setColumnWidth(column, qMax(55, needed));
}

void fitColumn(QTableWidget* table, int column)
{
    QString widest;
    int width = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        if (!item)
            continue;
        const int w = table->fontMetrics().horizontalAdvance(item->text());
        if (w > width) {
            width = w;
            widest = item->text();
        }
    }
    if (width >= 0)
        fitColumn(table, column, widest);
}

} // namespace loadkit
