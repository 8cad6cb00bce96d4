// The real program with the default texture pack, moved by real X input:
// each control moves the view the way it should, told by where the +X
// window's pane lies in the program's own screenshots.

#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The pane's glass in the default pack is a pale blue, clearly bluer than
// it is red; nothing else seen from inside the house is (the walls are
// grey, the frame white, the floor red and cream, the roof orange).
bool isGlass(Rgba c)
{
    return c.b >= 170 && c.b > c.r + 25 && c.g > c.r;
}

struct PaneInView {
    double coverage;  // share of the picture's pixels
    double centreX;   // from the left, in pixels
    double centreY;   // from the top
};

PaneInView paneIn(const Picture& view)
{
    double count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (isGlass(view.at(x, y))) {
                ++count;
                sumX += x;
                sumY += y;
            }
    if (count == 0)
        return {0, 0, 0};
    return {count / (double(view.width) * view.height), sumX / count, sumY / count};
}

std::ostream& operator<<(std::ostream& out, const PaneInView& pane)
{
    return out << "pane covering " << pane.coverage * 100 << "% around (" << pane.centreX << ", "
               << pane.centreY << ")";
}

class ViewerMotion : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (HasFatalFailure())
            return;
        program = std::make_unique<RunningProgram>(scratch.path());
        ASSERT_NE(waitUntilUp(*program), 0u);
        start = changedView(Picture{});
        ASSERT_GT(start.width, 0) << "no screenshot at the start";
        startPane = paneIn(start);
        // From (0, 0, 2) looking along +X: the pane ahead, in the middle.
        ASSERT_GT(startPane.coverage, 0.02) << startPane;
        ASSERT_NEAR(startPane.centreX, 320, 10) << startPane;
    }
    void TearDown() override
    {
        if (!program)
            return;
        screen.tapKey("Escape");
        expectEndsWithStatusZero(*program, 10s);
    }

    // The view once the change the input started has come to rest.
    PaneInView paneAfterChange()
    {
        const Picture after = changedView(start);
        EXPECT_GT(after.width, 0) << "the view did not change, or never came to rest";
        return paneIn(after);
    }

    std::unique_ptr<RunningProgram> program;
    Picture start;
    PaneInView startPane{};
};

TEST_F(ViewerMotion, HoldingZMovesTowardThePlusXWindow)
{
    // A tenth of a second, about one unit at ten units a second: well short
    // of the wall, five units ahead.
    screen.pressKey("z");
    std::this_thread::sleep_for(100ms);
    screen.releaseKey("z");

    const PaneInView pane = paneAfterChange();

    EXPECT_GT(pane.coverage, startPane.coverage * 1.15) << "from " << startPane << " to " << pane;
    EXPECT_NEAR(pane.centreX, startPane.centreX, 10) << "straight ahead: " << pane;
}

TEST_F(ViewerMotion, MouseMotionToTheRightTurnsClockwiseSeenFromAbove)
{
    screen.movePointerBy(30, 0);

    const PaneInView pane = paneAfterChange();

    // Turning toward -Y, the viewer's right, carries what lies ahead to the
    // left of the picture: 6 degrees, some 36 pixels.
    EXPECT_LT(pane.centreX, startPane.centreX - 15) << "from " << startPane << " to " << pane;
    EXPECT_NEAR(pane.centreY, startPane.centreY, 10) << "no tilt: " << pane;
}

TEST_F(ViewerMotion, WheelUpNotchLiftsTheEye)
{
    screen.clickButton(4);

    const PaneInView pane = paneAfterChange();

    // An eye 2.6 units higher sees the pane lower in the picture, still
    // straight ahead and about as large.
    EXPECT_GT(pane.centreY, startPane.centreY + 30) << "from " << startPane << " to " << pane;
    EXPECT_NEAR(pane.centreX, startPane.centreX, 10) << pane;
    EXPECT_NEAR(pane.coverage, startPane.coverage, startPane.coverage * 0.3) << pane;
}

}  // namespace
