#ifndef LOADKIT_H
#define LOADKIT_H

// What the traffic, jitter, BERT and multistream forms share: the rate entry,
// the duration entry, the time still to run, and how their Start, Stop,
// Apply and Reset buttons behave.

#include <QString>
#include <QtGlobal>

#include <functional>

class Dorvix;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QTableWidget;
class QWidget;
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
};
extern const StartRules Traffic;
extern const StartRules Jitter;
extern const StartRules Bert;
extern const StartRules Multi;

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
// Widens a result column so that its widest text fits the font in use
// (never below the 55 px the tables start with).
void fitColumn(QTableWidget* table, int column, const QString& widest);
// The same for the texts the column holds now (a column of row labels).
void fitColumn(QTableWidget* table, int column);

// Start, stop, apply and reset icons of a button strip.
void setButtonIcons(QAbstractButton* startOnePort, QAbstractButton* startTwoPort, QAbstractButton* stop,
                    QAbstractButton* apply, QAbstractButton* reset);

} // namespace loadkit

#endif // LOADKIT_H
