// Pictures that the scene repeats must tile without a seam both ways, and
// pictures wrapped round a cylinder must join where their left and right
// edges meet.
//
// The measure: the mean colour step (summed over red, green and blue, so 0
// to 765) between two neighbouring columns, or rows, over the whole picture.
// The step across the wrap, from the last column to the first, is compared
// with the steps between neighbouring columns inside. JPEG codes pictures
// in blocks of 8 by 8 pixels and its errors jump at block edges; the wrap
// is a block edge too, so it is compared with the steps across the other
// block edges, not with the smaller steps inside blocks.
//
// Tolerance: the wrap may be up to 1.5 times the median of those steps,
// plus 4 levels. The factor leaves room for a grain line or a ripple that
// happens to run close to the wrap; the 4 levels are JPEG's rounding on
// smooth pictures whose median step is only a level or two. A picture that
// does not tile jumps between unrelated colours at the wrap: over this pack
// that is 2 to 100 times the median (grass, whose neighbouring pixels are
// already nearly unrelated, excepted).

#include "DecodedPicture.h"
#include "PackFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int jpegBlock = 8;

// Mean step between columns `a` and `b`, or rows when `rows` is set.
double meanStep(const DecodedPicture& picture, bool rows, int a, int b)
{
    const int length = rows ? picture.width : picture.height;
    long sum = 0;
    for (int i = 0; i < length; ++i) {
        const uint8_t* p = rows ? picture.at(i, a) : picture.at(a, i);
        const uint8_t* q = rows ? picture.at(i, b) : picture.at(b, i);
        for (int channel = 0; channel < 3; ++channel)
            sum += std::abs(p[channel] - q[channel]);
    }
    return static_cast<double>(sum) / length;
}

::testing::AssertionResult joinsAcrossTheWrap(const DecodedPicture& picture, bool rows)
{
    const int count = rows ? picture.height : picture.width;
    std::vector<double> blockEdges;
    for (int i = jpegBlock - 1; i + 1 < count; i += jpegBlock)
        blockEdges.push_back(meanStep(picture, rows, i, i + 1));
    std::nth_element(blockEdges.begin(), blockEdges.begin() + blockEdges.size() / 2, blockEdges.end());
    const double median = blockEdges[blockEdges.size() / 2];
    const double wrap = meanStep(picture, rows, count - 1, 0);
    const double allowed = 1.5 * median + 4;
    if (wrap <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << (rows ? "bottom to top" : "right to left") << " step " << wrap
           << " exceeds " << allowed << " (median step across block edges " << median << ")";
}

std::vector<PackFile> filesLaidOut(bool repeatedOnly)
{
    std::vector<PackFile> chosen;
    for (const PackFile& file : packFiles())
        if (file.layout == TextureLayout::repeated
            || (!repeatedOnly && file.layout == TextureLayout::aroundCylinder))
            chosen.push_back(file);
    return chosen;
}

const auto nameOf = [](const auto& info) { return testNameOf(info.param.name); };

class JoinsLeftToRight : public ::testing::TestWithParam<PackFile> {};

TEST_P(JoinsLeftToRight, AcrossTheWrap)
{
    const DecodedPicture picture = decodePicture(packPath(GetParam().name));
    ASSERT_TRUE(picture.loaded);
    EXPECT_TRUE(joinsAcrossTheWrap(picture, false));
}

INSTANTIATE_TEST_SUITE_P(Pack, JoinsLeftToRight, ::testing::ValuesIn(filesLaidOut(false)), nameOf);

class JoinsBottomToTop : public ::testing::TestWithParam<PackFile> {};

TEST_P(JoinsBottomToTop, AcrossTheWrap)
{
    const DecodedPicture picture = decodePicture(packPath(GetParam().name));
    ASSERT_TRUE(picture.loaded);
    EXPECT_TRUE(joinsAcrossTheWrap(picture, true));
}

INSTANTIATE_TEST_SUITE_P(Pack, JoinsBottomToTop, ::testing::ValuesIn(filesLaidOut(true)), nameOf);

// The measure itself must see a seam where there is one, or the cases
// above prove nothing. Cut short to three quarters of its width, a picture
// no longer tiles: its new right edge meets its left edge with no relation.
// (Grass and fine concrete are the pictures where a seam is least visible
// and least measurable: there the step between unrelated columns is under
// twice the step between neighbours.)
DecodedPicture leftPart(const DecodedPicture& picture, int width)
{
    DecodedPicture part = picture;
    part.width = width;
    part.rgba.clear();
    for (int y = 0; y < picture.height; ++y)
        part.rgba.insert(part.rgba.end(), picture.at(0, y), picture.at(0, y) + width * 4);
    return part;
}

TEST(SeamMeasure, FindsTheSeamOfAPictureCutShort)
{
    for (const char* name : {"brick009.jpg", "eau.jpg", "floor006b.jpg"}) {
        const DecodedPicture picture = decodePicture(packPath(name));
        ASSERT_TRUE(picture.loaded) << name;
        EXPECT_FALSE(joinsAcrossTheWrap(leftPart(picture, picture.width * 3 / 4), false)) << name;
    }
}

}  // namespace
