// The house: its call sequence, where each piece lands in the scene, its
// openings, the shape of its surfaces and how their textures run, its roof
// on the gables, its rockets, and the matrix stack around it.
#include "ExpectedCalls.h"
#include "RecordedGeometry.h"
#include "Scene.h"
#include "SceneRecordingTest.h"
#include "SceneSlots.h"
#include "Surfaces.h"

#include <GL/glu.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

using HouseTest = SceneRecordingTest;

TEST_F(HouseTest, SendsEveryStepInOrder)
{
    // The same houseCalls() list, less its quadric use, is what the last test of the house
    // expects.
    EXPECT_TRUE(sameCalls(record(drawHouse), houseCalls()));
}

TEST_F(HouseTest, LeavesTheMatrixAndStackAsFoundAndGoesThreeLevelsDeep)
{
    // Starting from a view matrix shows that drawHouse puts back what it was given and does not
    // simply end at the identity.
    gluLookAt(0, 0, 2, 1, 0, 2, 0, 0, 1);
    const MatrixState before = matrixState();
    const std::vector<RecordedCall> calls = record(drawHouse);
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
    // Depth is compared with the value at the start, not with a fixed number, so the caller's own
    // pushes do not matter.
    EXPECT_EQ(deepestStack(calls), before.depth + 3);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // The panes' texture is the last one bound, and drawHouse leaves it bound. A caller that draws
    // next must bind its own.
    EXPECT_EQ(slotHolding(static_cast<GLuint>(bound)), "texWindow031Alpha");
}

TEST_F(HouseTest, PutsEachPieceWhereItBelongs)
{
    // Pieces are found by call, texture slot and zero-based occurrence, so the order of draws
    // sharing a slot is part of what is checked. Heights fit together: the table legs end at 1.5,
    // where the table top lies and the crate on it begins.
    expectPlaced(record(drawHouse), {
        {"floor", "glBegin", "texFloor032", 0, {{-5, -5, 0}, {5, 10, 0}}},
        {"-X wall", "glBegin", "texConcrete001", 0, {{-5, -5, 0}, {-5, 10, 5}}},
        {"-Y wall", "glBegin", "texConcrete001", 1, {{-5, -5, 0}, {5, -5, 5}}},
        {"+X wall", "glBegin", "texConcrete001", 2, {{5, -5, 0}, {5, 10, 5}}},
        {"gable over the -Y wall", "glBegin", "texConcrete001", 3, {{-5, -5, 5}, {5, -5, 6.5}}},
        {"partition", "glBegin", "texBrick009", 0, {{-5, 5, 0}, {5, 5, 5}}},
        {"gable over the partition", "glBegin", "texBrick009", 1, {{-5, 5, 5}, {5, 5, 6.5}}},
        {"door", "glBegin", "texDoor009", 0, {{-3, -5, 0}, {-1, -5, 4}}},
        {"roof, -X half", "glBegin", "texRoof05", 0, {{-6.5, -5, 4.56}, {0, 10, 6.51}}},
        {"roof, +X half", "glBegin", "texRoof05", 1, {{0, -5, 4.56}, {6.5, 10, 6.51}}},
        {"-X window pane", "glBegin", "texWindow031Alpha", 0, {{-5, 6, 1.5}, {-5, 9, 4.5}}},
        {"+X window pane", "glBegin", "texWindow031Alpha", 1, {{5, -1.5, 1.5}, {5, 1.5, 4.5}}},
        {"crate on the table", "glBegin", "texCrate03", 0, {{1, 7.5, 1.5}, {2, 8.5, 2.5}}},
        {"crate by the partition", "glBegin", "texCrate03", 1, {{1, 3.5, 0}, {2, 4.5, 1}}},
        {"crate by the door", "glBegin", "texCrate03", 2, {{-4.5, -4.5, 0}, {-3.5, -3.5, 1}}},
        {"table leg 1", "gluCylinder", "texWood002", 0, {{1.9, 7.4, 0}, {2.1, 7.6, 1.5}}},
        {"table leg 2", "gluCylinder", "texWood002", 1, {{0.9, 7.4, 0}, {1.1, 7.6, 1.5}}},
        {"table leg 3", "gluCylinder", "texWood002", 2, {{0.9, 8.4, 0}, {1.1, 8.6, 1.5}}},
        {"table leg 4", "gluCylinder", "texWood002", 3, {{1.9, 8.4, 0}, {2.1, 8.6, 1.5}}},
        {"table top", "gluDisk", "texWood006", 0, {{0, 6.5, 1.5}, {3, 9.5, 1.5}}},
    });
}

double area(const Box& box, int across, int up)
{
    // The axes are indices into a point, 0 for x, 1 for y and 2 for z. The -X wall measured along
    // y and z is 15 by 5, an area of 75.
    return (box.max[across] - box.min[across]) * (box.max[up] - box.min[up]);
}

double overlap(const Box& a, const Box& b, int across, int up)
{
    // The result is the product of the lengths shared on the two axes, and the third axis is
    // ignored. A length is held at zero when the boxes are apart or only touch; otherwise two
    // negative lengths would multiply into a false positive area.
    double result = 1;
    for (int axis : {across, up})
        result *= std::max(0.0, std::min(a.max[axis], b.max[axis]) -
                                    std::max(a.min[axis], b.min[axis]));
    return result;
}

// Each wall is a set of quads that covers all of the wall but its opening,
// and nothing of the opening.
TEST_F(HouseTest, LeavesTheDoorWindowAndDoorwayOpeningsInTheirWalls)
{
    struct Wall {
        const char* what;
        const char* slot;
        size_t occurrence;
        int across;  // the axis along the wall
        Box wall;
        Box opening;
    };
    // Walls standing at a fixed x run along y, axis 1, and those at a fixed y run along x, axis 0.
    // The occurrences must agree with the order in which the house draws its batches.
    const Wall walls[] = {
        {"-X wall and its window", "texConcrete001", 0, 1,
         {{-5, -5, 0}, {-5, 10, 5}}, {{-5, 6, 1.5}, {-5, 9, 4.5}}},
        {"-Y wall and its door", "texConcrete001", 1, 0,
         {{-5, -5, 0}, {5, -5, 5}}, {{-3, -5, 0}, {-1, -5, 4}}},
        {"+X wall and its window", "texConcrete001", 2, 1,
         {{5, -5, 0}, {5, 10, 5}}, {{5, -1.5, 1.5}, {5, 1.5, 4.5}}},
        {"partition and its doorway", "texBrick009", 0, 0,
         {{-5, 5, 0}, {5, 5, 5}}, {{-1, 5, 0}, {1, 5, 4}}},
    };
    const std::vector<RecordedCall> calls = record(drawHouse);
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.what);
        const std::vector<const RecordedCall*> draws = drawsWith(calls, "glBegin", wall.slot);
        // The batch must exist before it is indexed below.
        ASSERT_GT(draws.size(), wall.occurrence);
        const std::vector<Box> quads = primitiveBoxes(*draws[wall.occurrence]);
        double covered = 0;
        for (size_t i = 0; i < quads.size(); ++i) {
            EXPECT_NEAR(overlap(quads[i], wall.opening, wall.across, 2), 0, 1e-9)
                << "quad " << i + 1 << " covers part of the opening: " << describe(quads[i]);
            // Pairs of quads are checked because the area sum alone could hide a gap behind a part
            // that is covered twice.
            for (size_t j = 0; j < i; ++j)
                EXPECT_NEAR(overlap(quads[i], quads[j], wall.across, 2), 0, 1e-9)
                    << "quads " << j + 1 << " and " << i + 1 << " overlap";
            covered += area(quads[i], wall.across, 2);
        }
        // With no overlaps and a clear opening, the matching area means the rest of the wall is
        // filled. The -X wall needs 75 - 9 = 66 and the -Y wall 50 - 8 = 42. That the quads stay
        // within the wall is held by PutsEachPieceWhereItBelongs.
        EXPECT_NEAR(covered, area(wall.wall, wall.across, 2) - area(wall.opening, wall.across, 2),
                    1e-9);
    }
}

// The batches of the house's own surfaces, as (slot, occurrence of a batch
// drawn with it).
struct SurfaceBatch {
    const char* what;
    const char* slot;
    // Counted from zero among the glBegin batches with this slot, in the order drawn.
    size_t occurrence;
};
// These surfaces repeat their texture once per unit, so the texture test below runs over this
// list; a surface with another scale does not belong in it.
const SurfaceBatch floorAndWalls[] = {
    {"floor", "texFloor032", 0},
    {"-X wall", "texConcrete001", 0},
    {"-Y wall", "texConcrete001", 1},
    {"+X wall", "texConcrete001", 2},
    {"gable over the -Y wall", "texConcrete001", 3},
    {"partition", "texBrick009", 0},
    {"gable over the partition", "texBrick009", 1},
};
// These are single quads that show their picture once, whatever their size: the door is 2 by 4 and
// a pane 3 by 3.
const SurfaceBatch doorAndPanes[] = {
    {"door", "texDoor009", 0},
    {"-X window pane", "texWindow031Alpha", 0},
    {"+X window pane", "texWindow031Alpha", 1},
};
// The roof test takes index 0 as the half at negative x and index 1 as the other, so the order is
// fixed.
const SurfaceBatch roofHalves[] = {
    {"roof, -X half", "texRoof05", 0},
    {"roof, +X half", "texRoof05", 1},
};

std::vector<Corners> piecesOf(const std::vector<RecordedCall>& calls, const SurfaceBatch& batch)
{
    // A batch that was not drawn gives an empty list, not an index past the end. Callers check for
    // that first, so a lost surface shows up as a failed assertion under its name.
    const std::vector<const RecordedCall*> draws = drawsWith(calls, "glBegin", batch.slot);
    return draws.size() > batch.occurrence ? primitivesOf(*draws[batch.occurrence])
                                           : std::vector<Corners>{};
}

TEST_F(HouseTest, DrawsEveryQuadOfItsSurfacesAsARectangle)
{
    const std::vector<RecordedCall> calls = record(drawHouse);
    std::vector<SurfaceBatch> batches(std::begin(floorAndWalls), std::end(floorAndWalls));
    batches.insert(batches.end(), std::begin(doorAndPanes), std::end(doorAndPanes));
    batches.insert(batches.end(), std::begin(roofHalves), std::end(roofHalves));
    for (const SurfaceBatch& batch : batches) {
        SCOPED_TRACE(batch.what);
        const std::vector<Corners> pieces = piecesOf(calls, batch);
        ASSERT_FALSE(pieces.empty());
        for (size_t i = 0; i < pieces.size(); ++i) {
            // The gables are triangles with three corners, to which the rectangle check does not
            // apply.
            if (pieces[i].size() == 4) {
                EXPECT_TRUE(isRectangle(pieces[i])) << "quad " << i + 1;
            }
        }
    }
}

// One texture picture to a unit of length, along the wall and up it, with
// no stretch or slant: s runs level, t up (either way), the floor's simply
// as its x and y.
TEST_F(HouseTest, RepeatsTheTexturesOfTheFloorWallsAndGablesOncePerUnit)
{
    const std::vector<RecordedCall> calls = record(drawHouse);
    for (const SurfaceBatch& batch : floorAndWalls) {
        SCOPED_TRACE(batch.what);
        const std::vector<Corners> pieces = piecesOf(calls, batch);
        ASSERT_FALSE(pieces.empty());
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE("piece " + std::to_string(i + 1));
            const TextureRun run = textureRunOf(pieces[i]);
            // The directions read below describe the whole piece only if the texture runs evenly
            // across it, so this comes first.
            ASSERT_TRUE(run.affine) << "the texture is bent across the piece";
            // The floor is level, so its t cannot run upwards like that of a wall and it needs
            // checks of its own. Its texture is also tied to the scene's origin: the corner at
            // (-5, 10) must carry s -5 and t 10. On the walls only direction and scale are fixed,
            // not where the picture starts.
            if (std::string(batch.slot) == "texFloor032") {
                EXPECT_TRUE(nearPoint(run.s, {1, 0, 0}, 1e-5)) << describe(run.s);
                EXPECT_TRUE(nearPoint(run.t, {0, 1, 0}, 1e-5)) << describe(run.t);
                for (const RecordedVertex& v : pieces[i])
                    EXPECT_TRUE(std::fabs(v.s - v.scene[0]) < 1e-5 && std::fabs(v.t - v.scene[1]) < 1e-5)
                        << "(" << v.s << ", " << v.t << ") at " << describe(v.scene);
                continue;
            }
            EXPECT_NEAR(length(run.s), 1, 1e-5) << describe(run.s);
            EXPECT_NEAR(run.s[2], 0, 1e-5) << "s does not run level: " << describe(run.s);
            // The absolute value lets the picture run up or down, while a height share of 1 still
            // fixes the scale.
            EXPECT_NEAR(std::fabs(run.t[2]), 1, 1e-5) << "t does not run up: " << describe(run.t);
        }
    }
}

// The door and each pane show their picture once, whole, across the
// opening: the corners take the four corners of the picture, s running
// level and t up or down.
TEST_F(HouseTest, ShowsTheDoorAndEachPaneOncePictureWholeAcrossItsOpening)
{
    const std::vector<RecordedCall> calls = record(drawHouse);
    for (const SurfaceBatch& batch : doorAndPanes) {
        SCOPED_TRACE(batch.what);
        const std::vector<Corners> pieces = piecesOf(calls, batch);
        ASSERT_EQ(pieces.size(), 1u);
        // A set drops repeats, so four different pairs must turn up in a quad of four corners. Two
        // corners with the same pair would leave the set short.
        std::set<std::pair<double, double>> corners;
        for (const RecordedVertex& v : pieces[0])
            corners.insert({v.s, v.t});
        EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
        // The set says nothing about which corner has which pair, so a twisted or turned picture
        // is caught by the direction checks here.
        const TextureRun run = textureRunOf(pieces[0]);
        EXPECT_TRUE(run.affine);
        EXPECT_NEAR(run.s[2], 0, 1e-5) << "s does not run level: " << describe(run.s);
        EXPECT_NEAR(run.t[0], 0, 1e-5) << "t does not run up: " << describe(run.t);
        EXPECT_NEAR(run.t[1], 0, 1e-5) << "t does not run up: " << describe(run.t);
    }
}

// The height of the roof half's plane over (x, y).
double roofHeight(const Corners& half, double x, double y)
{
    // Three corners fix the plane, so they must not lie on one line. The plane reaches beyond the
    // quad, and the caller must choose the half that covers the point.
    const Point3& a = half[0].scene;
    const Point3& b = half[1].scene;
    const Point3& c = half[2].scene;
    const Point3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const Point3 v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The normal is the cross product of two edges. Its sign depends on the order of the corners
    // but cancels in the division below.
    const Point3 normal{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]};
    // This solves the plane's equation for z and needs a half that is not vertical, or normal[2]
    // would be zero. The -X half climbs from 4.56 at x -6.5 to 6.51 at the ridge, 0.3 per unit, so
    // at x -5 the result is 6.51 - 1.5 = 5.01.
    return a[2] - (normal[0] * (x - a[0]) + normal[1] * (y - a[1])) / normal[2];
}

// The roof lies 0.01 above the gables' upper edges and the side walls' tops
// all along, from the -Y wall to the open end, and its halves meet at the
// ridge: no gap between the roof and the walls under it.
TEST_F(HouseTest, LaysTheRoofJustAboveTheGablesAndWallsWithItsHalvesMeetingAtTheRidge)
{
    const std::vector<RecordedCall> calls = record(drawHouse);
    const std::vector<Corners> west = piecesOf(calls, roofHalves[0]);
    const std::vector<Corners> east = piecesOf(calls, roofHalves[1]);
    ASSERT_EQ(west.size(), 1u);
    ASSERT_EQ(east.size(), 1u);
    // A point at x 0 is given to the +X half, so the ridge is compared with both halves
    // separately.
    const auto over = [&](double x) -> const Corners& { return x < 0 ? west[0] : east[0]; };

    for (const char* slot : {"texConcrete001", "texBrick009"}) {
        const std::vector<const RecordedCall*> gables = drawsWith(calls, "glBegin", slot);
        for (const RecordedCall* batch : gables) {
            // The first argument of glBegin is the primitive type, and it tells the gables from
            // the walls, which share their textures.
            if (batch->args.at(0) != GL_TRIANGLES)
                continue;
            for (const RecordedVertex& v : batch->vertices) {
                const double x = v.scene[0], y = v.scene[1];
                if (std::fabs(x) < 1e-9) {
                    // The gable's peak at 6.5 must lie 0.01 under both halves at 6.51; the lower
                    // corners at 5 have the roof at 5.01.
                    EXPECT_NEAR(roofHeight(west[0], x, y) - v.scene[2], 0.01, 1e-5) << describe(v.scene);
                    EXPECT_NEAR(roofHeight(east[0], x, y) - v.scene[2], 0.01, 1e-5) << describe(v.scene);
                } else {
                    EXPECT_NEAR(roofHeight(over(x), x, y) - v.scene[2], 0.01, 1e-5)
                        << "gable corner " << describe(v.scene);
                }
            }
        }
    }
    // The side walls' tops are at z 5. The corners at y 10 matter most, as no gable stands at that
    // end to be checked above.
    for (double x : {-5.0, 5.0})
        for (double y : {-5.0, 10.0})
            EXPECT_NEAR(roofHeight(over(x), x, y), 5.01, 1e-5) << "over the wall top at " << x << ", " << y;
    // Both halves are planes, so equal heights at the two ends of the ridge mean equal heights all
    // along it.
    for (double y : {-5.0, 10.0})
        EXPECT_NEAR(roofHeight(west[0], 0, y), roofHeight(east[0], 0, y), 1e-5) << "ridge at y " << y;
}

TEST_F(HouseTest, HasNothingClosingTheEndAtYTen)
{
    for (const RecordedCall& call : record(drawHouse)) {
        if (call.name != "glBegin")
            continue;
        // The floor, side walls and roof may reach y 10, but they start at a smaller y. Only a
        // surface with both limits at 10 would close the end.
        for (const Box& box : primitiveBoxes(call))
            EXPECT_FALSE(std::fabs(box.min[1] - 10) < 1e-9 && std::fabs(box.max[1] - 10) < 1e-9)
                << "a surface in the plane y = 10: " << describe(box);
    }
}

TEST_F(HouseTest, StandsOneRocketAndLaysTheOtherOnTheFloor)
{
    const std::vector<RocketDrawn> rockets = rocketsIn(record(drawHouse));
    ASSERT_EQ(rockets.size(), 2u);

    const RocketDrawn& standing = rockets[0];
    EXPECT_TRUE(nearPoint(transform(standing.placement, {0, 0, 0}), {-4.5, 5.5, 0}, 1e-6));
    EXPECT_TRUE(nearPoint(transform(standing.placement, {0, 0, 2.8}), {-4.5, 5.5, 1.4}, 1e-6));
    // At half size the greatest radius, 0.5, becomes 0.25, hence 0.25 on either side of -4.5 and
    // of 5.5.
    EXPECT_TRUE(nearBox(sceneBox(standing.vertices), {{-4.75, 5.25, 0}, {-4.25, 5.75, 1.4}}))
        << describe(sceneBox(standing.vertices));

    const RocketDrawn& lying = rockets[1];
    // From base to tip it moves 1.379 along x and 0.243 up, a length of 1.4 raised by 10 degrees.
    // The wider tolerance suits expected values given to three decimals.
    EXPECT_TRUE(nearPoint(transform(lying.placement, {0, 0, 0}), {-4.526, 6.25, 0.148}, 1e-3));
    EXPECT_TRUE(nearPoint(transform(lying.placement, {0, 0, 2.8}), {-3.147, 6.25, 0.391}, 1e-3));
    bool touches = false;
    for (const RecordedVertex& v : lying.vertices) {
        // No vertex may go under the floor, and one must touch it at the given point. Together
        // they show that the rocket rests there and neither floats nor sinks.
        EXPECT_GE(v.scene[2], -1e-6) << "below the floor at " << describe(v.scene);
        touches = touches || nearPoint(v.scene, {-4.5, 6.25, 0}, 1e-6);
    }
    EXPECT_TRUE(touches) << "no point of the lying rocket at (-4.5, 6.25, 0)";
}

TEST_F(HouseTest, WithoutAQuadricSkipsTheTableAndRocketPiecesAndStaysBalanced)
{
    const MatrixState before = matrixState();
    setQuadricsFail(true);
    const std::vector<RecordedCall> calls = record(drawHouse);
    // The switch is cleared as soon as the recording is done, so that it does not reach the tests
    // that follow.
    setQuadricsFail(false);
    // Only the steps that use a quadric may be missing; the walls, crates, pushes and pops must
    // still come in the same order.
    EXPECT_TRUE(sameCalls(calls, withoutQuadricUse(houseCalls())));
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
}

}  // namespace
