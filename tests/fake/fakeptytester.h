#ifndef FAKEPTYTESTER_H
#define FAKEPTYTESTER_H

#include <QByteArray>
#include <QList>
#include <QObject>

#include "fakedevice.h"
#include "ptypair.h"

class QSocketNotifier;

// The tester's serial side over a pseudo-terminal: the program opens
// slavePath() as its port; this end reads whole 263-byte request frames
// (start byte 0x40, check byte tested) and writes whole answer frames.
class FakePtyTester : public QObject
{
    Q_OBJECT
public:
    explicit FakePtyTester(QObject* parent = nullptr);
    ~FakePtyTester() override;

    bool isValid() const { return pty.isValid(); }
    QString slavePath() const { return pty.slavePath(); }
    FakeDevice& device() { return dev; }

    // Bytes written before the next answer (noise on the line).
    QByteArray noiseBeforeAnswer;
    // Corrupt the check byte of the next answer.
    bool corruptNextAnswer = false;

    QList<QByteArray> requests; // whole request frames with a good check byte
    int badFrames = 0;          // frames whose check byte did not match

signals:
    void requestReceived(const QByteArray& frame);

private slots:
    void onReadable();

private:
    PtyPair pty;
    FakeDevice dev;
    QSocketNotifier* notifier = nullptr;
    QByteArray rx;
};

#endif // FAKEPTYTESTER_H
