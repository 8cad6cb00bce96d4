// The real program under the test's own Xvfb, driven by real X input: its
// window, the screenshot key, the two ways out, and what it does with no
// display to open a window on.

#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using namespace std::chrono_literals;

using Program = ProgramFixture;

TEST_F(Program, OpensItsTitledWindowOfSixHundredFortyByFourHundredEighty)
{
    RunningProgram program(scratch.path());
    const XSession::WindowId window = waitUntilUp(program);
    ASSERT_NE(window, 0u);

    const XSession::Geometry geometry = screen.geometry(window);
    EXPECT_EQ(geometry.width, 640);
    EXPECT_EQ(geometry.height, 480);
    screen.tapKey("Escape");
    expectEndsWithStatusZero(program, 10s);
}

TEST_F(Program, KeyPWritesTheWindowToTestBmp)
{
    RunningProgram program(scratch.path());
    ASSERT_NE(waitUntilUp(program), 0u);

    const Picture shot = screenshot();

    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    EXPECT_TRUE(program.running());
    screen.tapKey("Escape");
    expectEndsWithStatusZero(program, 10s);
}

TEST_F(Program, EscapeEndsItWithStatusZero)
{
    RunningProgram program(scratch.path());
    ASSERT_NE(waitUntilUp(program), 0u);

    screen.tapKey("Escape");

    expectEndsWithStatusZero(program, 10s);
    EXPECT_EQ(program.standardError(), "");
}

TEST_F(Program, ClosingTheWindowEndsItWithStatusZero)
{
    RunningProgram program(scratch.path());
    const XSession::WindowId window = waitUntilUp(program);
    ASSERT_NE(window, 0u);

    screen.sendDeleteWindow(window);

    expectEndsWithStatusZero(program, 10s);
    EXPECT_EQ(program.standardError(), "");
}

// Where no window can be opened, the program must say why in one line and
// end with status 1: not take over the terminal (the classic SDL's
// text-mode fallback writes to standard output), not run unseen (the
// compatibility layer's offscreen fallback never ends), not crash.
struct NoWindow {
    const char* name;
    EnvironmentChanges environment;
    const char* failure;  // what the line names as failed
};

void PrintTo(const NoWindow& n, std::ostream* out) { *out << n.name; }

class WithoutDisplay : public ::testing::TestWithParam<NoWindow> {
protected:
    ScratchDirectory scratch;
};

TEST_P(WithoutDisplay, SaysSoInOneLineAndEndsWithStatusOne)
{
    ASSERT_FALSE(scratch.path().empty());
    RunningProgram program(scratch.path(), GetParam().environment);

    const std::optional<int> status = program.waitForExit(20s);

    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(program.standardOutput(), "");
    const std::string error = program.standardError();
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(error.back(), '\n') << error;
    EXPECT_EQ(error.rfind(std::string("flythrough: ") + GetParam().failure, 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("flythrough: ").size() + std::strlen(GetParam().failure) + 3)
        << "no reason given: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WithoutDisplay,
    ::testing::Values(
        NoWindow{"NoDisplaySet", {{"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}, {}},
                 "cannot start SDL video"},
        NoWindow{"UnreachableDisplay", {{"SDL_VIDEODRIVER"}, {"DISPLAY=:9999"}},
                 "cannot start SDL video"},
        // A driver the user chose is used; it has no OpenGL to give.
        NoWindow{"DummyDriverChosen", {{"DISPLAY"}, {"SDL_VIDEODRIVER=dummy"}},
                 "cannot open the 640x480 OpenGL window"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
