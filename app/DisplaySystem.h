#pragma once

#include <SDL.h>

// The seam between the program and the display system under SDL's video
// driver (X11 or Wayland). What differs between the two lives behind it, one
// file each (X11Display.cpp, WaylandDisplay.cpp); the rest of the program
// asks these functions and never which system runs.
//
// It also keeps the start from hanging and lets signals end the program at
// any moment: one watch thread of its own, which never touches SDL or
// OpenGL, sees SIGTERM and SIGINT, a display connection that breaks, and a
// start-up that has waited on the display for longer than startUpBoundMs.

// How long a start-up may wait on the display: for SDL video, the window and
// the pointer grab, the loading of the textures not counted. The whole
// start-up, textures included, took 0.1 to 0.2 s on Xvfb, sway and mutter;
// with 2 cores, or 1, shared with 6 to 8 busy loops, 0.7 s at most on Xvfb
// and 1.8 s at most in 150 starts through Xwayland under mutter. 30 s is
// well beyond any of those, and still ends a start that cannot finish
// before a user gives up on it.
constexpr Uint32 startUpBoundMs = 30000;

// Before SDL_Init, once. Picks SDL's video driver, unless the user has named
// one in SDL_VIDEODRIVER:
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
// For the places that would treat the broken connection as something else:
// before SDL's event handling reads from it, and at a quit request.
void leaveIfDisplayLost();

// Makes the display system handle every request sent so far and SDL queue
// the events those requests caused. A pump alone sees only the events that
// have already come back, which after a warp or a grab may be none of them.
// Needs SDL video and the window up.
void settleDisplayEvents();

// Before SDL_Init, once: takes SIGTERM and SIGINT over from SDL (where their
// action is still the default one, so an ignored signal stays ignored) and
// starts the bound of `boundMs` on the start-up. Until endStartUp, either
// signal ends the program as the signal's default action does; so does a
// second signal at any time. Once the bound has run out, the program leaves
// with status 1 and the line "flythrough: the display did not let the
// program start within N s, while <step>", the step being the one last
// named by startUpStep ("starting" before any). Both signals reach the
// watch thread alone from then on: the calling thread, and every thread
// started after, keeps them blocked.
void beginStartUp(Uint32 boundMs);

// Names the start-up step that now waits on the display, for the bound's
// line: `step` is a constant text such as "opening the window".
void startUpStep(const char* step);

// Stops and restarts the bound's clock, around start-up work that waits on
// nothing but this machine (the loading of the textures). Resuming gives the
// bound its whole length again.
void pauseStartUpBound();
void resumeStartUpBound();

// Once start-up has finished: the bound is off, and a signal becomes a quit
// request (quitWasSignalled), which the frame loop turns into SDL's quit
// event, as SDL itself does with its own handlers, so that the program
// leaves with status 0. A program still running 3 s after that signal ends
// as the signal's default action does, with the line "flythrough: still
// running 3 s after the signal".
void endStartUp();

// True once a signal has asked the running program to quit.
bool quitWasSignalled();

// Once the program's own way out is done (the camera deleted, SDL shut
// down): the grace after a quit signal is off, so that what the C runtime
// still does on its way out, such as a sanitizer build's leak check, is not
// cut short and taken for a program that hangs.
void endQuitGrace();
