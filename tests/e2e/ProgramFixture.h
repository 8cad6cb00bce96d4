#pragma once

#include "RunningProgram.h"
#include "ScratchDirectory.h"
#include "XSession.h"

#include <gtest/gtest.h>

// A scratch working directory holding the default texture pack, as the
// program's own folder does, and a client on the test's X server with the
// pointer parked away from where the window's centre will be.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Waits for the program's window and for the end of its start-up: just
    // before the camera takes the pointer, start-up puts the pointer at the
    // window's centre, and from then on the window gets the keys. The
    // window, or 0 (with a failure recorded) when the program did not come up.
    XSession::WindowId waitUntilUp(RunningProgram& program);

    // Presses p and reads the "test.bmp" it writes; width 0 when none came.
    Picture screenshot();
    // What the program shows once the input sent before has changed its
    // view from `before` and the change has come to rest. The input came
    // before the key p, so the first screenshot must show its change (a
    // failure is recorded otherwise); a view that goes on moving by itself
    // (the wheel's climb) is followed by screenshots, each of a later
    // frame, until two in a row are equal. That last one must be what the
    // window shows on the screen. Width 0 when the view did not change or
    // did not come to rest.
    Picture changedView(const Picture& before);
    // Waits at most `limit` for the program to end, and expects status 0;
    // the failure shows what the program wrote to standard error.
    void expectEndsWithStatusZero(RunningProgram& program, std::chrono::milliseconds limit);

    XSession screen;
    ScratchDirectory scratch;
};
