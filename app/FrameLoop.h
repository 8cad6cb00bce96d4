#pragma once

#include "FreeFlyCamera.h"

#include <SDL.h>

// The one camera; null until start-up has made it, owned by the program and
// deleted only by releaseAtExit.
extern FreeFlyCamera* theCamera;

// The frame budget: at most 50 passes a second.
constexpr Uint32 framePeriodMs = 20;

// The file that the key p writes, in the working directory.
constexpr const char* screenshotFile = "test.bmp";

// Brings the program up, in this order: SDL video; the exit handler
// releaseAtExit; the caption "SDL GL Application"; a 640 by 480, 32-bit
// SDL_OPENGL window with SDL's default context attributes; the projection
// (70 degrees vertical, aspect 640/480, near 0.001, far 1000); depth testing
// and 2D texturing; the scene textures, from the working directory; and the
// camera at (0, 0, 2) in theCamera, which grabs the pointer and hides the
// cursor.
//
// Returns 0 when everything is up. Returns 1, after printing one line
// "flythrough: <what failed>: <SDL's error>" on standard error, when SDL
// video or the OpenGL window cannot be brought up; the program then has
// nothing to show and should end with that status (the exit handler, once
// registered, shuts SDL down). Missing texture files are not failures.
//
// Unless the user has chosen a video driver through SDL_VIDEODRIVER, it
// picks SDL's Wayland driver in a Wayland session where the loaded SDL has
// one, and X11 otherwise (VideoDriverChoice.h). Call it once, before
// anything else touches SDL.
int startUp();

// Milliseconds from `stamp` to `now` on SDL's 32-bit millisecond counter.
// Unsigned arithmetic keeps the result right across the counter's
// wrap-around (about every 49.7 days).
Uint32 millisecondsSince(Uint32 stamp, Uint32 now);

// How long the loop sleeps after a pass whose advance-to-swap time was
// `spentMs`: framePeriodMs - spentMs while that is positive (1 to 20 ms),
// otherwise 0, meaning no sleep at all.
Uint32 sleepAfterPass(Uint32 spentMs);

// Hands one event to its handler: key-down of Escape and SDL_QUIT call
// exit(0); key-down of p (whatever the modifiers) writes screenshotFile and
// stops there; every other key-down and every key-up go to the camera's
// handleKey, mouse motion to handleMouseMotion, button presses and releases
// to handleMouseButton; any other event is ignored. Needs theCamera set for
// the events it forwards, and a current OpenGL context for p.
void dispatchEvent(const SDL_Event& event);

// One pass of the frame loop: dispatches every queued event in queue order,
// advances the camera by the time since `advanceStamp` (which then moves on
// to the time of this advance), draws the frame, and sleeps out whatever is
// left of framePeriodMs. Needs what drawFrame needs.
void runFramePass(Uint32& advanceStamp);

// The frame loop: takes the first advance stamp, then runs passes for ever.
// The program leaves it only through exit(0) from dispatchEvent.
[[noreturn]] void runFrameLoop();

// Clears colour and depth, loads the identity into the modelview matrix,
// applies the camera's view, draws the scene, flushes and swaps the buffers.
// Needs the OpenGL window of start-up and theCamera set.
void drawFrame();

// Exit handler, registered with atexit right after SDL_Init: deletes the
// camera, if there is one, while SDL is still up (releasing the grab and
// showing the cursor), then shuts SDL down. It leaves theCamera as it was.
void releaseAtExit();
