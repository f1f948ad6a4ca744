#ifndef RESULTFILE_BENCH_H
#define RESULTFILE_BENCH_H

// Offsets of the RFC 2544, Y.1564 and PTP areas of the test result file, for
// tests that change single values of the built record.

namespace ResultFile {

inline int rfcSettings(int port) { return 192 + 112 * port; }
inline int rfcResults(int port) { return 1680 + 4480 * port; }
inline int y1564Settings(int port) { return 11760 + 272 * port; }
inline int y1564Results(int port) { return 12304 + 1592 * port; }
constexpr int PtpSettingsA = 11648;      // 16 bytes; selected row at 12, BMCA index at 13
constexpr int PtpSelectedRow = 2;        // the server the built record selects

} // namespace ResultFile

#endif // RESULTFILE_BENCH_H
