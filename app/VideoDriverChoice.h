#pragma once

// Which of SDL's video drivers the program runs on, chosen before SDL starts
// (through SDL_VIDEODRIVER, which SDL reads at SDL_Init):
// - a driver the user named in SDL_VIDEODRIVER, left alone;
// - Wayland in a Wayland session (WAYLAND_DISPLAY set) when the SDL 1.2
//   loaded at run time is the compatibility layer over SDL 2, the only one
//   with a Wayland driver: there the pointer lock and the relative motion
//   come from the compositor itself, which Xwayland does not always get;
// - X11 otherwise, also when no display is reachable at all: SDL's other
//   fallbacks would take over the terminal (the classic library's
//   text-mode driver) or run unseen (the layer's offscreen one) instead of
//   failing in SDL_Init with their own error.
// The same binary runs on either library (LD_LIBRARY_PATH picks one), so
// the choice asks the loaded library, not the build's headers.
void chooseVideoDriver();
