// The rocket and the crate: what they send, where it lies, and what they
// leave behind.
#include "ExpectedCalls.h"
#include "Models.h"
#include "RecordedGeometry.h"
#include "SceneRecordingTest.h"
#include "SceneSlots.h"

#include <GL/glu.h>

#include <cmath>

namespace {

using RocketTest = SceneRecordingTest;
using CrateTest = SceneRecordingTest;

GLuint boundTexture()
{
    // OpenGL returns the name as a signed integer, so it is converted to the unsigned type that
    // slotHolding is given.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return static_cast<GLuint>(bound);
}

TEST_F(RocketTest, SendsItsPiecesInOrder)
{
    EXPECT_TRUE(sameCalls(record(drawRocket), rocketCalls()));
    // The texture bound last stays bound, so whatever is drawn after a rocket must bind its own.
    EXPECT_EQ(slotHolding(boundTexture()), "texRocketTop");
}

TEST_F(RocketTest, SpansZeroToTwoPointEightAndIsWidestAtOnePointTwo)
{
    const std::vector<RocketDrawn> rockets = rocketsIn(record(drawRocket));
    ASSERT_EQ(rockets.size(), 1u);
    // No transform is applied here, so these are the model's own sizes; the grounds and the house
    // draw it at half size, 1.4 long.
    const Box box = sceneBox(rockets[0].vertices);
    EXPECT_NEAR(box.min[2], 0, 1e-6);
    EXPECT_NEAR(box.max[2], 2.8, 1e-6);
    double widest = 0;
    for (const RecordedVertex& v : rockets[0].vertices) {
        const double radius = std::hypot(v.scene[0], v.scene[1]);
        EXPECT_LE(radius, 0.5 + 1e-6) << "at z " << v.scene[2];
        // A vertex at the full radius of 0.5 has to be at z 1.2, so the body may not be that wide
        // anywhere else.
        if (radius > 0.5 - 1e-6) {
            EXPECT_NEAR(v.scene[2], 1.2, 1e-6) << "widest point";
        }
        widest = std::max(widest, radius);
    }
    // Shows that the full radius is really reached; a thinner rocket would pass the checks in the
    // loop.
    EXPECT_NEAR(widest, 0.5, 1e-6);
}

TEST_F(RocketTest, LeavesTheMatrixAndStackAsFound)
{
    // The test's own push is counted in the depth taken below, so the one extra level belongs to
    // the rocket. The pop at the end undoes it.
    glPushMatrix();
    glTranslated(1, 2, 3);
    glRotated(30, 0, 0, 1);
    const MatrixState before = matrixState();
    const std::vector<RecordedCall> calls = record(drawRocket);
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
    EXPECT_EQ(deepestStack(calls), before.depth + 1);
    glPopMatrix();
}

// Out of memory for the quadric: the pieces are skipped, binds,
// translations and the push and pop still happen.
TEST_F(RocketTest, WithoutAQuadricSkipsThePiecesAndStaysBalanced)
{
    const MatrixState before = matrixState();
    setQuadricsFail(true);
    const std::vector<RecordedCall> calls = record(drawRocket);
    setQuadricsFail(false);
    EXPECT_TRUE(sameCalls(calls, withoutQuadricUse(rocketCalls())));
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
}

TEST_F(CrateTest, SendsOneBatchAndNoMatrixOperation)
{
    EXPECT_TRUE(sameCalls(record(drawCrate), crateCalls()));
    EXPECT_EQ(slotHolding(boundTexture()), "texCrate03");
}

// Every face of the unit box is one quad lying in its plane, covering the
// whole face and the whole texture once: the box is closed from every side.
TEST_F(CrateTest, IsClosedOnAllSixFaces)
{
    struct Face {
        const char* name;
        int axis;
        double at;
    };
    const Face faces[] = {
        {"bottom", 2, 0}, {"top", 2, 1},     {"x = -0.5", 0, -0.5},
        {"x = 0.5", 0, 0.5}, {"y = -0.5", 1, -0.5}, {"y = 0.5", 1, 0.5},
    };
    const std::vector<RecordedCall> calls = record(drawCrate);
    const std::vector<const RecordedCall*> batches = drawsWith(calls, "glBegin", "texCrate03");
    ASSERT_EQ(batches.size(), 1u);
    // Six quads of four corners each. The loop below relies on this when it takes corners 4i to 4i
    // + 3 for quad i.
    ASSERT_EQ(batches[0]->vertices.size(), 24u);
    const std::vector<Box> quads = primitiveBoxes(*batches[0]);
    const Box whole{{-0.5, -0.5, 0}, {0.5, 0.5, 1}};
    for (const Face& face : faces) {
        SCOPED_TRACE(face.name);
        int found = 0;
        for (size_t i = 0; i < quads.size(); ++i) {
            // A quad lies in the face's plane only if both its limits on that axis are there; a
            // side face merely touches the top's plane with one.
            if (std::fabs(quads[i].min[face.axis] - face.at) > 1e-9 ||
                std::fabs(quads[i].max[face.axis] - face.at) > 1e-9)
                continue;
            ++found;
            Box expected = whole;
            // The unit box is flattened onto the face: for the top, z is 1 at both corners while x
            // and y keep their full range.
            expected.min[face.axis] = expected.max[face.axis] = face.at;
            EXPECT_TRUE(nearBox(quads[i], expected)) << describe(quads[i]);
            // The limits start reversed, so they end at exactly 0 and 1 only if the corners reach
            // both ends and go no further.
            double sMin = 1, sMax = 0, tMin = 1, tMax = 0;
            for (size_t corner = 4 * i; corner < 4 * i + 4; ++corner) {
                const RecordedVertex& v = batches[0]->vertices[corner];
                sMin = std::min(sMin, v.s), sMax = std::max(sMax, v.s);
                tMin = std::min(tMin, v.t), tMax = std::max(tMax, v.t);
            }
            EXPECT_TRUE(sMin == 0 && sMax == 1 && tMin == 0 && tMax == 1)
                << "the texture is not shown once whole ";
        }
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
