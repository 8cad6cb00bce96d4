#include "ImageDecoding.h"

#include "PixelLayout.h"

#include <SDL_image.h>

#include <cstring>
#include <string>

namespace {

// SDL_image's PNG loader makes a 16-bit surface for one picture only: a
// grey one whose tRNS chunk libpng has expanded into an alpha byte after
// each grey byte (every other PNG comes with 8, 24 or 32 bits).
bool holdsGreyAlphaPairs(const SDL_Surface& png)
{
    return png.format->BytesPerPixel == 2;
}

// SDL_image's JPEG loader makes a 32-bit surface for four channels only,
// holding libjpeg's CMYK bytes in that order.
bool holdsInk(const SDL_Surface& jpeg)
{
    return jpeg.format->BytesPerPixel == 4;
}

void greyAlphaToRgba(const Uint8* pair, Uint8* rgba)
{
    rgba[0] = rgba[1] = rgba[2] = pair[0];
    rgba[3] = pair[1];
}

// Four-channel JPEGs store the inks inverted, as Adobe's software writes
// them (255 is no ink); libjpeg passes them on as stored, and other readers
// (ImageMagick among them) take them so, marker or not. Without a colour
// profile, each colour is its inverted ink scaled by the inverted black.
void invertedInkToRgba(const Uint8* ink, Uint8* rgba)
{
    for (int i = 0; i < 3; ++i)
        rgba[i] = static_cast<Uint8>((ink[i] * ink[3] + 127) / 255);
    rgba[3] = SDL_ALPHA_OPAQUE;
}

// A new RGBA surface of the same size, each pixel made by `toRgba` from the
// bytes of the source's pixel at the same place; null when it cannot be made.
OwnedSurface rebuiltAsRgba(SDL_Surface* source, void (*toRgba)(const Uint8*, Uint8*))
{
    OwnedSurface rgba(SDL_CreateRGBSurface(SDL_SWSURFACE, source->w, source->h, 32, rgbaRedMask,
                                           rgbaGreenMask, rgbaBlueMask, rgbaAlphaMask));
    if (!rgba || SDL_LockSurface(source) != 0)
        return nullptr;
    SDL_LockSurface(rgba.get());  // a new software surface: nothing to fail
    const size_t bytesPerPixel = source->format->BytesPerPixel;
    for (int y = 0; y < source->h; ++y) {
        // In size_t: rows times pitch can pass what an int holds.
        const Uint8* in =
            static_cast<const Uint8*>(source->pixels) + static_cast<size_t>(y) * source->pitch;
        Uint8* out = static_cast<Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (size_t x = 0; x < static_cast<size_t>(source->w); ++x)
            toRgba(in + x * bytesPerPixel, out + x * 4);
    }
    SDL_UnlockSurface(rgba.get());
    SDL_UnlockSurface(source);
    return rgba;
}

Uint32 bigEndian32(const Uint8* bytes)
{
    return Uint32(bytes[0]) << 24 | Uint32(bytes[1]) << 16 | Uint32(bytes[2]) << 8 | bytes[3];
}

// Whether the chunks of the PNG at the stream's position lie within the
// file up to its image data (IDAT); the position is left as it was.
// SDL_image's PNG loader takes no notice of a read that comes short, and
// libpng, still looking for the image data, then reads the last bytes
// again for ever: a file that ends before its image data, or a chunk there
// that claims to run past the end, held the program at its start while
// libpng wrote two warnings a chunk on standard error. From the image data
// on, libpng itself ends at a short read.
bool pngChunksReachImageData(SDL_RWops* file)
{
    const int start = SDL_RWtell(file);
    const long long end = SDL_RWseek(file, 0, RW_SEEK_END);
    bool reached = false;
    // The chunks follow the 8-byte signature: length, type, data, CRC.
    long long at = start + 8;
    Uint8 header[8];
    while (at + 8 <= end && SDL_RWseek(file, static_cast<int>(at), RW_SEEK_SET) == at &&
           SDL_RWread(file, header, sizeof header, 1) == 1) {
        if (std::memcmp(header + 4, "IDAT", 4) == 0) {
            reached = true;
            break;
        }
        at += 12 + static_cast<long long>(bigEndian32(header));
    }
    SDL_RWseek(file, start, RW_SEEK_SET);
    return reached;
}

// The loader that IMG_Load would choose, called by name where a mended
// layout depends on which loader made the surface.
OwnedSurface decode(SDL_RWops* file, const char* path)
{
    if (IMG_isPNG(file)) {
        if (!pngChunksReachImageData(file))
            return nullptr;
        OwnedSurface png(IMG_LoadPNG_RW(file));
        return png && holdsGreyAlphaPairs(*png) ? rebuiltAsRgba(png.get(), greyAlphaToRgba)
                                                : std::move(png);
    }
    if (IMG_isJPG(file)) {
        OwnedSurface jpeg(IMG_LoadJPG_RW(file));
        return jpeg && holdsInk(*jpeg) ? rebuiltAsRgba(jpeg.get(), invertedInkToRgba)
                                       : std::move(jpeg);
    }
    // As IMG_Load does, the extension names the type for the formats that
    // have no signature to be told by (TGA).
    const char* dot = std::strrchr(path, '.');
    std::string type = dot ? dot + 1 : "";
    return OwnedSurface(IMG_LoadTyped_RW(file, 0, dot ? type.data() : nullptr));
}

}  // namespace

OwnedSurface decodeImageFile(const char* path)
{
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return nullptr;
    OwnedSurface image = decode(file, path);
    SDL_RWclose(file);
    // SDL_image's TGA loader takes a header's width or height of 0 and
    // hands over a surface that has no pixels at all.
    if (image && (image->w == 0 || image->h == 0))
        return nullptr;
    return image;
}
