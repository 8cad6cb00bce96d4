#pragma once

// Switches to a full-screen OpenGL video mode of the largest size SDL lists,
// at the current display depth, and stores that size in the outputs that are
// not null. Returns 0 when the switch succeeded and also when SDL lists no
// size or accepts any size (then nothing changes and the outputs are left
// alone); -1 when SDL refused the mode. Needs SDL video initialised.
int enterFullScreen(int* widthOut, int* heightOut);
