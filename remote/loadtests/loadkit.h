#ifndef LOADKIT_H
#define LOADKIT_H

// What the traffic, jitter, BERT, multistream and RFC 2544 forms share: the
// rate entry, the duration entry, the time still to run, how their Start,
// Stop, Apply and Reset buttons behave, and FormCore, which carries the slot
// bodies that are the same in each of them.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "formkit.h"

class Dorvix;
class HeaderWidget;
class QAbstractButton;
class QComboBox;
class QFontMetrics;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QWidget;
struct FrameHeader;
struct MultiSettings;

namespace loadkit {

// ---- Rate entry ------------------------------------------------------------
// A units combo ("%", "kbps", "Mbps" = rateUnits 0, 2, 3) and a rate spin box
// of minimum 1 whose maximum follows the unit.

// Combo index of a rateUnits code: 0 and 1 ("bps", never offered) show "%",
// 2 "kbps", 3 "Mbps"; unknown codes show "%".
int unitIndex(quint8 rateUnits);
// rateUnits code of a combo index: 0 -> 0, 1 -> 2, 2 -> 3; anything else 0.
quint8 unitCode(int index);
// Largest rate of a combo index: 9999 kbps, 1000 Mbps, else 100 %.
int rateMaximum(int index);
// Sets the maximum of rate by the unit index; a larger value is lowered to it.
void limitRate(QSpinBox* rate, int index);
// Shows a stored rate: the unit first (and its limit, even when the index
// does not change), then the value, so a value beyond the unit's maximum
// shows as the maximum.
void showRate(QComboBox* units, QSpinBox* rate, quint8 rateUnits, quint16 value);
// The "Load" text of a result table: "100 %", "5 kbps", "2 Mbps", the unit
// words translated in the context of form's class.
QString loadText(const QObject* form, quint16 rate, quint8 rateUnits);
// The widest "Load" text in each unit for the 16-bit rate field, at fm.
QStringList loadSamples(const QObject* form, const QFontMetrics& fm);
// The "Count" and "Coef" result table of the traffic and multistream forms:
// its columns follow the counts on show (formkit::keepFittedToValues), 100 px
// and the header's default by design where the window has room.
void keepResultsFitted(QTableWidget* table, std::function<QList<QStringList>()> samples);

// ---- Duration entry --------------------------------------------------------
// A line edit that holds "hh:mm:ss"; the record keeps whole seconds.

// True for exactly three ':'-separated fields of decimal digits with hours
// at most 99 and minutes and seconds at most 59 ("1:2:3" and "99:59:59" pass).
bool isDuration(const QString& text);
// Replaces any other text (the empty one too) by secToHms(held) at once.
void checkDuration(QLineEdit* edit, quint32 held);
// secToHms of the stored seconds.
void showDuration(QLineEdit* edit, quint32 seconds);
// hmsToSec of the text.
quint32 readDuration(const QLineEdit* edit);
// The seconds to store: stored itself while the text still reads
// secToHms(stored), so a duration the text cannot carry back (hours beyond
// what hmsToSec reads) is never shortened; else hmsToSec of the text.
quint32 readDuration(const QLineEdit* edit, quint32 stored);

// A time editor ("HH:mm:ss", at most 23:59:59) for a duration. A stored
// duration of a day or more shows as 23:59:59 with the stored value in the
// tool tip, and is stored back unchanged until the user edits the field.
void showTime(QTimeEdit* edit, quint32 seconds);
// The seconds to store (see showTime).
quint32 readTime(const QTimeEdit* edit, quint32 stored);

// ---- Time still to run ------------------------------------------------------

// Empty for a duration of 0. Otherwise r = duration + extra - elapsed as a
// signed 32-bit number: secToHms(r) when r >= 0, "00:00:00" when r is no
// more than grace seconds below 0, else empty. Traffic and multistream add
// learnInt/1000 + waitInt/1000 as extra with no grace; jitter adds nothing
// with a grace of 2 s.
QString estimateText(quint32 duration, quint32 extra, quint32 elapsed, int grace = 0);

// ---- Buttons and TestIds ----------------------------------------------------

// What differs between the load tests when they are started and stopped.
struct StartRules {
    quint8 code;          // TestCode: traffic 5, jitter 7, BERT 8, multistream 11
    quint8 stopArg;       // start_test argument of Stop: 0x0F, BERT 0 (the run command toggles)
    bool onePortOnModelB; // Start A->A also on the single-port model (BERT)
    bool applyOnStart;    // a start stores and sends the widgets first (not BERT)
    quint32 formBit;      // the form's bit in shownForm
};
extern const StartRules Traffic;
extern const StartRules Jitter;
extern const StartRules Bert;
extern const StartRules Multi;
extern const StartRules Rfc;

// gs_cfg ids: read (Reset, activate, process switch) and write (Apply).
ushort readId(const StartRules& rules);
ushort writeId(const StartRules& rules);
// start_test ids: argument 0 for the two-port, 1 for the one-port topology.
ushort startId(const StartRules& rules, bool onePort);
ushort stopId(const StartRules& rules);

// Which buttons a status reply enables on the process on show.
struct ButtonStates {
    bool startTwoPort; // nothing runs on either port and the tester has port B
    bool startOnePort; // nothing runs on this port (and port B exists, unless onePortOnModelB)
    bool stop;         // this test transmits on this port
    bool apply;        // it does not
};
ButtonStates buttonStates(const Dorvix* dev, const StartRules& rules, quint8 process);
// Sets the four buttons from buttonStates; Reset is never touched.
void enableButtons(const Dorvix* dev, const StartRules& rules, quint8 process, QAbstractButton* startOnePort,
                   QAbstractButton* startTwoPort, QAbstractButton* stop, QAbstractButton* apply);

// One Start click. apply (may be empty: BERT starts with what the tester
// holds) runs first; for a one-port start autoIpSet (may be empty: no check)
// is then asked, and when it answers true the critical "Error" box with
// autoIpTopologyError is shown and nothing starts. Returns the start_test id
// to emit, or -1 when refused.
int start(QWidget* form, const StartRules& rules, bool onePort, quint8 process,
          const std::function<void()>& apply, const std::function<bool()>& autoIpSet);

// Multistream's refusal: some stream is active and has Auto IP destination.
bool anyActiveAutoIp(const MultiSettings& settings);

// ---- Wording ---------------------------------------------------------------

// "Start A->A"/"Start B->B" and "Start A->B"/"Start B->A" by process, in the
// context of form's class.
void setStartWording(const QObject* form, quint8 process, QAbstractButton* startOnePort,
                     QAbstractButton* startTwoPort);

// ---- The common slot bodies ---------------------------------------------------

// One per form, owned by it. The form keeps its slots (the test-form
// convention) and calls the matching member here; the core's gs_cfg and
// start_test are the form's own signals. The form tells the core its widgets
// and how to reach its records; what it does not tell is left out (no
// header editor, no rate, no duration).
class FormCore : public QObject
{
    Q_OBJECT
public:
    FormCore(QWidget* form, Dorvix* dev, const StartRules& rules);

    // The button strip: icons, and clicked() to the form's bStartXXClicked(),
    // bStartXYClicked(), bStopClicked(), bApplyClicked() and bResetClicked().
    void setButtons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                    QAbstractButton* apply, QAbstractButton* reset);
    // A further button enabled exactly when Apply is (RFC 2544's Default).
    void enableWithApply(QAbstractButton* button);
    // The group whose title names the port.
    void setTitle(QGroupBox* group, const formkit::PortTitles& titles);
    // Units combo and rate box; currentIndexChanged(int) goes to the form's
    // cUnitsCurrentIndexChanged(int).
    void setRate(QComboBox* units, QSpinBox* rate);
    // Duration text and how to read and write the record field it edits for
    // a port; textChanged goes to the form's durChanged(QString).
    void setDuration(QLineEdit* edit, std::function<quint32(quint8 port)> read,
                     std::function<void(quint8 port, quint32 seconds)> write);
    // The frame-header editor, the header of a port's record and the
    // port's built-in default header.
    void setHeader(HeaderWidget* editor, std::function<FrameHeader*(quint8 port)> header,
                   std::function<const FrameHeader*(quint8 port)> defaults);

    // The form's loadSettings and saveSettings.
    std::function<void(quint8 port)> load;
    std::function<void(quint8 port)> save;
    // Asked before a one-port start (after the widgets are stored): true
    // refuses it. Empty: no check.
    std::function<bool(quint8 port)> autoIpSet;

    // The record index of the process on show.
    quint8 shown() const;
    // True for an id of the form's test and the process on show.
    bool isShownId(ushort id) const;

    // Slot bodies.
    void activate();
    void statusUpdate();
    void switchProcess(quint8 process);
    // Loads the port the id names: only the process on show unless anyPort.
    void settingsReceived(ushort id, bool anyPort = false);
    void startClicked(bool onePort);
    void stopClicked();
    void applyClicked();
    void resetClicked();
    void unitsChanged(int index);
    void durationChanged();
    // After the form's retranslateUi: the header editor's texts and the
    // wording of the port on show, which retranslateUi puts back to port A.
    void retranslated();

    // Parts of loadSettings and saveSettings: the header editor pointed at
    // the port's records and loaded or saved; the duration shown or stored.
    void loadHeader(quint8 port);
    void saveHeader(quint8 port);
    void loadDuration(quint8 port);
    void saveDuration(quint8 port);

signals:
    void gs_cfg(ushort id);
    void start_test(ushort id);

private:
    void setPortWording(quint8 process);
    void pointHeader(quint8 port);

    QWidget* form;
    Dorvix* dev;
    const StartRules rules;
    QAbstractButton* startOnePort = nullptr;
    QAbstractButton* startTwoPort = nullptr;
    QAbstractButton* stop = nullptr;
    QAbstractButton* apply = nullptr;
    QList<QAbstractButton*> withApply;
    QGroupBox* group = nullptr;
    formkit::PortTitles titles{nullptr, nullptr};
    QSpinBox* rate = nullptr;
    QLineEdit* duration = nullptr;
    std::function<quint32(quint8)> readField;
    std::function<void(quint8, quint32)> writeField;
    HeaderWidget* editor = nullptr;
    std::function<FrameHeader*(quint8)> headerOf;
    std::function<const FrameHeader*(quint8)> defaultOf;
};

} // namespace loadkit

#endif // LOADKIT_H
