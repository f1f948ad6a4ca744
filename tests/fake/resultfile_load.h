#ifndef RESULTFILE_LOAD_H
#define RESULTFILE_LOAD_H

// Offsets of the BERT, traffic, jitter, multistream, ping and trace areas of
// the test result file, and the variants of those areas that the report
// tests write besides the full record's.

#include "resultfile.h"

namespace ResultFile {

namespace LoadArea {
constexpr int PingSettings = 0x1A0;     // [2] x 8
constexpr int TraceSettings = 0x1B0;    // [2] x 8
constexpr int TrafficSettings = 0x1C0;  // [2] x 48
constexpr int BertSettings = 0x220;     // [2] x 24
constexpr int JitterSettings = 0x250;   // [2] x 44
constexpr int MultiSettings = 0x2A8;    // [2] x 368; streams of 36 bytes from 8
constexpr int TrafficResults = 0x610;   // [2] x 64
constexpr int JitterResults = 0x2990;   // [2] x 104
constexpr int BertResults = 0x2A60;     // [2] x 32
constexpr int MultiResults = 0x2AA0;    // [2] x 328; streams of 32 bytes from 8
constexpr int PingEntrySize = 7;
constexpr int PingStatsSize = 24;
constexpr int TraceHopSize = 10;

// Every byte range of the record that the six reports read.
struct Range {
    int offset;
    int size;
};
constexpr Range ranges[] = {
    {PingSettings, 16},   {TraceSettings, 16},  {TrafficSettings, 96}, {BertSettings, 48},
    {JitterSettings, 88}, {MultiSettings, 736}, {TrafficResults, 128}, {JitterResults, 208},
    {BertResults, 64},    {MultiResults, 656},  {PingEntries, 84},     {PingStats, 48},
    {TraceHops, 2000},
};
} // namespace LoadArea

// Edge values the full record cannot hold at the same time: a BERT past its
// duration, more frames in order or received than sent, a product of frames
// and frame size past 64 bits, the smallest jitter threshold, a ping row
// with status 0, and a 100-hop trace on port A.
void fillLoadEdges(Writer& w);
// Every byte of the six reports' areas set to value: codes, counts and
// indices out of any range (0xFF), or zeros.
void fillLoadAreas(Writer& w, quint8 value);
// The six reports' areas filled with a fixed pseudo-random byte sequence.
void fillLoadNoise(Writer& w, quint32 seed);

} // namespace ResultFile

#endif // RESULTFILE_LOAD_H
