// saveScreenshot on a real Mesa context under Xvfb, its files read back by
// ImageMagick.

#include "PictureFile.h"
#include "ScratchDirectory.h"
#include "Screenshot.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const Rgba red{255, 0, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba green{0, 255, 0, 255};
const Rgba yellow{255, 255, 0, 255};

// Paints the back buffer, which the screenshot reads, top half `top` and
// bottom half `bottom`. Alpha 0 goes into a framebuffer that keeps alpha (the
// compatibility layer's does): the window shows the colours regardless.
void paintHalves(Rgba top, Rgba bottom)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 240, 640, 240);
    glClearColor(top.r / 255.0f, top.g / 255.0f, top.b / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, 640, 240);
    glClearColor(bottom.r / 255.0f, bottom.g / 255.0f, bottom.b / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
}

// An opaque picture whose top `topRows` rows are `top` and the rest `bottom`.
Picture halves(int width, int height, int topRows, Rgba top, Rgba bottom)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = y < topRows ? top : bottom;
            picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, 255});
        }
    return picture;
}

std::set<std::string> directoryEntries()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

// The window keeps alpha unless told otherwise: the harder case, where the
// framebuffer's alpha is not what the window shows.
class Screenshot : public ::testing::Test {
protected:
    explicit Screenshot(int alphaBits = 8) : window(640, 480, alphaBits) {}

    void SetUp() override
    {
        ASSERT_TRUE(window.ok()) << window.error();
        ASSERT_FALSE(scratch.path().empty());
    }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // A picture that failed its comparison is kept beside the scratch
    // directory, which goes away with the test.
    static std::string keptAs(const std::string& name) { return "../" + name; }

    TestWindow window;
    ScratchDirectory scratch;
};

// Alpha bits of the framebuffer: none (the program's default attributes on
// Xvfb), and 8.
class ScreenshotOf : public Screenshot, public ::testing::WithParamInterface<int> {
protected:
    ScreenshotOf() : Screenshot(GetParam()) {}
};

TEST_P(ScreenshotOf, WritesTheViewportUprightAndOpaqueAsBmp)
{
    paintHalves(red, blue);

    ASSERT_EQ(saveScreenshot("shot.bmp"), 0);

    EXPECT_EQ(readFile("shot.bmp").substr(0, 2), "BM");
    EXPECT_TRUE(picturesMatch(readPictureFile("shot.bmp"), halves(640, 480, 240, red, blue), 0,
                              keptAs("upright-actual-" + std::to_string(GetParam()) + ".bmp")));
}

INSTANTIATE_TEST_SUITE_P(Framebuffers, ScreenshotOf, ::testing::Values(0, 8),
                         [](const auto& info) { return "AlphaBits" + std::to_string(info.param); });

TEST_F(Screenshot, TakesOnlyTheViewport)
{
    paintHalves(red, blue);
    // 50 rows of each half, from x = 100: the file is the viewport's size.
    glViewport(100, 190, 320, 100);

    ASSERT_EQ(saveScreenshot("part.bmp"), 0);

    glViewport(0, 0, 640, 480);
    EXPECT_TRUE(picturesMatch(readPictureFile("part.bmp"), halves(320, 100, 50, red, blue), 0,
                              keptAs("viewport-actual.bmp")));
}

TEST_F(Screenshot, SecondCallReplacesTheFile)
{
    paintHalves(green, green);
    ASSERT_EQ(saveScreenshot("test.bmp"), 0);
    paintHalves(yellow, yellow);
    ASSERT_EQ(saveScreenshot("test.bmp"), 0);

    EXPECT_TRUE(picturesMatch(readPictureFile("test.bmp"), halves(640, 480, 0, yellow, yellow), 0,
                              keptAs("replaced-actual.bmp")));
    EXPECT_EQ(directoryEntries(), std::set<std::string>{"test.bmp"});
}

// A link at the path is replaced by the picture; what it led to is not
// touched, or made where it was missing.
class LinkedPath : public Screenshot, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkedPath, IsReplacedAndItsTargetLeftAlone)
{
    ASSERT_TRUE(writeFile("victim.txt", "someone else's file"));
    std::filesystem::create_symlink(GetParam(), "test.bmp");
    paintHalves(red, blue);

    ASSERT_EQ(saveScreenshot("test.bmp"), 0);

    EXPECT_FALSE(std::filesystem::is_symlink("test.bmp"));
    EXPECT_TRUE(picturesMatch(readPictureFile("test.bmp"), halves(640, 480, 240, red, blue), 0,
                              keptAs("linked-actual.bmp")));
    EXPECT_EQ(readFile("victim.txt"), "someone else's file");
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"test.bmp", "victim.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, LinkedPath, ::testing::Values("victim.txt", "missing.txt"),
                         [](const auto& info) {
                             return std::string(info.param) == "victim.txt" ? "ToAFile" : "Dangling";
                         });

// The file system takes no more than `bytes` of any file while it lives, as
// a full disk does: the process's file size limit, its signal ignored, so
// that the writes past it fail instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        signal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*signal_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Room for none of the file, for part of its header, and for part of its
// pixels (the whole is 640 x 480 x 3 or 4 bytes and a header).
class FullDisk : public Screenshot, public ::testing::WithParamInterface<rlim_t> {};

TEST_P(FullDisk, GivesMinusOneAndKeepsThePreviousPictureWhole)
{
    paintHalves(green, green);
    ASSERT_EQ(saveScreenshot("test.bmp"), 0);
    const std::string previous = readFile("test.bmp");
    paintHalves(red, blue);

    {
        const FileSizeLimit limit(GetParam());
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(saveScreenshot("test.bmp"), -1);
    }

    EXPECT_EQ(readFile("test.bmp"), previous);
    EXPECT_EQ(directoryEntries(), std::set<std::string>{"test.bmp"});
    // With room again, the next save works.
    ASSERT_EQ(saveScreenshot("test.bmp"), 0);
    EXPECT_TRUE(picturesMatch(readPictureFile("test.bmp"), halves(640, 480, 240, red, blue), 0,
                              keptAs("after-full-disk-actual.bmp")));
}

INSTANTIATE_TEST_SUITE_P(Room, FullDisk, ::testing::Values(0, 20, 600000),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

// Paths where no file can be made, as root too (permissions do not stop
// root, so a read-only place has to be a file system that refuses files).
class UnwritablePath : public Screenshot, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritablePath, GivesMinusOneAndChangesNothing)
{
    std::filesystem::create_directory("a-directory");
    ASSERT_TRUE(writeFile("kept.bmp", "earlier picture"));
    paintHalves(red, blue);

    EXPECT_EQ(saveScreenshot(GetParam()), -1);

    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"a-directory", "kept.bmp"}));
    EXPECT_EQ(readFile("kept.bmp"), "earlier picture");
    EXPECT_TRUE(std::filesystem::is_empty("a-directory"));
    // The picture is still there to be taken, and the next save works.
    ASSERT_EQ(saveScreenshot("after.bmp"), 0);
    EXPECT_TRUE(picturesMatch(readPictureFile("after.bmp"), halves(640, 480, 240, red, blue), 0,
                              keptAs("after-failure-actual.bmp")));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritablePath,
                         ::testing::Values("missing-directory/test.bmp", "a-directory",
                                           "/proc/flythrough-test.bmp", ""));

}  // namespace
