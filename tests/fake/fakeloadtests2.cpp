/*
 * Runs the BERT and multistream tests of the fake tester on top of FakeLoadDevice, which still
 * answers every request. A test counts as running while its TestCode bit is set in
 * status.portState of its port. Before a status request is answered, tickBertMulti moves each
 * running test on by one second and may clear its bit once its time is up. After a run command,
 * begin resets any test whose bit the command raised. Results are computed only from the elapsed
 * seconds and the held settings, so bertAt, streamAt and multiAt also give a test the numbers to
 * expect.
 */
#include "fakeloadtests2.h"

#include <cstring>

#include "devpacket.h"
#include "testids.h"

namespace {

// The tests this file runs, by TestCode (their transmit bit).
const int runningCodes[] = {TestBert, TestMulti};

bool isRunning(const FakeStatus& status, int port, int code)
{
    return (status.portState[port] & (1u << code)) != 0;
}

} // namespace

QByteArray FakeBertMultiDevice::answer(const QByteArray& request)
{
    // Too short to hold a command byte, so it goes straight to the base device without a tick.
    if (request.size() < DevPacket::Size)
        return FakeLoadDevice::answer(request);
    const quint8 command = static_cast<quint8>(request[DevPacket::CommandPos]);
    // Ticking before the base builds the reply lets this status answer already carry the new
    // second.
    if (command == CmdStatus)
        tickBertMulti();

    // A snapshot taken before the run command lets only bits that the command raised count as
    // starts; a test already running keeps its time.
    const FakeStatus before = status;
    const QByteArray reply = FakeLoadDevice::answer(request);
    if (command == CmdRun) {
        for (int port = 0; port < ProcessCount; ++port)
            for (int code : runningCodes)
                if (!isRunning(before, port, code) && isRunning(status, port, code))
                    begin(port, code);
    }
    return reply;
}

void FakeBertMultiDevice::begin(int port, int code)
{
    status.testElapsed[port] = 0;
    if (code == TestBert)
        state.bertRes[port] = bertAt(0);
    else
        state.multiRes[port] = multiAt(state.multi[port], 0);
}

void FakeBertMultiDevice::tickBertMulti()
{
    for (int port = 0; port < ProcessCount; ++port) {
        for (int code : runningCodes) {
            if (!isRunning(status, port, code))
                continue;
            // Pre-increment, so the first status answer after a start reports 1 s.
            const quint32 t = ++status.testElapsed[port];
            quint32 total;
            if (code == TestBert) {
                state.bertRes[port] = bertAt(t);
                total = state.bert[port].duration;
            } else {
                const MultiSettings s = state.multi[port];
                state.multiRes[port] = multiAt(s, t);
                // learnInt and waitInt add whole seconds after integer division, e.g. duration 10,
                // learnInt 2000, waitInt 1500 gives 13; duration 0 gives total 0, which never
                // finishes.
                total = s.duration ? s.duration + s.learnInt / 1000u + s.waitInt / 1000u : 0;
            }
            // Clearing the bit stops the test; its results stay as they were.
            if (finishAtDuration && total != 0 && t >= total)
                status.portState[port] &= ~(1u << code);
        }
    }
}

// After 9 s: 9,000,000 bits, 9 errored, lss 2, los 1.
BertResults FakeBertMultiDevice::bertAt(quint32 seconds)
{
    BertResults r;
    std::memset(&r, 0, sizeof(r));
    r.rxBits = BitsPerSecond * seconds;
    r.errBits = seconds;
    r.lss = seconds / 4;
    r.los = seconds / 8;
    r.elapsed = seconds;
    return r;
}

// Stream 2 after 3 s: tx 1000 × 3 × 3 = 9000, rx 9000 − 6 = 8994, latency 1200 ns.
StreamResults FakeBertMultiDevice::streamAt(int stream, bool active, quint32 seconds)
{
    StreamResults r;
    std::memset(&r, 0, sizeof(r));
    if (!active)
        return r;
    const quint64 t = seconds;
    r.txFrames = FramesPerSecond * quint64(stream + 1) * t;
    r.rxFrames = r.txFrames - quint64(stream) * t;
    r.latency = seconds ? quint32(1000 + 100 * stream) : 0;
    // At 0 s latency and load both stay zero, so freshly reset results read all zero.
    r.load = seconds ? 100 : 0;
    return r;
}

MultiResults FakeBertMultiDevice::multiAt(const MultiSettings& settings, quint32 seconds)
{
    MultiResults r;
    std::memset(&r, 0, sizeof(r));
    for (int s = 0; s < MultiStreamCount; ++s)
        r.streams[s] = streamAt(s, settings.streams[s].active != 0, seconds);
    return r;
}
