/*
 * Reads POSIX clocks through one helper that folds seconds and nanoseconds into fractional
 * milliseconds.
 */
#include "Clock.h"

#include <time.h>

namespace {

double readMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

double wallMs()
{
    return readMs(CLOCK_MONOTONIC);
}

double processCpuMs()
{
    return readMs(CLOCK_PROCESS_CPUTIME_ID);
}
