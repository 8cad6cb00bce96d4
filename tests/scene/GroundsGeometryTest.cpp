// The grounds: their call sequence, where each piece lands in the scene,
// the shape of their quads, a ground with no hole but the pool and the
// well, the twenty rockets, the water, and the state left behind.
#include "ExpectedCalls.h"
#include "RecordedGeometry.h"
#include "Scene.h"
#include "SceneRecordingTest.h"
#include "SceneSlots.h"
#include "Surfaces.h"

#include <GL/glu.h>

#include <cmath>

namespace {

using GroundsTest = SceneRecordingTest;

// The expected list comes from groundsCalls(), which the failing-quadric test below also starts
// from, so a change to the drawing order needs one update to that list.
TEST_F(GroundsTest, SendsEveryStepInOrder)
{
    EXPECT_TRUE(sameCalls(record(drawGrounds), groundsCalls()));
}

TEST_F(GroundsTest, LeavesTheMatrixAndStackAsFound)
{
    // A view matrix other than the identity is loaded first, so code that ended by resetting the
    // matrix instead of restoring it would fail the comparison below.
    gluLookAt(0, 0, 2, 1, 0, 2, 0, 0, 1);
    const MatrixState before = matrixState();
    const std::vector<RecordedCall> calls = record(drawGrounds);
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
    // Three nested levels of its own and the rocket's push inside them.
    EXPECT_EQ(deepestStack(calls), before.depth + 4);
}

TEST_F(GroundsTest, PutsEachPieceWhereItBelongs)
{
    // An entry gives a label, the recorded call, the texture slot, the zero-based occurrence among
    // draws with that call and slot, and the lowest and highest corners in scene coordinates.
    // Drawing another piece with the same call and slot earlier therefore shifts the numbers after
    // it. The boxes also fix the round pieces: the grass ring from -15.5 to -9.5 and from 10 to 16
    // has its centre at (-12.5, 13) and radius 3.
    expectPlaced(record(drawGrounds), {
        {"main lawn", "glBegin", "texVeg008", 0, {{-10.5, -20, -0.015}, {20, 20, -0.015}}},
        {"south-western lawn", "glBegin", "texVeg008", 1,
         {{-16.5, -20, -0.015}, {-10.5, -5, -0.015}}},
        {"lawn north of the pool", "glBegin", "texVeg008", 2,
         {{-16.5, 5, -0.015}, {-10.5, 11, -0.015}}},
        {"lawn west of the well", "glBegin", "texVeg008", 3,
         {{-16.5, 11, -0.015}, {-14.5, 20, -0.015}}},
        {"lawn north of the well", "glBegin", "texVeg008", 4,
         {{-14.5, 15, -0.015}, {-10.5, 20, -0.015}}},
        {"lawn along the west edge", "glBegin", "texVeg008", 5,
         {{-19.5, -20, -0.015}, {-16.5, 20, -0.015}}},
        {"east path", "glBegin", "texFloor006b", 0, {{-11.5, -5, -0.015}, {-10.5, 5, -0.015}}},
        {"west path", "glBegin", "texFloor006b", 1, {{-16.5, -4, -0.015}, {-15.5, 4, -0.015}}},
        {"north path", "glBegin", "texFloor006b", 2, {{-16.5, 4, -0.015}, {-11.5, 5, -0.015}}},
        {"south path", "glBegin", "texFloor006b", 3, {{-16.5, -5, -0.015}, {-11.5, -4, -0.015}}},
        {"pool, west wall", "glBegin", "texFloor006b", 4,
         {{-15.5, -4, -5.015}, {-15.5, 4, -0.015}}},
        {"pool, south wall", "glBegin", "texFloor006b", 5,
         {{-15.5, -4, -5.015}, {-11.5, -4, -0.015}}},
        {"pool, east wall", "glBegin", "texFloor006b", 6,
         {{-11.5, -4, -5.015}, {-11.5, 4, -0.015}}},
        {"pool, north wall", "glBegin", "texFloor006b", 7,
         {{-15.5, 4, -5.015}, {-11.5, 4, -0.015}}},
        {"pool, bottom", "glBegin", "texFloor006b", 8, {{-15.5, -4, -5.015}, {-11.5, 4, -5.015}}},
        {"pool, water", "glBegin", "texEau", 0, {{-15.5, -4, -0.3}, {-11.5, 4, -0.3}}},
        {"grass ring round the well", "gluDisk", "texVeg008", 0,
         {{-15.5, 10, -0.03}, {-9.5, 16, -0.03}}},
        {"well, outer wall", "gluCylinder", "texBrick077", 0,
         {{-14.5, 11, -5.03}, {-10.5, 15, 1.97}}},
        {"well, inner wall", "gluCylinder", "texBrick077", 1,
         {{-14, 11.5, -5.03}, {-11, 14.5, 1.97}}},
        {"well, bottom", "gluDisk", "texVeg010", 0, {{-14.5, 11, -5.03}, {-10.5, 15, -5.03}}},
        {"well, rim", "gluDisk", "texBrick077", 0, {{-14.5, 11, 1.97}, {-10.5, 15, 1.97}}},
        {"well, water", "gluDisk", "texEau", 0, {{-14, 11.5, 1.5}, {-11, 14.5, 1.5}}},
        {"table top", "glBegin", "texWood002", 0, {{-5.5, -11, 1.5}, {2.5, -9, 1.5}}},
        {"table, west end", "gluPartialDisk", "texWood002", 0, {{-6.5, -11, 1.5}, {-5.5, -9, 1.5}}},
        {"table, east end", "gluPartialDisk", "texWood002", 1, {{2.5, -11, 1.5}, {3.5, -9, 1.5}}},
        {"table leg 1", "gluCylinder", "texWood002", 0, {{2.4, -10.6, 0}, {2.6, -10.4, 1.5}}},
        {"table leg 2", "gluCylinder", "texWood002", 1, {{2.4, -9.6, 0}, {2.6, -9.4, 1.5}}},
        {"table leg 3", "gluCylinder", "texWood002", 2, {{-1.6, -9.6, 0}, {-1.4, -9.4, 1.5}}},
        {"table leg 4", "gluCylinder", "texWood002", 3, {{-5.6, -9.6, 0}, {-5.4, -9.4, 1.5}}},
        {"table leg 5", "gluCylinder", "texWood002", 4, {{-5.6, -10.6, 0}, {-5.4, -10.4, 1.5}}},
        {"table leg 6", "gluCylinder", "texWood002", 5, {{-1.6, -10.6, 0}, {-1.4, -10.4, 1.5}}},
    });
}

TEST_F(GroundsTest, DrawsEveryQuadAsARectangle)
{
    size_t quads = 0;
    for (const RecordedCall& call : record(drawGrounds)) {
        // Disks and cylinders are recorded under their GLU names and are left out of the count.
        if (call.name != "glBegin")
            continue;
        SCOPED_TRACE(slotHolding(call.boundTexture));
        for (const Corners& quad : primitivesOf(call)) {
            EXPECT_TRUE(isRectangle(quad));
            ++quads;
        }
    }
    // Six lawns, four paths, five pool faces, the pool's water and the table top make 17. The
    // count also keeps the test from passing when no quad was recorded.
    EXPECT_EQ(quads, 17u);
}

bool inside(const Box& box, double x, double y)
{
    // Edges count as inside, and height is ignored, so callers must pick boxes at the right level
    // first.
    return box.min[0] <= x && x <= box.max[0] && box.min[1] <= y && y <= box.max[1];
}

// Every point of the grounds, x -19.5 to 20 and y -20 to 20, is covered at
// ground level (z -0.015, the well's grass ring just under it) by a lawn, a
// path or the grass ring, but for the pool's opening, which nothing at
// ground level covers, and the well inside its outer wall.
TEST_F(GroundsTest, LeavesNoHoleInTheGroundButThePoolAndTheWell)
{
    const std::vector<RecordedCall> calls = record(drawGrounds);
    std::vector<Box> ground;
    Box pool{};
    bool poolFound = false;
    for (const char* slot : {"texVeg008", "texFloor006b"})
        for (const RecordedCall* batch : drawsWith(calls, "glBegin", slot))
            for (const Box& box : primitiveBoxes(*batch)) {
                // Equal lowest and highest z means a level quad. That drops the pool's walls,
                // which use the same texture but run from -5.015 up to -0.015.
                if (box.min[2] == box.max[2] && std::fabs(box.max[2] + 0.015) < 1e-5)
                    ground.push_back(box);
                else if (box.min[2] == box.max[2] && box.max[2] < -5) {
                    // The bottom at -5.015 is the one level quad below -5, and its x and y extent
                    // stands for the pool's opening in the scan below.
                    pool = box;
                    poolFound = true;
                }
            }
    // Without a pool box the scan would report the whole opening as holes, so the test stops here
    // instead.
    ASSERT_TRUE(poolFound) << "no pool bottom";
    const std::vector<const RecordedCall*> rings = drawsWith(calls, "gluDisk", "texVeg008");
    ASSERT_EQ(rings.size(), 1u);
    const Box ringBox = sceneBox(rings[0]->vertices);
    // The middle of the ring's box is the well's centre: (-15.5 - 9.5) / 2 = -12.5 and (10 + 16) /
    // 2 = 13.
    const double wellX = (ringBox.min[0] + ringBox.max[0]) / 2, wellY = (ringBox.min[1] + ringBox.max[1]) / 2;
    // The radii are the inner and outer arguments given to gluDisk. They are compared with scene
    // distances below, which holds only while the ring is drawn without scaling.
    const double ringInner = rings[0]->args.at(0), ringOuter = rings[0]->args.at(1);
    EXPECT_NEAR(ringBox.min[2], -0.03, 1e-5);
    const std::vector<const RecordedCall*> wellWalls = drawsWith(calls, "gluCylinder", "texBrick077");
    ASSERT_FALSE(wellWalls.empty());
    // The first cylinder with the brick texture is the outer wall, and its first argument is the
    // base radius. The order of the two walls matters here, as the inner one is narrower.
    const double wellRadius = wellWalls[0]->args.at(0);
    EXPECT_NEAR(ringInner, wellRadius, 1e-9) << "the grass ring does not reach the well's wall";

    // Both counters go on past five, though only the first five points are reported one by one, so
    // the checks at the end show the full totals.
    int holes = 0, coveredPool = 0;
    // Samples sit in the middle of quarter-unit cells, from -19.375 to 19.875 in x. The edges of
    // the lawns and paths lie on multiples of 0.5, so no sample falls on an edge and rounding
    // cannot decide whether it is covered.
    for (double x = -19.5 + 0.125; x < 20; x += 0.25)
        for (double y = -20 + 0.125; y < 20; y += 0.25) {
            bool covered = false;
            for (const Box& box : ground)
                covered = covered || inside(box, x, y);
            const double fromWell = std::hypot(x - wellX, y - wellY);
            // The ring has to fill the square that the lawns leave round the well, 4 by 4 units.
            // Its corners are 2.83 from the centre, inside the ring's outer radius of 3.
            const bool onRing = ringInner <= fromWell && fromWell <= ringOuter;
            if (inside(pool, x, y)) {
                // Inside the pool the test is turned round: a covering lawn or path is the
                // failure.
                if (covered && ++coveredPool <= 5)
                    ADD_FAILURE() << "the ground covers the pool at (" << x << ", " << y << ")";
            } else if (!covered && !onRing && fromWell >= wellRadius && ++holes <= 5) {
                ADD_FAILURE() << "a hole in the ground at (" << x << ", " << y << ")";
            }
        }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(coveredPool, 0);
}

// Each rocket by the base it stands on and the direction of its axis; all
// are half size, 1.4 long. The second row follows a pop, so it is at half
// size too, not a quarter, and it has a gap at x -1.85.
TEST_F(GroundsTest, StandsTwentyHalfSizeRocketsOnAndBesideTheTable)
{
    struct Rocket {
        Point3 base;
        Point3 axis;  // unit
    };
    // The tenth rocket rises 10 degrees above the level, halfway between +x and +y. Its axis is
    // about (0.696, 0.696, 0.174), and dividing the level part by the root of 2 keeps it at unit
    // length.
    const double up10 = std::sin(10 * M_PI / 180);
    const double along10 = std::cos(10 * M_PI / 180) / std::sqrt(2.0);
    std::vector<Rocket> expected;
    for (double x : {-5.85, -4.85, -3.85, -2.85, -1.85, -0.85, 0.15, 1.15, 2.15})
        expected.push_back({{x, -10.5, 1.505}, {0, 0, 1}});
    // This leaning rocket must stay between the two rows, because rockets are matched with
    // expectations by the order in which they are drawn.
    expected.push_back({{2.65, -10.5, 1.655}, {along10, along10, up10}});
    for (double x : {-5.85, -4.85, -3.85, -2.85, -0.85, 0.15, 1.15, 2.15, 3.15})
        expected.push_back({{x, -9.5, 1.505}, {0, 0, 1}});

    const std::vector<RocketDrawn> rockets = rocketsIn(record(drawGrounds));
    ASSERT_EQ(rockets.size(), 20u);
    // The list holds 9 + 1 + 9 = 19 rockets, so the loop stops before the twentieth, which is
    // checked on its own below.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("rocket " + std::to_string(i + 1));
        const Point3 base = transform(rockets[i].placement, {0, 0, 0});
        // The rocket model is 2.8 long along its own z axis, so its tip is that point put through
        // the placement matrix.
        const Point3 tip = transform(rockets[i].placement, {0, 0, 2.8});
        const Rocket& rocket = expected[i];
        // For the first rocket the tip is at 1.505 + 1.4 = 2.905, straight above a base 0.005 over
        // the table top.
        const Point3 expectedTip = {rocket.base[0] + 1.4 * rocket.axis[0],
                                    rocket.base[1] + 1.4 * rocket.axis[1],
                                    rocket.base[2] + 1.4 * rocket.axis[2]};
        EXPECT_TRUE(nearPoint(base, rocket.base, 1e-4)) << "base at " << describe(base);
        EXPECT_TRUE(nearPoint(tip, expectedTip, 1e-4)) << "tip at " << describe(tip);
    }

    // The last one stands nose-down just north of the table's north edge,
    // its tip in the ground.
    const Point3 base = transform(rockets[19].placement, {0, 0, 0});
    // From 1.005 down to about -0.21 is a drop of 1.215 over a length of 1.4, so the rocket points
    // about 60 degrees below the level.
    const Point3 tip = transform(rockets[19].placement, {0, 0, 2.8});
    EXPECT_TRUE(nearPoint(base, {-1.6, -8.75, 1.005}, 1e-4)) << describe(base);
    EXPECT_GT(base[1], -9);
    EXPECT_NEAR(tip[2], -0.21, 0.005);
    EXPECT_GT(tip[1], base[1]) << "the nose points north";
    EXPECT_NEAR(std::hypot(tip[0] - base[0], tip[1] - base[1], tip[2] - base[2]), 1.4, 1e-4);
}

TEST_F(GroundsTest, DrawsBothWaterSurfacesTranslucentAndAllElseOpaque)
{
    const std::vector<RecordedCall> calls = record(drawGrounds);
    int water = 0;
    for (const RecordedCall& call : calls) {
        if (!isDraw(call))
            continue;
        // Water is recognised by its texture alone, so another piece drawn with that texture would
        // also be expected to be translucent.
        const bool isWater = slotHolding(call.boundTexture) == "texEau";
        SCOPED_TRACE(call.name + " with " + slotHolding(call.boundTexture));
        water += isWater;
        EXPECT_FLOAT_EQ(call.colour[0], 1);
        EXPECT_FLOAT_EQ(call.colour[1], 1);
        EXPECT_FLOAT_EQ(call.colour[2], 1);
        // Alpha 128 of 255 is about 0.502; the colour channels stay at full white so that the
        // texture keeps its own colours.
        EXPECT_FLOAT_EQ(call.colour[3], isWater ? 128 / 255.0f : 1);
        EXPECT_EQ(call.blend, isWater);
        // The blend factors matter only while blending is on, so they are not checked for opaque
        // pieces.
        if (isWater) {
            EXPECT_EQ(call.blendSource, GL_SRC_ALPHA);
            EXPECT_EQ(call.blendDestination, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    // One surface is in the pool and one in the well. Without this count the test would pass if
    // neither were drawn.
    EXPECT_EQ(water, 2);
}

// Whatever colour and blending it was called with, it ends opaque white
// with blending off and the water texture bound.
TEST_F(GroundsTest, EndsOpaqueWhiteWithBlendingOff)
{
    struct Entry {
        const char* what;
        bool blend;
        float colour[4];
    };
    const Entry entries[] = {
        {"from the defaults", false, {1, 1, 1, 1}},
        {"from blending on and a translucent grey", true, {0.2f, 0.4f, 0.6f, 0.5f}},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        // Blending is only switched on here, never off: the first entry needs it off already, and
        // the second sets what it needs after the first run.
        if (entry.blend)
            glEnable(GL_BLEND);
        glColor4fv(entry.colour);
        // Nothing is recorded, since only the state left in the context is read.
        drawGrounds();
        float colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        for (float channel : colour)
            EXPECT_FLOAT_EQ(channel, 1);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(slotHolding(static_cast<GLuint>(bound)), "texEau");
    }
}

TEST_F(GroundsTest, WithoutAQuadricSkipsItsPiecesAndStillEndsClean)
{
    const MatrixState before = matrixState();
    // Blending is on beforehand so that finding it off at the end shows that drawGrounds turned it
    // off itself, even with the disks skipped.
    glEnable(GL_BLEND);
    setQuadricsFail(true);
    const std::vector<RecordedCall> calls = record(drawGrounds);
    // The switch stays on until it is cleared, so it is reset before any check, or later tests
    // would draw without quadrics too.
    setQuadricsFail(false);
    EXPECT_TRUE(sameCalls(calls, withoutQuadricUse(groundsCalls())));
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

}  // namespace
