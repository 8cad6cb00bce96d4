// The house: its call sequence, where each piece lands in the scene, its
// openings, its rockets, and the matrix stack around it.
#include "ExpectedCalls.h"
#include "RecordedGeometry.h"
#include "Scene.h"
#include "SceneRecordingTest.h"
#include "SceneSlots.h"

#include <GL/glu.h>

#include <cmath>

namespace {

using HouseTest = SceneRecordingTest;

TEST_F(HouseTest, SendsEveryStepInOrder)
{
    EXPECT_TRUE(sameCalls(record(drawHouse), houseCalls()));
}

TEST_F(HouseTest, LeavesTheMatrixAndStackAsFoundAndGoesThreeLevelsDeep)
{
    gluLookAt(0, 0, 2, 1, 0, 2, 0, 0, 1);
    const MatrixState before = matrixState();
    const std::vector<RecordedCall> calls = record(drawHouse);
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
    EXPECT_EQ(deepestStack(calls), before.depth + 3);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(slotHolding(static_cast<GLuint>(bound)), "texWindow031Alpha");
}

TEST_F(HouseTest, PutsEachPieceWhereItBelongs)
{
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
    return (box.max[across] - box.min[across]) * (box.max[up] - box.min[up]);
}

double overlap(const Box& a, const Box& b, int across, int up)
{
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
        ASSERT_GT(draws.size(), wall.occurrence);
        const std::vector<Box> quads = primitiveBoxes(*draws[wall.occurrence]);
        double covered = 0;
        for (size_t i = 0; i < quads.size(); ++i) {
            EXPECT_NEAR(overlap(quads[i], wall.opening, wall.across, 2), 0, 1e-9)
                << "quad " << i + 1 << " covers part of the opening: " << describe(quads[i]);
            covered += area(quads[i], wall.across, 2);
        }
        EXPECT_NEAR(covered, area(wall.wall, wall.across, 2) - area(wall.opening, wall.across, 2),
                    1e-9);
    }
}

TEST_F(HouseTest, HasNothingClosingTheEndAtYTen)
{
    for (const RecordedCall& call : record(drawHouse)) {
        if (call.name != "glBegin")
            continue;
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
    EXPECT_TRUE(nearBox(sceneBox(standing.vertices), {{-4.75, 5.25, 0}, {-4.25, 5.75, 1.4}}))
        << describe(sceneBox(standing.vertices));

    const RocketDrawn& lying = rockets[1];
    EXPECT_TRUE(nearPoint(transform(lying.placement, {0, 0, 0}), {-4.526, 6.25, 0.148}, 1e-3));
    EXPECT_TRUE(nearPoint(transform(lying.placement, {0, 0, 2.8}), {-3.147, 6.25, 0.391}, 1e-3));
    bool touches = false;
    for (const RecordedVertex& v : lying.vertices) {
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
    setQuadricsFail(false);
    EXPECT_TRUE(sameCalls(calls, withoutQuadricUse(houseCalls())));
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
}

}  // namespace
