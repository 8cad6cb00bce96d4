#pragma once

// Steady-state benchmark: 10 s of the program's own loop passes from the
// start pose, then 10 s of a bare loop that paces itself by the same rule
// around an empty frame; prints both frame rates and their ratio, and the
// program's CPU time per second of wall time against `frameCpuMs` (the
// process CPU time of one drawFrame) times its frame rate.
//
// Needs the program started up; leaves the camera where the passes left it.
void benchSteadyState(double frameCpuMs);
