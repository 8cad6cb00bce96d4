// The noise every picture is built from repeats with period 1 in s and t:
// that is what makes the pictures tile.

#include "TilingNoise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Samples the noise functions on a grid over one picture and again a whole period away, expecting
// matching results within float rounding; separate checks on spread and on two seeds keep a
// constant or seed-blind function from passing.
struct Shift {
    float s, t;
};
// Whole periods only, including a negative one, so coordinates below 0 must wrap too.
constexpr Shift wraps[] = {{1, 0}, {0, 1}, {-1, 0}, {1, 1}};

TEST(TilingNoise, GradientAndFractalNoiseRepeatOverOnePicture)
{
    // Starts inverted, so the first sample between -1 and 1 replaces both; with no samples the
    // spread would be -2 and fail.
    float low = 1, high = -1;
    for (float s = 0.013f; s < 1; s += 0.097f) {
        for (float t = 0.007f; t < 1; t += 0.089f) {
            const float gradient = gradientNoise(s, t, 5, 3, 42);
            const float fractal = fractalNoise(s, t, 3, 7, 4, 42);
            low = std::min(low, gradient);
            high = std::max(high, gradient);
            for (const Shift& w : wraps) {
                EXPECT_NEAR(gradientNoise(s + w.s, t + w.t, 5, 3, 42), gradient, 1e-4f) << s << ", " << t;
                EXPECT_NEAR(fractalNoise(s + w.s, t + w.t, 3, 7, 4, 42), fractal, 1e-4f) << s << ", " << t;
            }
        }
    }
    // And it is noise, not a constant that would repeat trivially.
    EXPECT_GT(high - low, 0.8f);
}

TEST(TilingNoise, CellsRepeatWithTheSameIdentityAcrossTheWrap)
{
    for (float s = 0.013f; s < 1; s += 0.097f) {
        for (float t = 0.007f; t < 1; t += 0.089f) {
            const CellSample here = cellNoise(s, t, 6, 4, 7);
            for (const Shift& w : wraps) {
                const CellSample there = cellNoise(s + w.s, t + w.t, 6, 4, 7);
                // Compared exactly, unlike the distances, which may shift slightly when s + w.s
                // rounds.
                EXPECT_EQ(there.id, here.id) << s << ", " << t;
                EXPECT_NEAR(there.nearest, here.nearest, 1e-4f);
                EXPECT_NEAR(there.second, here.second, 1e-4f);
            }
        }
    }
}

TEST(TilingNoise, SeedsGiveDifferentNoise)
{
    int differing = 0;
    // Each comparison adds 0 or 1 over ten samples, 0.05 to 0.95, so at least six must differ.
    for (float s = 0.05f; s < 1; s += 0.1f)
        differing += std::abs(gradientNoise(s, 0.3f, 4, 4, 1) - gradientNoise(s, 0.3f, 4, 4, 2)) > 0.05f;
    EXPECT_GT(differing, 5);
}

}  // namespace
