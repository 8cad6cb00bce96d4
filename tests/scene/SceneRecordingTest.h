#pragma once

#include "GlRecorder.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// A test OpenGL window, depth testing and 2D texturing on, the identity on
// the modelview matrix, and every texture slot holding a distinct texture
// name of its own (no images: the geometry tests look at what is sent).
class SceneRecordingTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The calls the routine makes, recorded from the current matrix state.
    static std::vector<RecordedCall> record(void (*routine)());

    std::unique_ptr<TestWindow> window;
};

struct MatrixState {
    std::array<double, 16> modelview{};
    GLint depth = 0;
};
MatrixState matrixState();
testing::AssertionResult sameMatrixState(const MatrixState& after, const MatrixState& before);
