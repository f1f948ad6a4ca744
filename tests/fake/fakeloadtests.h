#ifndef FAKELOADTESTS_H
#define FAKELOADTESTS_H

#include <QByteArray>
#include <QtGlobal>

#include "fakelinktools.h"

// A fake tester whose traffic and jitter tests run. Test time is counted in
// status answers: the program asks for the status once a second, and each
// status answer moves every running traffic or jitter test on by one second
// (status.testElapsed of its port) and fills that port's results from the
// elapsed seconds alone, so a test can tell the exact numbers to expect.
// Starting a test (run command, transmit bit rising) sets its elapsed time
// and results back to zero; Stop clears the bit and the numbers stay.
//
// Use it in place of the plain device: rig.tester.setDevice(new FakeLoadDevice).
class FakeLoadDevice : public FakeLinkDevice
{
public:
    static constexpr quint64 FramesPerSecond = 1000;

    // Ends a test by itself once its time has passed: the duration, for
    // traffic plus learnInt and waitInt. A duration of 0 runs until Stop.
    bool finishAtDuration = true;

    QByteArray answer(const QByteArray& request) override;

    // One second of every running traffic and jitter test.
    void tick();

    // Traffic results after the given seconds: 1000 frames sent and one lost
    // each second, a runt each second and a CRC error every second second.
    static TrafficResults trafficAt(quint32 seconds, quint16 packetLength);
    // Jitter results after the given seconds: 1000 frames each second, two of
    // them out of order; half in the first bucket, a quarter in the second,
    // 4 % in each of the next six and 1 % at or above the threshold.
    static JitterResults jitterAt(quint32 seconds);

private:
    void begin(int port, int code);
};

#endif // FAKELOADTESTS_H
