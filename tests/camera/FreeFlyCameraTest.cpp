// The free-fly camera's state, driven through its handlers and
// advance. SDL video is up (the dummy driver will do: nothing here needs a
// window); the grab, the cursor and applyView are tested under Xvfb in
// CameraDisplayTest.cpp.
#include "CameraEvents.h"
#include "FreeFlyCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// For values that went through a sine, a cosine or several roundings. Tests pass 0.0 instead where
// the result has to be the very same double.
const double tolerance = 1e-12;

// Owns one camera per test, standing at height 2. SDL video has to be up before the camera exists,
// because its constructor grabs the input and hides the cursor through SDL.
class CameraTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failure here returns before the camera is built and GoogleTest skips the test body.
        // TearDown still runs, and deleting the null pointer does nothing.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        camera = new FreeFlyCamera(Vector3(0.0, 0.0, 2.0));
    }
    void TearDown() override
    {
        // The camera goes before SDL_Quit, as its destructor still calls SDL to release the grab
        // and show the cursor.
        delete camera;
        SDL_Quit();
    }

    // Holds (key down) each of the keys.
    void hold(const std::vector<SDLKey>& keys)
    {
        // Goes through handleKey rather than writing keyStates, so a key without a binding is
        // turned away here just as a real event would be.
        for (SDLKey key : keys)
            camera->handleKey(keyEvent(SDL_KEYDOWN, key));
    }

    FreeFlyCamera* camera = nullptr;
};

// Joins the fixture above with a table of cases: GetParam() gives the row, and the camera is
// freshly built for each row. The suites below are aliases of this template, one for each case
// type.
template <class Case>
class CameraTable : public CameraTest, public testing::WithParamInterface<Case> {};

// GoogleTest accepts letters, digits and underscores in these names and wants them unique within a
// table, so the name field of a new row has to keep to that.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Names any case of the tables below in test output (and so in CTest's test
// names). An output operator rather than PrintTo, which as a template would
// be ambiguous with GoogleTest's own.
template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    // The trailing decltype(c.name, os) has the type of os, but it is valid only for types with a
    // name member; for others this overload drops out instead of failing to compile.
    return os << c.name;
}

// The camera's invariants, computed here from yaw and pitch.
void expectInvariants(const FreeFlyCamera& c)
{
    // Both limits are inclusive: a pitch of exactly 89 or -89 is legal.
    EXPECT_GE(c.pitch, -89.0);
    EXPECT_LE(c.pitch, 89.0);
    // The expected vectors are worked out again from the stored angles, so a handler that changed
    // yaw or pitch without deriving the directions anew would be caught here.
    const double yaw = testRadians(c.yaw), pitch = testRadians(c.pitch);
    EXPECT_VECTOR_NEAR(c.viewDir, std::cos(pitch) * std::cos(yaw),
                       std::cos(pitch) * std::sin(yaw), std::sin(pitch), tolerance);
    EXPECT_NEAR(c.viewDir.length(), 1.0, tolerance);
    // The left direction depends on yaw alone and has no z part, which keeps strafing level at any
    // pitch.
    EXPECT_VECTOR_NEAR(c.leftDir, -std::sin(yaw), std::cos(yaw), 0.0, tolerance);
    // Compared exactly: the target has to be the plain sum of position and view direction as they
    // are now, so it also shows whether a move forgot to update it.
    EXPECT_EQ(c.target.x, c.position.x + c.viewDir.x);
    EXPECT_EQ(c.target.y, c.position.y + c.viewDir.y);
    EXPECT_EQ(c.target.z, c.position.z + c.viewDir.z);
    const std::map<int, bool> boundKeys{{SDLK_z, false}, {SDLK_s, false}, {SDLK_q, false},
                                        {SDLK_d, false}, {SDLK_LSHIFT, false}};
    // Equal size plus one hit for each expected key means the map holds these five keys and no
    // others. The held flags are left out, since callers may have keys down. The ASSERT leaves
    // this helper only, not the calling test.
    ASSERT_EQ(c.keyStates.size(), boundKeys.size());
    for (const auto& entry : boundKeys)
        EXPECT_EQ(c.keyStates.count(entry.first), 1u) << "key " << entry.first;
}

// --- Construction ----------------------------------------------------------

TEST_F(CameraTest, ConstructionLooksAlongPlusXWithEverythingReleased)
{
    // No tolerance is needed at zero angles: the cosine of 0 is exactly 1 and the sine exactly 0,
    // and a negative zero compares equal to 0.0.
    EXPECT_VECTOR_NEAR(camera->position, 0.0, 0.0, 2.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->viewDir, 1.0, 0.0, 0.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->leftDir, 0.0, 1.0, 0.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->target, 1.0, 0.0, 2.0, 0.0);
    EXPECT_EQ(camera->yaw, 0.0);
    EXPECT_EQ(camera->pitch, 0.0);
    EXPECT_EQ(camera->moveSpeed, 0.01);
    EXPECT_EQ(camera->mouseSensitivity, 0.2);
    EXPECT_FALSE(camera->climbActive);
    // The bound keys are present with the value false from the start, not missing until their
    // first press.
    const std::map<int, bool> released{{SDLK_z, false}, {SDLK_s, false}, {SDLK_q, false},
                                       {SDLK_d, false}, {SDLK_LSHIFT, false}};
    EXPECT_EQ(camera->keyStates, released);
    expectInvariants(*camera);
}

TEST_F(CameraTest, ConstructionEntersTheFiveDefaultBindings)
{
    // The codes are written as plain numbers and tied to SDL's names below, so a mismatch shows
    // whether the binding or the SDL constant differs.
    const std::map<std::string, int> bindings{{"forward", 122},    {"backward", 115},
                                              {"strafe_left", 113}, {"strafe_right", 100},
                                              {"boost", 304}};
    EXPECT_EQ(camera->keyBindings, bindings);
    EXPECT_EQ(SDLK_z, 122);
    EXPECT_EQ(SDLK_s, 115);
    EXPECT_EQ(SDLK_q, 113);
    EXPECT_EQ(SDLK_d, 100);
    EXPECT_EQ(SDLK_LSHIFT, 304);
}

// A start position, from which the expected target follows: x = -3.5 gives a target x of -2.5.
struct StartCase {
    const char* name;
    Vector3 start;
};

// Brings up SDL only. The tests build their camera as a local variable, which is destroyed at the
// end of the test body and so before SDL_Quit.
class CameraStart : public testing::TestWithParam<StartCase> {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_P(CameraStart, TargetIsOneUnitAlongPlusX)
{
    const Vector3 start = GetParam().start;
    FreeFlyCamera camera(start);
    EXPECT_VECTOR_NEAR(camera.position, start.x, start.y, start.z, 0.0);
    EXPECT_VECTOR_NEAR(camera.target, start.x + 1.0, start.y, start.z, 0.0);
    // Repeats the full check away from the usual start, so an invariant that held merely because x
    // and y were 0 would fail for the third row.
    expectInvariants(camera);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraStart,
                         testing::Values(StartCase{"InsideTheHouse", {0, 0, 2}},
                                         StartCase{"Origin", {0, 0, 0}},
                                         StartCase{"Elsewhere", {-3.5, 7.25, -1}}),
                         caseName<StartCase>);

// In the C++ ABI of GCC and Clang a pointer to a virtual member function is
// two words: the byte offset of its entry in the virtual table, and the
// adjustment of `this`. A mark in the low bit tells it from a pointer to a
// non-virtual one (a function's address): the generic ABI puts 1 + the
// offset in the first word; ARM's (32 and 64-bit), where a function's
// address may be odd, keeps the offset as it is and marks the adjustment,
// twice the adjustment plus 1.
struct VirtualSlot {
    // The index counts entries of the virtual table from 0 and means something only when isVirtual
    // is true; for a plain function it is computed from an address.
    bool isVirtual;
    long index;
};

template <class Member>
VirtualSlot virtualSlot(Member member)
{
    // The copy below reads exactly two words. On an ABI with another layout for member pointers
    // this stops the build instead of reading the wrong bytes.
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t), "two words");
    std::ptrdiff_t words[2];
    // A member pointer cannot be cast to an integer, so its bytes are copied out.
    std::memcpy(words, &member, sizeof words);
    const auto entry = static_cast<std::ptrdiff_t>(sizeof(void*));
#if defined(__arm__) || defined(__aarch64__)
    // Here the offset is stored unmarked: with 8-byte entries, words of 16 and 1 give a virtual
    // function at index 16 / 8 = 2.
    return {(words[1] & 1) == 1, static_cast<long>(words[0] / entry)};
#else
    // The 1 added as a mark is taken off before dividing: with 8-byte entries a first word of 17
    // gives (17 - 1) / 8 = 2.
    return {(words[0] & 1) == 1, static_cast<long>((words[0] - 1) / entry)};
#endif
}

TEST(CameraVirtualTable, OperationsAreVirtualInTheOrderGivenDestructorLast)
{
#if defined(__GXX_ABI_VERSION)
    // The lambda is generic because the operations have different signatures, and so do their
    // member pointers. It reports a non-virtual one but still returns an index, so the remaining
    // checks run.
    const auto slot = [](auto member) {
        const VirtualSlot found = virtualSlot(member);
        EXPECT_TRUE(found.isVirtual) << "not virtual";
        return found.index;
    };
    // These numbers follow the order of declaration in the class: inserting, removing or
    // reordering a virtual function shifts the ones after it and fails here.
    EXPECT_EQ(slot(&FreeFlyCamera::handleMouseMotion), 0);
    EXPECT_EQ(slot(&FreeFlyCamera::handleMouseButton), 1);
    EXPECT_EQ(slot(&FreeFlyCamera::handleKey), 2);
    EXPECT_EQ(slot(&FreeFlyCamera::advance), 3);
    EXPECT_EQ(slot(&FreeFlyCamera::setMoveSpeed), 4);
    EXPECT_EQ(slot(&FreeFlyCamera::setMouseSensitivity), 5);
    EXPECT_EQ(slot(&FreeFlyCamera::moveTo), 6);
    EXPECT_EQ(slot(&FreeFlyCamera::applyView), 7);
    // The same decoding tells a plain member function from a virtual one.
    EXPECT_FALSE(virtualSlot(&FreeFlyCamera::updateDirection).isVirtual);
    // With slots 0 to 7 taken by these, the only other virtual operation,
    // the destructor, comes after them.
    static_assert(std::has_virtual_destructor<FreeFlyCamera>::value, "virtual destructor");
#else
    GTEST_SKIP() << "needs the C++ ABI of GCC and Clang";
#endif
}

// --- Mouse look ------------------------------------------------------------

struct LookCase {
    // The motions are applied in order from yaw 0 and pitch 0, and yaw and pitch are the angles
    // expected after the last one.
    const char* name;
    double sensitivity;
    std::vector<std::pair<Sint16, Sint16>> motions;  // xrel, yrel
    double yaw, pitch;
};

using CameraLook = CameraTable<LookCase>;

// Both angles fall as the relative motion grows: at 0.2 a motion of (10, -5) gives yaw 0 - 10 *
// 0.2 = -2 and pitch 0 + 5 * 0.2 = 1. Right is therefore negative yaw, and a mouse moved up raises
// the view.
TEST_P(CameraLook, TurnsByTheRelativeMotionAndClampsPitch)
{
    const LookCase& c = GetParam();
    camera->setMouseSensitivity(c.sensitivity);
    for (const auto& motion : c.motions)
        camera->handleMouseMotion(motionEvent(motion.first, motion.second));
    EXPECT_NEAR(camera->yaw, c.yaw, tolerance);
    EXPECT_NEAR(camera->pitch, c.pitch, tolerance);
    // Turning must leave the position alone, to the last bit.
    EXPECT_VECTOR_NEAR(camera->position, 0.0, 0.0, 2.0, 0.0);
    expectInvariants(*camera);
}

// The clamp works on the stored pitch after each motion and the excess is lost: up by 95 stores
// 89, and 10 down from there gives 79, not 85. Two motions of -300 at 0.2 ask for 60 and then 120,
// which stores 89. Yaw has no such limit and keeps counting past a full turn.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraLook,
    testing::Values(
        LookCase{"RightAndUpDefaultSensitivity", 0.2, {{10, -5}}, -2.0, 1.0},
        LookCase{"LeftAndDown", 0.2, {{-10, 5}}, 2.0, -1.0},
        LookCase{"NoMotion", 0.2, {{0, 0}}, 0.0, 0.0},
        LookCase{"PitchTo95Becomes89", 1.0, {{0, -95}}, 0.0, 89.0},
        LookCase{"PitchToMinus120BecomesMinus89", 1.0, {{0, 120}}, 0.0, -89.0},
        LookCase{"ClampedAcrossTwoMotions", 0.2, {{0, -300}, {0, -300}}, 0.0, 89.0},
        LookCase{"ClampForgottenOnTheWayBack", 1.0, {{0, -95}, {0, 10}}, 0.0, 79.0},
        LookCase{"YawTwoTurnsLeft", 1.0, {{-360, 0}, {-360, 0}}, 720.0, 0.0},
        LookCase{"YawTwoTurnsRight", 1.0, {{360, 0}, {360, 0}}, -720.0, 0.0},
        LookCase{"YawTwoTurnsDefaultSensitivity", 0.2, {{-1800, 0}, {-1800, 0}}, 720.0, 0.0},
        LookCase{"ZeroSensitivity", 0.0, {{100, 100}}, 0.0, 0.0}),
    caseName<LookCase>);

// A motion and its reverse, each in `steps` events of equal size, made from
// a pose the earlier motion led to.
struct ReturnCase {
    // One motion to undo. dx and dy are totals, split over the steps by integer division, so steps
    // has to divide both without remainder: 700 in 35 steps is 20 per event.
    const char* name;
    std::pair<Sint16, Sint16> before;  // xrel, yrel of the motion to the start pose
    Sint16 dx, dy;
    int steps;
};

using CameraReturn = CameraTable<ReturnCase>;

// In double arithmetic, each product and difference rounded to a double as
// it is made, these motions undone by their reverse leave the very same
// angles and so the very same view. A floating-point unit that keeps more
// bits between the two (the x87 of 32-bit x86) must not change that.
TEST_P(CameraReturn, AMotionAndItsReverseLeaveTheSameAngles)
{
    // The start pose is reached by a motion of its own, so that the angles can begin as values
    // that are not whole, such as 27.4 and -8.4 for (-137, 42).
    const ReturnCase& c = GetParam();
    camera->handleMouseMotion(motionEvent(c.before.first, c.before.second));
    const double yaw = camera->yaw, pitch = camera->pitch;
    const Vector3 view = camera->viewDir;
    // Sends the whole sweep, forwards for 1 and backwards for -1, with the same step size both
    // ways.
    const auto move = [&](int sign) {
        for (int i = 0; i < c.steps; ++i)
            camera->handleMouseMotion(motionEvent(static_cast<Sint16>(sign * c.dx / c.steps),
                                                  static_cast<Sint16>(sign * c.dy / c.steps)));
    };
    move(1);
    move(-1);
    // Exact on purpose: a tolerance would hide the small drift this test is there to find.
    EXPECT_EQ(camera->yaw, yaw);
    EXPECT_EQ(camera->pitch, pitch);
    EXPECT_VECTOR_NEAR(camera->viewDir, view.x, view.y, view.z, 0.0);
}

// No sweep may reach the clamp, which would swallow part of the motion and make the return miss
// the start. The last row begins at pitch -60, rises by 30 to -30 and comes back.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraReturn,
    testing::Values(ReturnCase{"ThirtyRightFromTheStart", {0, 0}, 30, 0, 1},
                    ReturnCase{"ThirtyRightAfterATurn", {-137, 42}, 30, 0, 1},
                    ReturnCase{"SweepRightIn35Steps", {0, 0}, 700, 0, 35},
                    ReturnCase{"SweepDownIn10Steps", {0, 0}, 0, 150, 10},
                    ReturnCase{"SweepLeftIn60Steps", {0, 0}, -900, 0, 60},
                    ReturnCase{"SweepUpAfterComingDown", {0, 300}, 0, -150, 10}),
    caseName<ReturnCase>);

// The pitch put into the camera, and the one expected in the field afterwards.
struct ExactPitchCase {
    const char* name;
    double pitch;
    double stored;
};

using CameraPitchClamp = CameraTable<ExactPitchCase>;

// The comparisons are strict: exactly +-89 is left as it is.
TEST_P(CameraPitchClamp, UpdateDirectionStoresTheClampedPitch)
{
    const ExactPitchCase& c = GetParam();
    // Written straight into the field, because mouse motions could not easily produce the doubles
    // right next to 89. The call to updateDirection then has to clamp the field itself, not just
    // the value it uses for the vectors.
    camera->pitch = c.pitch;
    camera->updateDirection();
    EXPECT_EQ(camera->pitch, c.stored);
    const double p = testRadians(c.stored);
    // Yaw is still 0, so y stays 0 and the view depends on the clamped pitch alone.
    EXPECT_VECTOR_NEAR(camera->viewDir, std::cos(p), 0.0, std::sin(p), tolerance);
    expectInvariants(*camera);
}

// The nextafter rows use the closest doubles on either side of the limit. The one just inside has
// to come back unchanged, so rounding or comparing with a margin would fail.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraPitchClamp,
    testing::Values(ExactPitchCase{"Exactly89", 89.0, 89.0},
                    ExactPitchCase{"ExactlyMinus89", -89.0, -89.0},
                    ExactPitchCase{"JustAbove89", std::nextafter(89.0, 90.0), 89.0},
                    ExactPitchCase{"JustBelowMinus89", std::nextafter(-89.0, -90.0), -89.0},
                    ExactPitchCase{"JustInside89", std::nextafter(89.0, 0.0),
                                   std::nextafter(89.0, 0.0)},
                    ExactPitchCase{"Ninety", 90.0, 89.0},
                    ExactPitchCase{"Zero", 0.0, 0.0}),
    caseName<ExactPitchCase>);

TEST_F(CameraTest, ExactlyPlus89ThroughMotionStaysUnchanged)
{
    // A sensitivity of 1 keeps the sums in whole degrees, which doubles hold exactly: 0 + 89 = 89,
    // then 89 - 178 = -89. Both limits are met without being passed.
    camera->setMouseSensitivity(1.0);
    camera->handleMouseMotion(motionEvent(0, -89));
    EXPECT_EQ(camera->pitch, 89.0);
    camera->handleMouseMotion(motionEvent(0, 178));
    EXPECT_EQ(camera->pitch, -89.0);
}

TEST_F(CameraTest, YawIsNeverWrappedAndTwoTurnsLookTheSameWay)
{
    const Vector3 before = camera->viewDir;
    const Vector3 leftBefore = camera->leftDir;
    camera->setMouseSensitivity(1.0);
    camera->handleMouseMotion(motionEvent(-360, 0));
    camera->handleMouseMotion(motionEvent(-360, 0));
    EXPECT_EQ(camera->yaw, 720.0);
    // The angle itself is exact, but the sine and cosine of 720 degrees in radians are rounded, so
    // the directions agree only within the tolerance.
    EXPECT_VECTOR_NEAR(camera->viewDir, before.x, before.y, before.z, tolerance);
    EXPECT_VECTOR_NEAR(camera->leftDir, leftBefore.x, leftBefore.y, leftBefore.z, tolerance);
}

TEST_F(CameraTest, ZeroMotionDerivesTheSameDirectionAgain)
{
    // Leaves yaw at about 27.4 and pitch at about -8.4, so the second derivation has non-trivial
    // sines and cosines to repeat. The same angles must give the same doubles.
    camera->handleMouseMotion(motionEvent(-137, 42));
    const FreeFlyCamera& c = *camera;
    const double yaw = c.yaw, pitch = c.pitch;
    const Vector3 view = c.viewDir, left = c.leftDir, target = c.target;
    camera->handleMouseMotion(motionEvent(0, 0));
    EXPECT_EQ(c.yaw, yaw);
    EXPECT_EQ(c.pitch, pitch);
    EXPECT_VECTOR_NEAR(c.viewDir, view.x, view.y, view.z, 0.0);
    EXPECT_VECTOR_NEAR(c.leftDir, left.x, left.y, left.z, 0.0);
    EXPECT_VECTOR_NEAR(c.target, target.x, target.y, target.z, 0.0);
}

TEST_F(CameraTest, MotionUsesTheSensitivityAtTheTimeOfTheEvent)
{
    camera->handleMouseMotion(motionEvent(10, 0));
    camera->setMouseSensitivity(1.0);
    camera->handleMouseMotion(motionEvent(10, 0));
    // The first event turns by 10 * 0.2 = 2 and the second by 10 * 1 = 10. Applying the new
    // sensitivity to the earlier motion as well would give -20.
    EXPECT_NEAR(camera->yaw, -12.0, tolerance);
}

// --- Held keys -------------------------------------------------------------

struct MoveCase {
    // One pass of advance with keys held. moved is the change of position, not the final place,
    // and elapsed is in milliseconds.
    const char* name;
    Sint16 turn;  // xrel at the default sensitivity, before anything else
    std::vector<SDLKey> held;
    Uint32 elapsed;
    Vector3 moved;
};

using CameraMove = CameraTable<MoveCase>;

TEST_P(CameraMove, MovesForTheHeldKeys)
{
    const MoveCase& c = GetParam();
    // The turn comes before the move, so the keys act along the turned directions: -450 at 0.2 is
    // a yaw of 90, where forward is +Y and left is -X.
    if (c.turn != 0)
        camera->handleMouseMotion(motionEvent(c.turn, 0));
    hold(c.held);
    camera->advance(c.elapsed);
    // At the default speed of 0.01 a pass of 100 ms covers 1 unit. The 2.0 is the height the
    // fixture starts from.
    EXPECT_VECTOR_NEAR(camera->position, c.moved.x, c.moved.y, 2.0 + c.moved.z, tolerance);
    expectInvariants(*camera);
}

// Directions add up without being scaled back: forward and left together move (1, 1, 0), which is
// longer than 1 unit. Boost multiplies by ten, 0.01 * 100 * 10 = 10, but adds no motion itself,
// and the order in which it is pressed does not matter. Long passes are not capped, so 1000 ms
// moves 10 units.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraMove,
    testing::Values(
        MoveCase{"Nothing", 0, {}, 100, {0, 0, 0}},
        MoveCase{"Forward", 0, {SDLK_z}, 100, {1, 0, 0}},
        MoveCase{"Backward", 0, {SDLK_s}, 100, {-1, 0, 0}},
        MoveCase{"StrafeLeft", 0, {SDLK_q}, 100, {0, 1, 0}},
        MoveCase{"StrafeRight", 0, {SDLK_d}, 100, {0, -1, 0}},
        MoveCase{"ForwardAndBackwardCancel", 0, {SDLK_z, SDLK_s}, 100, {0, 0, 0}},
        MoveCase{"LeftAndRightCancel", 0, {SDLK_q, SDLK_d}, 100, {0, 0, 0}},
        MoveCase{"AllFourCancel", 0, {SDLK_z, SDLK_s, SDLK_q, SDLK_d}, 100, {0, 0, 0}},
        MoveCase{"ForwardAndLeft", 0, {SDLK_z, SDLK_q}, 100, {1, 1, 0}},
        MoveCase{"BoostAloneMovesNothing", 0, {SDLK_LSHIFT}, 100, {0, 0, 0}},
        MoveCase{"BoostWithForwardIsTenTimes", 0, {SDLK_LSHIFT, SDLK_z}, 100, {10, 0, 0}},
        MoveCase{"BoostWithStrafeRight", 0, {SDLK_d, SDLK_LSHIFT}, 100, {0, -10, 0}},
        MoveCase{"ZeroElapsedMovesNothing", 0, {SDLK_z, SDLK_q}, 0, {0, 0, 0}},
        MoveCase{"StallOf1000Ms", 0, {SDLK_z}, 1000, {10, 0, 0}},
        MoveCase{"ForwardAfterQuarterTurnLeft", -450, {SDLK_z}, 100, {0, 1, 0}},
        MoveCase{"StrafeLeftAfterQuarterTurnLeft", -450, {SDLK_q}, 100, {-1, 0, 0}},
        MoveCase{"UnboundKeyAddsNothing", 0, {SDLK_w}, 100, {0, 0, 0}},
        MoveCase{"RightShiftIsNoBoost", 0, {SDLK_RSHIFT, SDLK_z}, 100, {1, 0, 0}}),
    caseName<MoveCase>);

TEST_F(CameraTest, ReleasedKeysStopTheMotion)
{
    hold({SDLK_z});
    camera->advance(100);
    camera->handleKey(keyEvent(SDL_KEYUP, SDLK_z));
    camera->advance(100);
    // The single unit comes from the first pass; the second one starts after the release and adds
    // nothing.
    EXPECT_VECTOR_NEAR(camera->position, 1.0, 0.0, 2.0, tolerance);
}

TEST_F(CameraTest, ForwardAtPitch89ClimbsBySin89PerUnit)
{
    camera->setMouseSensitivity(1.0);
    camera->handleMouseMotion(motionEvent(0, -89));
    // The numbers below assume the limit was reached exactly, so the test stops here if it was
    // not.
    ASSERT_EQ(camera->pitch, 89.0);
    hold({SDLK_z});
    camera->advance(300);  // 3 units along viewDir
    const double p = testRadians(89.0);
    EXPECT_VECTOR_NEAR(camera->position, 3.0 * std::cos(p), 0.0, 2.0 + 3.0 * std::sin(p), 1e-12);
    // The sine is written out as a number here, so this check does not lean on testRadians as the
    // line above does.
    EXPECT_NEAR(camera->position.z - 2.0, 3.0 * 0.9998476951563913, 1e-12);
}

TEST_F(CameraTest, StrafingStaysHorizontalWhileLookingUp)
{
    camera->setMouseSensitivity(1.0);
    // Yaw 30 and pitch 60: the view points steeply up, and a strafe that used it would change z.
    camera->handleMouseMotion(motionEvent(-30, -60));
    hold({SDLK_q});
    camera->advance(100);
    EXPECT_NEAR(camera->position.z, 2.0, tolerance);
    // A vector built from two points has their distance as its length, so this checks that the
    // strafe covered a full unit whatever its direction.
    EXPECT_NEAR(Vector3(Vector3(0, 0, 2), camera->position).length(), 1.0, tolerance);
}

TEST_F(CameraTest, SpeedChangesApplyToTheNextAdvance)
{
    // At 0.5 units per ms a pass of 2 ms covers 1 unit; the old speed would give 0.02.
    camera->setMoveSpeed(0.5);
    EXPECT_EQ(camera->moveSpeed, 0.5);
    hold({SDLK_z});
    camera->advance(2);
    EXPECT_VECTOR_NEAR(camera->position, 1.0, 0.0, 2.0, tolerance);
}

struct SetterCase {
    const char* name;
    double value;
};

using CameraSetters = CameraTable<SetterCase>;

// The same value goes through both setters. After the first, the sensitivity must still be the
// default, so neither setter writes the other's field, and the position, view and target stay put
// until an advance or a motion.
TEST_P(CameraSetters, StoreTheValueUncheckedAndRecomputeNothing)
{
    const double value = GetParam().value;
    camera->setMoveSpeed(value);
    EXPECT_EQ(camera->moveSpeed, value);
    EXPECT_EQ(camera->mouseSensitivity, 0.2);
    camera->setMouseSensitivity(value);
    EXPECT_EQ(camera->mouseSensitivity, value);
    EXPECT_EQ(camera->moveSpeed, value);
    EXPECT_VECTOR_NEAR(camera->position, 0.0, 0.0, 2.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->viewDir, 1.0, 0.0, 0.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->target, 1.0, 0.0, 2.0, 0.0);
}

// Zero, negative and huge values are stored as given: the setters neither clamp nor reject, and a
// caller that needs a limit has to apply it first.
INSTANTIATE_TEST_SUITE_P(Table, CameraSetters,
                         testing::Values(SetterCase{"Positive", 0.125},
                                         SetterCase{"Zero", 0.0},
                                         SetterCase{"Negative", -3.0},
                                         SetterCase{"Huge", 1e300}),
                         caseName<SetterCase>);

// --- Key events ------------------------------------------------------------

struct KeyCase {
    // A sequence of key events and the keys that must be down at its end; bound keys not listed in
    // heldAfter must be up.
    const char* name;
    std::vector<std::pair<Uint8, SDLKey>> events;  // type, key
    std::vector<SDLKey> heldAfter;
};

using CameraKeys = CameraTable<KeyCase>;

TEST_P(CameraKeys, RecordBoundKeysOnly)
{
    const KeyCase& c = GetParam();
    for (const auto& event : c.events)
        camera->handleKey(keyEvent(event.first, event.second));
    // Starts from five released keys and marks the held ones. Comparing whole maps also catches an
    // entry added for an unbound key, even one whose value is false.
    std::map<int, bool> expected{{SDLK_z, false}, {SDLK_s, false}, {SDLK_q, false},
                                 {SDLK_d, false}, {SDLK_LSHIFT, false}};
    for (SDLKey key : c.heldAfter)
        expected[key] = true;
    EXPECT_EQ(camera->keyStates, expected);
}

// A release without a press and a repeated press are both harmless, since the state is a flag and
// not a count: one release undoes any number of presses. Bindings compare key codes, so the
// capital 'Z' (90) is not SDLK_z (122).
INSTANTIATE_TEST_SUITE_P(
    Table, CameraKeys,
    testing::Values(
        KeyCase{"NoEvent", {}, {}},
        KeyCase{"KeyDownHolds", {{SDL_KEYDOWN, SDLK_z}}, {SDLK_z}},
        KeyCase{"KeyUpReleases", {{SDL_KEYDOWN, SDLK_s}, {SDL_KEYUP, SDLK_s}}, {}},
        KeyCase{"KeyUpNeverPressedStaysReleased", {{SDL_KEYUP, SDLK_q}}, {}},
        KeyCase{"RepeatedDownStaysHeld", {{SDL_KEYDOWN, SDLK_d}, {SDL_KEYDOWN, SDLK_d}}, {SDLK_d}},
        KeyCase{"BoostKey", {{SDL_KEYDOWN, SDLK_LSHIFT}}, {SDLK_LSHIFT}},
        KeyCase{"EachKeyOnItsOwn",
                {{SDL_KEYDOWN, SDLK_z}, {SDL_KEYDOWN, SDLK_q}, {SDL_KEYUP, SDLK_z}},
                {SDLK_q}},
        KeyCase{"UnboundW", {{SDL_KEYDOWN, SDLK_w}, {SDL_KEYUP, SDLK_w}}, {}},
        KeyCase{"UnboundA", {{SDL_KEYDOWN, SDLK_a}}, {}},
        KeyCase{"UnboundRightShift", {{SDL_KEYDOWN, SDLK_RSHIFT}}, {}},
        KeyCase{"UnboundP", {{SDL_KEYDOWN, SDLK_p}}, {}},
        KeyCase{"UnboundUpperCaseZ", {{SDL_KEYDOWN, static_cast<SDLKey>('Z')}}, {}}),
    caseName<KeyCase>);

TEST_F(CameraTest, UnboundKeyAddsNoEntryAndMovesNothing)
{
    camera->handleKey(keyEvent(SDL_KEYDOWN, SDLK_w));
    EXPECT_EQ(camera->keyStates.size(), 5u);
    EXPECT_EQ(camera->keyStates.count(SDLK_w), 0u);
    EXPECT_EQ(SDLK_w, 119);
    camera->advance(100);
    EXPECT_VECTOR_NEAR(camera->position, 0.0, 0.0, 2.0, 0.0);
    // Counted again after advance, because looking a key up with a map's operator[] would add an
    // entry for it.
    EXPECT_EQ(camera->keyStates.size(), 5u);
}

// --- The wheel motion ------------------------------------------------------

struct ClimbCase {
    // One wheel notch followed by passes of the given lengths in milliseconds. climbed is signed:
    // negative for a climb downwards.
    const char* name;
    Uint8 wheel;
    std::vector<SDLKey> held;
    std::vector<Uint32> passes;
    double climbed;  // change of z over all the passes
    bool activeAfter;
    Uint32 timeLeftAfter;  // checked only while active
};

using CameraClimb = CameraTable<ClimbCase>;

// A pass moves for its full elapsed time and is then set against the time left. If it is longer
// the climb ends, otherwise it is subtracted, so a climb can move for more than 250 ms.
TEST_P(CameraClimb, RunsUntilThePassThatExceedsTheTimeLeftIncluded)
{
    const ClimbCase& c = GetParam();
    hold(c.held);
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, c.wheel));
    EXPECT_TRUE(camera->climbActive);
    EXPECT_EQ(camera->climbTimeLeft, 250u);
    for (Uint32 elapsed : c.passes)
        camera->advance(elapsed);
    // The tolerance grows with the distance: after a climb of some 43 million units neighbouring
    // doubles near the result are further apart than 1e-12.
    EXPECT_NEAR(camera->position.z - 2.0, c.climbed, 1e-12 * std::max(1.0, std::fabs(c.climbed)));
    EXPECT_NEAR(camera->position.x, 0.0, 0.0);
    EXPECT_NEAR(camera->position.y, 0.0, 0.0);
    EXPECT_EQ(camera->climbActive, c.activeAfter);
    // Once the climb has ended, the time left carries no meaning and the table does not pin it
    // down.
    if (c.activeAfter) {
        EXPECT_EQ(camera->climbTimeLeft, c.timeLeftAfter);
    }
    expectInvariants(*camera);
}

// Round brackets matter: (12, 20) is twelve passes of 20 ms, while braces would make a list of the
// two values 12 and 20.
const std::vector<Uint32> twelve20(12, 20), thirteen20(13, 20), fourteen20(14, 20);

// Twelve passes of 20 ms leave 250 - 240 = 10; the thirteenth is longer than that, moves its whole
// 0.2 and ends the climb at 2.6. The comparison is strict: 250 against 250 leaves 0 and keeps
// running, a pass of 0 changes nothing, and 1 ms then ends it at 2.51. The last row shows elapsed
// taken as unsigned: 0xFFFFFFFF is a very long pass, not -1.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraClimb,
    testing::Values(
        ClimbCase{"NotchAlone", SDL_BUTTON_WHEELUP, {}, {}, 0.0, true, 250},
        ClimbCase{"Twelve20MsPasses", SDL_BUTTON_WHEELUP, {}, twelve20, 2.4, true, 10},
        ClimbCase{"Thirteen20MsPassesEndIt", SDL_BUTTON_WHEELUP, {}, thirteen20, 2.6, false, 0},
        ClimbCase{"FourteenthPassMovesNothing", SDL_BUTTON_WHEELUP, {}, fourteen20, 2.6, false, 0},
        ClimbCase{"WheelDownThirteen20MsPasses", SDL_BUTTON_WHEELDOWN, {}, thirteen20, -2.6,
                  false, 0},
        ClimbCase{"BoostMakesItTenTimesAsFast", SDL_BUTTON_WHEELUP, {SDLK_LSHIFT}, thirteen20,
                  26.0, false, 0},
        ClimbCase{"TimeLeftEqualToElapsedKeepsRunning", SDL_BUTTON_WHEELUP, {}, {250}, 2.5, true,
                  0},
        ClimbCase{"NextPositivePassEndsIt", SDL_BUTTON_WHEELUP, {}, {250, 250}, 5.0, false, 0},
        ClimbCase{"Two250MsPassesOnly", SDL_BUTTON_WHEELUP, {}, {250, 250, 250}, 5.0, false, 0},
        ClimbCase{"AdvanceZeroWithZeroLeftKeepsRunning", SDL_BUTTON_WHEELUP, {}, {250, 0}, 2.5,
                  true, 0},
        ClimbCase{"AfterZeroOneMsEndsIt", SDL_BUTTON_WHEELUP, {}, {250, 0, 1}, 2.51, false, 0},
        ClimbCase{"AdvanceZeroMovesNothing", SDL_BUTTON_WHEELUP, {}, {0, 0}, 0.0, true, 250},
        ClimbCase{"OneMsMoreThanTheTimeLeft", SDL_BUTTON_WHEELUP, {}, {251}, 2.51, false, 0},
        ClimbCase{"StallOf1000MsMovesItAll", SDL_BUTTON_WHEELUP, {}, {1000}, 10.0, false, 0},
        ClimbCase{"WrapAroundElapsed", SDL_BUTTON_WHEELDOWN, {}, {0xFFFFFFFFu},
                  -0.01 * 4294967295.0, false, 0}),
    caseName<ClimbCase>);

TEST_F(CameraTest, TwentyMsPassesMoveOnThirteenPassesFor260Ms)
{
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP));
    int movingPasses = 0;
    Uint32 movingMs = 0;
    for (int pass = 1; pass <= 20; ++pass) {
        const double before = camera->position.z;
        camera->advance(20);
        // Any change of z counts as moving, so the passes after the end have to leave it exactly
        // as it was.
        if (camera->position.z != before) {
            ++movingPasses;
            movingMs += 20;
            EXPECT_NEAR(camera->position.z - before, 0.2, 1e-12) << "pass " << pass;
        }
        EXPECT_EQ(camera->climbActive, pass < 13) << "pass " << pass;
        // The guard also keeps the unsigned sum valid: 250 - 20 * 13 would fall below zero and
        // wrap around.
        if (pass < 13) {
            EXPECT_EQ(camera->climbTimeLeft, 250u - 20u * pass) << "pass " << pass;
        }
    }
    EXPECT_EQ(movingPasses, 13);
    EXPECT_EQ(movingMs, 260u);
    EXPECT_NEAR(camera->position.z, 2.0 + 2.6, 1e-12);
}

// At yaw 0 and pitch 0 the held key moves along x alone and the climb along z alone, so the two
// can be told apart. Both cover 0.01 * 1000 = 10 units, as the climb is not cut at 250 ms, and the
// target follows one unit ahead.
TEST_F(CameraTest, ClimbWithForwardMovesBothOnAStall)
{
    hold({SDLK_z});
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP));
    camera->advance(1000);
    EXPECT_VECTOR_NEAR(camera->position, 10.0, 0.0, 12.0, 1e-12);
    EXPECT_FALSE(camera->climbActive);
    EXPECT_VECTOR_NEAR(camera->target, 11.0, 0.0, 12.0, 1e-12);
}

TEST_F(CameraTest, ReversingNotchTurnsTheClimbAtOnceAndRestartsIt)
{
    // Up for 100 ms brings z from 2 to 3 and leaves 150 ms for the opposite notch to replace.
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP));
    camera->advance(100);
    EXPECT_NEAR(camera->position.z, 3.0, 1e-12);
    EXPECT_EQ(camera->climbTimeLeft, 150u);
    EXPECT_EQ(camera->climbDirection, 1);

    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN));
    EXPECT_TRUE(camera->climbActive);
    // The full time again, neither the 150 ms left over nor the sum of both.
    EXPECT_EQ(camera->climbTimeLeft, 250u);
    EXPECT_EQ(camera->climbDirection, -1);
    camera->advance(100);
    EXPECT_NEAR(camera->position.z, 2.0, 1e-12);
    camera->advance(100);  // 50 ms left
    camera->advance(100);  // 50 < 100: ends, still moves
    EXPECT_FALSE(camera->climbActive);
    EXPECT_NEAR(camera->position.z, 0.0, 1e-12);
    // The climb ended in the pass before, so z has to stay at 0.
    camera->advance(100);
    EXPECT_NEAR(camera->position.z, 0.0, 1e-12);
}

TEST_F(CameraTest, SameDirectionNotchRestartsThe250Ms)
{
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN));
    camera->advance(200);
    EXPECT_EQ(camera->climbTimeLeft, 50u);
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN));
    EXPECT_EQ(camera->climbTimeLeft, 250u);
    EXPECT_EQ(camera->climbDirection, -1);
    camera->advance(250);
    camera->advance(1);
    EXPECT_FALSE(camera->climbActive);
    // Three stretches down from 2: 200 ms before the second notch, then 250 ms that leave exactly
    // 0, then the 1 ms pass that ends it.
    EXPECT_NEAR(camera->position.z, 2.0 - 2.0 - 2.5 - 0.01, 1e-12);
}

// An event the wheel handling has to let pass. The same table serves both tests below, with no
// climb running and with one under way.
struct IgnoredButtonCase {
    const char* name;
    Uint8 type;
    Uint8 button;
};

using CameraIgnoredButton = CameraTable<IgnoredButtonCase>;

TEST_P(CameraIgnoredButton, ChangesNothingWhenIdle)
{
    const IgnoredButtonCase& c = GetParam();
    camera->handleMouseButton(buttonEvent(c.type, c.button));
    EXPECT_FALSE(camera->climbActive);
    // The flag alone would not show a move started some other way, so a pass is run as well and
    // the position compared exactly.
    camera->advance(100);
    EXPECT_VECTOR_NEAR(camera->position, 0.0, 0.0, 2.0, 0.0);
}

TEST_P(CameraIgnoredButton, ChangesNothingDuringAClimb)
{
    const IgnoredButtonCase& c = GetParam();
    // The climb goes up and has used 100 of its 250 ms, so a stray event that restarted it would
    // show in the time left, and one that reversed it in the direction.
    camera->handleMouseButton(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP));
    camera->advance(100);
    camera->handleMouseButton(buttonEvent(c.type, c.button));
    EXPECT_TRUE(camera->climbActive);
    EXPECT_EQ(camera->climbTimeLeft, 150u);
    EXPECT_EQ(camera->climbDirection, 1);
}

// SDL 1.2 reports a wheel notch as a button press and its release. If the release counted too, it
// would start the time over after the press had set it.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraIgnoredButton,
    testing::Values(
        IgnoredButtonCase{"ReleaseOfWheelUp", SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP},
        IgnoredButtonCase{"ReleaseOfWheelDown", SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN},
        IgnoredButtonCase{"PressOfLeft", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT},
        IgnoredButtonCase{"PressOfMiddle", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE},
        IgnoredButtonCase{"PressOfRight", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT},
        IgnoredButtonCase{"ReleaseOfLeft", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT},
        IgnoredButtonCase{"PressOfButton6", SDL_MOUSEBUTTONDOWN, 6}),
    caseName<IgnoredButtonCase>);

// --- moveTo ----------------------------------------------------------------

TEST_F(CameraTest, MoveToKeepsTheDirection)
{
    // The target has to move along with the position, or applyView would look back at the old
    // place; the direction stays +X, so it ends at x = 6.
    camera->moveTo(Vector3(5.0, 5.0, 5.0));
    EXPECT_VECTOR_NEAR(camera->position, 5.0, 5.0, 5.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->target, 6.0, 5.0, 5.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->viewDir, 1.0, 0.0, 0.0, 0.0);
    EXPECT_VECTOR_NEAR(camera->leftDir, 0.0, 1.0, 0.0, 0.0);
    EXPECT_EQ(camera->yaw, 0.0);
    EXPECT_EQ(camera->pitch, 0.0);
}

TEST_F(CameraTest, MoveToAfterTurningKeepsTheTurnedDirection)
{
    // Yaw is now about 24.6 and pitch about -15.4. moveTo has no reason to derive the directions
    // again, and they must match to the last bit.
    camera->handleMouseMotion(motionEvent(-123, 77));
    const double yaw = camera->yaw, pitch = camera->pitch;
    const Vector3 view = camera->viewDir, left = camera->leftDir;
    camera->moveTo(Vector3(-1.0, 2.0, 0.5));
    EXPECT_EQ(camera->yaw, yaw);
    EXPECT_EQ(camera->pitch, pitch);
    EXPECT_VECTOR_NEAR(camera->viewDir, view.x, view.y, view.z, 0.0);
    EXPECT_VECTOR_NEAR(camera->leftDir, left.x, left.y, left.z, 0.0);
    EXPECT_VECTOR_NEAR(camera->position, -1.0, 2.0, 0.5, 0.0);
    // Covers what the lines above leave out: the target belongs to the new position and the turned
    // view.
    expectInvariants(*camera);
}

}  // namespace
