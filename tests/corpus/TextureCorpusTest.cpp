// Every file of the bad-input corpus through loadTextureFile, on a real Mesa
// context under Xvfb, on both SDL runtimes: a texture that holds the picture
// ImageMagick reads from the same file, bottom row first, or 0 and no
// texture name at all.

#include "BoundTexture.h"
#include "CorpusCases.h"
#include "PictureFile.h"
#include "TestWindow.h"
#include "Texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The same rows in reverse order.
Picture upsideDown(const Picture& picture)
{
    Picture flipped = picture;
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(&picture.rgba[(picture.height - 1 - row) * rowBytes], rowBytes,
                    &flipped.rgba[row * rowBytes]);
    return flipped;
}

// `picture` with black in place of the colour wherever `reference` is fully
// transparent. Such a pixel's colour is not part of the picture, and the
// runtimes differ in it: for a palette's transparent entry the classic SDL
// leaves black, the compatibility layer the entry's colour.
Picture colourWhereVisible(const Picture& picture, const Picture& reference)
{
    Picture cleared = picture;
    if (picture.rgba.size() != reference.rgba.size())
        return cleared;
    for (size_t i = 0; i < cleared.rgba.size(); i += 4)
        if (reference.rgba[i + 3] == 0)
            std::fill_n(&cleared.rgba[i], 3, 0);
    return cleared;
}

class TextureFromCorpus : public ::testing::TestWithParam<CorpusCase> {
protected:
    void SetUp() override { ASSERT_TRUE(window.ok()) << window.error(); }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    TestWindow window;
};

TEST_P(TextureFromCorpus, HoldsThePictureImageMagickReadsOrIsZero)
{
    const CorpusCase& c = GetParam();
    const std::string path = corpusPath(c);
    // Mesa hands out the lowest free name: one taken by the load would show.
    GLuint before = 0;
    glGenTextures(1, &before);

    const GLuint name = loadTextureFile(path.c_str(), true);

    if (!c.decodes) {
        EXPECT_EQ(name, 0u);
        GLuint after = 0;
        glGenTextures(1, &after);
        EXPECT_EQ(after, before + 1) << "the failed load generated a texture name";
        return;
    }
    ASSERT_NE(name, 0u);
    const Picture reference = readPictureFile(path);
    ASSERT_GT(reference.width, 0) << "ImageMagick cannot read " << path;
    // The corpus pictures' sides are powers of two, so the mipmap builder
    // keeps level 0 as the picture is; its first row is the picture's last.
    EXPECT_TRUE(picturesMatch(colourWhereVisible(upsideDown(boundLevelZero()), reference),
                              colourWhereVisible(reference, reference), c.tolerance,
                              "texture-" + caseTestName(c) + ".bmp"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureFromCorpus, ::testing::ValuesIn(corpusCases),
                         [](const auto& info) { return caseTestName(info.param); });

}  // namespace
