#ifndef FAKELOADTESTS2_H
#define FAKELOADTESTS2_H

#include <QByteArray>
#include <QtGlobal>

#include "fakeloadtests.h"

// A fake tester whose BERT and multistream tests run as well as its traffic
// and jitter tests. Time is counted in status answers, as for the traffic
// test: each status answer moves every running BERT or multistream test on
// by one second (status.testElapsed of its port; for BERT also the elapsed
// field of its results) and fills that port's bertRes or multiRes from the
// elapsed seconds and the settings the tester holds, so a test can tell the
// exact numbers to expect. The run command that raises a test's transmit bit
// sets its time and results back to zero; the one that clears it stops the
// test and the numbers stay.
//
// Use it in place of the plain device: rig.tester.setDevice(new FakeBertMultiDevice).
class FakeBertMultiDevice : public FakeLoadDevice
{
public:
    static constexpr quint64 BitsPerSecond = 1000000;

    QByteArray answer(const QByteArray& request) override;

    // One second of every running BERT and multistream test.
    void tickBertMulti();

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

#endif // FAKELOADTESTS2_H
