// The frame pacing rule: how long the loop sleeps after a pass.

#include "FrameLoop.h"

#include <gtest/gtest.h>

namespace {

struct PassTiming {
    Uint32 advanceStamp;  // SDL_GetTicks() just before the advance
    Uint32 afterSwap;     // SDL_GetTicks() just after the swap
    Uint32 sleepMs;
};

void PrintTo(const PassTiming& t, std::ostream* out)
{
    *out << "advance at " << t.advanceStamp << ", swap done at " << t.afterSwap;
}

class Pacing : public ::testing::TestWithParam<PassTiming> {};

TEST_P(Pacing, SleepsOutTheRestOfTwentyMilliseconds)
{
    const PassTiming t = GetParam();
    EXPECT_EQ(sleepAfterPass(millisecondsSince(t.advanceStamp, t.afterSwap)), t.sleepMs);
}

const Uint32 lastTick = 0xFFFFFFFFu;

INSTANTIATE_TEST_SUITE_P(
    Passes, Pacing,
    ::testing::Values(PassTiming{1000, 1000, 20}, PassTiming{1000, 1001, 19},
                      PassTiming{1000, 1019, 1}, PassTiming{1000, 1020, 0},
                      PassTiming{1000, 1021, 0}, PassTiming{1000, 61000, 0},
                      // Across the wrap-around of the 32-bit counter.
                      PassTiming{lastTick, lastTick, 20}, PassTiming{lastTick, 0, 19},
                      PassTiming{lastTick - 4, 14, 1}, PassTiming{lastTick - 4, 15, 0},
                      PassTiming{lastTick - 9, 500, 0}));

TEST(ElapsedTime, IsRightAcrossTheCounterWrapAround)
{
    EXPECT_EQ(millisecondsSince(lastTick - 9, 10), 20u);
    EXPECT_EQ(millisecondsSince(lastTick, 0), 1u);
    EXPECT_EQ(millisecondsSince(500, 1500), 1000u);
    EXPECT_EQ(millisecondsSince(7, 7), 0u);
}

}  // namespace
