// libFuzzer target for decodeImageFile, the reader of the users' pictures
// (the textures and cursor-source's input). The input's first byte picks
// the file's extension, which decides for the formats that have no
// signature (TGA); the rest is the file, written where the decoder reads
// it. Each decoded surface is read at its ends, so that a surface whose
// format record promises more bytes than its pixels hold shows as an
// overflow.

#include "ImageDecoding.h"

#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string stem;  // the input file's path, less its extension

// Sums the bytes of the first and the last row, at the offsets the
// surface's pitch gives: a surface whose pitch or height promises more
// than its pixels hold reads past them there. (Every row would cost
// seconds a picture for the large ones a few bytes of header declare.)
unsigned readEnds(const SDL_Surface& surface)
{
    unsigned sum = 0;
    const size_t rowBytes = static_cast<size_t>(surface.w) * surface.format->BytesPerPixel;
    for (const int y : {0, surface.h - 1}) {
        const Uint8* row =
            static_cast<const Uint8*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
        for (size_t x = 0; x < rowBytes; ++x)
            sum += row[x];
    }
    return sum;
}

}  // namespace

// A failed allocation gives null, as the C library's does, rather than
// ending the run: a header may declare a picture whose size SDL 1.2 works
// out past what an int holds (49664 rows of 44032 bytes), and the
// classic SDL then asks for an allocation no allocator makes.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In TMPDIR where it is set (scripts/fuzz sets its build folder), so
    // that a run that ends by a fault leaves its file there; each input's
    // file goes once it is decoded.
    const char* temporary = std::getenv("TMPDIR");
    stem = std::string(temporary && *temporary ? temporary : "/tmp") + "/image-decoding-fuzz." +
           std::to_string(getpid()) + ".";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const extensions[] = {"jpg", "png", "tga"};
    const std::string path = stem + extensions[data[0] % 3];
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    const bool written = std::fwrite(data + 1, 1, size - 1, file) == size - 1;
    if (std::fclose(file) != 0 || !written)
        std::abort();

    if (const OwnedSurface image = decodeImageFile(path.c_str())) {
        if (SDL_LockSurface(image.get()) == 0) {
            volatile unsigned sum = readEnds(*image);
            (void)sum;
            SDL_UnlockSurface(image.get());
        }
    }
    std::remove(path.c_str());
    return 0;
}
