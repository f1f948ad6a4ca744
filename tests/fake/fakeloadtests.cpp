/*
 * Simulates the traffic, jitter, BERT, multi-stream and RFC load tests on top of FakeLinkDevice,
 * moving forward one second per status request. On a status request it first advances the load
 * tests and the IP tests. showPorts() then recomputes the topology, the receive bits and the rates
 * before the base builds the reply, so the reply already shows the new second. On a run command it
 * saves a copy of the status, lets the base answer and then starts each load test whose bit came
 * on. For RFC it also records a stop. Results are pure functions of elapsed seconds. startedIn and
 * startOrder remember the port mode and the start order of each test.
 */
#include "fakeloadtests.h"

#include <cstring>

#include "devpacket.h"
#include "fakeiptests.h"
#include "testids.h"

namespace {

// The load tests this fake runs, by TestCode (their transmit bit).
const int runningCodes[] = {TestTraffic, TestJitter, TestBert, TestMulti, TestRfc};

bool isRunning(const FakeStatus& status, int port, int code)
{
    return (status.portState[port] & (1u << code)) != 0;
}

// Cross and Same equal port modes 0 and 1, which begin() stores unchanged as the topology.
constexpr quint8 TopologyCross = 0;
constexpr quint8 TopologySame = 1;
constexpr quint8 TopologyNone = 2;

} // namespace

QByteArray FakeLoadDevice::answer(const QByteArray& request)
{
    // Short requests skip all load logic and go straight to the link fake.
    if (request.size() < DevPacket::Size)
        return FakeLinkDevice::answer(request);
    const quint8 command = static_cast<quint8>(request[DevPacket::CommandPos]);
    if (command == CmdStatus) {
        tick();
        fakeip::tick(*this, finishAtDuration); // ping, trace route, DNS, PTP
    }

    if (command == CmdStatus)
        showPorts();

    // One copy of the status from before the base answer serves both the IP and the load
    // comparisons.
    const FakeStatus before = status;
    const QByteArray reply = FakeLinkDevice::answer(request);
    if (command == CmdRun) {
        fakeip::follow(*this, before.portState); // ping, trace route, DNS, PTP
        for (int port = 0; port < ProcessCount; ++port)
            for (int code : runningCodes)
                if (!isRunning(before, port, code) && isRunning(status, port, code))
                    begin(port, code);
                else if (code == TestRfc && isRunning(before, port, code) && !isRunning(status, port, code))
                    rfcStopped(state.rfcRes[port]);
    }
    return reply;
}

void FakeLoadDevice::begin(int port, int code)
{
    status.testElapsed[port] = 0;
    // The port mode sent before the run command is the topology it starts in.
    startedIn[port][code] = portMode[port] <= ModeOnePort ? portMode[port] : TopologyNone;
    startOrder[port][code] = ++starts;
    switch (code) {
    case TestTraffic: state.trafficRes[port] = trafficAt(0, state.traffic[port].packetLength); break;
    case TestJitter: state.jitterRes[port] = jitterAt(0); break;
    case TestBert: state.bertRes[port] = bertAt(0); break;
    case TestRfc: state.rfcRes[port] = rfcAt(state.rfc[port], 0); break;
    default: state.multiRes[port] = multiAt(state.multi[port], 0); break;
    }
}

void FakeLoadDevice::tick()
{
    for (int port = 0; port < ProcessCount; ++port) {
        for (int code : runningCodes) {
            if (!isRunning(status, port, code))
                continue;
            const quint32 t = ++status.testElapsed[port];
            quint32 total;
            if (code == TestTraffic) {
                const TrafficSettings s = state.traffic[port];
                state.trafficRes[port] = trafficAt(t, s.packetLength);
                // Traffic and multi-stream run for duration plus the learn and wait intervals
                // divided by 1000. Duration 60, learnInt 2000 and waitInt 3000 give 65 ticks.
                // Duration 0 gives total 0, so the test runs until Stop.
                total = s.duration ? s.duration + s.learnInt / 1000u + s.waitInt / 1000u : 0;
            } else if (code == TestJitter) {
                state.jitterRes[port] = jitterAt(t);
                total = state.jitter[port].duration;
            } else if (code == TestBert) {
                state.bertRes[port] = bertAt(t);
                total = state.bert[port].duration;
            } else if (code == TestRfc) {
                // perStep is at least 1, so a zero setting cannot divide by zero. The step number
                // is t / perStep, and the run lasts rfcSteps × perStep ticks.
                const quint32 perStep = qMax(1u, rfcTicksPerStep);
                state.rfcRes[port] = rfcAt(state.rfc[port], t / perStep);
                total = rfcSteps(state.rfc[port]) * perStep;
            } else {
                const MultiSettings s = state.multi[port];
                state.multiRes[port] = multiAt(s, t);
                total = s.duration ? s.duration + s.learnInt / 1000u + s.waitInt / 1000u : 0;
            }
            if (finishAtDuration && total != 0 && t >= total)
                status.portState[port] &= ~(1u << code);
        }
    }
}

quint32 FakeLoadDevice::lineRate(quint8 linkSpeed)
{
    // The rate is 10^linkSpeed Mbps times 125000 bytes per second. Speed 3 gives 1000 Mbps, or
    // 125000000. Speed 0 gives 0. The loop stops at 10^6 Mbps, and the result is capped at
    // 0xFFFFFFFF.
    quint64 mbps = linkSpeed ? 1 : 0;
    for (int i = 0; i < linkSpeed && mbps < 1000000; ++i)
        mbps *= 10;
    return quint32(qMin<quint64>(mbps * 125000u, 0xFFFFFFFFu));
}

quint32 FakeLoadDevice::loadRate(quint16 rate, quint8 units, quint8 linkSpeed)
{
    const quint64 line = lineRate(linkSpeed);
    quint64 bytes;
    switch (units) {
    // Bits are divided by 8, kbps are multiplied by 125 and Mbps by 125000. Any other unit is a
    // percent of line rate, capped at 100, so 50 percent at speed 3 gives 62500000. No result
    // exceeds the line rate.
    case RateUnitBps: bytes = rate / 8u; break;
    case RateUnitKbps: bytes = quint64(rate) * 125u; break;
    case RateUnitMbps: bytes = quint64(rate) * 125000u; break;
    default: bytes = line * qMin<quint16>(rate, 100) / 100u; break; // percent
    }
    return quint32(qMin(bytes, line));
}

quint32 FakeLoadDevice::testLoad(int port, int code, quint8 linkSpeed) const
{
    switch (code) {
    case TestTraffic: {
        const TrafficSettings& s = state.traffic[port];
        return loadRate(s.rate, s.rateUnits, linkSpeed);
    }
    case TestJitter: {
        const JitterSettings& s = state.jitter[port];
        return loadRate(s.rate, s.rateUnits, linkSpeed);
    }
    case TestBert: {
        const BertSettings& s = state.bert[port];
        return loadRate(s.rate, s.rateUnits, linkSpeed);
    }
    case TestRfc: {
        const quint32 perStep = qMax(1u, rfcTicksPerStep);
        // The RFC load is the percentage rfcLoadAt gives for the current step.
        return loadRate(quint16(rfcLoadAt(state.rfc[port], status.testElapsed[port] / perStep)), RateUnitPercent,
                        linkSpeed);
    }
    default: {
        // Multi-stream adds up only the active streams, and the sum is capped at line rate.
        quint64 sum = 0;
        for (const StreamSettings& s : state.multi[port].streams)
            if (s.active)
                sum += loadRate(s.rate, s.rateUnits, linkSpeed);
        return quint32(qMin<quint64>(sum, lineRate(linkSpeed)));
    }
    }
}

void FakeLoadDevice::showPorts()
{
    quint64 tx[ProcessCount] = {0, 0};
    quint64 rx[ProcessCount] = {0, 0};
    // A receiving port lights the test's receive bit (TestCode + 16).
    for (quint32& word : status.portState)
        for (int code : runningCodes)
            word &= ~(1u << (code + 16));
    for (int port = 0; port < ProcessCount; ++port) {
        quint8 topology = TopologyNone;
        quint32 latest = 0;
        for (int code : runningCodes) {
            if (!isRunning(status, port, code))
                continue;
            const quint8 started = startedIn[port][code];
            // Because of >=, the newest started test sets the port's topology. With nothing
            // running, the topology stays None.
            if (startOrder[port][code] >= latest) {
                latest = startOrder[port][code];
                topology = started;
            }
            const quint32 load = testLoad(port, code, status.linkSpeed[port]);
            tx[port] += load;
            // A Same load is received on its own port and a Cross load on the other port. A None
            // load only adds to transmit.
            if (started == TopologySame || started == TopologyCross) {
                const int to = started == TopologySame ? port : 1 - port;
                rx[to] += load;
                status.portState[to] |= 1u << (code + 16);
            }
        }
        status.topology[port] = topology;
    }
    for (int port = 0; port < ProcessCount; ++port) {
        const quint64 line = lineRate(status.linkSpeed[port]);
        // Both rates are capped at the port's line rate, so two 80 percent tests on a speed-2 port
        // show 12500000.
        status.txRate[port] = quint32(qMin(tx[port], line));
        status.rxRate[port] = quint32(qMin(rx[port], line));
    }
}

TrafficResults FakeLoadDevice::trafficAt(quint32 seconds, quint16 packetLength)
{
    TrafficResults r;
    std::memset(&r, 0, sizeof(r));
    const quint64 t = seconds;
    r.txFrames = FramesPerSecond * t;
    // Receive lags transmit by one frame per second. At 10 s there are 10 runts and 5 CRC errors.
    r.rxFrames = r.txFrames - t;
    r.txBytes = r.txFrames * packetLength;
    r.rate = seconds ? quint32(FramesPerSecond * packetLength) : 0;
    r.pdv = seconds ? 100 + seconds : 0;
    r.runt = seconds;
    r.crc = seconds / 2;
    r.load = seconds ? 100 : 0;
    return r;
}

JitterResults FakeLoadDevice::jitterAt(quint32 seconds)
{
    JitterResults r;
    std::memset(&r, 0, sizeof(r));
    const quint64 t = seconds;
    r.all = FramesPerSecond * t;
    // Two frames per second arrive out of order, and the distribution buckets grow at fixed rates
    // per second.
    r.inOrder = r.all - 2 * t;
    r.distribution[0] = 500 * t;
    r.distribution[1] = 250 * t;
    for (int i = 2; i < 8; ++i)
        r.distribution[i] = 40 * t;
    r.distribution[8] = 10 * t;
    return r;
}

BertResults FakeLoadDevice::bertAt(quint32 seconds)
{
    BertResults r;
    std::memset(&r, 0, sizeof(r));
    // One error bit per second is counted, with an LSS every 4 s and an LOS every 8 s.
    r.rxBits = BitsPerSecond * seconds;
    r.errBits = seconds;
    r.lss = seconds / 4;
    r.los = seconds / 8;
    r.elapsed = seconds;
    return r;
}

StreamResults FakeLoadDevice::streamAt(int stream, bool active, quint32 seconds)
{
    StreamResults r;
    std::memset(&r, 0, sizeof(r));
    if (!active)
        return r;
    const quint64 t = seconds;
    // Stream s sends s+1 times the base frame rate and loses s frames per second, so stream 0
    // loses none. An inactive stream stays all zero.
    r.txFrames = FramesPerSecond * quint64(stream + 1) * t;
    r.rxFrames = r.txFrames - quint64(stream) * t;
    r.latency = seconds ? quint32(1000 + 100 * stream) : 0;
    r.load = seconds ? 100 : 0;
    return r;
}

MultiResults FakeLoadDevice::multiAt(const MultiSettings& settings, quint32 seconds)
{
    MultiResults r;
    std::memset(&r, 0, sizeof(r));
    for (int s = 0; s < MultiStreamCount; ++s)
        r.streams[s] = streamAt(s, settings.streams[s].active != 0, seconds);
    return r;
}
