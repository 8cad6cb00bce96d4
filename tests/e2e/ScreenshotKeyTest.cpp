// The key p of the real program under the test's own Xvfb, driven by real X
// input: its picture is the frame the window shows, from the first frame
// on, whenever the key came.

#include "PictureFile.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

using ScreenshotKey = ProgramFixture;

bool allBlack(const Picture& picture)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Rgba pixel = picture.at(x, y);
            if (pixel.r + pixel.g + pixel.b > 0)
                return false;
        }
    return true;
}

// The presses come from the moment the window exists, while the program
// still loads its textures: they wait in its queue for its first pass,
// before any frame has been drawn.
TEST_F(ScreenshotKey, PressedAsTheWindowAppearsSavesTheFirstFrameAsShown)
{
    const std::string path = scratch.path() + "/test.bmp";
    RunningProgram program(scratch.path());
    XSession::WindowId window = 0;
    const bool saved = pollUntil(
        [&] {
            if (!program.running() || fileExists(path))
                return true;
            if (!window) {
                window = screen.findWindowNamed("SDL GL Application");
                if (!window)
                    return false;
                // With no window manager the keys go to the window under the
                // pointer: put it there once, before start-up centres it.
                const XSession::Geometry g = screen.geometry(window);
                screen.warpPointer(g.x + g.width / 4, g.y + g.height / 4);
            }
            screen.tapKey("p");
            return false;
        },
        30s);
    ASSERT_TRUE(saved && program.running()) << "no picture came; the program wrote:\n"
                                            << program.standardError();
    const Picture first = readPictureFile(path);
    ASSERT_EQ(first.width, 640);
    ASSERT_EQ(first.height, 480);
    EXPECT_FALSE(allBlack(first)) << "the picture is black";

    // The picture is saved before its frame is shown; the window then shows
    // that frame, the start view, for as long as no input comes.
    Picture shown;
    pollUntil(
        [&] {
            // Looked up again: the classic SDL replaces windows while it
            // sets up, so the first one found may not be the one shown.
            shown = screen.contents(screen.findWindowNamed("SDL GL Application"));
            return shown.rgba == first.rgba;
        },
        10s);
    EXPECT_TRUE(picturesMatch(first, shown, 0, scratch.path() + "/../first-actual.bmp"))
        << "the first picture is not the frame the window shows";
    screen.tapKey("Escape");
    expectEndsWithStatusZero(program, 10s);
}

// Each press saves the frame of its own pass: right after a turn, a single
// press shows the turned view as the window does (changedView checks both).
TEST_F(ScreenshotKey, APressRightAfterATurnSavesTheTurnedView)
{
    RunningProgram program(scratch.path());
    ASSERT_NE(waitUntilUp(program), 0u);
    const Picture start = changedView(Picture{});
    ASSERT_GT(start.width, 0);

    screen.movePointerBy(-40, 25);

    EXPECT_GT(changedView(start).width, 0);
    screen.tapKey("Escape");
    expectEndsWithStatusZero(program, 10s);
}

}  // namespace
