/*
 * Builds the built-in TestStateBlock once. The whole block starts zeroed, and then only selected
 * settings are filled in. The RFC 2544 settings of each port come from one template, the traffic
 * and jitter frame headers from one port-A header, and every multi-stream header from a third
 * variant of it. builtInDefaults hands out a reference to that single copy.
 */
#include "records.h"

#include <cstring>

// The built-in defaults image. Every byte
// not set below is 0. Beyond the table the image carries the values that the
// Part names as defaults of individual fields: learnInt and waitInt 1000 ms in
// TrafficSettings and MultiSettings, threshold 10 in JitterSettings.

namespace {

void setMac(quint8 (&mac)[MacSize], quint8 b0, quint8 b1, quint8 b2, quint8 b3, quint8 b4,
            quint8 b5)
{
    const quint8 bytes[MacSize] = {b0, b1, b2, b3, b4, b5};
    std::memcpy(mac, bytes, sizeof(bytes));
}

// The traffic header of port A; the others are variations of it.
FrameHeader trafficHeaderA()
{
    FrameHeader h = {};
    h.autoIpDst = 0;
    h.ipDst = makeIpv4(192, 168, 0, 200);
    setMac(h.mac, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05);
    h.arpEnable = 0;
    h.qosMode = QosNone;
    h.tos = 0;
    h.ttl = 255;
    h.dscp = 0;
    h.udpSrc = 123;
    h.udpDst = 456;
    h.l3On = 1;
    h.l4On = 1;
    return h;
}

// This header differs from port A only in the destination MAC.
FrameHeader trafficHeaderB()
{
    FrameHeader h = trafficHeaderA();
    setMac(h.mac, 0x00, 0x06, 0x07, 0x08, 0x09, 0x10);
    return h;
}

RfcSettings rfcDefaults(quint32 ipDst, const quint8 (&mac)[MacSize])
{
    RfcSettings r = {};
    FrameHeader& h = r.frameHeader;
    h.autoIpDst = 0;
    h.ipDst = ipDst;
    std::memcpy(h.mac, mac, MacSize);
    h.arpEnable = 1;
    h.qosMode = QosNone;
    h.tos = 0;
    h.ttl = 255;
    h.dscp = 0;
    h.udpSrc = 123;
    h.udpDst = 456;
    h.l3On = 1;
    h.l4On = 1;

    r.learnInt = 2000;
    r.waitInt = 2000;
    r.thrEnabled = 1;
    r.latEnabled = 1;
    r.frlEnabled = 1;
    r.btbEnabled = 1;
    r.thrDur = 60;
    r.thrMaxrate = 100;
    r.thrMinrate = 1;
    r.latDur = 120;
    r.latCount = 20;
    for (quint8& load : r.userLoad)
        load = 100;
    r.latRateman = 0;
    r.frlDur = 60;
    r.frlMaxrate = 100;
    r.frlMinrate = 1;
    r.frlStep = 10;
    r.btbMin = 2;
    r.btbMax = 100;
    r.btbCount = 50;
    const quint16 sizes[RfcFrameSizeCount] = {64, 128, 256, 512, 1024, 1280, 1518, 64};
    for (int i = 0; i < RfcFrameSizeCount; ++i) {
        // Seven sizes are enabled; the eighth row (i = 7) repeats 64 bytes but starts disabled.
        r.frames[i].enabled = i < RfcFrameSizeCount - 1 ? 1 : 0;
        r.frames[i].size = sizes[i];
    }
    return r;
}

TestStateBlock makeDefaults()
{
    TestStateBlock b;
    // The declaration leaves the block uninitialised; zeroing it first makes every reserved byte,
    // and every field not set below, 0.
    std::memset(&b, 0, sizeof(b));

    const quint8 rfcMacA[MacSize] = {0x00, 0x55, 0x44, 0x33, 0x22, 0x11};
    const quint8 rfcMacB[MacSize] = {0x00, 0x66, 0x55, 0x44, 0x33, 0x22};
    b.rfc[0] = rfcDefaults(makeIpv4(192, 168, 0, 201), rfcMacA);
    b.rfc[1] = rfcDefaults(makeIpv4(192, 168, 0, 200), rfcMacB);

    b.traffic[0].frameHeader = trafficHeaderA();
    b.traffic[1].frameHeader = trafficHeaderB();
    // Both jitter ports take the port-B header, and with it port B's MAC.
    b.jitter[0].frameHeader = trafficHeaderB();
    b.jitter[1].frameHeader = trafficHeaderB();

    FrameHeader stream = trafficHeaderA();
    stream.ipDst = makeIpv4(192, 168, 0, 201);
    setMac(stream.mac, 0x00, 0x22, 0x33, 0x44, 0x55, 0x66);
    for (MultiSettings& m : b.multi) {
        for (StreamSettings& s : m.streams)
            s.frameHeader = stream;
    }
    // Port A's "Stream #" 2 and 3.
    b.multi[0].streams[1].frameHeader.ipDst = makeIpv4(192, 168, 0, 202);
    b.multi[0].streams[2].frameHeader.ipDst = makeIpv4(192, 168, 0, 203);

    // Field defaults the Part names outside the table.
    for (int p = 0; p < ProcessCount; ++p) {
        b.traffic[p].learnInt = 1000;
        b.traffic[p].waitInt = 1000;
        b.multi[p].learnInt = 1000;
        b.multi[p].waitInt = 1000;
        b.jitter[p].threshold = 10;
    }
    return b;
}

} // namespace

const TestStateBlock& builtInDefaults()
{
    // The block is built on the first call and kept for the rest of the program run; C++ runs this
    // initialisation once, even with concurrent first calls.
    static const TestStateBlock block = makeDefaults();
    return block;
}
