#pragma once

// Median process CPU milliseconds of one frame from the start pose.
struct FrameCpu {
    double drawFrameMs;
    double emptyFrameMs;
};

// Frame-cost benchmark: from each bench pose, the wall time of the empty
// frame, of the scene replayed from a display list and of drawFrame itself,
// each timed until glFinish returns, and the process CPU time of the empty
// frame and of drawFrame; medians, interleaved frame by frame so that all
// sides see the same machine. Prints the figures and the immediate-mode to
// display-list ratio; returns the CPU times from the start pose.
//
// Needs the program started up (window, textures, camera); leaves the
// camera at the last pose.
FrameCpu benchFrameCost();
