// The two corpus pictures that SDL_image 1.2 itself gets wrong, found as a
// program that calls IMG_Load finds them, on both SDL runtimes: read through
// the surface's own format, no block of either picture has the colour and
// opacity that ImageMagick reads. These are the layouts decodeImageFile
// recognises by the loader and the depth; should SDL_image ever hand them
// over otherwise, this fails first, and that recognition must be revisited.

#include "CorpusCases.h"
#include "OwnedSurface.h"
#include "PictureFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Fault {
    const char* kind;
    const char* file;
    int bytesPerPixel;
    bool claimsAlpha;  // whether the format has an alpha mask
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.kind << "/" << fault.file; }

// The value SDL makes of a pixel's bytes: a 16- or 32-bit word in the
// host's byte order, and for 24 bits the three bytes in that order too.
Uint32 pixelValue(const Uint8* at, int bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 1:
        return at[0];
    case 2: {
        Uint16 word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    case 3:
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? at[0] | at[1] << 8 | at[2] << 16
                                               : at[0] << 16 | at[1] << 8 | at[2];
    default: {
        Uint32 word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    }
}

// The pixel at (x, y) as the surface's own format describes it.
Rgba described(SDL_Surface* surface, int x, int y)
{
    const int bytes = surface->format->BytesPerPixel;
    SDL_LockSurface(surface);
    const Uint32 pixel =
        pixelValue(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes, bytes);
    SDL_UnlockSurface(surface);
    Rgba c{};
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool near(Rgba a, Rgba b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

class SdlImageFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SdlImageFault, MisdescribesEveryBlockOfThePicture)
{
    const std::string path = corpusDirectory() + "/" + GetParam().kind + "/" + GetParam().file;
    const Picture reference = readPictureFile(path);
    ASSERT_GT(reference.width, 0);

    const OwnedSurface loaded(IMG_Load(path.c_str()));

    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->format->BytesPerPixel, GetParam().bytesPerPixel);
    EXPECT_EQ(loaded->format->Amask != 0, GetParam().claimsAlpha);
    // The middle of each of the picture's eight blocks of one colour.
    for (int y = 8; y < reference.height; y += 16)
        for (int x = 8; x < reference.width; x += 16) {
            const Rgba seen = described(loaded.get(), x, y), meant = reference.at(x, y);
            EXPECT_FALSE(near(seen, meant, roundingTolerance))
                << "(" << x << ", " << y << ") reads right: " << int(seen.r) << ", " << int(seen.g)
                << ", " << int(seen.b) << ", " << int(seen.a);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SdlImageFault,
    ::testing::Values(
        // libjpeg's inverted ink under ARGB masks: yellow, magenta and cyan
        // ink read as red, green and blue, and the black as alpha.
        Fault{"cmyk", corpusJpeg, 4, true},
        // libpng's grey and alpha bytes under masks without alpha.
        Fault{"grey-transparent", corpusPng, 2, false}),
    [](const auto& info) { return info.index == 0 ? "CmykJpeg" : "GreyPngWithTransparentLevel"; });

}  // namespace
