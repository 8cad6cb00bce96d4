/*
 * Prepares a GL context in which calls can be recorded and told apart by texture, and compares
 * matrix state around a routine. SetUp gives every slot a generated name, so a recorded texture
 * leads back to one slot. The slots are globals shared by all tests, which is why TearDown clears
 * them.
 */
#include "SceneRecordingTest.h"

#include "SceneSlots.h"

#include <cmath>

void SceneRecordingTest::SetUp()
{
    window = std::make_unique<TestWindow>();
    ASSERT_TRUE(window->ok()) << window->error();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    std::vector<GLuint> names(sceneSlots().size());
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    for (size_t i = 0; i < names.size(); ++i)
        *sceneSlots()[i].slot = names[i];
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SceneRecordingTest::TearDown()
{
    for (const SceneSlot& slot : sceneSlots())
        *slot.slot = 0;
    window.reset();
}

std::vector<RecordedCall> SceneRecordingTest::record(void (*routine)())
{
    // Created just before the routine, so the fixture's own set-up calls stay out of the result.
    CallRecording recording;
    routine();
    return recording.calls();
}

MatrixState matrixState()
{
    MatrixState state;
    glGetDoublev(GL_MODELVIEW_MATRIX, state.modelview.data());
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &state.depth);
    return state;
}

testing::AssertionResult sameMatrixState(const MatrixState& after, const MatrixState& before)
{
    if (after.depth != before.depth)
        return testing::AssertionFailure()
               << "stack depth " << after.depth << " after, " << before.depth << " before";
    // Compared with a small tolerance, because a routine that undoes its transforms by inverse
    // ones leaves rounding errors.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(after.modelview[i] - before.modelview[i]) > 1e-9)
            return testing::AssertionFailure()
                   << "modelview element " << i << " is " << after.modelview[i] << " after, "
                   << before.modelview[i] << " before";
    return testing::AssertionSuccess();
}
