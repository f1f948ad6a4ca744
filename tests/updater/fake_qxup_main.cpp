// Runs qxup's fake tester by hand, so qxup can be tried without a tester:
//   fake_qxup
// prints the pseudo-terminal's path; type it into qxup's port box and press
// Connect. Ctrl+C stops it.
//   fake_qxup --sample FILE
// writes a small update file to try "Flash ROM" with, and ends.
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstring>

#include "fakeqxup.h"
#include "qxuprig.h"

namespace {

int writeSample(const char* path)
{
    const QByteArray content = qxuprig::buildUpdateFile(qxuprig::sampleParts());
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) {
        QTextStream(stderr) << "fake_qxup: cannot write " << file.fileName() << ": " << file.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << "Sample update file written to " << file.fileName() << " (" << content.size()
                        << " bytes).\nRun fake_qxup, connect qxup to it, choose this file and press Flash ROM.\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--sample") == 0)
        return writeSample(argv[2]);
    if (argc != 1) {
        QTextStream(stderr) << "usage: fake_qxup                  run the fake tester on a pseudo-terminal\n"
                               "       fake_qxup --sample FILE    write a sample update file and end\n";
        return 2;
    }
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
