// decodeImageFile on PNG files that end early, made here from a whole
// picture by cutting it or by a chunk length that lies.

#include "ImageDecoding.h"
#include "ImageFiles.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

class PngChunks : public ::testing::TestWithParam<PngFile> {
protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
    ScratchDirectory scratch;
};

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
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
