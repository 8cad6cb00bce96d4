// decodeImageFile on PNG files that end early, made here from a whole
// picture by cutting it or by a chunk length that lies, and on TGA files
// whose header declares no pixels.

#include "ImageDecoding.h"
#include "ImageFiles.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A case of a table of files, in a scratch working directory of its own.
template <class Case>
class InScratch : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
    ScratchDirectory scratch;
};

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// The PNG signature and the IHDR chunk (length, type, 13 bytes, CRC).
constexpr size_t afterHeader = 8 + 4 + 4 + 13 + 4;

// A whole 6 by 4 RGB PNG as libpng writes it: header, IDAT, IEND.
std::string wholePng()
{
    const std::vector<unsigned char> pixels(6 * 4 * 3, 200);
    EXPECT_TRUE(writePng("whole.png", 6, 4, 3, pixels.data()));
    return readFile("whole.png");
}

struct PngFile {
    const char* name;
    std::string (*make)(const std::string& whole);
    bool decodes;
};

void PrintTo(const PngFile& f, std::ostream* out) { *out << f.name; }

using PngChunks = InScratch<PngFile>;

TEST_P(PngChunks, DecodesUnlessItEndsBeforeItsImageData)
{
    ASSERT_TRUE(writeFile("picture.png", GetParam().make(wholePng())));

    const OwnedSurface image = decodeImageFile("picture.png");

    EXPECT_EQ(image != nullptr, GetParam().decodes);
}

// SDL_image's loader read the last bytes of the two files that end before
// their image data again and again: the program waited at its start for
// ever. It reads nothing past the image data.
INSTANTIATE_TEST_SUITE_P(
    Files, PngChunks,
    ::testing::Values(
        PngFile{"Whole", [](const std::string& whole) { return whole; }, true},
        PngFile{"BytesAfterTheEnd", [](const std::string& whole) { return whole + "more"; }, true},
        PngFile{"CutInItsLastChunk",
                [](const std::string& whole) { return whole.substr(0, whole.size() - 4); }, true},
        PngFile{"EndingBeforeItsImageData",
                [](const std::string& whole) {
                    // A whole text chunk, "a" = "b", and its CRC.
                    return whole.substr(0, afterHeader) +
                           std::string("\x00\x00\x00\x03tEXta\x00b\xdc\x49\xa2\x3b", 15);
                },
                false},
        PngFile{"AChunkLongerThanTheFile",
                [](const std::string& whole) {
                    return whole.substr(0, afterHeader) +
                           std::string("\x00\x08\x00\x02tRNS\x00\x64", 10);
                },
                false}),
    caseName<PngFile>);

// An uncompressed 24-bit TGA, top row first, of `width` by `height` grey
// pixels as its header declares them.
std::string tga(unsigned width, unsigned height)
{
    std::string file(18, '\0');
    file[2] = 2;  // true colour, uncompressed
    file[12] = static_cast<char>(width & 0xff);
    file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height & 0xff);
    file[15] = static_cast<char>(height >> 8);
    file[16] = 24;
    file[17] = 0x20;
    return file + std::string(size_t{width} * height * 3, '\x80');
}

struct TgaFile {
    const char* name;
    unsigned width, height;
    bool decodes;
};

void PrintTo(const TgaFile& f, std::ostream* out) { *out << f.name; }

using TgaSizes = InScratch<TgaFile>;

// SDL_image's TGA loader takes a width or a height of 0 and hands over a
// surface with no pixels at all, whose rows the texture loader and the
// cursor tools would read: a picture of no pixels is no picture.
TEST_P(TgaSizes, DecodesOnlyAPictureWithPixels)
{
    ASSERT_TRUE(writeFile("picture.tga", tga(GetParam().width, GetParam().height)));

    const OwnedSurface image = decodeImageFile("picture.tga");

    ASSERT_EQ(image != nullptr, GetParam().decodes);
    if (image) {
        EXPECT_EQ(image->w, static_cast<int>(GetParam().width));
        EXPECT_EQ(image->h, static_cast<int>(GetParam().height));
        EXPECT_NE(image->pixels, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TgaSizes,
                         ::testing::Values(TgaFile{"FourByTwo", 4, 2, true},
                                           TgaFile{"NoRows", 769, 0, false},
                                           TgaFile{"NoColumns", 0, 3, false}),
                         caseName<TgaFile>);

}  // namespace
