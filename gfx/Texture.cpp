#include "Texture.h"

#include "ImageDecoding.h"
#include "PixelLayout.h"

#include <GL/glu.h>

#include <cstring>

namespace {

// The loaded picture's own format with depth and masks replaced; the rest
// (colour key, per-surface alpha) is the picture's, so that the conversion
// reads it the way it was loaded.
SDL_PixelFormat rgbaFormatLike(const SDL_PixelFormat& source)
{
    SDL_PixelFormat format = source;
    // TRAP: no palette in the target, though the picture may have one (the
    // conversion reads the picture's colours through the picture's own
    // format). The classic SDL ignores a 32-bit target's palette, but the
    // compatibility layer then makes its own layout, 32-bit XRGB whatever the
    // masks say: a palette or grey PNG reached OpenGL with red and blue
    // swapped and alpha 0.
    format.palette = nullptr;
    format.BitsPerPixel = 32;
    format.BytesPerPixel = 4;
    format.Rmask = rgbaRedMask;
    format.Gmask = rgbaGreenMask;
    format.Bmask = rgbaBlueMask;
    format.Amask = rgbaAlphaMask;
    return format;
}

void clearOpenGlErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

// The surface's rows are width x 4 bytes, which OpenGL's default unpack
// alignment of 4 reads without any pixel-store setting. False when the
// upload failed: GLU's mipmap builder out of memory, or a level OpenGL
// refused (a side past its largest, no memory for it).
bool upload(const SDL_Surface& rgba, bool useMipmaps)
{
    // Errors left from before are not this upload's.
    clearOpenGlErrors();
    if (useMipmaps) {
        // GLU rescales sides that are not powers of two, and sides past the
        // largest OpenGL takes. It reports its own failures; those of the
        // levels it hands to OpenGL show as OpenGL errors.
        if (gluBuild2DMipmaps(GL_TEXTURE_2D, 4, rgba.w, rgba.h, GL_RGBA, GL_UNSIGNED_BYTE,
                              rgba.pixels) != 0)
            return false;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, 4, rgba.w, rgba.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.pixels);
    }
    if (glGetError() != GL_NO_ERROR)
        return false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    useMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

}  // namespace

GLuint loadTextureFile(const char* path, bool useMipmaps)
{
    // Declared in this order so that they are freed flipped, converted, loaded.
    const OwnedSurface loaded = decodeImageFile(path);
    if (!loaded)
        return 0;
    SDL_PixelFormat rgba = rgbaFormatLike(*loaded->format);
    const OwnedSurface converted(SDL_ConvertSurface(loaded.get(), &rgba, 0));
    if (!converted)
        return 0;
    // OpenGL takes the first row as the bottom edge (t = 0); SDL holds the
    // top row first.
    const OwnedSurface flipped(flipVertically(converted.get()));
    if (!flipped)
        return 0;

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (upload(*flipped, useMipmaps))
        return name;
    // No texture: the name goes back, the binding is as it was, and the
    // failure's errors go with it.
    glDeleteTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    clearOpenGlErrors();
    return 0;
}

SDL_Surface* flipVertically(SDL_Surface* surface)
{
    const SDL_PixelFormat& format = *surface->format;
    SDL_Surface* flipped = SDL_CreateRGBSurface(0, surface->w, surface->h, format.BitsPerPixel,
                                                format.Rmask, format.Gmask, format.Bmask,
                                                format.Amask);
    if (!flipped)
        return nullptr;
    if (SDL_LockSurface(surface) != 0) {
        SDL_FreeSurface(flipped);
        return nullptr;
    }
    SDL_LockSurface(flipped);  // a new software surface: nothing to fail

    // Each surface is walked by its own pitch, which may hold padding past
    // the pixels; only the pixels of a row are copied.
    const size_t rowBytes = static_cast<size_t>(surface->w) * format.BytesPerPixel;
    const Uint8* source = static_cast<const Uint8*>(surface->pixels);
    Uint8* target = static_cast<Uint8*>(flipped->pixels);
    for (int row = 0; row < surface->h; ++row)
        std::memcpy(target + static_cast<size_t>(row) * flipped->pitch,
                    source + static_cast<size_t>(surface->h - 1 - row) * surface->pitch,
                    rowBytes);

    SDL_UnlockSurface(flipped);
    SDL_UnlockSurface(surface);
    return flipped;
}
