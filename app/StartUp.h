#pragma once

#include "FreeFlyCamera.h"

// The one camera; null until start-up has made it, owned by the program and
// deleted only by releaseAtExit.
extern FreeFlyCamera* theCamera;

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
// one, and X11 otherwise (DisplaySystem.h). From its first step until it
// returns, SIGTERM and SIGINT end the program, a lost display ends it with
// one line and status 1, and so does a start that has waited on the display
// for longer than startUpBoundMs (DisplaySystem.h). Call it once, before
// anything else touches SDL.
int startUp();

// Exit handler, registered with atexit right after SDL_Init: deletes the
// camera, if there is one, while SDL is still up (releasing the grab and
// showing the cursor), then shuts SDL down. It leaves theCamera as it was.
void releaseAtExit();
