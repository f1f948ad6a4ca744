/*
 * Extends FakeDevice so the loopback, transit, OAM and cable tests change the tester's state
 * across successive requests. For the commands it handles, answer() gets the reply from the base
 * first, except on the two result commands, and then sets status bits and countdowns from the
 * request's port byte and its mode or test byte. The OAM and cable countdowns go down on result
 * requests of their own kind. When one reaches zero, its prepared outcome (oamPeer or
 * cableOutcome) is copied into the record the base answers from. Requests naming a port at or
 * above ProcessCount go straight to the base.
 */
#include "fakelinktools.h"

#include <cstring>

#include "devpacket.h"
#include "testids.h"

namespace {

quint8 at(const QByteArray& a, int pos)
{
    return static_cast<quint8>(a[pos]);
}

void setBit(quint32& word, int bit, bool on)
{
    if (on)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
}

} // namespace

// The discovered OAM peer and the cable outcome are set once here, and tests may overwrite them
// before they poll. Only pair index 2 is open, with a raw length of 51 against 100 for the other
// pairs.
FakeLinkDevice::FakeLinkDevice()
{
    std::memset(&oamPeer, 0, sizeof(oamPeer));
    oamPeer.valid = 1;
    oamPeer.oamConfig = OamConfigActive | OamConfigRemoteLoopback | OamConfigLinkEvents;
    const quint8 vendor[4] = {0x00, 0x1a, 0x2b, 0xff};
    const quint8 mac[MacSize] = {0x00, 0x0e, 0x5e, 0x12, 0x34, 0xab};
    std::memcpy(oamPeer.vendorInfo, vendor, sizeof(vendor));
    std::memcpy(oamPeer.peerMac, mac, sizeof(mac));

    // A cable of some 50 m with pair 5-6 open after 12 m, pairs A/B crossed.
    std::memset(&cableOutcome, 0, sizeof(cableOutcome));
    cableOutcome.detailsValid = 1;
    cableOutcome.swapAB = 1;
    const quint8 status[CablePairCount] = {CableGood, CableGood, CableOpen, CableGood};
    for (int i = 0; i < CablePairCount; ++i) {
        cableOutcome.pairState[i].status = status[i];
        cableOutcome.pairState[i].rawLength = i == 2 ? 51 : 100;
        cableOutcome.pairDelay[i].latency = quint8(30 + i);
        cableOutcome.pairDelay[i].polarity = i == 3 ? 1 : 0;
    }
}

QByteArray FakeLinkDevice::answer(const QByteArray& request)
{
    if (request.size() < DevPacket::Size)
        return QByteArray();
    const quint8 command = at(request, DevPacket::CommandPos);
    const int port = at(request, 2);
    if (port >= ProcessCount)
        return FakeDevice::answer(request);

    switch (command) {
    case CmdPortMode: {
        const QByteArray reply = FakeDevice::answer(request);
        const quint8 mode = at(request, 3);
        // Modes ModeLoopbackLevel0 to ModeLoopbackLevel0 + 4 give levels 0 to 4. Level 0 clears
        // the loopback bit.
        if (mode >= ModeLoopbackLevel0 && mode <= ModeLoopbackLevel0 + 4) {
            status.lbLevel[port] = quint8(mode - ModeLoopbackLevel0);
            setBit(status.portState[port], TestLoopback, status.lbLevel[port] != 0);
        } else if (mode == ModeTransitOn || mode == ModeTransitOff) {
            setBit(status.portState[port], TestTransit, mode == ModeTransitOn);
        }
        return reply;
    }
    case CmdOamMode: {
        const QByteArray reply = FakeDevice::answer(request);
        // OAM mode takes effect only when byte 3 is 1. On or off is read from state.iface after
        // the base has answered. Switching on restarts the discovery countdown and clears remote
        // loopback, and switching off wipes the port's OAM results.
        if (at(request, 3) == 1) {
            const bool on = state.iface[port].oamMode != OamDisabled;
            setBit(status.portState[port], TestOam, on);
            oamCountdown[port] = on ? oamDiscoveryPolls : 0;
            remoteLoopback[port] = false;
            if (!on)
                std::memset(&oam[port], 0, sizeof(oam[port]));
        }
        return reply;
    }
    case CmdOamResults:
        // The peer is copied in before the base answers, so with the default of one poll the first
        // OAM results request already shows it.
        if (oamCountdown[port] > 0 && --oamCountdown[port] == 0)
            oam[port] = oamPeer;
        return FakeDevice::answer(request);
    case CmdRun: {
        const quint8 test = at(request, 4);
        if (test == DevTestOam) {
            // The run command of OAM starts and stops the peer's loopback only.
            const quint32 keep = status.portState[port];
            const QByteArray reply = FakeDevice::answer(request);
            if (at(reply, 2) == 1)
                remoteLoopback[port] = at(request, 3) == 1;
            status.portState[port] = keep;
            return reply;
        }
        const QByteArray reply = FakeDevice::answer(request);
        // The countdown starts only if the base accepted the command and the cable bit is now set.
        // Only one cable port is tracked, so a later start on the other port takes it over.
        if (test == DevTestCable && at(reply, 2) == 1) {
            const bool started = (status.portState[port] >> TestCable) & 1u;
            cableCountdown = started ? cablePolls : 0;
            cablePort = port;
        }
        return reply;
    }
    case CmdCableResults:
        // At zero, the outcome is copied and the cable bit of the starting port is cleared before
        // the base answers. With cablePolls 2, the second results request already reports the
        // outcome.
        if (cableCountdown > 0 && --cableCountdown == 0) {
            cable = cableOutcome;
            setBit(status.portState[cablePort], TestCable, false);
        }
        return FakeDevice::answer(request);
    default:
        break;
    }
    return FakeDevice::answer(request);
}
