#include "CursorSource.h"

#include "FileReplacement.h"
#include "ImageDecoding.h"
#include "PixelLayout.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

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
    for (int y = 0; y < picture->h; ++y) {
        // In size_t: rows times pitch can pass what an int holds.
        const Uint8* row =
            static_cast<const Uint8*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch;
        std::fputs("\t\t\"", out);
        for (int x = 0; x < picture->w; ++x) {
            Uint32 pixel;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, sizeof pixel);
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

// Whether `path` names something other than a file that could be
// replaced: a device or a pipe (/dev/stdout, say), which the text is
// written into as it is.
bool namesAStream(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// Writes the text to `outputPath`; false when it cannot be opened or
// written. A file there is replaced only by the whole new text: a write
// that fails (a full disk, a file size limit) leaves it as it was.
bool writeCursorFile(const char* outputPath, const char* imagePath, const SDL_Surface* picture)
{
    if (namesAStream(outputPath)) {
        std::FILE* out = std::fopen(outputPath, "w");
        if (!out)
            return false;
        writeCursorText(out, imagePath, picture);
        const bool written = !std::ferror(out);
        return std::fclose(out) == 0 && written;
    }
    FileReplacement file(outputPath);
    if (!file.stream())
        return false;
    writeCursorText(file.stream(), imagePath, picture);
    return file.commit();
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
