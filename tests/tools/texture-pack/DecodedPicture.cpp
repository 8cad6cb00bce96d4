/*
 * Loads a picture with SDL_image and converts it through a second surface into tightly packed RGBA
 * bytes, noting the first surface's format before the conversion hides it.
 */
#include "DecodedPicture.h"

#include "PixelLayout.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

DecodedPicture decodePicture(const std::string& path)
{
    DecodedPicture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return picture;
    picture.width = loaded->w;
    picture.height = loaded->h;
    picture.bytesPerPixel = loaded->format->BytesPerPixel;
    picture.hasAlpha = loaded->format->Amask != 0;
    // Bytes red, green, blue, alpha in memory.
    SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32,
                                             rgbaRedMask, rgbaGreenMask, rgbaBlueMask,
                                             rgbaAlphaMask);
    // If either surface cannot be made, the size and format are already filled in, but rgba stays
    // empty and loaded stays false.
    if (rgba) {
        SDL_Surface* converted = SDL_ConvertSurface(loaded, rgba->format, SDL_SWSURFACE);
        if (converted) {
            picture.rgba.resize(static_cast<size_t>(converted->w) * converted->h * 4);
            SDL_LockSurface(converted);
            // Copied row by row because SDL may pad rows: pitch is the bytes from one row to the
            // next, while rgba takes exactly w * 4.
            for (int y = 0; y < converted->h; ++y)
                std::memcpy(&picture.rgba[static_cast<size_t>(y) * converted->w * 4],
                            static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                            static_cast<size_t>(converted->w) * 4);
            SDL_UnlockSurface(converted);
            SDL_FreeSurface(converted);
            picture.loaded = true;
        }
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
    return picture;
}
