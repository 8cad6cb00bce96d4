#include "Screenshot.h"

#include "FileReplacement.h"
#include "OwnedSurface.h"
#include "PixelLayout.h"
#include "Texture.h"

#include <GL/gl.h>

namespace {

// The framebuffer's alpha is not what the window shows: a framebuffer with
// an alpha channel (SDL 2's, under the compatibility layer) holds whatever
// the scene wrote there, and SDL's BMP writer then either keeps it (a
// transparent 32-bit file) or blends the picture over black by it.
void makeOpaque(SDL_Surface& rgba)
{
    Uint8* row = static_cast<Uint8*>(rgba.pixels);
    for (int y = 0; y < rgba.h; ++y, row += rgba.pitch)
        for (int x = 0; x < rgba.w; ++x)
            row[x * 4 + 3] = 255;  // the fourth byte of each pixel: GL_RGBA's alpha
}

}  // namespace

int saveScreenshot(const char* path)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Declared in this order so that they are freed flipped, then capture.
    const OwnedSurface capture(SDL_CreateRGBSurface(0, viewport[2], viewport[3], 32, rgbaRedMask,
                                                    rgbaGreenMask, rgbaBlueMask, rgbaAlphaMask));
    if (!capture)
        return -1;

    SDL_LockSurface(capture.get());
    // Straight into the surface: its pitch of width x 4 bytes is what the
    // default pack alignment of 4 writes. The rows arrive bottom row first.
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
                 capture->pixels);
    makeOpaque(*capture);
    SDL_UnlockSurface(capture.get());

    const OwnedSurface flipped(flipVertically(capture.get()));
    if (!flipped)
        return -1;
    // A new file renamed over `path` once whole: a write that fails halfway
    // leaves the previous picture as it was.
    FileReplacement file(path);
    if (!file.stream())
        return -1;
    SDL_RWops* stream = SDL_RWFromFP(file.stream(), 0);
    if (!stream)
        return -1;
    const bool saved = SDL_SaveBMP_RW(flipped.get(), stream, 0) == 0;
    SDL_RWclose(stream);  // frees the SDL stream alone: the file stays open
    return saved && file.commit() ? 0 : -1;
}
