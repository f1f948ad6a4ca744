/*
 * Bridges a pseudo-terminal to a FakeDevice. The constructor watches the master side only when the
 * pty pair is valid. onReadable resynchronises on start bytes, checks each frame's CRC, records
 * good requests and writes the device's answer. A test can put noise in front of that answer or
 * flip its check byte.
 */
#include "fakeptytester.h"

#include <QSocketNotifier>

#include <unistd.h>

#include "crc8.h"
#include "devpacket.h"

FakePtyTester::FakePtyTester(QObject* parent)
    : QObject(parent)
{
    // Without a valid pty there is no notifier, so nothing is ever read.
    if (!pty.isValid())
        return;
    notifier = new QSocketNotifier(pty.masterFd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &FakePtyTester::onReadable);
}

FakePtyTester::~FakePtyTester() = default;

void FakePtyTester::onReadable()
{
    char buf[1024];
    const ssize_t n = ::read(pty.masterFd(), buf, sizeof(buf));
    if (n <= 0)
        return;
    rx.append(buf, int(n));
    for (;;) {
        const int start = rx.indexOf(char(DevPacket::RequestStart));
        // No start byte anywhere: the whole buffer is noise and is dropped.
        if (start < 0) {
            rx.clear();
            return;
        }
        rx.remove(0, start);
        if (rx.size() < DevPacket::Size)
            return;
        const QByteArray frame = rx.left(DevPacket::Size);
        const auto* bytes = reinterpret_cast<const unsigned char*>(frame.constData());
        if (crc8(bytes, DevPacket::CrcSpan) != bytes[DevPacket::CrcPos]) {
            ++badFrames;
            // Only the start byte is dropped, so a real frame beginning inside the bad one is
            // still found.
            rx.remove(0, 1);
            continue;
        }
        rx.remove(0, DevPacket::Size);
        requests.append(frame);
        emit requestReceived(frame);
        QByteArray answer = dev.answer(frame);
        // An answer shorter than a frame writes nothing, and the noise stays queued.
        if (answer.size() < DevPacket::Size)
            continue;
        if (corruptNextAnswer) {
            // The XOR always changes the check byte; the flag is used once.
            answer[DevPacket::CrcPos] = char(answer[DevPacket::CrcPos] ^ 0x5A);
            corruptNextAnswer = false;
        }
        pty.testerWrite(noiseBeforeAnswer + answer);
        noiseBeforeAnswer.clear();
    }
}
