#ifndef RECORDS_H
#define RECORDS_H

// The tester's records: packed, little-endian, laid
// out byte for byte as the tester sends and stores them. The decoder copies
// reply bytes into them unchanged, the encoder copies them unchanged into
// requests, and a stored result file (ReportRecord) repeats the same bytes.
//
// Rules that hold for every record here:
// - Reserved bytes are named reservedNN (NN = offset in the record) and are
//   kept as received; nothing sets or reads them.
// - An IPv4 address in a settings record is a 32-bit number with the first
//   octet in its most significant byte (192.168.0.202 = 0xC0A800CA). Trace
//   hops, DNS results and PTP servers carry the four octets in network order
//   instead (first octet in the lowest byte of the little-endian number).
// - Flags are one byte: 0 off, non-zero on; the program writes 1.
// - Per-process arrays hold port A at index 0 and port B at index 1.
// - Every record is trivially copyable and standard layout; `= {}` or memset
//   zero-fills it.

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <type_traits>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "the tester's records are little-endian and are used in place");
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE single and double expected");

// ---------------------------------------------------------------------------
// Counts and code tables

constexpr int ProcessCount = 2;        // port A, port B
constexpr int IfaceCount = 3;          // IfaceIndex: A, B, RC
constexpr int VlanTagCount = 3;
constexpr int MplsLabelCount = 3;
constexpr int MacSize = 6;
constexpr int RfcFrameSizeCount = 8;   // rows of every RFC 2544 table
constexpr int RfcFrameLossSteps = 100; // frame-loss columns (100 minus load %)
constexpr int MultiStreamCount = 10;
constexpr int Y1564StreamCount = 4;
constexpr int Y1564ConfigPhaseCount = 6; // CIR steps 0..3, EIR+CIR 4, policy 5
constexpr int JitterBucketCount = 9;
constexpr int DnsHostSize = 33;        // 32 characters and the NUL
constexpr int DnsHostMaxLength = 32;
constexpr int DnsResultHostSize = 32;
constexpr int PingEntryCount = 6;      // rows per process
constexpr int TraceHopCount = 100;     // hops per process
constexpr int TraceHopsPerPage = 8;
constexpr int PtpServerCount = 10;
constexpr int PtpAnnounceSize = 64;
constexpr int CablePairCount = 4;      // "1-2", "3-4", "5-6", "7-8"
constexpr int PortCounterRecordCount = 4; // Rx A, Tx A, Rx B, Tx B

// Index of the four PortCounters records in the device model and the report.
enum PortCounterRecord : quint8 {
    CountersRxA = 0,
    CountersTxA = 1,
    CountersRxB = 2,
    CountersTxB = 3,
};

// `rateUnits` of the traffic, BERT, jitter, stream and Y.1564 records.
enum RateUnit : quint8 {
    RateUnitPercent = 0,
    RateUnitBps = 1,
    RateUnitKbps = 2,
    RateUnitMbps = 3,
};

// `qosMode` of FrameHeader and LoopbackSettings.
enum QosMode : quint8 {
    QosNone = 0,
    QosTos = 1,   // ToS / precedence
    QosDscp = 2,
};

enum OamMode : quint8 {
    OamDisabled = 0,
    OamPassive = 1,
    OamActive = 2,
};

enum BertPattern : quint8 {
    BertUser = 0,
    BertCrtp = 1,
    Bert2e11 = 2,
    Bert2e15 = 3,
    Bert2e20 = 4,
    Bert2e23 = 5,
    Bert2e29 = 6,
    Bert2e31 = 7,
};

enum PtpMode : quint8 {
    PtpUnicast = 0,
    PtpMulticast = 1,
};

// Status byte of the RFC 2544 result rows: "Wait", "OK", "Error", "Running",
// "Stop", "No Sync", "No Tx", "No Rx", "Off", "RxTx".
enum RfcStatus : quint8 {
    RfcWait = 0,
    RfcOk = 1,
    RfcError = 2,
    RfcRunning = 3,
    RfcStop = 4,
    RfcNoSync = 5,
    RfcNoTx = 6,
    RfcNoRx = 7,
    RfcOff = 8,
    RfcRxTx = 9,
};
constexpr int RfcStatusCount = 10;

// "good", "short", "open", "fault", "immi".
enum CablePairStatus : quint8 {
    CableGood = 0,
    CableShort = 1,
    CableOpen = 2,
    CableFault = 3,
    CableImmi = 4,
};
constexpr int CablePairStatusCount = 5;

// Any other value shows "---".
enum PingStatus : quint8 {
    PingRequest = 1,
    PingOk = 2,
    PingTimeout = 3,
    PingInterrupted = 4,
    PingStopped = 5,
};

// 0 empty (end of trace), 1 running, 2 and 5 answered, 3 timed out.
enum TraceHopStatus : quint8 {
    TraceEmpty = 0,
    TraceRunning = 1,
    TraceAnswered = 2,
    TraceTimeout = 3,
    TraceAnsweredAlt = 5, // also answered
};

// Any other value is "Unknown error".
enum DnsStatus : quint8 {
    DnsNone = 0,
    DnsPassed = 1,
    DnsInProgress = 2,
    DnsError = 3,
    DnsTimeout = 4,
    DnsNotConnected = 6,
};

// Bits of IfaceSettings::modeMask.
enum LinkModeBit : quint8 {
    Mode10Half = 0x01,
    Mode10Full = 0x02,
    Mode100Half = 0x04,
    Mode100Full = 0x08,
    Mode1000Half = 0x10,
    Mode1000Full = 0x20,
};

// Bits of Y1564Common::testFlags.
enum Y1564TestFlag : quint8 {
    Y1564StepLoad = 0x01,
    Y1564Policy = 0x02,
    Y1564ConfigTest = 0x04,
    Y1564PerfTest = 0x08,
};

// Bits of OamResults::oamConfig.
enum OamConfigBit : quint8 {
    OamConfigActive = 0x01,
    OamConfigUnidirectional = 0x02,
    OamConfigRemoteLoopback = 0x04,
    OamConfigLinkEvents = 0x08,
};

// Index of the 21 counters of PortCounters::c.
enum PortCounterIndex : int {
    PcBytes = 0,
    PcFrames = 1,
    PcBroadcast = 2,
    PcMulticast = 3,
    PcUnicast = 4,
    PcCrcErrors = 5,
    PcReserved6 = 6,
    PcJabber = 7,
    PcSizeFirst = 8,   // eight size classes 8..15: <64, 64, 65-127, 128-255,
    PcSizeClassCount = 8, //   256-511, 512-1023, 1024-1518, >1518
    PcPause = 16,
    PcReserved17 = 17,
    PcRateL1 = 18,     // rates: bytes per second in the low 32 bits only
    PcRateL2 = 19,
    PcRateL3 = 20,
    PcCount = 21,
};

// Index into TestStateHead::recordTime.
enum RecordTimeIndex : int {
    RecordHour = 0,
    RecordMinute = 1,
    RecordSecond = 2,
    RecordDate1 = 3, // the three date fields, printed in this order with "/"
    RecordDate2 = 4,
    RecordDate3 = 5,
    RecordTimeSize = 6,
};

#pragma pack(push, 1)

// ---------------------------------------------------------------------------
// Settings records

struct IfaceSettings {                 // 56 bytes; index 0 A, 1 B, 2 RC
    quint8 dhcp;                       // 0
    quint8 modeMask;                   // 1   LinkModeBit
    quint8 mac[MacSize];               // 2   transmission order
    quint32 ip;                        // 8
    quint32 mask;                      // 12
    quint32 gateway;                   // 16
    quint8 reserved20[2];              // 20
    quint8 vlanCount;                  // 22  0..3
    quint8 reserved23[1];              // 23
    quint16 tpid[VlanTagCount];        // 24
    quint16 tci[VlanTagCount];         // 30  prio bits 13-15, VID bits 0-11
    quint8 mplsCount;                  // 36  0..3
    quint8 reserved37[3];              // 37
    quint32 mpls[MplsLabelCount];      // 40  label 12-31, QoS 8-10, TTL 0-7
    quint8 oamMode;                    // 52  OamMode
    quint8 reserved53[3];              // 53
};

struct FrameHeader {                   // 28 bytes
    quint8 autoIpDst;                  // 0
    quint8 reserved1[3];               // 1
    quint32 ipDst;                     // 4
    quint8 mac[MacSize];               // 8   destination MAC
    quint8 arpEnable;                  // 14
    quint8 qosMode;                    // 15  QosMode
    quint8 tos;                        // 16  precedence << 5 | ToS bits << 1
    quint8 ttl;                        // 17
    quint8 dscp;                       // 18  DSCP code << 2
    quint8 reserved19[1];              // 19
    quint16 udpSrc;                    // 20
    quint16 udpDst;                    // 22
    quint8 l3On;                       // 24
    quint8 l4On;                       // 25
    quint8 reserved26[2];              // 26
};

struct RfcFrameSize {                  // 4 bytes
    quint8 enabled;                    // 0
    quint8 reserved1[1];               // 1
    quint16 size;                      // 2   bytes
};

struct RfcSettings {                   // 112 bytes
    FrameHeader frameHeader;           // 0
    quint16 learnInt;                  // 28  ms
    quint16 waitInt;                   // 30  ms
    quint8 thrEnabled;                 // 32
    quint8 latEnabled;                 // 33
    quint8 frlEnabled;                 // 34
    quint8 btbEnabled;                 // 35
    quint32 thrDur;                    // 36  s
    quint8 thrMaxrate;                 // 40  %
    quint8 thrMinrate;                 // 41  %
    quint8 reserved42[2];              // 42
    quint32 latDur;                    // 44  s
    qint32 latCount;                   // 48
    quint8 userLoad[RfcFrameSizeCount];// 52  %
    quint8 latRateman;                 // 60
    quint8 reserved61[3];              // 61
    quint32 frlDur;                    // 64  s
    quint8 frlMaxrate;                 // 68  %
    quint8 frlMinrate;                 // 69  %
    quint8 frlStep;                    // 70  %
    quint8 reserved71[1];              // 71
    quint16 btbMin;                    // 72  s
    quint16 btbMax;                    // 74  s
    quint16 btbCount;                  // 76
    RfcFrameSize frames[RfcFrameSizeCount]; // 78
    quint8 reserved110[2];             // 110
};

struct PingSettings {                  // 8 bytes
    quint32 ip;                        // 0   destination
    quint16 frameSize;                 // 4   64..1518 bytes
    quint16 pause;                     // 6   100..9999 ms
};

struct TraceSettings {                 // 8 bytes
    quint32 ip;                        // 0   destination
    quint16 packetSize;                // 4   64..1518 bytes
    quint16 pause;                     // 6   delay, 100..9999 ms
};

struct TrafficSettings {               // 48 bytes
    quint8 reserved0[1];               // 0   (loading type; printed "Constant")
    quint8 rateUnits;                  // 1   RateUnit
    quint16 rate;                      // 2
    quint16 packetLength;              // 4   64..9600 bytes
    quint8 reserved6[2];               // 6
    quint32 duration;                  // 8   s
    quint16 learnInt;                  // 12  ms (not edited)
    quint16 waitInt;                   // 14  ms (not edited)
    FrameHeader frameHeader;           // 16
    float flrThreshold;                // 44  0.00001..0.99999
};

struct BertSettings {                  // 24 bytes
    quint8 pattern;                    // 0   BertPattern
    quint8 reserved1[1];               // 1
    quint16 frameSize;                 // 2   64..9600 bytes
    quint16 rate;                      // 4
    quint8 rateUnits;                  // 6   RateUnit
    quint8 reserved7[1];               // 7
    quint32 duration;                  // 8   s
    quint32 userPattern;               // 12
    quint8 reserved16[4];              // 16  not edited; sent back as received
    quint8 patternOffset;              // 20
    quint8 reserved21[3];              // 21
};

struct JitterSettings {                // 44 bytes
    quint16 packetLength;              // 0   64..9600 bytes
    quint16 rate;                      // 2
    quint8 rateUnits;                  // 4   RateUnit
    quint8 reserved5[3];               // 5
    quint32 duration;                  // 8   s
    quint16 threshold;                 // 12  1..1000
    quint8 reserved14[2];              // 14
    FrameHeader frameHeader;           // 16
};

struct StreamSettings {                // 36 bytes
    quint8 active;                     // 0
    quint8 reserved1[1];               // 1
    quint16 rate;                      // 2
    quint8 rateUnits;                  // 4   RateUnit
    quint8 reserved5[1];               // 5
    quint16 packetLength;              // 6   64..9600 bytes
    FrameHeader frameHeader;           // 8
};

struct MultiSettings {                 // 368 bytes
    quint32 duration;                  // 0   s
    quint16 learnInt;                  // 4   ms (not edited)
    quint16 waitInt;                   // 6   ms (not edited)
    StreamSettings streams[MultiStreamCount]; // 8
};
// Command 80 carries bytes 0..187, command 81 bytes 188..367.
constexpr int MultiSettingsFirstHalfSize = 188;
constexpr int MultiSettingsSecondHalfSize = 180;

struct PtpSettings {                   // 16 bytes
    quint8 externalClock;              // 0
    quint8 mode;                       // 1   PtpMode
    quint8 autoDomain;                 // 2
    quint8 domain;                     // 3   filled by the tester
    quint32 duration;                  // 4   s
    quint32 masterIp;                  // 8
    qint8 selectedRow;                 // 12  read as signed; -1 stored as 0xFF
    qint8 bmcaIndex;                   // 13  read as signed; filled by the tester
    quint8 reserved14[2];              // 14
};

struct LoopbackSettings {              // 40 bytes
    quint8 reserved0[1];               // 0
    quint8 replaceIpSrc;               // 1
    quint8 replaceIpDst;               // 2
    quint8 reserved3[1];               // 3
    quint32 ipSrc;                     // 4
    quint32 ipDst;                     // 8
    quint8 qosMode;                    // 12  QosMode (0 leave, 1 ToS, 2 DSCP)
    quint8 tos;                        // 13
    quint8 dscp;                       // 14
    quint8 replaceVlanId;              // 15
    quint8 replaceVlanPrio;            // 16
    quint8 reserved17[3];              // 17
    quint32 vlanId;                    // 20
    quint8 vlanPrio;                   // 24
    quint8 replaceMacSrc;              // 25
    quint8 replaceMacDst;              // 26
    quint8 macSrc[MacSize];            // 27
    quint8 macDst[MacSize];            // 33
    quint8 reserved39[1];              // 39
};

struct Y1564Common {                   // 16 bytes (command 85)
    quint8 testFlags;                  // 0   Y1564TestFlag
    quint8 reserved1[3];               // 1
    quint32 duration;                  // 4   performance test, s
    quint8 testStep;                   // 8   configuration test step
    quint8 reserved9[1];               // 9
    quint16 learnInt;                  // 10
    quint16 waitInt;                   // 12
    quint8 reserved14[2];              // 14
};

struct Y1564Stream {                   // 64 bytes (command 86)
    quint8 active;                     // 0   the report compares it with 1
    quint8 reserved1[1];               // 1
    quint16 packetLength;              // 2   bytes
    FrameHeader frameHeader;           // 4
    float cir;                         // 32  in rateUnits
    float eir;                         // 36  in rateUnits
    quint8 rateUnits;                  // 40  RateUnit
    quint8 reserved41[23];             // 41  not read; sent back as received
};

struct Y1564Settings {                 // 272 bytes
    Y1564Common common;                // 0
    Y1564Stream streams[Y1564StreamCount]; // 16, 80, 144, 208
};

// ---------------------------------------------------------------------------
// Results records

struct TrafficResults {                // 64 bytes (reply 63 from byte 6)
    quint8 reserved0[8];               // 0
    quint64 txFrames;                  // 8
    quint64 rxFrames;                  // 16
    quint64 txBytes;                   // 24
    quint32 rate;                      // 32  bytes per second
    quint32 pdv;                       // 36  units of 8 ns
    quint8 reserved40[4];              // 40
    quint32 runt;                      // 44
    quint32 jabber;                    // 48
    quint32 crc;                       // 52
    quint32 pause;                     // 56  pause frames
    quint8 load;                       // 60  load reached, %
    quint8 reserved61[3];              // 61
};

struct RfcSizeEntry {                  // 4 bytes
    quint8 reserved0[2];               // 0
    quint16 size;                      // 2   bytes
};

struct RfcThroughputRow {              // 16 bytes
    quint8 status;                     // 0   RfcStatus
    quint8 reserved1[3];               // 1
    float load;                        // 4   %
    float rateL1;                      // 8   Mbps
    float rateL2;                      // 12  Mbps
};

struct RfcLatencyRow {                 // 24 bytes
    quint8 reserved0[8];               // 0
    double latency;                    // 8   ns
    quint8 status;                     // 16  RfcStatus
    quint8 reserved17[7];              // 17
};

struct RfcBackToBackRow {              // 12 bytes
    quint8 status;                     // 0   RfcStatus
    quint8 reserved1[3];               // 1
    float quantity;                    // 4   burst, frames
    quint16 maxT;                      // 8   maximum burst time, s
    quint8 reserved10[2];              // 10
};

struct RfcFrameLossRow {               // 504 bytes
    quint8 status;                     // 0   RfcStatus
    quint8 reserved1[3];               // 1
    float loss[RfcFrameLossSteps];     // 4   column = 100 - load %
    quint8 loads[RfcFrameLossSteps];   // 404 per-step byte of the reply
};

struct RfcResults {                    // 4480 bytes
    RfcSizeEntry sizes[RfcFrameSizeCount];   // 0
    RfcThroughputRow thr[RfcFrameSizeCount]; // 32
    RfcLatencyRow lat[RfcFrameSizeCount];    // 160
    RfcBackToBackRow btb[RfcFrameSizeCount]; // 352
    RfcFrameLossRow frl[RfcFrameSizeCount];  // 448
};

// Windows of RfcResults that the result request (command 64) asks for.
constexpr int RfcResultsSizesOffset = 0;
constexpr int RfcResultsSizesLength = 32;
constexpr int RfcResultsThrOffset = 32;
constexpr int RfcResultsThrLength = 128;
constexpr int RfcResultsLatOffset = 160;
constexpr int RfcResultsLatLength = 192;
constexpr int RfcResultsBtbOffset = 352;
constexpr int RfcResultsBtbLength = 96;
constexpr int RfcResultsFrlOffset = 448;

struct JitterResults {                 // 104 bytes (reply 56 from byte 2)
    quint8 reserved0[8];               // 0
    quint64 all;                       // 8   all received frames
    quint8 reserved16[8];              // 16
    quint64 inOrder;                   // 24
    quint64 distribution[JitterBucketCount]; // 32  eighths of the threshold, 8 = above
};

struct BertResults {                   // 32 bytes (reply 72 from byte 2)
    quint64 rxBits;                    // 0
    quint64 errBits;                   // 8
    quint32 lss;                       // 16  LSS count
    quint32 los;                       // 20  LOS count
    quint32 elapsed;                   // 24  s
    quint8 reserved28[4];              // 28
};

struct StreamResults {                 // 32 bytes
    quint8 load;                       // 0   load reached, %
    quint8 reserved1[7];               // 1
    quint64 txFrames;                  // 8
    quint64 rxFrames;                  // 16
    quint32 latency;                   // 24  ns
    quint8 reserved28[4];              // 28
};

struct MultiResults {                  // 328 bytes
    quint8 reserved0[8];               // 0
    StreamResults streams[MultiStreamCount]; // 8
};
// Reply 91 carries bytes 0..167, reply 92 bytes 168..327.
constexpr int MultiResultsFirstHalfSize = 168;
constexpr int MultiResultsSecondHalfSize = 160;

struct DnsResult {                     // 40 bytes (reply 74 from byte 2)
    char host[DnsResultHostSize];      // 0   NUL-terminated 8-bit text
    quint8 status;                     // 32  DnsStatus
    quint8 reserved33[3];              // 33
    quint32 ip;                        // 36  network order
};

struct Y1564StreamResult {             // 56 bytes
    quint8 resultFlags;                // 0   result bits
    quint8 reserved1[3];               // 1
    quint32 irMin;                     // 4   information rate
    quint32 irMax;                     // 8
    float irAvr;                       // 12
    quint32 ftdMin;                    // 16  frame transfer delay, ns
    quint32 ftdMax;                    // 20
    float ftdAvr;                      // 24
    qint32 fdvMin;                     // 28  frame delay variation, ns
    qint32 fdvMax;                     // 32
    float fdvAvr;                      // 36
    quint32 lostFrames;                // 40  "FL"
    quint32 txFrames;                  // 44  frames the FLR is computed on
    quint32 availCount;                // 48  "AVAIL"
    quint32 unavailCount;              // 52
};
using Y1564Measure = Y1564StreamResult; // the report writer's name for it

struct Y1564Results {                  // 1592 bytes
    quint8 reserved0[24];              // 0   head (reply 87), not read
    Y1564StreamResult configResults[Y1564ConfigPhaseCount][Y1564StreamCount]; // 24
    Y1564StreamResult perfResults[Y1564StreamCount]; // 1368
};

struct PortCounters {                  // 168 bytes
    quint64 c[PcCount];                // PortCounterIndex
};

struct PingEntry {                     // 7 bytes
    quint8 status;                     // 0   PingStatus
    quint16 seq;                       // 1   0 = empty entry
    quint32 latency;                   // 3   ms, meaningful with status 2
};

struct PingStats {                     // 24 bytes
    quint32 sent;                      // 0
    quint32 received;                  // 4
    float average;                     // 8   ms
    qint32 min;                        // 12  ms, -1 while there is none
    qint32 max;                        // 16  ms
    quint8 outstanding;                // 20
    quint8 reserved21[3];              // 21
};

struct TraceHop {                      // 10 bytes
    quint8 status;                     // 0   TraceHopStatus
    quint32 ip;                        // 1   network order
    quint32 time;                      // 5   ms
    quint8 hop;                        // 9   hop number
};

struct CablePairDelay {                // 2 bytes
    quint8 polarity;                   // 0   0 positive
    quint8 latency;                    // 1   units of 8 ns
};

struct CablePairState {                // 3 bytes
    quint8 status;                     // 0   CablePairStatus
    quint8 reserved1[1];               // 1
    quint8 rawLength;                  // 2   metres = raw * 0.8018 - 28.751
};

struct CableResults {                  // 23 bytes (reply 57 bytes 2..24)
    quint8 detailsValid;               // 0
    quint8 swapAB;                     // 1
    quint8 swapCD;                     // 2
    CablePairDelay pairDelay[CablePairCount]; // 3   pairs 1-2, 3-4, 5-6, 7-8
    CablePairState pairState[CablePairCount]; // 11  same order
};

struct OamResults {                    // 26 bytes (reply 79 from byte 2)
    quint8 valid;                      // 0   non-zero once the peer is discovered
    quint8 reserved1[3];               // 1
    // 4..19: the peer's Local Information TLV (IEEE 802.3 clause 57)
    quint8 tlvType;                    // 4
    quint8 tlvLength;                  // 5
    quint8 oamVersion;                 // 6
    quint8 revision[2];                // 7   network order
    quint8 state;                      // 9
    quint8 oamConfig;                  // 10  OamConfigBit
    quint8 pduConfig[2];               // 11  network order
    quint8 oui[3];                     // 13
    quint8 vendorInfo[4];              // 16  vendor-specific information
    quint8 peerMac[MacSize];           // 20
};

struct PtpServer {                     // 200 bytes
    quint32 ip;                        // 0   network order; 0 = empty slot
    quint8 announce[PtpAnnounceSize];  // 4   IEEE 1588-2008 Announce, network order
    quint8 reserved68[28];             // 68
    qint64 tms;                        // 96  ns
    qint64 tsm;                        // 104 ns
    qint64 tAverage;                   // 112 ns
    qint64 discrepancy;                // 120 ns
    qint64 syncPdv;                    // 128 ns
    // Message counts: unsigned, so a count past 2^31 never shows negative.
    quint32 syncCount;                 // 136
    quint32 delayReqCount;             // 140
    quint8 reserved144[24];            // 144
    quint32 followUpCount;             // 168
    quint32 delayRespCount;            // 172
    quint8 reserved176[4];             // 176
    quint32 announceCount;             // 180
    quint8 reserved184[16];            // 184
};

struct PtpResults {                    // 2024 bytes
    PtpServer servers[PtpServerCount]; // 0
    quint8 reserved2000[24];           // 2000
};

// ---------------------------------------------------------------------------
// The block

struct TestStateHead {                 // 24 bytes
    quint8 reserved0[16];              // 0
    quint8 recordTime[RecordTimeSize]; // 16  hour, minute, second, date 1..3
    quint8 reserved22[2];              // 22
};

struct TestStateTail {                 // 40 bytes (block bytes 15488..15527)
    quint8 reserved0[13];              // 0
    quint8 reportLinkSpeed[ProcessCount]; // 13  (block 15501) 10^n Mbps, 0 no link
    quint8 reportLinkSync[ProcessCount];  // 15  (block 15503) 0 = "No Sync"
    quint8 reserved17[23];             // 17
};

struct TestStateBlock {                // 15528 bytes
    TestStateHead head;                          // 0
    IfaceSettings iface[IfaceCount];             // 24
    RfcSettings rfc[ProcessCount];               // 192
    PingSettings ping[ProcessCount];             // 416
    TraceSettings trace[ProcessCount];           // 432
    TrafficSettings traffic[ProcessCount];       // 448
    BertSettings bert[ProcessCount];             // 544
    JitterSettings jitter[ProcessCount];         // 592
    MultiSettings multi[ProcessCount];           // 680
    char dnsHost[ProcessCount][DnsHostSize];     // 1416
    quint8 reserved1482[70];                     // 1482
    TrafficResults trafficRes[ProcessCount];     // 1552
    RfcResults rfcRes[ProcessCount];             // 1680
    JitterResults jitterRes[ProcessCount];       // 10640
    BertResults bertRes[ProcessCount];           // 10848
    MultiResults multiRes[ProcessCount];         // 10912
    DnsResult dnsRes[ProcessCount];              // 11568
    PtpSettings ptp[ProcessCount];               // 11648
    LoopbackSettings loopback[ProcessCount];     // 11680
    Y1564Settings y1564[ProcessCount];           // 11760
    Y1564Results y1564Res[ProcessCount];         // 12304
    TestStateTail tail;                          // 15488
};

#pragma pack(pop)

// ---------------------------------------------------------------------------
// Layout checks

#define QX_RECORD(T, size)                                                   \
    static_assert(sizeof(T) == (size), #T " size");                          \
    static_assert(std::is_trivially_copyable<T>::value, #T " copyable");     \
    static_assert(std::is_standard_layout<T>::value, #T " standard layout"); \
    static_assert(alignof(T) == 1, #T " packed")
#define QX_FIELD(T, f, off) static_assert(offsetof(T, f) == (off), #T "::" #f " offset")

QX_RECORD(IfaceSettings, 56);
QX_FIELD(IfaceSettings, dhcp, 0);
QX_FIELD(IfaceSettings, modeMask, 1);
QX_FIELD(IfaceSettings, mac, 2);
QX_FIELD(IfaceSettings, ip, 8);
QX_FIELD(IfaceSettings, mask, 12);
QX_FIELD(IfaceSettings, gateway, 16);
QX_FIELD(IfaceSettings, reserved20, 20);
QX_FIELD(IfaceSettings, vlanCount, 22);
QX_FIELD(IfaceSettings, reserved23, 23);
QX_FIELD(IfaceSettings, tpid, 24);
QX_FIELD(IfaceSettings, tci, 30);
QX_FIELD(IfaceSettings, mplsCount, 36);
QX_FIELD(IfaceSettings, reserved37, 37);
QX_FIELD(IfaceSettings, mpls, 40);
QX_FIELD(IfaceSettings, oamMode, 52);
QX_FIELD(IfaceSettings, reserved53, 53);

QX_RECORD(FrameHeader, 28);
QX_FIELD(FrameHeader, autoIpDst, 0);
QX_FIELD(FrameHeader, reserved1, 1);
QX_FIELD(FrameHeader, ipDst, 4);
QX_FIELD(FrameHeader, mac, 8);
QX_FIELD(FrameHeader, arpEnable, 14);
QX_FIELD(FrameHeader, qosMode, 15);
QX_FIELD(FrameHeader, tos, 16);
QX_FIELD(FrameHeader, ttl, 17);
QX_FIELD(FrameHeader, dscp, 18);
QX_FIELD(FrameHeader, reserved19, 19);
QX_FIELD(FrameHeader, udpSrc, 20);
QX_FIELD(FrameHeader, udpDst, 22);
QX_FIELD(FrameHeader, l3On, 24);
QX_FIELD(FrameHeader, l4On, 25);
QX_FIELD(FrameHeader, reserved26, 26);

QX_RECORD(RfcFrameSize, 4);
QX_FIELD(RfcFrameSize, enabled, 0);
QX_FIELD(RfcFrameSize, reserved1, 1);
QX_FIELD(RfcFrameSize, size, 2);

QX_RECORD(RfcSettings, 112);
QX_FIELD(RfcSettings, frameHeader, 0);
QX_FIELD(RfcSettings, learnInt, 28);
QX_FIELD(RfcSettings, waitInt, 30);
QX_FIELD(RfcSettings, thrEnabled, 32);
QX_FIELD(RfcSettings, latEnabled, 33);
QX_FIELD(RfcSettings, frlEnabled, 34);
QX_FIELD(RfcSettings, btbEnabled, 35);
QX_FIELD(RfcSettings, thrDur, 36);
QX_FIELD(RfcSettings, thrMaxrate, 40);
QX_FIELD(RfcSettings, thrMinrate, 41);
QX_FIELD(RfcSettings, reserved42, 42);
QX_FIELD(RfcSettings, latDur, 44);
QX_FIELD(RfcSettings, latCount, 48);
QX_FIELD(RfcSettings, userLoad, 52);
QX_FIELD(RfcSettings, latRateman, 60);
QX_FIELD(RfcSettings, reserved61, 61);
QX_FIELD(RfcSettings, frlDur, 64);
QX_FIELD(RfcSettings, frlMaxrate, 68);
QX_FIELD(RfcSettings, frlMinrate, 69);
QX_FIELD(RfcSettings, frlStep, 70);
QX_FIELD(RfcSettings, reserved71, 71);
QX_FIELD(RfcSettings, btbMin, 72);
QX_FIELD(RfcSettings, btbMax, 74);
QX_FIELD(RfcSettings, btbCount, 76);
QX_FIELD(RfcSettings, frames, 78);
QX_FIELD(RfcSettings, reserved110, 110);

QX_RECORD(PingSettings, 8);
QX_FIELD(PingSettings, ip, 0);
QX_FIELD(PingSettings, frameSize, 4);
QX_FIELD(PingSettings, pause, 6);

QX_RECORD(TraceSettings, 8);
QX_FIELD(TraceSettings, ip, 0);
QX_FIELD(TraceSettings, packetSize, 4);
QX_FIELD(TraceSettings, pause, 6);

QX_RECORD(TrafficSettings, 48);
QX_FIELD(TrafficSettings, reserved0, 0);
QX_FIELD(TrafficSettings, rateUnits, 1);
QX_FIELD(TrafficSettings, rate, 2);
QX_FIELD(TrafficSettings, packetLength, 4);
QX_FIELD(TrafficSettings, reserved6, 6);
QX_FIELD(TrafficSettings, duration, 8);
QX_FIELD(TrafficSettings, learnInt, 12);
QX_FIELD(TrafficSettings, waitInt, 14);
QX_FIELD(TrafficSettings, frameHeader, 16);
QX_FIELD(TrafficSettings, flrThreshold, 44);

QX_RECORD(BertSettings, 24);
QX_FIELD(BertSettings, pattern, 0);
QX_FIELD(BertSettings, reserved1, 1);
QX_FIELD(BertSettings, frameSize, 2);
QX_FIELD(BertSettings, rate, 4);
QX_FIELD(BertSettings, rateUnits, 6);
QX_FIELD(BertSettings, reserved7, 7);
QX_FIELD(BertSettings, duration, 8);
QX_FIELD(BertSettings, userPattern, 12);
QX_FIELD(BertSettings, reserved16, 16);
QX_FIELD(BertSettings, patternOffset, 20);
QX_FIELD(BertSettings, reserved21, 21);

QX_RECORD(JitterSettings, 44);
QX_FIELD(JitterSettings, packetLength, 0);
QX_FIELD(JitterSettings, rate, 2);
QX_FIELD(JitterSettings, rateUnits, 4);
QX_FIELD(JitterSettings, reserved5, 5);
QX_FIELD(JitterSettings, duration, 8);
QX_FIELD(JitterSettings, threshold, 12);
QX_FIELD(JitterSettings, reserved14, 14);
QX_FIELD(JitterSettings, frameHeader, 16);

QX_RECORD(StreamSettings, 36);
QX_FIELD(StreamSettings, active, 0);
QX_FIELD(StreamSettings, reserved1, 1);
QX_FIELD(StreamSettings, rate, 2);
QX_FIELD(StreamSettings, rateUnits, 4);
QX_FIELD(StreamSettings, reserved5, 5);
QX_FIELD(StreamSettings, packetLength, 6);
QX_FIELD(StreamSettings, frameHeader, 8);

QX_RECORD(MultiSettings, 368);
QX_FIELD(MultiSettings, duration, 0);
QX_FIELD(MultiSettings, learnInt, 4);
QX_FIELD(MultiSettings, waitInt, 6);
QX_FIELD(MultiSettings, streams, 8);
static_assert(MultiSettingsFirstHalfSize + MultiSettingsSecondHalfSize == sizeof(MultiSettings),
              "MultiSettings halves");

QX_RECORD(PtpSettings, 16);
QX_FIELD(PtpSettings, externalClock, 0);
QX_FIELD(PtpSettings, mode, 1);
QX_FIELD(PtpSettings, autoDomain, 2);
QX_FIELD(PtpSettings, domain, 3);
QX_FIELD(PtpSettings, duration, 4);
QX_FIELD(PtpSettings, masterIp, 8);
QX_FIELD(PtpSettings, selectedRow, 12);
QX_FIELD(PtpSettings, bmcaIndex, 13);
QX_FIELD(PtpSettings, reserved14, 14);

QX_RECORD(LoopbackSettings, 40);
QX_FIELD(LoopbackSettings, reserved0, 0);
QX_FIELD(LoopbackSettings, replaceIpSrc, 1);
QX_FIELD(LoopbackSettings, replaceIpDst, 2);
QX_FIELD(LoopbackSettings, reserved3, 3);
QX_FIELD(LoopbackSettings, ipSrc, 4);
QX_FIELD(LoopbackSettings, ipDst, 8);
QX_FIELD(LoopbackSettings, qosMode, 12);
QX_FIELD(LoopbackSettings, tos, 13);
QX_FIELD(LoopbackSettings, dscp, 14);
QX_FIELD(LoopbackSettings, replaceVlanId, 15);
QX_FIELD(LoopbackSettings, replaceVlanPrio, 16);
QX_FIELD(LoopbackSettings, reserved17, 17);
QX_FIELD(LoopbackSettings, vlanId, 20);
QX_FIELD(LoopbackSettings, vlanPrio, 24);
QX_FIELD(LoopbackSettings, replaceMacSrc, 25);
QX_FIELD(LoopbackSettings, replaceMacDst, 26);
QX_FIELD(LoopbackSettings, macSrc, 27);
QX_FIELD(LoopbackSettings, macDst, 33);
QX_FIELD(LoopbackSettings, reserved39, 39);

QX_RECORD(Y1564Common, 16);
QX_FIELD(Y1564Common, testFlags, 0);
QX_FIELD(Y1564Common, reserved1, 1);
QX_FIELD(Y1564Common, duration, 4);
QX_FIELD(Y1564Common, testStep, 8);
QX_FIELD(Y1564Common, reserved9, 9);
QX_FIELD(Y1564Common, learnInt, 10);
QX_FIELD(Y1564Common, waitInt, 12);
QX_FIELD(Y1564Common, reserved14, 14);

QX_RECORD(Y1564Stream, 64);
QX_FIELD(Y1564Stream, active, 0);
QX_FIELD(Y1564Stream, reserved1, 1);
QX_FIELD(Y1564Stream, packetLength, 2);
QX_FIELD(Y1564Stream, frameHeader, 4);
QX_FIELD(Y1564Stream, cir, 32);
QX_FIELD(Y1564Stream, eir, 36);
QX_FIELD(Y1564Stream, rateUnits, 40);
QX_FIELD(Y1564Stream, reserved41, 41);

QX_RECORD(Y1564Settings, 272);
QX_FIELD(Y1564Settings, common, 0);
QX_FIELD(Y1564Settings, streams, 16);

QX_RECORD(TrafficResults, 64);
QX_FIELD(TrafficResults, reserved0, 0);
QX_FIELD(TrafficResults, txFrames, 8);
QX_FIELD(TrafficResults, rxFrames, 16);
QX_FIELD(TrafficResults, txBytes, 24);
QX_FIELD(TrafficResults, rate, 32);
QX_FIELD(TrafficResults, pdv, 36);
QX_FIELD(TrafficResults, reserved40, 40);
QX_FIELD(TrafficResults, runt, 44);
QX_FIELD(TrafficResults, jabber, 48);
QX_FIELD(TrafficResults, crc, 52);
QX_FIELD(TrafficResults, pause, 56);
QX_FIELD(TrafficResults, load, 60);
QX_FIELD(TrafficResults, reserved61, 61);

QX_RECORD(RfcSizeEntry, 4);
QX_FIELD(RfcSizeEntry, reserved0, 0);
QX_FIELD(RfcSizeEntry, size, 2);

QX_RECORD(RfcThroughputRow, 16);
QX_FIELD(RfcThroughputRow, status, 0);
QX_FIELD(RfcThroughputRow, reserved1, 1);
QX_FIELD(RfcThroughputRow, load, 4);
QX_FIELD(RfcThroughputRow, rateL1, 8);
QX_FIELD(RfcThroughputRow, rateL2, 12);

QX_RECORD(RfcLatencyRow, 24);
QX_FIELD(RfcLatencyRow, reserved0, 0);
QX_FIELD(RfcLatencyRow, latency, 8);
QX_FIELD(RfcLatencyRow, status, 16);
QX_FIELD(RfcLatencyRow, reserved17, 17);

QX_RECORD(RfcBackToBackRow, 12);
QX_FIELD(RfcBackToBackRow, status, 0);
QX_FIELD(RfcBackToBackRow, reserved1, 1);
QX_FIELD(RfcBackToBackRow, quantity, 4);
QX_FIELD(RfcBackToBackRow, maxT, 8);
QX_FIELD(RfcBackToBackRow, reserved10, 10);

QX_RECORD(RfcFrameLossRow, 504);
QX_FIELD(RfcFrameLossRow, status, 0);
QX_FIELD(RfcFrameLossRow, reserved1, 1);
QX_FIELD(RfcFrameLossRow, loss, 4);
QX_FIELD(RfcFrameLossRow, loads, 404);

QX_RECORD(RfcResults, 4480);
QX_FIELD(RfcResults, sizes, RfcResultsSizesOffset);
QX_FIELD(RfcResults, thr, RfcResultsThrOffset);
QX_FIELD(RfcResults, lat, RfcResultsLatOffset);
QX_FIELD(RfcResults, btb, RfcResultsBtbOffset);
QX_FIELD(RfcResults, frl, RfcResultsFrlOffset);
static_assert(RfcResultsSizesOffset + RfcResultsSizesLength == RfcResultsThrOffset
              && RfcResultsThrOffset + RfcResultsThrLength == RfcResultsLatOffset
              && RfcResultsLatOffset + RfcResultsLatLength == RfcResultsBtbOffset
              && RfcResultsBtbOffset + RfcResultsBtbLength == RfcResultsFrlOffset,
              "RfcResults windows");

QX_RECORD(JitterResults, 104);
QX_FIELD(JitterResults, reserved0, 0);
QX_FIELD(JitterResults, all, 8);
QX_FIELD(JitterResults, reserved16, 16);
QX_FIELD(JitterResults, inOrder, 24);
QX_FIELD(JitterResults, distribution, 32);

QX_RECORD(BertResults, 32);
QX_FIELD(BertResults, rxBits, 0);
QX_FIELD(BertResults, errBits, 8);
QX_FIELD(BertResults, lss, 16);
QX_FIELD(BertResults, los, 20);
QX_FIELD(BertResults, elapsed, 24);
QX_FIELD(BertResults, reserved28, 28);

QX_RECORD(StreamResults, 32);
QX_FIELD(StreamResults, load, 0);
QX_FIELD(StreamResults, reserved1, 1);
QX_FIELD(StreamResults, txFrames, 8);
QX_FIELD(StreamResults, rxFrames, 16);
QX_FIELD(StreamResults, latency, 24);
QX_FIELD(StreamResults, reserved28, 28);

QX_RECORD(MultiResults, 328);
QX_FIELD(MultiResults, reserved0, 0);
QX_FIELD(MultiResults, streams, 8);
static_assert(MultiResultsFirstHalfSize + MultiResultsSecondHalfSize == sizeof(MultiResults),
              "MultiResults halves");

QX_RECORD(DnsResult, 40);
QX_FIELD(DnsResult, host, 0);
QX_FIELD(DnsResult, status, 32);
QX_FIELD(DnsResult, reserved33, 33);
QX_FIELD(DnsResult, ip, 36);

QX_RECORD(Y1564StreamResult, 56);
QX_FIELD(Y1564StreamResult, resultFlags, 0);
QX_FIELD(Y1564StreamResult, reserved1, 1);
QX_FIELD(Y1564StreamResult, irMin, 4);
QX_FIELD(Y1564StreamResult, irMax, 8);
QX_FIELD(Y1564StreamResult, irAvr, 12);
QX_FIELD(Y1564StreamResult, ftdMin, 16);
QX_FIELD(Y1564StreamResult, ftdMax, 20);
QX_FIELD(Y1564StreamResult, ftdAvr, 24);
QX_FIELD(Y1564StreamResult, fdvMin, 28);
QX_FIELD(Y1564StreamResult, fdvMax, 32);
QX_FIELD(Y1564StreamResult, fdvAvr, 36);
QX_FIELD(Y1564StreamResult, lostFrames, 40);
QX_FIELD(Y1564StreamResult, txFrames, 44);
QX_FIELD(Y1564StreamResult, availCount, 48);
QX_FIELD(Y1564StreamResult, unavailCount, 52);

QX_RECORD(Y1564Results, 1592);
QX_FIELD(Y1564Results, reserved0, 0);
QX_FIELD(Y1564Results, configResults, 24);
QX_FIELD(Y1564Results, perfResults, 1368);

QX_RECORD(PortCounters, 168);
QX_FIELD(PortCounters, c, 0);

QX_RECORD(PingEntry, 7);
QX_FIELD(PingEntry, status, 0);
QX_FIELD(PingEntry, seq, 1);
QX_FIELD(PingEntry, latency, 3);

QX_RECORD(PingStats, 24);
QX_FIELD(PingStats, sent, 0);
QX_FIELD(PingStats, received, 4);
QX_FIELD(PingStats, average, 8);
QX_FIELD(PingStats, min, 12);
QX_FIELD(PingStats, max, 16);
QX_FIELD(PingStats, outstanding, 20);
QX_FIELD(PingStats, reserved21, 21);

QX_RECORD(TraceHop, 10);
QX_FIELD(TraceHop, status, 0);
QX_FIELD(TraceHop, ip, 1);
QX_FIELD(TraceHop, time, 5);
QX_FIELD(TraceHop, hop, 9);

QX_RECORD(CablePairDelay, 2);
QX_FIELD(CablePairDelay, polarity, 0);
QX_FIELD(CablePairDelay, latency, 1);

QX_RECORD(CablePairState, 3);
QX_FIELD(CablePairState, status, 0);
QX_FIELD(CablePairState, reserved1, 1);
QX_FIELD(CablePairState, rawLength, 2);

QX_RECORD(CableResults, 23);
QX_FIELD(CableResults, detailsValid, 0);
QX_FIELD(CableResults, swapAB, 1);
QX_FIELD(CableResults, swapCD, 2);
QX_FIELD(CableResults, pairDelay, 3);
QX_FIELD(CableResults, pairState, 11);

QX_RECORD(OamResults, 26);
QX_FIELD(OamResults, valid, 0);
QX_FIELD(OamResults, reserved1, 1);
QX_FIELD(OamResults, tlvType, 4);
QX_FIELD(OamResults, tlvLength, 5);
QX_FIELD(OamResults, oamVersion, 6);
QX_FIELD(OamResults, revision, 7);
QX_FIELD(OamResults, state, 9);
QX_FIELD(OamResults, oamConfig, 10);
QX_FIELD(OamResults, pduConfig, 11);
QX_FIELD(OamResults, oui, 13);
QX_FIELD(OamResults, vendorInfo, 16);
QX_FIELD(OamResults, peerMac, 20);

QX_RECORD(PtpServer, 200);
QX_FIELD(PtpServer, ip, 0);
QX_FIELD(PtpServer, announce, 4);
QX_FIELD(PtpServer, reserved68, 68);
QX_FIELD(PtpServer, tms, 96);
QX_FIELD(PtpServer, tsm, 104);
QX_FIELD(PtpServer, tAverage, 112);
QX_FIELD(PtpServer, discrepancy, 120);
QX_FIELD(PtpServer, syncPdv, 128);
QX_FIELD(PtpServer, syncCount, 136);
QX_FIELD(PtpServer, delayReqCount, 140);
QX_FIELD(PtpServer, reserved144, 144);
QX_FIELD(PtpServer, followUpCount, 168);
QX_FIELD(PtpServer, delayRespCount, 172);
QX_FIELD(PtpServer, reserved176, 176);
QX_FIELD(PtpServer, announceCount, 180);
QX_FIELD(PtpServer, reserved184, 184);

QX_RECORD(PtpResults, 2024);
QX_FIELD(PtpResults, servers, 0);
QX_FIELD(PtpResults, reserved2000, 2000);

QX_RECORD(TestStateHead, 24);
QX_FIELD(TestStateHead, reserved0, 0);
QX_FIELD(TestStateHead, recordTime, 16);
QX_FIELD(TestStateHead, reserved22, 22);

QX_RECORD(TestStateTail, 40);
QX_FIELD(TestStateTail, reserved0, 0);
QX_FIELD(TestStateTail, reportLinkSpeed, 15501 - 15488);
QX_FIELD(TestStateTail, reportLinkSync, 15503 - 15488);
QX_FIELD(TestStateTail, reserved17, 17);

QX_RECORD(TestStateBlock, 15528);
QX_FIELD(TestStateBlock, head, 0);
QX_FIELD(TestStateBlock, iface, 24);
QX_FIELD(TestStateBlock, rfc, 192);
QX_FIELD(TestStateBlock, ping, 416);
QX_FIELD(TestStateBlock, trace, 432);
QX_FIELD(TestStateBlock, traffic, 448);
QX_FIELD(TestStateBlock, bert, 544);
QX_FIELD(TestStateBlock, jitter, 592);
QX_FIELD(TestStateBlock, multi, 680);
QX_FIELD(TestStateBlock, dnsHost, 1416);
QX_FIELD(TestStateBlock, reserved1482, 1482);
QX_FIELD(TestStateBlock, trafficRes, 1552);
QX_FIELD(TestStateBlock, rfcRes, 1680);
QX_FIELD(TestStateBlock, jitterRes, 10640);
QX_FIELD(TestStateBlock, bertRes, 10848);
QX_FIELD(TestStateBlock, multiRes, 10912);
QX_FIELD(TestStateBlock, dnsRes, 11568);
QX_FIELD(TestStateBlock, ptp, 11648);
QX_FIELD(TestStateBlock, loopback, 11680);
QX_FIELD(TestStateBlock, y1564, 11760);
QX_FIELD(TestStateBlock, y1564Res, 12304);
QX_FIELD(TestStateBlock, tail, 15488);

#undef QX_FIELD
#undef QX_RECORD

// ---------------------------------------------------------------------------
// The stored result file: the TestStateBlock, then the ping, trace, PTP and
// statistics blocks.

namespace ReportRecord {
constexpr int TestStateOffset = 0;
constexpr int PingEntriesOffset = 15528;  // PingEntry[2][6]
constexpr int PingStatsOffset = 15612;    // PingStats[2]
constexpr int TraceHopsOffset = 15660;    // TraceHop[2][100]
constexpr int PtpResultsOffset = 17660;   // PtpResults of port A
constexpr int PortCountersOffset = 19684; // PortCounters[4]: Rx A, Tx A, Rx B, Tx B
constexpr int Size = 20356;

static_assert(PingEntriesOffset == TestStateOffset + int(sizeof(TestStateBlock)), "ping entries");
static_assert(PingStatsOffset == PingEntriesOffset + int(sizeof(PingEntry)) * ProcessCount * PingEntryCount,
              "ping stats");
static_assert(TraceHopsOffset == PingStatsOffset + int(sizeof(PingStats)) * ProcessCount, "trace hops");
static_assert(PtpResultsOffset == TraceHopsOffset + int(sizeof(TraceHop)) * ProcessCount * TraceHopCount,
              "PTP results");
static_assert(PortCountersOffset == PtpResultsOffset + int(sizeof(PtpResults)), "port counters");
static_assert(Size == PortCountersOffset + int(sizeof(PortCounters)) * PortCounterRecordCount, "end");
}

// ---------------------------------------------------------------------------
// Helpers

// Transmitted minus received frames. Never below 0: more frames received than
// sent gives 0 rather than a wrapped 64-bit difference (a deliberate fix).
inline quint64 lostFrames(quint64 tx, quint64 rx)
{
    return tx > rx ? tx - rx : 0;
}

// The frames a PTP server sent us (Follow up, Announce, Delay response and
// Sync), summed in 64 bits so four large counts never wrap. The PTP form and
// the report both show this sum.
inline quint64 ptpRxFrames(const PtpServer& s)
{
    return quint64(s.followUpCount) + s.announceCount + s.delayRespCount + s.syncCount;
}

// IPv4 as a settings record holds it: first octet in the most significant byte.
constexpr quint32 makeIpv4(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
}

// VLAN tag control: priority (0..7) in bits 13..15, VLAN ID (0..4095) in bits
// 0..11, bit 12 always 0. Out-of-range inputs are masked.
constexpr quint16 makeTci(quint16 vlanId, quint8 priority)
{
    return quint16(((priority & 0x7u) << 13) | (vlanId & 0x0FFFu));
}
constexpr quint16 tciVlanId(quint16 tci) { return quint16(tci & 0x0FFFu); }
constexpr quint8 tciPriority(quint16 tci) { return quint8((tci >> 13) & 0x7u); }

// MPLS label entry: label (0..1048575) in bits 12..31, QoS (0..7) in bits
// 8..10, TTL (0..255) in bits 0..7, bit 11 always 0. Inputs are masked.
constexpr quint32 makeMpls(quint32 label, quint8 qos, quint8 ttl)
{
    return ((label & 0xFFFFFu) << 12) | ((quint32(qos) & 0x7u) << 8) | quint32(ttl);
}
constexpr quint32 mplsLabel(quint32 entry) { return entry >> 12; }
constexpr quint8 mplsQos(quint32 entry) { return quint8((entry >> 8) & 0x7u); }
constexpr quint8 mplsTtl(quint32 entry) { return quint8(entry & 0xFFu); }

// Stores a host name in a dnsHost field: at most 32 characters (a longer name
// is cut to its first 32), then a NUL, and the rest of the 33 bytes zeroed.
// Returns the number of characters stored. `length` < 0: `text` is
// NUL-terminated.
inline int setDnsHost(char (&field)[DnsHostSize], const char* text, int length = -1)
{
    if (!text)
        length = 0;
    else if (length < 0)
        length = int(std::strlen(text));
    if (length > DnsHostMaxLength)
        length = DnsHostMaxLength;
    std::memset(field, 0, sizeof(field));
    if (length > 0)
        std::memcpy(field, text, size_t(length));
    return length;
}

// Characters of a NUL-terminated text field of N bytes, up to its first NUL
// or its end when it holds none (a record as received need not be terminated).
template <int N>
inline int fieldTextLength(const char (&field)[N])
{
    int n = 0;
    while (n < N && field[n] != '\0')
        ++n;
    return n;
}

// The program's one built-in image of a settings block. The RFC 2544 form
// copies rfc[port] from it; the frame-
// header editor falls back on the frameHeader of rfc, traffic, jitter and
// multi streams of it.
const TestStateBlock& builtInDefaults();

#endif // RECORDS_H
