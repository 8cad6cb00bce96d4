#pragma once

#include <SDL.h>

// The seam between the program and the display system under SDL's video
// driver (X11 or Wayland). What differs between the two lives behind it, one
// file each (X11Display.cpp, WaylandDisplay.cpp); the rest of the program
// asks these functions and never which system runs.
//
// The watch thread (Watch.h) also watches the connection for it.

// Before SDL_Init, once. Keeps SDL from having a D-Bus session bus launched
// for it where none runs (DBUS_SESSION_BUS_ADDRESS, unless the user has set
// it). Picks SDL's video driver, unless the user has named one in
// SDL_VIDEODRIVER:
// - Wayland in a Wayland session (WAYLAND_DISPLAY set) when the SDL 1.2
//   loaded at run time is the compatibility layer over SDL 2, the only one
//   with a Wayland driver: there the pointer lock and the relative motion
//   come from the compositor itself, which Xwayland does not always get;
// - X11 otherwise, also when no display is reachable at all: SDL's other
//   fallbacks would take over the terminal (the classic library's text-mode
//   driver) or run unseen (the layer's offscreen one) instead of failing in
//   SDL_Init with their own error.
// The same binary runs on either library (LD_LIBRARY_PATH picks one), so the
// choice asks the loaded library, not the build's headers. Then it sets
// that system's own SDL settings, where the user has not (on Wayland, how
// the window is decorated: WaylandDisplay.cpp), and starts watching its
// connection, as watchForLostDisplay says.
void chooseDisplaySystem();

// Makes the program leave at once, with one line of its own on standard
// error ("flythrough: lost the connection to the X display", or "... to the
// Wayland display") and status 1, when its connection to the display breaks:
// the X server or the compositor ended, or the connection was cut.
//
// On X, Xlib would otherwise call exit(1) from inside SDL's event polling,
// and the exit handlers' SDL calls on the dead connection then crash (the
// classic SDL 1.2, which has already dropped its display) or spin for ever
// (the compatibility layer over SDL 2). On Wayland, SDL 2 turns the broken
// connection into an ordinary quit request, and a decoration plugin built on
// GTK ends the process from inside SDL's event handling with a line of its
// own. With the display gone there is nothing left to release: the grab,
// the cursor and the window went with it.
//
// chooseDisplaySystem starts this for the system it chose, so that a display
// lost during start-up ends the program too; call this again once SDL's
// window is up, after SDL has set its own handlers, for the system SDL
// really runs on.
void watchForLostDisplay();

// Leaves as above if the connection has already broken; returns otherwise.
// Before SDL's event handling reads from it, which would treat the broken
// connection as something else.
void leaveIfDisplayLost();

// Leaves as above if the display has gone, asking it where the program's
// connection does not show that yet; returns where it is there. At a quit
// request, which SDL makes of a connection of its own that broke, maybe a
// moment before the program's shows it.
void leaveIfDisplayGone();

// Makes the display system handle every request sent so far and SDL queue
// the events those requests caused. A pump alone sees only the events that
// have already come back, which after a warp or a grab may be none of them.
// Needs SDL video and the window up.
void settleDisplayEvents();
