// The RFC 2544 benchmark of the fake tester: throughput, latency, frame loss
// and back-to-back in turn, each over the enabled frame sizes, one frame size
// per second. Hooked into FakeLoadDevice (start, tick, stop).
#include "fakeloadtests.h"

#include <cstring>

namespace {

// The enum order is the order the sub-tests run in and the order of steps.
enum SubTest { Thr = 0, Lat, Frl, Btb, SubTestCount };

bool subTestOn(const RfcSettings& s, int sub)
{
    switch (sub) {
    case Thr: return s.thrEnabled != 0;
    case Lat: return s.latEnabled != 0;
    case Frl: return s.frlEnabled != 0;
    default: return s.btbEnabled != 0;
    }
}

// Points at the status byte of a row in the chosen sub-test's table.
quint8* statusOf(RfcResults& r, int sub, int row)
{
    switch (sub) {
    case Thr: return &r.thr[row].status;
    case Lat: return &r.lat[row].status;
    case Frl: return &r.frl[row].status;
    default: return &r.btb[row].status;
    }
}

// Fills the values of one finished step.
void measure(RfcResults& r, const RfcSettings& s, int sub, int row)
{
    switch (sub) {
    case Thr:
        r.thr[row].load = FakeLoadDevice::rfcLoad(row);
        r.thr[row].rateL1 = FakeLoadDevice::rfcRate(row);
        r.thr[row].rateL2 = FakeLoadDevice::rfcRate(row) / 2.0f;
        break;
    case Lat:
        r.lat[row].latency = FakeLoadDevice::rfcLatency(row);
        break;
    case Frl:
        for (int column = 0; column < RfcFrameLossSteps; ++column) {
            r.frl[row].loss[column] = FakeLoadDevice::rfcLoss(row, column);
            r.frl[row].loads[column] = quint8(100 - column);
        }
        break;
    default:
        r.btb[row].quantity = FakeLoadDevice::rfcBurst(row);
        // maxT takes the btbMax setting, cut to 16 bits.
        r.btb[row].maxT = quint16(s.btbMax);
        break;
    }
}

} // namespace

float FakeLoadDevice::rfcLoad(int row)
{
    // Row 0 gives 100 %, row 3 gives 85 %.
    return float(100 - 5 * row);
}

float FakeLoadDevice::rfcRate(int row)
{
    // Row 3 gives 850 Mbps, so measure stores an L2 rate of 425.
    return rfcLoad(row) * 10.0f;
}

double FakeLoadDevice::rfcLatency(int row)
{
    return 1000.0 + 250.0 * row;
}

float FakeLoadDevice::rfcLoss(int row, int column)
{
    // Row 2, column 4 gives 2.0 + 0.25 = 2.25 %.
    return float(column) * 0.5f + float(row) * 0.125f;
}

float FakeLoadDevice::rfcBurst(int row)
{
    return float(1000 * (row + 1));
}

// Every enabled frame size times every enabled sub-test is one second, e.g. 3 sizes with
// throughput and latency on give 6 steps.
quint32 FakeLoadDevice::rfcSteps(const RfcSettings& s)
{
    int rows = 0;
    for (const RfcFrameSize& f : s.frames)
        rows += f.enabled ? 1 : 0;
    int subs = 0;
    for (int sub = 0; sub < SubTestCount; ++sub)
        subs += subTestOn(s, sub) ? 1 : 0;
    return quint32(rows * subs);
}

// Steps are counted over enabled cells only, sub-test first and then row. With 3 enabled sizes and
// only throughput on, at 2 s rows 0 and 1 are OK and row 2 is Running. From rfcSteps seconds on,
// every enabled row is OK.
RfcResults FakeLoadDevice::rfcAt(const RfcSettings& s, quint32 seconds)
{
    RfcResults r;
    std::memset(&r, 0, sizeof(r));
    for (int row = 0; row < RfcFrameSizeCount; ++row)
        r.sizes[row].size = s.frames[row].enabled ? s.frames[row].size : 0;
    quint32 step = 0;
    for (int sub = 0; sub < SubTestCount; ++sub) {
        for (int row = 0; row < RfcFrameSizeCount; ++row) {
            quint8* status = statusOf(r, sub, row);
            if (!subTestOn(s, sub) || !s.frames[row].enabled) {
                *status = RfcOff;
                continue;
            }
            // Step k runs during second k + 1 and is done after it.
            if (step < seconds) {
                *status = RfcOk;
                measure(r, s, sub, row);
            } else {
                *status = step == seconds ? RfcRunning : RfcWait;
            }
            ++step;
        }
    }
    return r;
}

quint32 FakeLoadDevice::rfcLoadAt(const RfcSettings& s, quint32 seconds)
{
    quint32 step = 0;
    for (int sub = 0; sub < SubTestCount; ++sub) {
        for (int row = 0; row < RfcFrameSizeCount; ++row) {
            if (!subTestOn(s, sub) || !s.frames[row].enabled)
                continue;
            // step advances only on enabled cells, so it matches the numbering rfcAt uses.
            if (step++ != seconds)
                continue;
            // Capped at thrMaxrate and cut to a whole percent.
            const quint32 found = quint32(qMin(rfcLoad(row), float(s.thrMaxrate)));
            switch (sub) {
            case Thr: return found;
            // With latRateman set, the user's load of the row replaces the found one.
            case Lat: return s.latRateman ? s.userLoad[row] : found;
            case Frl: return s.frlMaxrate;
            default: return 100;
            }
        }
    }
    // Past the last step nothing is sent.
    return 0;
}

void FakeLoadDevice::rfcStopped(RfcResults& r)
{
    for (int row = 0; row < RfcFrameSizeCount; ++row)
        for (int sub = 0; sub < SubTestCount; ++sub) {
            quint8* status = statusOf(r, sub, row);
            // Only the Running row turns into Stop; OK, Wait and Off rows keep their status.
            if (*status == RfcRunning)
                *status = RfcStop;
        }
}
