// Every file of the bad-input corpus through writeCursorSource, on both SDL
// runtimes: -1 and no file, or text whose pixel characters classify the
// picture that ImageMagick reads from the same file.

#include "CorpusCases.h"
#include "CursorSource.h"
#include "CursorText.h"
#include "PictureFile.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The characters the writer may give a pixel that ImageMagick reads as `p`:
// transparent " " below half alpha, otherwise white "." when a colour
// component is at least half, black "X" when none is; near those edges,
// every class within `tolerance` of the pixel.
std::string acceptableCharacters(Rgba p, int tolerance)
{
    std::string characters;
    if (p.a - tolerance < 128)
        characters += ' ';
    if (p.a + tolerance >= 128) {
        const int brightest = std::max({p.r, p.g, p.b});
        if (brightest + tolerance >= 128)
            characters += '.';
        if (brightest - tolerance < 128)
            characters += 'X';
    }
    return characters;
}

// The pixel rows of the written strings (from index 4) against `reference`,
// each filled out with spaces to `paddedWidth`; names the first wrong pixel.
::testing::AssertionResult rowsClassify(const std::vector<std::string>& strings,
                                        const Picture& reference, int paddedWidth, int tolerance)
{
    for (int y = 0; y < reference.height; ++y) {
        const std::string& row = strings[4 + y];
        if (row.size() != size_t(paddedWidth))
            return ::testing::AssertionFailure()
                   << "row " << y << " holds " << row.size() << " characters, not " << paddedWidth;
        for (int x = 0; x < paddedWidth; ++x) {
            const Rgba p = x < reference.width ? reference.at(x, y) : Rgba{0, 0, 0, 0};
            const std::string acceptable = acceptableCharacters(p, tolerance);
            if (acceptable.find(row[x]) == std::string::npos)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is '" << row[x] << "' for ("
                       << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a)
                       << "), not one of '" << acceptable << "'";
        }
    }
    return ::testing::AssertionSuccess();
}

class CursorTextFromCorpus : public ::testing::TestWithParam<CorpusCase> {
protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }

    ScratchDirectory scratch;
};

TEST_P(CursorTextFromCorpus, ClassifiesThePictureImageMagickReadsOrIsMinusOne)
{
    const CorpusCase& c = GetParam();
    const std::string path = corpusPath(c);

    const int result = writeCursorSource(path.c_str(), "cursor.h");

    if (!c.decodes) {
        EXPECT_EQ(result, -1);
        EXPECT_FALSE(fileExists("cursor.h"));
        return;
    }
    ASSERT_EQ(result, 0);
    const Picture reference = readPictureFile(path);
    ASSERT_GT(reference.width, 0) << "ImageMagick cannot read " << path;
    const std::vector<std::string> strings = declaredStrings(readFile("cursor.h"));
    const int paddedWidth = (reference.width + 7) / 8 * 8;
    ASSERT_EQ(strings.size(), size_t(reference.height) + 5);
    EXPECT_EQ(strings[0],
              " " + std::to_string(paddedWidth) + " " + std::to_string(reference.height) + " 3 1 ");
    EXPECT_TRUE(rowsClassify(strings, reference, paddedWidth, c.tolerance));
    EXPECT_EQ(strings.back(), "0,0");
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorTextFromCorpus, ::testing::ValuesIn(corpusCases),
                         [](const auto& info) { return caseTestName(info.param); });

}  // namespace
