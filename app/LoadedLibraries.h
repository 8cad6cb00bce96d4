#pragma once

// Keeps every shared library loaded so far mapped until the process ends,
// whoever closes it later.
//
// Called once the OpenGL window is open. Over SDL 3, SDL_Quit closes the EGL
// library that SDL opened for a Wayland window, and with it Mesa's driver,
// while the worker threads that llvmpipe started with the context still wait
// inside that driver's code; one that wakes after the unmapping runs into a
// hole, and the program that was quitting dies of SIGSEGV instead of ending
// with 0. Kept mapped, those threads sleep on until the process ends.
void pinLoadedLibraries();
