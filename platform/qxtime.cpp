#include "qxtime.h"

#include <cerrno>
#include <ctime>

namespace qx {

std::uint32_t tickCount()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u
                           + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

void sleepMs(std::uint32_t ms)
{
    timespec left{};
    left.tv_sec = static_cast<time_t>(ms / 1000u);
    left.tv_nsec = static_cast<long>(ms % 1000u) * 1000000L;
    // nanosleep leaves the unslept rest in its second argument when a signal
    // interrupts it, so the loop sleeps exactly the remainder.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace qx
