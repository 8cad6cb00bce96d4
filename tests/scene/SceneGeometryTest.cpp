// drawScene as a whole: the house, then the grounds, balanced, and the one
// slot that nothing binds.
#include "ExpectedCalls.h"
#include "RecordedGeometry.h"
#include "Scene.h"
#include "SceneRecordingTest.h"
#include "SceneSlots.h"
#include "SceneTextures.h"

#include <GL/glu.h>

namespace {

using SceneTest = SceneRecordingTest;

TEST_F(SceneTest, DrawsTheHouseThenTheGroundsAndNothingElse)
{
    EXPECT_TRUE(sameCalls(record(drawScene), houseCalls() + groundsCalls()));
}

TEST_F(SceneTest, LeavesTheCameraViewAndStackAsFound)
{
    // A view other than the identity is needed here: starting from the identity, a drawScene that
    // reset the matrix instead of restoring it would still pass.
    gluLookAt(0, 0, 2, 0, 1, 2, 0, 0, 1);
    const MatrixState before = matrixState();
    record(drawScene);
    EXPECT_TRUE(sameMatrixState(matrixState(), before));
}

TEST_F(SceneTest, NeverBindsTheMetalTexture)
{
    for (const RecordedCall& call : record(drawScene)) {
        if (call.name == "glBindTexture") {
            EXPECT_NE(call.args.at(1), texMetal091);
        }
        // Checks the texture in force at each draw as well as the binds, since a texture bound
        // before the recording began would show no glBindTexture call.
        if (isDraw(call)) {
            EXPECT_NE(call.boundTexture, texMetal091) << call.name;
        }
    }
}

}  // namespace
