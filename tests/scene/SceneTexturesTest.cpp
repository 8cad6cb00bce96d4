// loadSceneTextures on real image files: the nineteen loads in order, each
// file's picture in its own slot, and a missing file leaving only its slot 0.
#include "GlRecorder.h"
#include "SceneSlots.h"
#include "SceneTextures.h"
#include "SolidTexturePack.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <vector>

namespace {

// The first pixel of a texture's top level, as RGBA bytes.
Rgba firstTexel(GLuint texture)
{
    // The size and image queries below read whichever texture is bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    // The 4 extra bytes keep pixels[0] to pixels[3] readable even when the level has no size; a 16
    // by 16 image takes 1024 + 4.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4 + 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {pixels[0], pixels[1], pixels[2], pixels[3]};
}

// Runs loadSceneTextures on the test pack with `missingFile` left out.
class LoadSceneTexturesTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The pack comes before loading because its constructor writes the pictures and makes
        // their directory current.
        pack = std::make_unique<SolidTexturePack>(GetParam());
        ASSERT_TRUE(pack->ok()) << pack->error();
        window = std::make_unique<TestWindow>();
        ASSERT_TRUE(window->ok()) << window->error();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        // The recording ends with SetUp, so the binds firstTexel makes later in the test are not
        // counted as loads.
        CallRecording recording;
        loadSceneTextures();
        for (const RecordedCall& call : recording.calls())
            if (call.name == "glBindTexture")
                bindsWhileLoading.push_back(static_cast<GLuint>(call.args.at(1)));
    }

    void TearDown() override
    {
        // The slots are globals that outlive the window, so names from its context must not reach
        // the next test.
        for (const SceneSlot& slot : sceneSlots())
            *slot.slot = 0;
        window.reset();
        pack.reset();
    }

    std::unique_ptr<SolidTexturePack> pack;
    std::unique_ptr<TestWindow> window;
    std::vector<GLuint> bindsWhileLoading;  // each load binds the texture it makes
};

TEST_P(LoadSceneTexturesTest, FillsEachSlotWithItsOwnFileInTableOrder)
{
    const std::string missing = GetParam();
    std::vector<GLuint> loadedInOrder;
    std::set<GLuint> distinct;
    for (const SceneSlot& slot : sceneSlots()) {
        SCOPED_TRACE(slot.name);
        if (slot.file == missing) {
            EXPECT_EQ(*slot.slot, 0u);
            continue;
        }
        // Fatal, since reading a texel from texture 0 would say nothing about this slot's file.
        ASSERT_NE(*slot.slot, 0u);
        loadedInOrder.push_back(*slot.slot);
        distinct.insert(*slot.slot);
        // JPEG decoding may be off by a step or two.
        const Rgba texel = firstTexel(*slot.slot);
        EXPECT_NEAR(texel.r, slot.red, 3);
        EXPECT_NEAR(texel.g, slot.green, 3);
        EXPECT_NEAR(texel.b, slot.blue, 3);
        // JPEG has no alpha channel, so those textures read back as opaque; only the PNG carries
        // the pack's windowAlpha.
        EXPECT_EQ(texel.a, std::string(slot.file) == "window031_alpha.png"
                               ? SolidTexturePack::windowAlpha
                               : 255);
    }
    // A set drops repeats, so equal sizes mean no two slots share a texture.
    EXPECT_EQ(distinct.size(), loadedInOrder.size());
    // Proves the load order, and also that a missing file causes no bind: its slot was skipped
    // above, so an extra bind would make the lists differ.
    EXPECT_EQ(bindsWhileLoading, loadedInOrder);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadSceneTexturesTest,
                         testing::Values("", "metal091.jpg", "window031_alpha.png",
                                         "brick077.jpg"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "metal091.jpg" becomes "Missing_metal091_jpg".
                             std::string name = *info.param ? info.param : "none";
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return "Missing_" + name;
                         });

}  // namespace
