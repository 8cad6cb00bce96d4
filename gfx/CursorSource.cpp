#include "CursorSource.h"

#include "ImageDecoding.h"
#include "PixelLayout.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// The picture at `path` as a 32-bit software surface with RGBA bytes in
// memory, or null when it cannot be read or copied.
OwnedSurface loadAsRgba(const char* path)
{
    const OwnedSurface image = decodeImageFile(path);
    if (!image)
        return nullptr;
    OwnedSurface copy(SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, 32, rgbaRedMask,
                                           rgbaGreenMask, rgbaBlueMask, rgbaAlphaMask));
    if (!copy)
        return copy;
    // TRAP: SDL_image switches per-pixel alpha blending on for pictures with
    // an alpha channel, and a blended blit leaves the copy its own alpha of 0
    // (every pixel transparent) and darkens half-transparent colours, on both
    // runtimes. Unblended, both copy each pixel's colour and alpha as they are.
    SDL_SetAlpha(image.get(), 0, SDL_ALPHA_OPAQUE);
    if (SDL_UpperBlit(image.get(), nullptr, copy.get(), nullptr) != 0)
        copy.reset();
    return copy;
}

// Transparent below half alpha; otherwise white when a colour component is
// at least half, black when none is.
char pixelCharacter(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha)
{
    if (alpha < 128)
        return ' ';
    return ((red | green | blue) & 0x80) ? '.' : 'X';
}

// One quoted line per pixel row, top row first, filled out with spaces from
// the picture's width to `paddedWidth`. `picture` is locked.
void writePixelRows(std::FILE* out, const SDL_Surface* picture, int paddedWidth)
{
    const Uint8* pixels = static_cast<const Uint8*>(picture->pixels);
    for (int y = 0; y < picture->h; ++y) {
        std::fputs("\t\t\"", out);
        for (int x = 0; x < picture->w; ++x) {
            Uint32 pixel;
            std::memcpy(&pixel, pixels + y * picture->pitch + 4 * x, sizeof pixel);
            Uint8 red, green, blue, alpha;
            SDL_GetRGBA(pixel, picture->format, &red, &green, &blue, &alpha);
            std::fputc(pixelCharacter(red, green, blue, alpha), out);
        }
        for (int x = picture->w; x < paddedWidth; ++x)
            std::fputc(' ', out);
        std::fputs("\",\n", out);
    }
}

// The whole cursor source text for `picture` (locked), its array named after
// `imagePath` up to the first "." (directory parts included).
void writeCursorText(std::FILE* out, const char* imagePath, const SDL_Surface* picture)
{
    const int nameLength = static_cast<int>(std::strcspn(imagePath, "."));
    const int paddedWidth = (picture->w + 7) / 8 * 8;
    std::fprintf(out, "const char *%.*s[] =\n", nameLength, imagePath);
    std::fprintf(out, "\t{\n");
    std::fprintf(out, "\t\t/* width height num_colors chars_per_pixel */\n");
    std::fprintf(out, "\t\t\" %d %d 3 1 \",\n", paddedWidth, picture->h);
    std::fprintf(out, "\t\t/* colors */\n");
    std::fprintf(out, "\t\t\"X c #000000\",\n");
    std::fprintf(out, "\t\t\". c #ffffff\",\n");
    std::fprintf(out, "\t\t\"  c None\",\n");
    std::fprintf(out, "\t\t/* pixels */\n");
    writePixelRows(out, picture, paddedWidth);
    std::fprintf(out, "\t\t\"0,0\"\n");
    std::fprintf(out, "\t};\n");
}

// Writes the text to a new file at `outputPath`; false when the file cannot
// be opened or written. A file left half written is removed, but only when
// it is a regular file: the path may name a device.
bool writeCursorFile(const char* outputPath, const char* imagePath, const SDL_Surface* picture)
{
    std::FILE* out = std::fopen(outputPath, "w");
    if (!out)
        return false;
    writeCursorText(out, imagePath, picture);
    const bool written = !std::ferror(out);
    if (std::fclose(out) == 0 && written)
        return true;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(outputPath, ignored))
        std::filesystem::remove(outputPath, ignored);
    return false;
}

}  // namespace

int writeCursorSource(const char* imagePath, const char* outputPath)
{
    const OwnedSurface picture = loadAsRgba(imagePath);
    if (!picture || SDL_LockSurface(picture.get()) != 0)
        return -1;
    const bool written = writeCursorFile(outputPath, imagePath, picture.get());
    SDL_UnlockSurface(picture.get());
    return written ? 0 : -1;
}
