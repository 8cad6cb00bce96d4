/*
 * Writes in-memory RGBA pictures to disk as PNG through libpng's simplified interface, or as BMP
 * through an SDL surface laid over the same pixels.
 */
#include "TestImages.h"

#include "PixelLayout.h"

#include <SDL.h>
#include <png.h>

TestImage::TestImage(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill)
{
}

bool writePng(const std::string& path, const TestImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no conversion to 8 bits; the second, the row stride, means rows packed
    // without gaps.
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

bool writeBmp(const std::string& path, const TestImage& image)
{
    // The pixels are RGBA bytes; a zero alpha mask makes SDL ignore the fourth.
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(
        const_cast<Rgba*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        rgbaRedMask, rgbaGreenMask, rgbaBlueMask, 0);
    if (!surface)
        return false;
    const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
    // The surface borrowed the pixels, so freeing it leaves the image intact.
    SDL_FreeSurface(surface);
    return saved;
}
