#pragma once

#include <SDL.h>

// Builds a monochrome SDL cursor from the strings of cursor source text:
// lines[0] the header "W h ...", lines[1..3] the colours (not read),
// lines[4..3+h] the pixel rows ("X" black, "." white, anything else
// transparent), lines[4+h] the hot spot "x,y". Returns null, with nothing
// leaked, when the strings do not describe a valid cursor (see the .cpp for
// the limits) or SDL refuses it. The caller owns the cursor and frees it with
// SDL_FreeCursor. Needs SDL video initialised.
SDL_Cursor* createCursorFromXpm(const char* const lines[]);
