#pragma once

#include <SDL.h>

// The frame budget: at most 50 passes a second.
constexpr Uint32 framePeriodMs = 20;

// Milliseconds from `stamp` to `now` on SDL's 32-bit millisecond counter.
// Unsigned arithmetic keeps the result right across the counter's
// wrap-around (about every 49.7 days).
Uint32 millisecondsSince(Uint32 stamp, Uint32 now);

// How long the loop sleeps after a pass whose advance-to-swap time was
// `spentMs`: framePeriodMs - spentMs while that is positive (1 to 20 ms),
// otherwise 0, meaning no sleep at all.
Uint32 sleepAfterPass(Uint32 spentMs);

// One pass of the frame loop: leaves if the display connection has broken,
// queues SDL's quit event once a signal has asked for it (DisplaySystem.h),
// dispatches every queued event in queue order,
// advances the camera by the time since `advanceStamp` (which then moves on
// to the time of this advance), draws the frame (saving it to
// screenshotFile before it is shown when an event asked for a screenshot),
// and sleeps out whatever is left of framePeriodMs. Needs what drawFrame
// needs.
void runFramePass(Uint32& advanceStamp);

// The frame loop: takes the first advance stamp, then runs passes for ever.
// The program leaves it only through exit(0) from dispatchEvent.
[[noreturn]] void runFrameLoop();
