#pragma once

#include "FreeFlyCamera.h"

#include <SDL.h>

// The one camera; null until start-up has made it, owned by the program and
// deleted only by releaseAtExit.
extern FreeFlyCamera* theCamera;

// The frame budget: at most 50 passes a second.
constexpr Uint32 framePeriodMs = 20;

// Exit handler: deletes the camera (releasing the grab, showing the cursor)
// while SDL is still up, then shuts SDL down.
void releaseAtExit();

// Clears, draws the scene through the camera's view and presents one frame.
void drawFrame();
