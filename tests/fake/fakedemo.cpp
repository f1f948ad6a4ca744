// Settings that make the hand-run fake look like a tester in use.
#include "fakedevice.h"

#include <cstring>

#include "testids.h"

namespace {

void setMac(quint8* mac, quint8 last)
{
    // Only the last of the MacSize bytes varies from caller to caller.
    const quint8 value[MacSize] = {0x00, 0x0e, 0x5e, 0x00, 0x00, last};
    std::memcpy(mac, value, MacSize);
}

} // namespace

void FakeDevice::loadDemoSettings(quint32 rcAddress)
{
    // Fills the same record kinds for each process port with values that differ per port.
    for (int port = 0; port < ProcessCount; ++port) {
        IfaceSettings& iface = state.iface[port];
        iface.dhcp = 0;
        iface.modeMask = 0x3F;
        // Last MAC byte is 0x0a for port 0 and 0x0b for port 1; the RC interface gets 0x0c below.
        setMac(iface.mac, quint8(0x0a + port));
        iface.ip = makeIpv4(10, 0, quint8(port), 10);
        iface.mask = makeIpv4(255, 255, 255, 0);
        iface.gateway = makeIpv4(10, 0, quint8(port), 1);

        TrafficSettings& traffic = state.traffic[port];
        traffic.rateUnits = RateUnitPercent;
        traffic.rate = 50;
        traffic.packetLength = 512;
        traffic.duration = 60;
        traffic.flrThreshold = 0.001f;
        traffic.frameHeader.ipDst = makeIpv4(10, 0, quint8(1 - port), 10);

        JitterSettings& jitter = state.jitter[port];
        jitter.rateUnits = RateUnitPercent;
        jitter.rate = 10;
        jitter.packetLength = 256;
        jitter.duration = 30;

        BertSettings& bert = state.bert[port];
        bert.pattern = Bert2e15;
        bert.frameSize = 1024;
        bert.rateUnits = RateUnitMbps;
        bert.rate = 100;
        bert.duration = 120;
        bert.userPattern = 0x5A5AA5A5u;
        bert.patternOffset = 16;

        MultiSettings& multi = state.multi[port];
        multi.duration = 60;
        for (int s = 0; s < 3; ++s) {
            multi.streams[s].active = 1;
            multi.streams[s].rateUnits = RateUnitPercent;
            multi.streams[s].rate = 10;
            // Stream lengths double from stream to stream: 128, 256, 512.
            multi.streams[s].packetLength = quint16(128 << s);
        }

        state.ping[port].ip = makeIpv4(10, 0, quint8(port), 1);
        state.ping[port].frameSize = 64;
        state.ping[port].pause = 1000;
        state.trace[port].ip = makeIpv4(10, 0, quint8(port), 1);
        state.trace[port].packetSize = 64;
        state.trace[port].pause = 1000;
    }
    // The RC interface takes its address from the caller, with an 8-bit mask and no gateway.
    IfaceSettings& rc = state.iface[IfaceRc];
    rc.modeMask = 0x3F;
    setMac(rc.mac, 0x0c);
    rc.ip = rcAddress;
    rc.mask = makeIpv4(255, 0, 0, 0);
    rc.gateway = 0;

    const quint64 frames[PortCounterRecordCount] = {1200345, 1200360, 98120, 98133};
    for (int r = 0; r < PortCounterRecordCount; ++r) {
        PortCounters& c = counters[r];
        // Each record's frame counts add up: unicast frames − 120, plus 100 broadcast, plus 20
        // multicast.
        c.c[PcFrames] = frames[r];
        // Bytes are 512 per frame, matching the size bin below that holds every frame.
        c.c[PcBytes] = frames[r] * 512;
        c.c[PcUnicast] = frames[r] - 120;
        c.c[PcBroadcast] = 100;
        c.c[PcMulticast] = 20;
        c.c[PcSizeFirst + 5] = frames[r]; // 512-1023
    }
    // Rebuilt last so the stored result file reflects the finished demo state.
    resultFile = makeResultFile();
}
