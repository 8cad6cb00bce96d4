#pragma once

#include "FrameCost.h"

// Steady-state benchmark: 10 s of the program's own loop passes from the
// start pose, then 10 s of a bare loop that paces itself by the same rule
// around an empty frame; prints both frame rates and their ratio, and the
// program's CPU time per second of wall time against the CPU time of one
// drawFrame (from the frame-cost benchmark) times its frame rate, and the
// same for the bare loop and the empty frame, as a yardstick of what the
// pacing itself adds.
//
// Needs the program started up; leaves the camera where the passes left it.
void benchSteadyState(const FrameCpu& frameCpu);
