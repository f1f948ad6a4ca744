#ifndef QXTIME_H
#define QXTIME_H

#include <cstdint>

// Millisecond clock and sleep for the programs' timing loops, in place of the
// Windows tick count and Sleep. Qt-free: the updater links this too.
namespace qx {

// Milliseconds on the monotonic clock, cut to 32 bits: it wraps after about
// 49.7 days like the Windows tick count, so callers measure elapsed time as an
// unsigned difference (now - start), which stays right across the wrap.
std::uint32_t tickCount();

// Sleeps at least ms milliseconds; a signal does not cut the pause short.
void sleepMs(std::uint32_t ms);

} // namespace qx

#endif // QXTIME_H
