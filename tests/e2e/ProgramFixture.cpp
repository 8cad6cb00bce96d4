/*
 * Drives the program with real keys and judges it by its window, its screenshots and its exit
 * status. SetUp fills the scratch directory before a test starts the program there, and
 * waitUntilUp has to succeed before keys are sent. changedView is built on screenshot, comparing
 * whole pictures.
 */
#include "ProgramFixture.h"

#include "PictureFile.h"

#include <filesystem>
#include <utility>

using namespace std::chrono_literals;

namespace {

const char* const caption = "SDL GL Application";

}  // namespace

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(screen.ok());
    ASSERT_FALSE(scratch.path().empty());
    ASSERT_TRUE(linkTexturePack(scratch.path()));
    // Were the pointer already at the window's centre, the position test in waitUntilUp could pass
    // before start-up had finished.
    screen.warpPointer(1000, 700);
}

void ProgramFixture::expectEndsWithStatusZero(RunningProgram& program, std::chrono::milliseconds limit)
{
    EXPECT_EQ(program.waitForExit(limit), 0) << "the program wrote to standard error:\n"
                                             << program.standardError();
}

XSession::WindowId ProgramFixture::waitUntilUp(RunningProgram& program)
{
    XSession::WindowId window = 0;
    const bool up = pollUntil(
        [&] {
            window = screen.findWindowNamed(caption);
            // A program that has ended makes the condition true, which stops the wait at once;
            // hence the second look at running() below.
            if (!window || !program.running())
                return !program.running();
            const XSession::Geometry g = screen.geometry(window);
            return screen.pointerPosition() ==
                   std::make_pair(g.x + g.width / 2, g.y + g.height / 2);
        },
        30s);
    EXPECT_TRUE(up && program.running()) << "the program did not come up; it wrote:\n"
                                         << program.standardError();
    return program.running() ? window : 0;
}

Picture ProgramFixture::screenshot()
{
    const std::string path = scratch.path() + "/test.bmp";
    std::error_code ignored;
    // A file left by an earlier key press would otherwise be read as the new picture.
    std::filesystem::remove(path, ignored);
    screen.tapKey("p");
    Picture shot;
    pollUntil(
        [&] {
            shot = readPictureFile(path);
            return shot.width > 0;
        },
        10s);
    return shot;
}

Picture ProgramFixture::changedView(const Picture& before)
{
    Picture previous = screenshot();
    if (previous.width == 0 || previous.rgba == before.rgba) {
        ADD_FAILURE() << (previous.width == 0 ? "no screenshot came"
                                              : "the screenshot after the input does not show it");
        return {};
    }
    Picture latest;
    const bool rested = pollUntil(
        [&] {
            latest = screenshot();
            // Shots A, B, B settle at the third; an empty shot never settles, even after another
            // empty one.
            const bool settled = latest.width > 0 && latest.rgba == previous.rgba;
            previous = latest;
            return settled;
        },
        20s);
    // No failure is recorded here, so callers must check the width.
    if (!rested)
        return {};
    const XSession::WindowId window = screen.findWindowNamed(caption);
    EXPECT_TRUE(picturesMatch(latest, screen.contents(window), 0, scratch.path() + "/../shown-actual.bmp"))
        << "the screenshot is not the frame the window shows";
    return latest;
}
