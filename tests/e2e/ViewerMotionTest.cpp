// The real program with the default texture pack, moved by real X input:
// each control moves the view the way it should, told by where the +X
// window's pane lies in the program's own screenshots.
//
// The program's motion is tied to its clock: a held key moves the eye for
// as long as the program saw it held, and a wheel notch climbs through the
// first pass that ends more than 250 ms after the pass before the notch,
// that pass's whole time included. So how far the eye went depends on how
// fast the frames came, and a loaded machine makes them come slowly. The
// tests read when the program can have moved from the frames it presented,
// as the X server timed them (PresentedFrames.h), and expect the motion
// that those times allow. A pass advances before it draws its frame, and
// after the frame before it was presented (Mesa's software presentation
// waits for the server); the bounds below allow one frame more than that.

#include "PresentedFrames.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The pane's glass in the default pack is a pale blue, clearly bluer than
// it is red; nothing else seen from inside the house is (the walls are
// grey, the frame white, the floor red and cream, the roof orange).
bool isGlass(Rgba c)
{
    return c.b >= 170 && c.b > c.r + 25 && c.g > c.r;
}

// The eye starts at (0, 0, 2), 5 units from the pane's plane x = 5, and the
// picture's 480 rows span a vertical field of 70 degrees: a unit at the
// pane is this many pixels.
const double pixelsPerUnitAtPane = 240.0 / std::tan(35.0 * 3.141592653589793 / 180.0) / 5.0;
const double startDistanceToPane = 5.0;
// The program's speed, without boost: ten units a second.
constexpr double unitsPerMs = 0.01;
// How far a pane edge can move between two pictures of the same view:
// filtering and rounding along the glass's border.
constexpr double edgeTolerancePixels = 3.0;

struct PaneInView {
    double coverage;  // share of the picture's pixels
    double centreX;   // from the left, in pixels
    double centreY;   // from the top
    int top;          // the glass's first row from the top, -1 when none
    int width;        // from its leftmost column to its rightmost
    bool cutAtASide;  // reaching the picture's left or right edge
};

PaneInView paneIn(const Picture& view)
{
    double count = 0, sumX = 0, sumY = 0;
    int top = -1, left = view.width, right = -1;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (isGlass(view.at(x, y))) {
                ++count;
                sumX += x;
                sumY += y;
                if (top < 0)
                    top = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (count == 0)
        return {0, 0, 0, -1, 0, false};
    return {count / (double(view.width) * view.height), sumX / count, sumY / count, top,
            right - left + 1, left == 0 || right == view.width - 1};
}

std::ostream& operator<<(std::ostream& out, const PaneInView& pane)
{
    return out << "pane covering " << pane.coverage * 100 << "% around (" << pane.centreX << ", "
               << pane.centreY << "), " << pane.width << " pixels wide from row " << pane.top;
}

// The server's times of the frames (PresentedFrames::times), read for when
// the program's passes ran.
using FrameTimes = std::vector<unsigned long>;

// The first frame that the server drew after `time`: the pass that drew it
// advanced after every pass that missed an input sent before `time`.
size_t firstFrameAfter(const FrameTimes& frames, unsigned long time)
{
    return std::upper_bound(frames.begin(), frames.end(), time) - frames.begin();
}

// The longest that one advance can have followed the one before it, for
// the frames up to `last`: never more than from the frame two before a
// pass's own to that pass's frame.
unsigned long longestPass(const FrameTimes& frames, size_t last)
{
    unsigned long longest = 0;
    for (size_t i = 2; i <= last && i < frames.size(); ++i)
        longest = std::max(longest, frames[i] - frames[i - 2]);
    return longest;
}

class ViewerMotion : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (HasFatalFailure())
            return;
        program = std::make_unique<RunningProgram>(scratch.path());
        const XSession::WindowId window = waitUntilUp(*program);
        ASSERT_NE(window, 0u);
        start = changedView(Picture{});
        ASSERT_GT(start.width, 0) << "no screenshot at the start";
        startPane = paneIn(start);
        // From (0, 0, 2) looking along +X: the pane ahead, in the middle.
        ASSERT_GT(startPane.coverage, 0.02) << startPane;
        ASSERT_NEAR(startPane.centreX, 320, 10) << startPane;
        frames = std::make_unique<PresentedFrames>(window);
        ASSERT_TRUE(frames->ok()) << "the X server cannot report the window's drawing";
        // Frames from before the input, for the passes around it.
        ASSERT_TRUE(waitForFrames(3));
    }
    void TearDown() override
    {
        if (!program)
            return;
        screen.tapKey("Escape");
        expectEndsWithStatusZero(*program, 10s);
    }

    // Waits until the program has presented `count` frames in all.
    bool waitForFrames(size_t count)
    {
        const bool came = pollUntil([&] { return frames->times().size() >= count; }, 20s);
        EXPECT_TRUE(came) << "the program stopped presenting frames";
        return came;
    }
    // Waits until some frame was drawn more than `length` after frame
    // `from`, and two more after it: by then every pass has advanced past
    // that time. The last of those frames, or the end of the frames when
    // they stopped coming.
    size_t waitForFramesPast(size_t from, unsigned long length)
    {
        size_t last = 0;
        pollUntil(
            [&] {
                const FrameTimes& times = frames->times();
                const size_t past = firstFrameAfter(times, times[from] + length);
                last = past + 2;
                return last < times.size();
            },
            20s);
        EXPECT_LT(last, frames->times().size()) << "the program stopped presenting frames";
        return std::min(last, frames->times().size() - 1);
    }
    // The first frame drawn after the server's time now, once there is one.
    size_t nextFrame()
    {
        const unsigned long now = frames->serverTime();
        const size_t next = firstFrameAfter(frames->times(), now);
        waitForFrames(next + 1);
        return next;
    }

    void expectNotchLifts(std::chrono::milliseconds stall);

    // The view once the change the input started has come to rest.
    PaneInView paneAfterChange()
    {
        const Picture after = changedView(start);
        EXPECT_GT(after.width, 0) << "the view did not change, or never came to rest";
        return paneIn(after);
    }

    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<PresentedFrames> frames;
    Picture start;
    PaneInView startPane{};
};

TEST_F(ViewerMotion, HoldingZMovesTowardThePlusXWindow)
{
    // Held until the program has advanced a tenth of a second with it held:
    // about one unit at ten units a second, well short of the wall.
    constexpr unsigned long heldMs = 100;
    const unsigned long beforePress = frames->serverTime();
    screen.pressKey("z");
    const size_t pressSeen = nextFrame();
    waitForFramesPast(pressSeen, heldMs);
    screen.releaseKey("z");
    const size_t releaseSeen = nextFrame();

    // From before the pass that saw the press (at most two frames before
    // the press) to the last pass that missed the release.
    const FrameTimes times = frames->times();
    // The frames counted before the press came before that time, or with it.
    const size_t lastBeforePress = std::max<size_t>(firstFrameAfter(times, beforePress - 1), 2) - 1;
    const double mostMs = double(times[releaseSeen] - times[lastBeforePress - 1]);
    const double leastUnits = heldMs * unitsPerMs;
    const double mostUnits = mostMs * unitsPerMs;

    const PaneInView pane = paneAfterChange();

    // So near that the glass fills the picture's width, or nearer still: only
    // where the frames' times allow that much.
    const double nearestMeasured =
        startDistanceToPane * (1.0 - double(startPane.width) / start.width);
    if (pane.width == 0 || pane.cutAtASide) {
        EXPECT_GE(mostUnits, nearestMeasured)
            << "from " << startPane << " to " << pane << " in at most " << mostMs << " ms";
        return;
    }
    // Nearer the pane, which is as much wider as it is nearer.
    const double moved = startDistanceToPane * (1.0 - double(startPane.width) / pane.width);
    const double tolerance = startDistanceToPane * edgeTolerancePixels / startPane.width;
    EXPECT_GE(moved, leastUnits - tolerance) << "from " << startPane << " to " << pane;
    EXPECT_LE(moved, mostUnits + tolerance) << "from " << startPane << " to " << pane;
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

// A wheel-up notch, with the program stopped for `stall` near the end of
// the climb (none when zero): the eye goes up by what the frames' times
// allow.
void ViewerMotion::expectNotchLifts(std::chrono::milliseconds stall)
{
    // The climb runs 250 ms, and through the pass that ends it.
    constexpr unsigned long climbMs = 250;
    screen.clickButton(4);
    const size_t notchSeen = nextFrame();
    if (stall > 0ms) {
        // Some 150 ms into the climb, so that the late pass is likely the
        // one that ends it; wherever it falls, the frames' times tell.
        const unsigned long nearTheEnd = frames->times()[notchSeen] + climbMs - 100;
        pollUntil(
            [&] { return firstFrameAfter(frames->times(), nearTheEnd) < frames->times().size(); },
            20s);
        program->stopFor(stall);
    }
    // The pass before the notch's advanced before that frame, so the climb
    // is over once the passes have gone 250 ms past it.
    const size_t climbOver = waitForFramesPast(notchSeen, climbMs);
    const unsigned long lastPassMs = longestPass(frames->times(), climbOver);
    const double leastUnits = (climbMs + 1) * unitsPerMs;
    const double mostUnits = double(climbMs + lastPassMs) * unitsPerMs;

    const PaneInView pane = paneAfterChange();

    // Over the ridge, 6.5 high, the eye sees the roof where the pane was:
    // only where the frames' times allow so much.
    constexpr double liftToTheRidge = 4.5;
    const double lifted = (pane.top - startPane.top) / pixelsPerUnitAtPane;
    if (pane.top < 0 || lifted > liftToTheRidge) {
        EXPECT_GE(mostUnits, liftToTheRidge)
            << "from " << startPane << " to " << pane << ", passes of up to " << lastPassMs << " ms";
        return;
    }
    // An eye higher by so much sees the pane lower in the picture by as
    // much, still straight ahead and as wide: it came no nearer.
    const double tolerance = edgeTolerancePixels / pixelsPerUnitAtPane;
    EXPECT_GE(lifted, leastUnits - tolerance) << "from " << startPane << " to " << pane;
    EXPECT_LE(lifted, mostUnits + tolerance)
        << "from " << startPane << " to " << pane << ", passes of up to " << lastPassMs << " ms";
    EXPECT_NEAR(pane.centreX, startPane.centreX, 10) << pane;
    EXPECT_NEAR(pane.width, startPane.width, edgeTolerancePixels) << pane;
}

TEST_F(ViewerMotion, WheelUpNotchLiftsTheEye)
{
    expectNotchLifts(0ms);
}

// A frame that comes late, as on a loaded machine: the pass that ends the
// climb moves by its whole time, so the eye rises further (some 3.4 units
// instead of 2.6), and stays under the ridge.
TEST_F(ViewerMotion, WheelUpNotchLiftsTheEyeThroughALateFrame)
{
    expectNotchLifts(150ms);
}

}  // namespace
