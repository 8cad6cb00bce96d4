#pragma once

#include <SDL.h>

// The file that the key p writes, in the working directory.
constexpr const char* screenshotFile = "test.bmp";

// Hands one event to its handler: key-down of Escape and SDL_QUIT call
// exit(0) (SDL_QUIT after leaving as the lost display does, where SDL took
// a broken connection for a quit request); key-down of p (whatever the modifiers) writes screenshotFile and
// stops there; every other key-down and every key-up go to the camera's
// handleKey, mouse motion to handleMouseMotion, button presses and releases
// to handleMouseButton; any other event is ignored. Needs theCamera set for
// the events it forwards, and a current OpenGL context for p.
void dispatchEvent(const SDL_Event& event);
