// The program's start-up under Xvfb on the real X11 driver, with the
// pointer somewhere other than the window's centre: the grab must not turn
// the view, and real motion afterwards turns it from the first event on.

#include "FrameLoop.h"
#include "StartUp.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct PointerStart {
    const char* name;
    int x, y;  // on the 1024 x 768 screen; the window opens at its top left
};

void PrintTo(const PointerStart& p, std::ostream* out) { *out << p.name; }

// Runs passes of the frame loop until `done` holds, for at most 500 passes
// (10 s at 50 a second), then `settle` passes more for stragglers.
bool runPassesUntil(Uint32& stamp, const std::function<bool()>& done, int settle)
{
    bool reached = false;
    for (int pass = 0; pass < 500 && !reached; ++pass) {
        runFramePass(stamp);
        reached = done();
    }
    for (int pass = 0; pass < settle; ++pass)
        runFramePass(stamp);
    return reached;
}

class Grab : public ::testing::TestWithParam<PointerStart> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(input.ok());
        input.warpPointer(GetParam().x, GetParam().y);
    }

    XSession input;  // a client of its own, as the user's mouse is
};

TEST_P(Grab, LeavesTheViewAloneAndRealMotionTurnsIt)
{
    // Start-up registers releaseAtExit, which tidies up when the test ends.
    ASSERT_EQ(startUp(), 0);
    ASSERT_NE(theCamera, nullptr);
    Uint32 stamp = SDL_GetTicks();
    for (int pass = 0; pass < 10; ++pass)
        runFramePass(stamp);
    EXPECT_EQ(theCamera->yaw, 0.0);
    EXPECT_EQ(theCamera->pitch, 0.0);

    // Thirty pixels at once: the classic SDL confines the grabbed pointer
    // and re-centres it near the window's edges, cutting long moves short.
    input.movePointerBy(30, 0);

    EXPECT_TRUE(runPassesUntil(stamp, [] { return theCamera->yaw != 0.0; }, 10));
    EXPECT_DOUBLE_EQ(theCamera->yaw, -6.0);  // 30 x 0.2 degrees, clockwise
    EXPECT_EQ(theCamera->pitch, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, Grab,
    ::testing::Values(PointerStart{"OutsideTheWindow", 1000, 700},
                      PointerStart{"InsideOffCentre", 100, 100},
                      PointerStart{"OnTheWindowsFarCorner", 639, 479},
                      PointerStart{"AtTheScreenCorner", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
