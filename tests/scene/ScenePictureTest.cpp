// Frames of the whole scene under Mesa, drawn the way the program draws
// them, with a texture pack of one solid colour per slot: the colour at
// chosen pixels says which surface is seen there.
#include "Scene.h"
#include "SceneSlots.h"
#include "SceneTextures.h"
#include "SolidTexturePack.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int windowWidth = 640;
constexpr int windowHeight = 480;

// A camera pose as the free-fly camera makes one: eye, yaw and pitch in
// degrees, up (0, 0, 1).
struct Pose {
    double x, y, z;
    double yaw, pitch;
};

struct Pixel {
    int x, y;  // from the left, from the top
};

Rgba colourOf(const char* slot)
{
    const SceneSlot& entry = sceneSlot(slot);
    return {entry.red, entry.green, entry.blue, 255};
}

// The water (alpha 128) blended over a surface.
Rgba waterOver(const char* slot)
{
    const double alpha = 128 / 255.0;
    const Rgba water = colourOf("texEau"), below = colourOf(slot);
    auto mix = [alpha](int top, int bottom) {
        return static_cast<uint8_t>(std::lround(top * alpha + bottom * (1 - alpha)));
    };
    return {mix(water.r, below.r), mix(water.g, below.g), mix(water.b, below.b), 255};
}

// What a pixel should show.
struct Sample {
    std::string what;
    bool onScreen;  // (x, y) is a pixel rather than (x, y, z) a scene point
    double x, y, z;
    Rgba expected;
    std::string surface;  // what the expected colour is
};

struct View {
    const char* name;
    Pose pose;
    std::vector<Sample> samples;
};

// Names the view in test listings instead of dumping its bytes.
void PrintTo(const View& view, std::ostream* out)
{
    *out << view.name;
}

Sample point(const char* what, double x, double y, double z, const char* slot)
{
    return {what, false, x, y, z, colourOf(slot), slot};
}

Sample waterPoint(const char* what, double x, double y, double z, const char* under)
{
    return {what, false, x, y, z, waterOver(under), std::string("texEau over ") + under};
}

Sample pixel(const char* what, int x, int y, const char* slot)
{
    return {what, true, double(x), double(y), 0, colourOf(slot), slot};
}

Sample whitePixel(const char* what, int x, int y)
{
    return {what, true, double(x), double(y), 0, {255, 255, 255, 255}, "white"};
}

std::string describe(const Rgba& colour)
{
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + ")";
}

class ScenePictureTest : public testing::Test {
protected:
    // The program's start-up: window, projection, depth test, texturing and
    // the scene textures, from a pack without `missingFile`.
    void start(const std::string& missingFile = "")
    {
        pack = std::make_unique<SolidTexturePack>(missingFile);
        ASSERT_TRUE(pack->ok()) << pack->error();
        window = std::make_unique<TestWindow>(windowWidth, windowHeight);
        ASSERT_TRUE(window->ok()) << window->error();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(70, double(windowWidth) / double(windowHeight), 0.001, 1000);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        loadSceneTextures();
    }

    void TearDown() override
    {
        window.reset();
        pack.reset();
        for (const SceneSlot& slot : sceneSlots())
            *slot.slot = 0;
    }

    // One frame as the program draws it, read back before any swap.
    Picture drawFrame(const Pose& pose)
    {
        const double yaw = pose.yaw * M_PI / 180, pitch = pose.pitch * M_PI / 180;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(pose.x, pose.y, pose.z, pose.x + std::cos(pitch) * std::cos(yaw),
                  pose.y + std::cos(pitch) * std::sin(yaw), pose.z + std::sin(pitch), 0, 0, 1);
        drawScene();
        glFlush();
        return readFramebuffer();
    }

    // Where a scene point lands in the last frame.
    static Pixel project(double x, double y, double z)
    {
        GLdouble modelview[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble windowX = 0, windowY = 0, depth = 0;
        gluProject(x, y, z, modelview, projection, viewport, &windowX, &windowY, &depth);
        // OpenGL counts rows from the bottom.
        return {static_cast<int>(std::floor(windowX)),
                viewport[3] - 1 - static_cast<int>(std::floor(windowY))};
    }

    // Checks each sample and, on a miss, keeps the picture beside the test.
    void expectSamples(const Picture& picture, const std::vector<Sample>& samples)
    {
        bool missed = false;
        for (const Sample& sample : samples) {
            const Pixel at = sample.onScreen
                                 ? Pixel{int(sample.x), int(sample.y)}
                                 : project(sample.x, sample.y, sample.z);
            ASSERT_TRUE(at.x >= 0 && at.x < picture.width && at.y >= 0 && at.y < picture.height)
                << sample.what << ": (" << at.x << ", " << at.y << ") is outside the window";
            const Rgba actual = picture.at(at.x, at.y);
            const int tolerance = 4;
            if (std::abs(actual.r - sample.expected.r) > tolerance ||
                std::abs(actual.g - sample.expected.g) > tolerance ||
                std::abs(actual.b - sample.expected.b) > tolerance) {
                missed = true;
                ADD_FAILURE() << sample.what << ": pixel (" << at.x << ", " << at.y << ") is "
                              << describe(actual) << ", expected " << describe(sample.expected)
                              << " (" << sample.surface << ")";
            }
        }
        if (missed) {
            const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
            std::string leaf = std::string(test->test_suite_name()) + "." + test->name();
            for (char& c : leaf)
                if (c == '/')
                    c = '_';
            const std::string file = pack->previousDirectory() + "/" + leaf + ".actual.bmp";
            const bool saved = savePicture(picture, file);
            ADD_FAILURE() << "actual picture " << (saved ? "saved to " : "could not be saved to ")
                          << file;
        }
    }

    std::unique_ptr<SolidTexturePack> pack;
    std::unique_ptr<TestWindow> window;
};

class SceneViewTest : public ScenePictureTest, public testing::WithParamInterface<View> {};

TEST_P(SceneViewTest, ShowsTheSurfacesTheGeometryPutsThere)
{
    start();
    const View& view = GetParam();
    expectSamples(drawFrame(view.pose), view.samples);
}

const Pose startPose{0, 0, 2, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Poses, SceneViewTest,
    testing::Values(
        View{"StartPoseAlongPlusX", startPose,
             {pixel("centre: the +X window pane, opaque", 320, 240, "texWindow031Alpha"),
              pixel("bottom edge: the floor", 320, 479, "texFloor032"),
              point("the +X wall beside the pane", 5, 3, 3, "texConcrete001"),
              point("the +X wall below the pane", 5, 0, 0.75, "texConcrete001")}},
        View{"StartPoseTowardMinusY", {0, 0, 2, -90, 0},
             {point("the door", -2, -5, 2, "texDoor009"),
              point("the -Y wall beside the door", 1, -5, 2, "texConcrete001"),
              point("the -Y wall above the door", -2, -5, 4.5, "texConcrete001")}},
        View{"StartPoseTowardPlusY", {0, 0, 2, 90, 0},
             {point("through the doorway, the lawn beyond the open end", -0.5, 15, -0.015,
                    "texVeg008"),
              point("through the doorway, the round table top", 0.5, 7, 1.5, "texWood006"),
              point("the partition beside the doorway", 3, 5, 2, "texBrick009"),
              point("the crate by the partition", 1.5, 3.5, 0.5, "texCrate03")}},
        View{"FromBeyondTheOpenEnd", {0, 20, 3, -90, 0},
             {point("the partition beside the doorway", 3, 5, 3, "texBrick009"),
              point("through the doorway, the -Y wall", 0, -5, 3, "texConcrete001")}},
        View{"HighAboveTheHouse", {0, 2.5, 30, 90, -89},
             {point("the roof's +X half", 3, 2.5, 5.61, "texRoof05"),
              point("the lawn east of the house", 8, 2.5, -0.015, "texVeg008")}},
        View{"AboveThePool", {-13.5, 0, 10, 0, -89},
             {waterPoint("the water over the pool's bottom", -13.5, 0, -0.3, "texFloor006b"),
              point("the east path", -11, 2, -0.015, "texFloor006b"),
              point("the main lawn", -9, 0, -0.015, "texVeg008")}},
        View{"AboveTheWell", {-12.5, 13, 12, 0, -89},
             {waterPoint("the water over the well's bottom", -12.5, 13, 1.5, "texVeg010"),
              point("the rim", -10.75, 13, 1.97, "texBrick077")}},
        View{"AlongTheRocketRows", {-1.85, -14, 2.305, 90, 0},
             {point("a first-row rocket's nose cone", -1.85, -10.65, 2.305, "texRocketTop"),
              point("its middle section", -1.85, -10.65, 1.905, "texRocketMiddle")}}),
    [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

// A slot whose file is missing holds 0; its surfaces show the default
// texture object, which leaves the current colour, white, and the rest of
// the frame is drawn as usual.
TEST_F(ScenePictureTest, DrawsTheFrameWhenOneFileIsMissing)
{
    start("window031_alpha.png");
    EXPECT_EQ(texWindow031Alpha, 0u);
    expectSamples(drawFrame(startPose),
                  {whitePixel("centre: the +X window pane", 320, 240),
                   pixel("bottom edge: the floor", 320, 479, "texFloor032"),
                   point("the +X wall beside the pane", 5, 3, 3, "texConcrete001")});
}

}  // namespace
