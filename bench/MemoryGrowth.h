#pragma once

// Memory benchmark: runs 10,000 frames through drawFrame, cycling the bench
// poses, with a screenshot every 200th frame (50 in all, written into a
// scratch folder that is removed afterwards), and prints the resident size
// after 1,000 and after 10,000 frames, the growth between them and the
// largest size seen in between.
//
// Needs the program started up; leaves the camera at the last pose.
void benchMemoryGrowth();
