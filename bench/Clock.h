#pragma once

// Milliseconds of wall time on a clock that never jumps, from an arbitrary
// origin: only differences mean anything.
double wallMs();

// Milliseconds of CPU time used so far by the whole process, every thread
// included, so that Mesa's rasterizer threads count with the main one.
double processCpuMs();
