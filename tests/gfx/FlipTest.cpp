// flipVertically on SDL software surfaces of various shapes and pitches.

#include "OwnedSurface.h"
#include "PixelLayout.h"
#include "Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SurfaceShape {
    const char* name;
    int width, height, bitsPerPixel;
    int pitch;  // 0: the pitch SDL gives a new surface
};

// The masks of the pixel layout used with OpenGL, and of a 24-bit picture.
Uint32 redMask(int bits) { return bits == 32 ? rgbaRedMask : 0x0000FF; }
Uint32 greenMask(int bits) { return bits == 32 ? rgbaGreenMask : 0x00FF00; }
Uint32 blueMask(int bits) { return bits == 32 ? rgbaBlueMask : 0xFF0000; }
Uint32 alphaMask(int bits) { return bits == 32 ? rgbaAlphaMask : 0; }

// A source surface whose every pixel byte differs from its neighbours and
// whose padding past the pixels of a row holds a marker of its own.
struct Source {
    std::vector<Uint8> bytes;  // kept alive for a surface made over them
    OwnedSurface surface;

    explicit Source(const SurfaceShape& shape)
    {
        const int bits = shape.bitsPerPixel;
        if (shape.pitch == 0) {
            surface.reset(SDL_CreateRGBSurface(0, shape.width, shape.height, bits, redMask(bits),
                                               greenMask(bits), blueMask(bits), alphaMask(bits)));
        } else {
            bytes.assign(static_cast<size_t>(shape.pitch) * shape.height, 0xEE);
            surface.reset(SDL_CreateRGBSurfaceFrom(bytes.data(), shape.width, shape.height, bits,
                                                   shape.pitch, redMask(bits), greenMask(bits),
                                                   blueMask(bits), alphaMask(bits)));
        }
        if (!surface)
            return;
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < rowBytes(); ++x)
                row(surface.get(), y)[x] = static_cast<Uint8>(y * 31 + x + 1);
    }

    int rowBytes() const { return surface->w * surface->format->BytesPerPixel; }
    static Uint8* row(SDL_Surface* s, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch; }
};

void PrintTo(const SurfaceShape& shape, std::ostream* out) { *out << shape.name; }

class Flip : public ::testing::TestWithParam<SurfaceShape> {};

TEST_P(Flip, ReversesTheRowsIntoANewSurface)
{
    Source source(GetParam());
    ASSERT_TRUE(source.surface);
    SDL_Surface* original = source.surface.get();
    std::vector<std::vector<Uint8>> rowsBefore;
    for (int y = 0; y < original->h; ++y)
        rowsBefore.emplace_back(Source::row(original, y), Source::row(original, y) + source.rowBytes());

    const OwnedSurface flipped(flipVertically(original));

    ASSERT_TRUE(flipped);
    ASSERT_NE(flipped.get(), original);
    EXPECT_EQ(flipped->w, original->w);
    EXPECT_EQ(flipped->h, original->h);
    const SDL_PixelFormat& got = *flipped->format;
    EXPECT_EQ(got.BitsPerPixel, original->format->BitsPerPixel);
    EXPECT_EQ(got.Rmask, original->format->Rmask);
    EXPECT_EQ(got.Gmask, original->format->Gmask);
    EXPECT_EQ(got.Bmask, original->format->Bmask);
    EXPECT_EQ(got.Amask, original->format->Amask);
    for (int y = 0; y < original->h; ++y) {
        const std::vector<Uint8> flippedRow(Source::row(flipped.get(), y),
                                            Source::row(flipped.get(), y) + source.rowBytes());
        EXPECT_EQ(flippedRow, rowsBefore[original->h - 1 - y]) << "row " << y;
        const std::vector<Uint8> sourceRow(Source::row(original, y),
                                           Source::row(original, y) + source.rowBytes());
        EXPECT_EQ(sourceRow, rowsBefore[y]) << "the source changed in row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Flip,
    ::testing::Values(SurfaceShape{"Rgba4x3", 4, 3, 32, 0},
                      SurfaceShape{"OneRow", 5, 1, 32, 0},
                      SurfaceShape{"OneColumn", 1, 6, 32, 0},
                      // Rows of 15 bytes: SDL pads a new surface's rows to 16.
                      SurfaceShape{"Rgb5x3", 5, 3, 24, 0},
                      // Pitches that a new surface of that size would not have.
                      SurfaceShape{"RgbWidePitch", 5, 3, 24, 24},
                      SurfaceShape{"RgbaWidePitch", 3, 4, 32, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
