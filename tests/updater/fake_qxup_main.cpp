// Runs qxup's fake tester by hand, so qxup can be tried without a tester:
//   fake_qxup
// prints the pseudo-terminal's path; type it into qxup's port box and press
// Connect. Ctrl+C stops it.
#include <QTextStream>

#include <csignal>

#include "fakeqxup.h"

int main()
{
    // Blocked before the fake's thread starts, so that only this thread
    // takes them, in sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    FakeQxup tester;
    QTextStream out(stdout);
    if (!tester.isValid()) {
        QTextStream(stderr) << "fake_qxup: cannot open a pseudo-terminal\n";
        return 1;
    }
    out << "Fake tester for qxup on " << tester.devicePath()
        << "\nType this path into qxup's port box and press Connect. Ctrl+C stops it.\n";
    out.flush();
    int sig = 0;
    sigwait(&stopSignals, &sig);
    out << "stopped; " << tester.requests().size() << " requests answered\n";
    return 0;
}
