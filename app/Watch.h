#pragma once

#include <SDL.h>

// The program's watch: it keeps the start from hanging and lets SIGTERM and
// SIGINT end the program at any moment. One thread of its own, which never
// touches SDL or OpenGL, sees the signals, a start-up that has waited on the
// display for longer than its bound, and a running program that does not
// end after a signal asked it to quit; it also watches the display's
// connection for the display seam (DisplayPlatform.h). What it does in each
// of its states is WatchStates.h's.

// How long a start-up may wait on the display: for SDL video, the window and
// the pointer grab, the loading of the textures not counted. The whole
// start-up, textures included, took 0.1 to 0.2 s on Xvfb, sway and mutter;
// with 2 cores, or 1, shared with 6 to 8 busy loops, 0.7 s at most on Xvfb
// and 1.8 s at most in 150 starts through Xwayland under mutter. 30 s is
// well beyond any of those, and still ends a start that cannot finish
// before a user gives up on it.
constexpr Uint32 startUpBoundMs = 30000;

// Before SDL_Init, once: starts the watch thread, takes SIGTERM and SIGINT
// over from SDL (where their action is still the default one, so an ignored
// signal stays ignored) and starts the bound of `boundMs` on the start-up.
// Until endStartUp, either signal ends the program as the signal's default
// action does; so does a second signal at any time. Once the bound has run
// out, the program leaves with status 1 and the line "flythrough: the
// display did not let the program start within N s, while <step>", the step
// being the one last named by startUpStep ("starting" before any). Both
// signals reach the watch thread alone from then on: the calling thread,
// and every thread started after, keeps them blocked.
//
// Where the watch cannot start (no descriptor or no thread to be had), it
// says so in one line and the program goes on unwatched: both signals keep
// their default action, at any moment, and the start has no bound.
void beginStartUp(Uint32 boundMs);

// Names the start-up step that now waits on the display, for the bound's
// line: `step` is a constant text such as "opening the window".
void startUpStep(const char* step);

// The step last named by startUpStep, "starting" before any; null once
// endStartUp has been called.
const char* currentStartUpStep();

// Stops and restarts the bound's clock, around start-up work that waits on
// nothing but this machine (the loading of the textures). Resuming gives the
// bound its whole length again.
void pauseStartUpBound();
void resumeStartUpBound();

// Once start-up has finished: the bound is off, and a signal becomes a quit
// request (quitWasSignalled), which the frame loop turns into SDL's quit
// event, as SDL itself does with its own handlers, so that the program
// leaves with status 0. A program that then makes no progress for 3 s (no
// frame pass begins, no step of its way out ends: a display that stopped
// answering) ends as the signal's default action does, with the line
// "flythrough: no progress for 3 s after the signal".
void endStartUp();

// True once a signal has asked the running program to quit. Asked at the
// head of each frame pass, it is also the pass's sign of progress.
bool quitWasSignalled();

// A step of the program's own way out is done: the grace after a quit
// signal runs again from now.
void quitProgressed();

// Once the program's own way out is done (the camera deleted, SDL shut
// down): the grace after a quit signal is off, so that what the C runtime
// still does on its way out, such as a sanitizer build's leak check, is not
// cut short and taken for a program that hangs.
void endQuitGrace();
