/*
 * Shared helpers for the load-test forms: converting between rate unit codes and combo indexes,
 * checking and restoring duration text, the time-to-run text, building test ids, and FormCore,
 * which holds the slot bodies the forms share. A form's constructor first gives FormCore its
 * widgets and record accessors through the set* calls and the load, save and autoIpSet callbacks.
 * After that, each form slot just calls the matching core member. The core emits gs_cfg and
 * start_test, and the constructor relays them to the form's own signals. setButtons must run
 * before statusUpdate, switchProcess or retranslated, because those use the button pointers
 * without a null check.
 */
#include "loadkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>

#include "dorvix.h"
#include "formathelpers.h"
#include "headerwidget.h"
#include "records.h"
#include "testids.h"

namespace loadkit {

// ---- Rate entry ------------------------------------------------------------

int unitIndex(quint8 rateUnits)
{
    // Paired with unitCode, this maps RateUnitKbps and RateUnitMbps back to themselves, but any
    // other code becomes index 0 and is saved back as RateUnitPercent.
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

// Takes a combo index, not a rateUnits code. For example, index 2 gives 1000, while the Mbps code
// 3 would fall to the default of 100.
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
    // The translation context is the runtime class name of form, so the unit words must be
    // translated under each form's own class (for example "MultiForm").
    const char* context = form->metaObject()->className();
    QString unit = QStringLiteral("%");
    if (rateUnits == RateUnitKbps)
        unit = QCoreApplication::translate(context, "kbps");
    else if (rateUnits == RateUnitMbps)
        unit = QCoreApplication::translate(context, "Mbps");
    return QStringLiteral("%1 %2").arg(rate).arg(unit);
}

QStringList loadSamples(const QObject* form, const QFontMetrics& fm)
{
    QStringList texts;
    // 0xFFFF is the largest value of the 16-bit rate field, so the three samples are the longest
    // Load texts the column can show.
    for (quint8 unit : {RateUnitPercent, RateUnitKbps, RateUnitMbps})
        texts << formkit::widestOf(fm, loadText(form, 0xFFFF, unit));
    return texts;
}

void keepResultsFitted(QTableWidget* table, std::function<QList<QStringList>()> samples)
{
    // The first column gets a fixed 100 px base and the second keeps the header's default section
    // size.
    constexpr int CountWidth = 100;
    formkit::keepFittedToValues(table, std::move(samples),
                                {CountWidth, table->horizontalHeader()->defaultSectionSize()});
}

// ---- Duration entry --------------------------------------------------------

namespace {

// Digits only: no sign, no blanks, at least one digit.
bool decimalField(const QString& field, int max)
{
    // This rejects the empty fields that KeepEmptyParts produces, so "1::2" and "1:2:" fail.
    if (field.isEmpty())
        return false;
    for (const QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // The ok flag still matters: a long run of digits passes the loop above but overflows int, and
    // toInt then reports failure.
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    return ok && v <= max;
}

} // namespace

bool isDuration(const QString& text)
{
    // KeepEmptyParts keeps a trailing or doubled ':' as an empty field, so the text cannot shrink
    // to three valid parts by dropping one.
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

quint32 readDuration(const QLineEdit* edit, quint32 stored)
{
    if (edit->text() == secToHms(stored))
        return stored;
    return readDuration(edit);
}

namespace {

// 86400 s; a QTimeEdit reaches at most 86399 s (23:59:59).
constexpr quint32 DaySeconds = 24u * 3600u;
// Set by showTime, cleared by the user's first edit of the field.
const char keptProperty[] = "qxKeptSeconds";

// Inverse of the split in showTime for values below a day, e.g. 01:02:05 gives 3600 + 120 + 5 =
// 3725.
quint32 timeSeconds(const QTime& t)
{
    return quint32(t.hour()) * 3600u + quint32(t.minute()) * 60u + quint32(t.second());
}

} // namespace

void showTime(QTimeEdit* edit, quint32 seconds)
{
    // The property marks the editor so the timeChanged handler is connected only once; otherwise
    // each showTime would add another copy.
    if (!edit->property("qxTimeWatched").toBool()) {
        edit->setProperty("qxTimeWatched", true);
        // Any change after showTime is the user's: the kept value goes.
        QObject::connect(edit, &QTimeEdit::timeChanged, edit, [edit] {
            edit->setProperty(keptProperty, QVariant());
            edit->setToolTip(QString());
        });
    }
    const quint32 shown = qMin(seconds, DaySeconds - 1);
    // The handler connected above also runs for this setTime when the time changes. That is why
    // the kept property and tool tip are set after it, never before, or they would be cleared at
    // once. Example: 3725 s gives 1 h, 62 % 60 = 2 min, 5 s.
    edit->setTime(QTime(int(shown / 3600u), int(shown / 60u % 60u), int(shown % 60u)));
    // Example: 90061 s is shown as 23:59:59, with 90061 kept in the property and shown in the tool
    // tip.
    if (seconds >= DaySeconds) {
        edit->setProperty(keptProperty, seconds);
        edit->setToolTip(QCoreApplication::translate("loadkit", "Stored duration %1 is kept until you edit the field")
                             .arg(secToHms(seconds)));
    } else {
        edit->setProperty(keptProperty, QVariant());
        edit->setToolTip(QString());
    }
}

quint32 readTime(const QTimeEdit* edit, quint32 stored)
{
    const QVariant kept = edit->property(keptProperty);
    // The kept value counts only while it still equals the record's value. If stored has changed
    // since showTime, the editor's own time (at most 86399 s) is read instead.
    if (kept.isValid() && kept.toUInt() == stored)
        return stored;
    return timeSeconds(edit->time());
}

// ---- Time still to run ------------------------------------------------------

QString estimateText(quint32 duration, quint32 extra, quint32 elapsed, int grace)
{
    if (duration == 0)
        return QString();
    // The unsigned sum wraps and the cast gives a negative count once elapsed passes duration +
    // extra. Example: duration 60, extra 5 and elapsed 67 give -2, which shows "00:00:00" with
    // grace 2 and empty text with grace 0.
    const qint32 remaining = qint32(duration + extra - elapsed);
    if (remaining >= 0)
        return secToHms(quint32(remaining));
    if (remaining >= -grace)
        return secToHms(0);
    return QString();
}

// ---- Buttons and TestIds ----------------------------------------------------

const StartRules Traffic{TestTraffic, formkit::StartStop, false, true, FormTraffic};
const StartRules Jitter{TestJitter, formkit::StartStop, false, true, FormJitter};
const StartRules Bert{TestBert, formkit::StartTwoPort, true, false, FormBert};
const StartRules Multi{TestMulti, formkit::StartStop, false, true, FormMulti};
const StartRules Rfc{TestRfc, formkit::StartStop, false, true, FormRfc};

ushort readId(const StartRules& rules)
{
    // Read and write ids differ only in the argument: 0 to read, 1 to write.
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
    // Apply is always the opposite of Stop. Both Start buttons also depend on the idle flags, so a
    // running test disables them.
    const formkit::PortRun run = formkit::portRun(dev, rules.code, process);
    ButtonStates s;
    s.startTwoPort = run.bothIdle && run.twoPorts;
    // Example: on a tester without port B, only the BERT rules (onePortOnModelB) leave the
    // one-port Start enabled; every other test disables both Start buttons.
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
    // The widgets are stored and the write id emitted before the Auto IP check, so a refused start
    // still leaves them applied.
    if (apply)
        apply();
    // The flag is read after apply, so it is what the header editor shows now.
    if (onePort && autoIpSet && formkit::refuseOnePortAutoIp(form, autoIpSet(), process))
        return -1;
    // Any valid id is a non-negative ushort widened to int, so -1 can only mean refused.
    return startId(rules, onePort);
}

bool anyActiveAutoIp(const MultiSettings& settings)
{
    // Inactive streams are skipped, even when their header has Auto IP destination set.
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

// ---- The common slot bodies ---------------------------------------------------

FormCore::FormCore(QWidget* form, Dorvix* dev, const StartRules& rules)
    : QObject(form)
    , form(form)
    , dev(dev)
    , rules(rules)
{
    // These are signal-to-signal connections made by name, so emitting the core's signal re-emits
    // the form's. The form must declare gs_cfg(ushort) and start_test(ushort); otherwise Qt
    // refuses the connection at runtime.
    connect(this, SIGNAL(gs_cfg(ushort)), form, SIGNAL(gs_cfg(ushort)));
    connect(this, SIGNAL(start_test(ushort)), form, SIGNAL(start_test(ushort)));
}

void FormCore::setButtons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                          QAbstractButton* apply, QAbstractButton* reset)
{
    // The pointers are kept for statusUpdate and setPortWording, which use them without a null
    // check.
    this->startOnePort = startOnePort;
    this->startTwoPort = startTwoPort;
    this->stop = stop;
    this->apply = apply;
    formkit::setStripIcons(startOnePort, startTwoPort, stop, apply, reset);
    // These string-based connections need slots of exactly these names on the form. A missing slot
    // is only reported at runtime and leaves the button dead.
    connect(startOnePort, SIGNAL(clicked()), form, SLOT(bStartXXClicked()));
    connect(startTwoPort, SIGNAL(clicked()), form, SLOT(bStartXYClicked()));
    connect(stop, SIGNAL(clicked()), form, SLOT(bStopClicked()));
    connect(apply, SIGNAL(clicked()), form, SLOT(bApplyClicked()));
    connect(reset, SIGNAL(clicked()), form, SLOT(bResetClicked()));
}

void FormCore::enableWithApply(QAbstractButton* button)
{
    withApply << button;
}

void FormCore::setTitle(QGroupBox* group, const formkit::PortTitles& titles)
{
    this->group = group;
    this->titles = titles;
}

void FormCore::setRate(QComboBox* units, QSpinBox* rate)
{
    this->rate = rate;
    connect(units, SIGNAL(currentIndexChanged(int)), form, SLOT(cUnitsCurrentIndexChanged(int)));
}

void FormCore::setDuration(QLineEdit* edit, std::function<quint32(quint8 port)> read,
                           std::function<void(quint8 port, quint32 seconds)> write)
{
    duration = edit;
    // Once setDuration has run, both callbacks are called without checking, so neither may be
    // empty.
    readField = std::move(read);
    writeField = std::move(write);
    connect(edit, SIGNAL(textChanged(QString)), form, SLOT(durChanged(QString)));
}

void FormCore::setHeader(HeaderWidget* editor, std::function<FrameHeader*(quint8 port)> header,
                         std::function<const FrameHeader*(quint8 port)> defaults)
{
    this->editor = editor;
    headerOf = std::move(header);
    defaultOf = std::move(defaults);
}

quint8 FormCore::shown() const
{
    return formkit::portIndex(dev->process);
}

bool FormCore::isShownId(ushort id) const
{
    // The id argument is compared with the raw process, whereas shown() passes the process through
    // portIndex.
    return formkit::idCode(id) == rules.code && formkit::idArg(id) == dev->process;
}

void FormCore::activate()
{
    // shownForm is set before the read id is emitted, so a switchProcess from now on treats this
    // form as the one on show.
    dev->shownForm = rules.formBit;
    emit gs_cfg(readId(rules));
    form->show();
}

void FormCore::statusUpdate()
{
    enableButtons(dev, rules, dev->process, startOnePort, startTwoPort, stop, apply);
    // These buttons copy the Apply state that enableButtons has just set, so the order of the two
    // steps matters.
    for (QAbstractButton* b : qAsConst(withApply))
        b->setEnabled(apply->isEnabled());
}

void FormCore::switchProcess(quint8 process)
{
    // The wording follows the process even for a hidden form, so its titles are already right when
    // it is shown later.
    setPortWording(process);
    if (dev->shownForm != rules.formBit)
        return;
    // The port shown until now keeps what its widgets hold.
    if (save)
        save(process ? 0 : 1);
    emit gs_cfg(readId(rules));
    // The current record is shown at once. A later settings reply for this process loads it again
    // through settingsReceived.
    if (load)
        load(process);
}

void FormCore::settingsReceived(ushort id, bool anyPort)
{
    // Ids of another test are always dropped. Ids of the other process are dropped unless anyPort
    // is set.
    if (formkit::idCode(id) != rules.code || (!anyPort && formkit::idArg(id) != dev->process))
        return;
    if (load)
        load(formkit::idArg(id));
}

void FormCore::startClicked(bool onePort)
{
    const quint8 p = shown();
    std::function<void()> store;
    // BERT's rules leave store empty, so its start sends nothing from the widgets.
    if (rules.applyOnStart)
        store = [this] { applyClicked(); };
    std::function<bool()> refuse;
    // p is captured when the click happens, so the check looks at the port on show at that moment.
    if (autoIpSet)
        refuse = [this, p] { return autoIpSet(p); };
    const int id = start(form, rules, onePort, p, store, refuse);
    if (id >= 0)
        emit start_test(ushort(id));
}

void FormCore::stopClicked()
{
    emit start_test(stopId(rules));
}

void FormCore::applyClicked()
{
    // The record is updated from the widgets before the write id goes out.
    if (save)
        save(dev->process);
    emit gs_cfg(writeId(rules));
}

void FormCore::resetClicked()
{
    emit gs_cfg(readId(rules));
}

void FormCore::unitsChanged(int index)
{
    // rate stays null when setRate was never called, and then units changes do nothing.
    if (rate)
        limitRate(rate, index);
}

void FormCore::durationChanged()
{
    if (duration)
        checkDuration(duration, readField(shown()));
}

void FormCore::retranslated()
{
    if (editor)
        editor->retranslate();
    setPortWording(dev->process);
}

void FormCore::setPortWording(quint8 process)
{
    if (group)
        formkit::setPortTitle(form, group, titles, process);
    setStartWording(form, process, startOnePort, startTwoPort);
}

void FormCore::pointHeader(quint8 port)
{
    const quint8 p = formkit::portIndex(port);
    // headerOf and defaultOf are called without checking, so setHeader must give all three
    // together.
    editor->header = headerOf(p);
    editor->defaultHeader = defaultOf(p);
}

void FormCore::loadHeader(quint8 port)
{
    if (!editor)
        return;
    const quint8 p = formkit::portIndex(port);
    pointHeader(p);
    editor->dev = dev;
    // The editor is told the opposite port index.
    editor->otherPort = p ? 0 : 1;
    editor->load();
}

void FormCore::saveHeader(quint8 port)
{
    if (!editor)
        return;
    pointHeader(port);
    editor->save();
}

void FormCore::loadDuration(quint8 port)
{
    if (duration)
        showDuration(duration, readField(formkit::portIndex(port)));
}

void FormCore::saveDuration(quint8 port)
{
    if (!duration)
        return;
    const quint8 p = formkit::portIndex(port);
    // The record's current value is passed as stored, so an unchanged text keeps a duration that
    // hmsToSec could not read back.
    writeField(p, readDuration(duration, readField(p)));
}

} // namespace loadkit
