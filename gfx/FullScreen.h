#pragma once

// Switches to a full-screen OpenGL video mode of the first (largest) size SDL
// lists for full-screen OpenGL, at the current display depth, after storing
// that size in the outputs that are not null. Returns 0 when the switch
// succeeded, and also when SDL lists no size or accepts any size: then the
// video mode stays as it was and the outputs are left alone. Returns -1 when
// SDL refused the mode; the outputs hold the size all the same, and the video
// mode is as SDL leaves it. Sets no OpenGL state (no projection, no
// viewport). Needs SDL video initialised.
int enterFullScreen(int* widthOut, int* heightOut);
