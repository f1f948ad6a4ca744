#ifndef LONGESTVALUES_H
#define LONGESTVALUES_H

// Results at their longest: every results record the forms show holds the
// values whose texts are the widest its fields allow (64-bit counters at
// 20 digits, 32-bit ones at 10, rates just below a change of unit, every
// status word), so a test can look for cut cells through the real protocol.
//
//   FakeLoadDevice device;
//   device.longestResults = true; // every answer serves them
//   device.countDigits = 12;      // the 64-bit counts held to 12 digits
//
// or fill a device once with longest::fill(device). A window connected to
// such a tester, its status timer stopped, gets the results of the page on
// show at once with longest::pollResults(tester, window->device()).

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Dorvix;
class QWidget;
class FakeDevice;
class FakeTester;

namespace longest {

// The largest count of that many digits (up to 20): the largest 64-bit
// count for 20 and more.
quint64 mostOf(int digits);
// A received count of one digit less (all nines), so that the loss (sent
// less received) of a record holding both is long too: 19 digits for 20.
quint64 receivedOf(int digits);
// An address of three-digit octets throughout (222.222.222.222).
constexpr quint32 Address = 0xDEDEDEDEu;
// The longest elapsed time the duration entry can show ("99:59:59"); the
// status record could hold more, but no test runs longer than it allows.
constexpr quint32 Elapsed = 99 * 3600 + 59 * 60 + 59;

// Puts the longest results into every results record of d (both ports) and
// the longest elapsed time into its status; settings stay as they are, but
// for the multistream streams, which are all made active (an inactive
// stream shows no results).
void fill(FakeDevice& d);

// Asks for the results of the page on show (once; five times for the pages
// whose results come in pieces: PTP two servers a request, RFC 2544 five
// windows), each time followed by a
// status request that carries a new serial number; requests are answered in
// turn, so once dev has that number the results before it are in. The
// status timer must be stopped (dev->stopStatusTimer()), or its own status
// request may carry the number first. False when the tester did not answer
// within 5 s.
bool pollResults(FakeTester& tester, Dorvix* dev);

// Every page of form (each tab, nested ones too), its results asked for
// while it is on show; look(tab) gives the faults of the page (tab empty for
// the page the form opened on), returned with the tab's name in front.
QStringList faultsOnFilledPages(QWidget* form, FakeTester& tester, Dorvix* dev,
                                const std::function<QStringList(const QString& tab)>& look);

} // namespace longest

#endif // LONGESTVALUES_H
