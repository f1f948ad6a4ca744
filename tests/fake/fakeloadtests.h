#ifndef FAKELOADTESTS_H
#define FAKELOADTESTS_H

#include <QByteArray>
#include <QtGlobal>

#include "fakelinktools.h"

// A fake tester whose load tests run: traffic, jitter, BERT and multistream,
// on top of the link tools. Test time is counted in status answers: the
// program asks for the status once a second, and each status answer moves
// every running load test on by one second (status.testElapsed of its port;
// for BERT also the elapsed field of its results) and fills that port's
// results from the elapsed seconds and the settings the tester holds, so a
// test can tell the exact numbers to expect. Starting a test (run command,
// transmit bit rising) sets its elapsed time and results back to zero; Stop
// clears the bit and the numbers stay.
//
// Use it in place of the plain device: rig.tester.setDevice(new FakeLoadDevice).
class FakeLoadDevice : public FakeLinkDevice
{
public:
    static constexpr quint64 FramesPerSecond = 1000;
    static constexpr quint64 BitsPerSecond = 1000000;

    // Ends a test by itself once its time has passed: the duration, for
    // traffic and multistream plus learnInt and waitInt. A duration of 0 runs
    // until Stop.
    bool finishAtDuration = true;

    QByteArray answer(const QByteArray& request) override;

    // One second of every running load test.
    void tick();

    // Traffic results after the given seconds: 1000 frames sent and one lost
    // each second, a runt each second and a CRC error every second second.
    static TrafficResults trafficAt(quint32 seconds, quint16 packetLength);
    // Jitter results after the given seconds: 1000 frames each second, two of
    // them out of order; half in the first bucket, a quarter in the second,
    // 4 % in each of the next six and 1 % at or above the threshold.
    static JitterResults jitterAt(quint32 seconds);
    // BERT results after the given seconds: a million bits and one errored
    // bit each second, an LSS every 4 s and an LOS every 8 s.
    static BertResults bertAt(quint32 seconds);
    // Results of one stream after the given seconds: 1000 frames sent each
    // second per stream number (stream index + 1), of which stream index s
    // loses s each second; latency 1000 ns + 100 ns per index. An inactive
    // stream sends nothing.
    static StreamResults streamAt(int stream, bool active, quint32 seconds);
    static MultiResults multiAt(const MultiSettings& settings, quint32 seconds);

private:
    void begin(int port, int code);
};

#endif // FAKELOADTESTS_H
