#pragma once

#include <SDL.h>

// The file that the key p writes, in the working directory.
constexpr const char* screenshotFile = "test.bmp";

// Hands one event to its handler: key-down of Escape and SDL_QUIT call
// exit(0) (SDL_QUIT after leaving as the lost display does, where SDL took
// a broken connection for a quit request); key-down of p (whatever the
// modifiers) asks for a screenshot and stops there; every other key-down
// and every key-up go to the camera's handleKey, mouse motion to
// handleMouseMotion, button presses and releases to handleMouseButton; any
// other event is ignored. Needs theCamera set for the events it forwards.
//
// Returns true for the key-down of p: the caller then saves the frame it
// draws next to screenshotFile, once drawn and before it is shown
// (drawFrame). The buffer the frame is drawn in holds nothing defined
// before that, since a buffer swap leaves its contents to the OpenGL
// implementation: black before the first frame, a frame some passes old on
// Wayland.
bool dispatchEvent(const SDL_Event& event);
