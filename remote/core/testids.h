#ifndef TESTIDS_H
#define TESTIDS_H

// A TestId (gs_cfg, start_test, cfg_rcv, res_rcv) is a TestCode in the low
// byte and an argument in the high byte.
enum TestCode : unsigned char {
    TestLoopback = 0,
    TestRfc = 1,
    TestCable = 2,
    TestTransit = 3,
    TestPing = 4,
    TestTraffic = 5,
    TestTrace = 6,
    TestJitter = 7,
    TestBert = 8,
    TestDns = 9,
    TestOam = 10,
    TestMulti = 11,
    TestY1564 = 13,
    TestPtp = 15,
    TestIface = 16,
    TestStats = 17,
    TestFiles = 18,
};

// gs_cfg argument: read or write the settings.
constexpr unsigned short CfgRead = 0x0000;
constexpr unsigned short CfgWrite = 0x0100;
// start_test argument that stops a running test.
constexpr unsigned short StartStop = 0x0F00;

// The tester's own test numbers (run command 60, cantstart).
enum DeviceTest : unsigned char {
    DevTestRfc = 1,
    DevTestBert = 2,
    DevTestTraffic = 3,
    DevTestPing = 4,
    DevTestTrace = 5,
    DevTestJitter = 6,
    DevTestCable = 7,
    DevTestDns = 8,
    DevTestOam = 9,
    DevTestMulti = 10,
    DevTestPtp = 11,
};

// The TestCode of a tester's test number (its bit in portState); -1 for a
// number the tester does not know.
constexpr int testCodeOf(unsigned int deviceTest)
{
    switch (deviceTest) {
    case DevTestRfc: return TestRfc;
    case DevTestBert: return TestBert;
    case DevTestTraffic: return TestTraffic;
    case DevTestPing: return TestPing;
    case DevTestTrace: return TestTrace;
    case DevTestJitter: return TestJitter;
    case DevTestCable: return TestCable;
    case DevTestDns: return TestDns;
    case DevTestOam: return TestOam;
    case DevTestMulti: return TestMulti;
    case DevTestPtp: return TestPtp;
    default: return -1;
    }
}

// Byte 3 of the port-mode command 69.
enum PortMode : unsigned char {
    ModeTwoPort = 0,
    ModeOnePort = 1,
    ModeLoopbackLevel0 = 2, // levels 0..4 are 2..6
    ModeTransitOff = 7,
    ModeTransitOn = 8,
};

// High byte of start_test for TestFiles.
enum FileOp : unsigned char {
    FileScreenshot = 0,
    FileReportDownload = 1,
    FileSaveSettings = 2,
    FileLoadSettings = 3,
    FileDelete = 4,
};

enum IfaceIndex : unsigned char {
    IfacePortA = 0,
    IfacePortB = 1,
    IfaceRc = 2,
};

// The bit a test form writes into Dorvix::shownForm when it is activated.
enum FormBit : unsigned int {
    FormRfc = 0x1,
    FormCable = 0x2,
    FormLoopback = 0x4,
    FormPing = 0x8,
    FormTrace = 0x10,
    FormTraffic = 0x20,
    FormJitter = 0x40,
    FormTransit = 0x80,
    FormBert = 0x100,
    FormDns = 0x200,
    FormOam = 0x400,
    FormMulti = 0x800,
    FormPtp = 0x1000,
    FormIface = 0x1000000,
    FormStats = 0x2000000,
    FormFiles = 0x4000000,
};

#endif // TESTIDS_H
