#pragma once

#include <SDL.h>

// Builds a monochrome SDL cursor from the strings of cursor source text, as
// writeCursorSource declares them: lines[0] the header "W h ..." (width then
// height; what follows is not read), lines[1..3] the colours (not read: "X"
// is always black and "." white), lines[4..3+h] the pixel rows ("X" black,
// "." white, any other character transparent), lines[4+h] the hot spot "x,y".
//
// Returns null, with nothing leaked, when SDL refuses the cursor or the
// strings lie outside these limits: W a multiple of 8 from 8 to 1024, h from
// 1 to 1024, every pixel row at least W characters (more are ignored), the
// hot spot inside the cursor. The array must hold at least h + 5 entries or
// end with a null pointer: a null entry at or before index 4 + h (where the
// size read from the header says the strings go on) also gives null, so an
// array of unknown length can be passed safely with a null after its last
// string. Text that writeCursorSource wrote for a picture of at most 1024 by
// 1024 pixels is always taken.
//
// The caller owns the cursor and frees it with SDL_FreeCursor. Needs SDL
// video initialised.
SDL_Cursor* createCursorFromXpm(const char* const lines[]);
