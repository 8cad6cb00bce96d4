#pragma once

#include <SDL.h>

// The channel masks of the 32-bit pixels that texture loading, the
// screenshot and the cursor writer hand to or take from OpenGL, and that the
// tests' pictures are written with. On any host they put each pixel's bytes
// in memory in the order red, green, blue, alpha: what OpenGL reads and
// writes as GL_RGBA with GL_UNSIGNED_BYTE, and what a file format's bytes
// are. SDL reads a pixel as one Uint32 in the host's byte order, so the
// masks follow that order.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr Uint32 rgbaRedMask = 0xFF000000;
constexpr Uint32 rgbaGreenMask = 0x00FF0000;
constexpr Uint32 rgbaBlueMask = 0x0000FF00;
constexpr Uint32 rgbaAlphaMask = 0x000000FF;
#else
constexpr Uint32 rgbaRedMask = 0x000000FF;
constexpr Uint32 rgbaGreenMask = 0x0000FF00;
constexpr Uint32 rgbaBlueMask = 0x00FF0000;
constexpr Uint32 rgbaAlphaMask = 0xFF000000;
#endif
