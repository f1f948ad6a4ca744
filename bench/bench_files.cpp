// Time to download a whole stored result file and a full screenshot from the
// fake tester on loopback. The TCP transport looks for an answer every 10 ms,
// so each piece costs at least one poll: that floor is printed beside.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "fakedevice.h"
#include "testerrig.h"
#include "testids.h"

// The link logs every packet; keep only what is worse than debug output.
static void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg)
        QTextStream(stderr) << msg << '\n';
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietDebug);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    TesterRig rig(QStringLiteral("127.0.90.2"));
    if (!rig.connectTester()) {
        out << "no connection to the fake tester on 127.0.90.2:55555\n";
        return 1;
    }

    // Report download: only the transfer is timed, and no box is shown at the end.
    QObject::disconnect(&rig.dev.reportWriter, nullptr, &rig.dev, nullptr);
    const int fileSize = rig.tester.device().resultFile.size();
    rig.dev.fileName = QStringLiteral("SETUP1");
    rig.dev.reportDir = tmp.path();
    rig.dev.reportMask = 0;
    QElapsedTimer clock;
    clock.start();
    rig.proto.start_test(ushort(TestFiles | FileReportDownload << 8));
    while (rig.dev.reportData.size() < fileSize && clock.elapsed() < 60000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 20);
    const qint64 downloadMs = clock.elapsed();
    const int pieces = (fileSize + 255) / 256 + 1;
    out << "Report download: " << fileSize << " bytes in " << downloadMs << " ms (" << pieces
        << " exchanges; floor of one 10 ms poll each: " << pieces * 10 << " ms)\n";
    rig.dev.reportWriter.wait();
    rig.settle();

    // Screenshot: 300 pieces of 256 pixels.
    rig.dev.screenPath = tmp.filePath(QStringLiteral("shot.png"));
    clock.restart();
    rig.proto.start_test(ushort(TestFiles | FileScreenshot << 8));
    while (rig.dev.screenCount < 76800 && clock.elapsed() < 60000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 20);
    const qint64 shotMs = clock.elapsed();
    out << "Screenshot: 76800 pixels in " << shotMs << " ms (300 exchanges; floor: 3000 ms)\n";
    out.flush();
    return 0;
}
