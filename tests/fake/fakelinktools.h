#ifndef FAKELINKTOOLS_H
#define FAKELINKTOOLS_H

#include "fakedevice.h"
#include "testerrig.h"

// A fake tester whose link tools behave over time, for the loopback,
// transit, OAM and cable-test forms:
// - port mode 2..6 sets the port's loopback level (and the loopback bit while
//   the level is above 0); 8 and 7 switch the transit bit on and off;
// - a non-zero OAM mode written to a port makes the OAM test run there, and
//   the peer is discovered after `oamDiscoveryPolls` OAM result requests; the
//   OAM run command only switches the peer's remote loopback;
// - a started cable test runs for `cablePolls` cable result requests and
//   then reports `cableOutcome`.
class FakeLinkDevice : public FakeDevice
{
public:
    FakeLinkDevice();

    int oamDiscoveryPolls = 1;
    OamResults oamPeer;                    // what discovery finds on either port
    bool remoteLoopback[ProcessCount] = {false, false};

    int cablePolls = 2;
    CableResults cableOutcome;

    QByteArray answer(const QByteArray& request) override;

private:
    int oamCountdown[ProcessCount] = {0, 0};
    int cableCountdown = 0;
    int cablePort = 0;
};

// One tick of the device model's status timer, done at once: a status
// request, then the result requests of the form on show; true when all of
// them were answered.
inline bool pollOnce(TesterRig& rig)
{
    rig.proto.upd_status();
    rig.proto.upd_res();
    return rig.settle();
}

#endif // FAKELINKTOOLS_H
