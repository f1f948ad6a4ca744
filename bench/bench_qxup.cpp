// qxup's own time per 256-byte image block: the window writes a CPU image to
// the fake tester on a pseudo-terminal, which has no baud limit, so what is
// measured is the updater's work per block (frame, CRC, write, event
// processing, read and checks, progress bar and title) plus the pty's and the
// fake's. On a real line at 500000 baud a block takes 10.5 ms on the wire
// (2 x 263 bytes x 10 bits); the figure printed beside is the share of the
// line's rate that qxup's overhead leaves.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTextStream>

#include "fakeqxup.h"
#include "qxupform.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(qxup);
    Q_INIT_RESOURCE(qxup_translations);
    QApplication app(argc, argv);
    QTextStream out(stdout);

    FakeQxup fake;
    MainForm form;
    form.show();
    if (!fake.isValid() || form.port().open(fake.devicePath()) != 0) {
        out << "no link to the fake tester on a pseudo-terminal\n";
        return 1;
    }
    constexpr int Blocks = 4096;
    constexpr double LineMsPerBlock = 2 * 263 * 10 / 500.0;   // 500000 baud, 10 bits a byte
    QByteArray image(Blocks * 256, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + (i >> 9));
    // Announce the image as the CPU procedure does, then time the blocks alone.
    ComPort& link = form.port();
    link.buildPacket(nullptr, quint32(image.size()), 12);
    if (link.exchange(3) != 0) {
        out << "the fake did not take the write start\n";
        return 1;
    }
    QProgressBar* bar = form.findChild<QProgressBar*>(QStringLiteral("progCPU"));
    QElapsedTimer clock;
    clock.start();
    const int code = form.writeBlocks(reinterpret_cast<const unsigned char*>(image.constData()),
                                      quint32(image.size()), 11, bar);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (code != 0 || fake.cpuImage() != image) {
        out << "transfer failed (code " << code << ")\n";
        return 1;
    }
    const double perBlock = ms / Blocks;
    out << "qxup: " << Blocks << " blocks of 256 bytes in " << QString::number(ms, 'f', 1) << " ms: "
        << QString::number(perBlock, 'f', 3) << " ms per block (target under 0.5 ms)\n"
        << "a 500000-baud line needs " << QString::number(LineMsPerBlock, 'f', 2)
        << " ms per block; with qxup's time added it runs at "
        << QString::number(100.0 * LineMsPerBlock / (LineMsPerBlock + perBlock), 'f', 1) << " % of its rate\n";
    return 0;
}
