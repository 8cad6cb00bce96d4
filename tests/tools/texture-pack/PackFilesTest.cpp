// The default texture pack as the build leaves it in the program's working
// directory, read back with SDL_image as the program reads it.

#include "DecodedPicture.h"
#include "PackFiles.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size()
           && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

class PackFileTest : public ::testing::TestWithParam<PackFile> {};

TEST_P(PackFileTest, DecodesAsASquareOfAPowerOfTwo)
{
    const DecodedPicture picture = decodePicture(packPath(GetParam().name));
    ASSERT_TRUE(picture.loaded) << packPath(GetParam().name);
    EXPECT_EQ(picture.width, picture.height);
    EXPECT_TRUE(isPowerOfTwo(picture.width)) << picture.width;
    // Big enough to read well, small enough to keep start-up quick.
    EXPECT_GE(picture.width, 256);
    EXPECT_LE(picture.width, 512);
}

// The file holds what its name says: the program's decoder goes by the
// contents, but a user replacing a file goes by the name.
TEST_P(PackFileTest, ContentsMatchTheNamedFormat)
{
    const std::string name = GetParam().name;
    const std::string bytes = readFile(packPath(GetParam().name)).substr(0, 8);
    if (endsWith(name, ".jpg"))
        EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF", 3));
    else
        EXPECT_EQ(bytes, std::string("\x89PNG\r\n\x1A\n", 8));
}

INSTANTIATE_TEST_SUITE_P(Pack, PackFileTest, ::testing::ValuesIn(packFiles()),
                         [](const auto& info) { return testNameOf(info.param.name); });

TEST(TexturePack, JpegsAreOpaque)
{
    for (const PackFile& file : packFiles()) {
        if (!endsWith(file.name, ".jpg"))
            continue;
        const DecodedPicture picture = decodePicture(packPath(file.name));
        ASSERT_TRUE(picture.loaded) << file.name;
        EXPECT_FALSE(picture.hasAlpha) << file.name;
        EXPECT_EQ(picture.bytesPerPixel, 3) << file.name;
        // And the program's conversion to RGBA makes them fully opaque.
        for (size_t i = 3; i < picture.rgba.size(); i += 4)
            ASSERT_EQ(picture.rgba[i], 255) << file.name << " byte " << i;
    }
}

// Alpha below this counts as clear glass: at most three eighths opaque.
constexpr int clearAlpha = 96;

// Along one line of pixels (`step` apart from `first`), whether a run of
// fully opaque pixels lies between two clear ones: a bar across the glass.
bool crossesABar(const DecodedPicture& picture, int first, int step, int count)
{
    enum { frame, glass, bar } state = frame;
    for (int i = 0; i < count; ++i) {
        const uint8_t alpha = picture.rgba[(static_cast<size_t>(first) + static_cast<size_t>(i) * step) * 4 + 3];
        if (alpha < clearAlpha && state == bar)
            return true;
        if (alpha < clearAlpha)
            state = glass;
        else if (alpha == 255 && state == glass)
            state = bar;
    }
    return false;
}

TEST(TexturePack, WindowHasClearGlassInAnOpaqueFrameWithGlazingBars)
{
    const DecodedPicture window = decodePicture(packPath("window031_alpha.png"));
    ASSERT_TRUE(window.loaded);
    ASSERT_TRUE(window.hasAlpha);
    const int size = window.width;
    // The frame: an opaque band all round the edge.
    const int band = size / 50;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inBand = x < band || y < band || x >= size - band || y >= size - band;
            ASSERT_TRUE(!inBand || window.at(x, y)[3] == 255) << "frame pixel (" << x << ", " << y << ")";
        }
    }
    // The glass: most of the picture.
    int clear = 0;
    for (int i = 0; i < size * size; ++i)
        clear += window.rgba[static_cast<size_t>(i) * 4 + 3] < clearAlpha;
    EXPECT_GT(clear, size * size / 2);
    // The bars: opaque runs crossing the glass, up and across, on a good
    // share of the lines through the window.
    int rowsCrossingBars = 0, columnsCrossingBars = 0;
    for (int i = 0; i < size; ++i) {
        rowsCrossingBars += crossesABar(window, i * size, 1, size);
        columnsCrossingBars += crossesABar(window, i, size, size);
    }
    EXPECT_GT(rowsCrossingBars, size / 4);
    EXPECT_GT(columnsCrossingBars, size / 4);
}

}  // namespace
