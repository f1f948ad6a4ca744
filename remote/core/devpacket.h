#ifndef DEVPACKET_H
#define DEVPACKET_H

// The tester's frame: 263 bytes, the same in both directions.
//   byte 0       start byte (0x40 request, 0x24 answer)
//   byte 1       DevCommand; an answer repeats its request's command
//   bytes 2..261 command fields
//   byte 262     crc8 of bytes 0..261
// Over TCP only bytes 1..261 travel; the receiver puts 0x40 in front, so the
// decoder always sees the command at byte 1 and fields at their frame positions.
namespace DevPacket {
constexpr int Size = 263;
constexpr int StartPos = 0;
constexpr int CommandPos = 1;
constexpr int FieldsPos = 2;
constexpr int FieldsSize = 260;
// A file name and its terminating zero fill at most the fields.
constexpr int MaxNameBytes = FieldsSize - 1;
constexpr int CrcPos = 262;
constexpr int CrcSpan = 262;          // bytes covered by the check byte
constexpr int TcpSize = 261;          // bytes 1..261 on a TCP link
constexpr int DecodedTcpSize = 262;   // what the TCP transport hands on
constexpr unsigned char RequestStart = 0x40;
constexpr unsigned char AnswerStart = 0x24;
}

enum DevCommand : unsigned char {
    CmdStatus = 0,
    CmdFpgaRegister = 30,
    CmdScreenshot = 32,
    CmdReportOpen = 42,
    CmdReportPiece = 44,
    CmdFileListFirst = 45,
    CmdFileListNext = 46,
    CmdRxCounters = 48,
    CmdTxCounters = 49,
    CmdLoopbackSettings = 50,
    CmdPingSettings = 51,
    CmdTraceSettings = 52,
    CmdJitterSettings = 53,
    CmdPingResults = 54,
    CmdTraceResults = 55,
    CmdJitterResults = 56,
    CmdCableResults = 57,
    CmdStatsAutoReset = 58,
    CmdRun = 60,
    CmdTrafficSettings = 61,
    CmdIfaceSettings = 62,
    CmdTrafficResults = 63,
    CmdRfcWindow = 64,
    CmdRfcFrameLoss = 65,
    CmdRfcSettings = 67,
    CmdStatsReset = 68,
    CmdPortMode = 69,
    CmdBertSettings = 70,
    CmdBertResults = 72,
    CmdDnsHost = 73,
    CmdDnsResult = 74,
    CmdFileSave = 75,
    CmdFileLoad = 76,
    CmdFileDelete = 77,
    CmdOamMode = 78,
    CmdOamResults = 79,
    CmdMultiSettings1 = 80,
    CmdMultiSettings2 = 81,
    CmdPtpSettings = 83,
    CmdPtpServer = 84,
    CmdY1564Common = 85,
    CmdY1564Stream = 86,
    CmdY1564ResultsHead = 87,
    CmdY1564ConfigEntry = 88,
    CmdY1564PerfEntry = 89,
    CmdMultiResults1 = 91,
    CmdMultiResults2 = 92,
};

#endif // DEVPACKET_H
