#ifndef FAKELOADTESTS_H
#define FAKELOADTESTS_H

#include <QByteArray>
#include <QtGlobal>

#include "fakelinktools.h"

// A fake tester whose load tests run: traffic, jitter, BERT, multistream and
// the RFC 2544 benchmark,
// on top of the link tools. Test time is counted in status answers: the
// program asks for the status once a second, and each status answer moves
// every running load test on by one second (status.testElapsed of its port;
// for BERT also the elapsed field of its results) and fills that port's
// results from the elapsed seconds and the settings the tester holds, so a
// test can tell the exact numbers to expect. Starting a test (run command,
// transmit bit rising) sets its elapsed time and results back to zero; Stop
// clears the bit and the numbers stay.
//
// The status answer shows the ports as a tester in use does: a port running
// a load test reports the topology the test was started in (the port mode
// 0 two ports or 1 one port of the command before the start; any other mode
// reads as none), an idle port none (2, "---"). Every test sends its
// configured load from its own port (sum of all running tests, at most the
// port's line rate) and the same load arrives at the other port for a
// two-port topology, at its own port for a one-port one (at most the
// receiving port's line rate), which shows the test's receive bit (TestCode
// + 16) meanwhile. No load test running: both rates are zero.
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
    // Status answers (seconds) per step of the RFC 2544 benchmark.
    quint32 rfcTicksPerStep = 1;

    QByteArray answer(const QByteArray& request) override;

    // One second of every running load test.
    void tick();
    // Topology and Tx/Rx rates of both ports from the running load tests.
    void showPorts();

    // Line rate of a link speed code (10^n Mbps; 0 no link), bytes per second.
    static quint32 lineRate(quint8 linkSpeed);
    // A configured load (rate in RateUnit units; percent of the line rate)
    // in bytes per second, at most the line rate.
    static quint32 loadRate(quint16 rate, quint8 units, quint8 linkSpeed);
    // The load a running test sends, in bytes per second, on a port of the
    // given link speed.
    quint32 testLoad(int port, int code, quint8 linkSpeed) const;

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

    // The RFC 2544 benchmark (fakerfc.cpp): throughput, latency, frame loss
    // and back-to-back in turn, each over the enabled frame sizes, one frame
    // size per second; done rows read OK with their values, the row in hand
    // Running, later rows Wait, disabled ones Off. It ends after rfcSteps
    // seconds; Stop turns the running row into Stop.
    static quint32 rfcSteps(const RfcSettings& settings);
    static RfcResults rfcAt(const RfcSettings& settings, quint32 seconds);
    static void rfcStopped(RfcResults& results);
    // The values of a finished row.
    static float rfcLoad(int row);               // throughput load, %
    static float rfcRate(int row);               // L1 rate, Mbps; L2 is half of it
    static double rfcLatency(int row);           // ns
    static float rfcLoss(int row, int column);   // %, column = 100 - load
    static float rfcBurst(int row);              // back-to-back quantity
    // The load of the step in hand after the given seconds, % of the line
    // rate: throughput at the row's rfcLoad (at most thrMaxrate), latency at
    // that load or the user's load of the row, frame loss at frlMaxrate,
    // back-to-back at 100; 0 once every step is done.
    static quint32 rfcLoadAt(const RfcSettings& settings, quint32 seconds);

private:
    void begin(int port, int code);
    // The topology each test was started in and when (later starts count
    // higher), by port and TestCode; the port shows its latest running one.
    quint8 startedIn[ProcessCount][16] = {};
    quint32 startOrder[ProcessCount][16] = {};
    quint32 starts = 0;
};

#endif // FAKELOADTESTS_H
