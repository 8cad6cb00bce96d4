// The three-component vector.
#include "Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Compares exactly, with no tolerance, so expected values must be ones the arithmetic reaches
// without rounding, or rounds to in the same way. EXPECT_EQ doesn't stop the test, so one failure
// can report all three components. A NaN component fails, while -0.0 passes as 0.0.
void expectVector(const Vector3& v, double x, double y, double z)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(Vector3, DefaultConstructionIsZero)
{
    const Vector3 v;
    expectVector(v, 0.0, 0.0, 0.0);
}

TEST(Vector3, ConstructionFromThreeDoubles)
{
    expectVector(Vector3(1.5, -2.25, 3e10), 1.5, -2.25, 3e10);
}

TEST(Vector3, CopyConstructionCopiesTheComponents)
{
    const Vector3 original(1.0, 2.0, 3.0);
    const Vector3 copy(original);
    expectVector(copy, 1.0, 2.0, 3.0);
}

TEST(Vector3, ConstructionFromTwoPointsIsToMinusFrom)
{
    // The first argument is the start and the second the end: 4-1, 6-2, 8-3 gives (3, 4, 5).
    // Swapping the points flips every sign.
    expectVector(Vector3(Vector3(1.0, 2.0, 3.0), Vector3(4.0, 6.0, 8.0)), 3.0, 4.0, 5.0);
    expectVector(Vector3(Vector3(4.0, 6.0, 8.0), Vector3(1.0, 2.0, 3.0)), -3.0, -4.0, -5.0);
}

TEST(Vector3, AssignmentCopiesAndReturnsTheLeftVector)
{
    Vector3 left(9.0, 9.0, 9.0);
    const Vector3 right(1.0, 2.0, 3.0);
    Vector3& result = (left = right);
    // Comparing addresses shows that the assignment returns the left object itself; a check on
    // values would also accept a reference to some other equal vector.
    EXPECT_EQ(&result, &left);
    expectVector(left, 1.0, 2.0, 3.0);
    expectVector(right, 1.0, 2.0, 3.0);
}

// The order of left and right matters, since swapping the factors of a cross product negates it.
struct CrossCase {
    const char* name;
    Vector3 left, right, expected;
};

// Names the case in test output (and so in CTest's test names).
void PrintTo(const CrossCase& c, std::ostream* os)
{
    *os << c.name;
}

class Vector3Cross : public testing::TestWithParam<CrossCase> {};

TEST_P(Vector3Cross, ThisIsTheLeftFactor)
{
    const CrossCase& c = GetParam();
    const Vector3 left(c.left), right(c.right);
    expectVector(left.cross(right), c.expected.x, c.expected.y, c.expected.z);
    // Neither operand changes.
    expectVector(left, c.left.x, c.left.y, c.left.z);
    expectVector(right, c.right.x, c.right.y, c.right.z);
}

// General works out as 2*6-3*5 = -3, 3*4-1*6 = 6 and 1*5-2*4 = -3. The lambda turns each case's
// name into part of the test name, so names must be unique within the table and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3Cross,
    testing::Values(
        CrossCase{"UpCrossXIsY", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        CrossCase{"XCrossUpIsMinusY", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        CrossCase{"XCrossYIsZ", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        CrossCase{"YCrossXIsMinusZ", {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        CrossCase{"General", {1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        CrossCase{"ParallelIsZero", {1, 2, 3}, {2, 4, 6}, {0, 0, 0}}),
    [](const testing::TestParamInfo<CrossCase>& info) { return std::string(info.param.name); });

struct LengthCase {
    const char* name;
    Vector3 v;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as LengthCase.
void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class Vector3Length : public testing::TestWithParam<LengthCase> {};

TEST_P(Vector3Length, IsTheSquareRootOfTheSumOfSquares)
{
    const LengthCase& c = GetParam();
    const Vector3 v(c.v);
    // Exact equality works because the sums of squares are whole numbers: 9+16+144 = 169, whose
    // root is exactly 13. For (1, 1, 1) both sides take the root of exactly 3.0.
    EXPECT_EQ(v.length(), c.expected);
    expectVector(v, c.v.x, c.v.y, c.v.z);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Vector3Length,
    testing::Values(LengthCase{"ThreeFourTwelve", {3, 4, 12}, 13.0},
                    LengthCase{"Negative", {-3, -4, -12}, 13.0},
                    LengthCase{"Zero", {0, 0, 0}, 0.0},
                    LengthCase{"UnitZ", {0, 0, 1}, 1.0},
                    LengthCase{"OnesIsSqrt3", {1, 1, 1}, std::sqrt(3.0)}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(Vector3, NormalizeDividesByTheLengthAndReturnsTheSameVector)
{
    Vector3 v(0.0, 0.0, 5.0);
    Vector3& result = v.normalize();
    EXPECT_EQ(&result, &v);
    expectVector(v, 0.0, 0.0, 1.0);
}

TEST(Vector3, NormalizeGivesAUnitVector)
{
    Vector3 v(3.0, 4.0, 12.0);
    v.normalize();
    // 3/13 has no exact binary form, so these checks allow a few units in the last place instead
    // of going through expectVector.
    EXPECT_DOUBLE_EQ(v.x, 3.0 / 13.0);
    EXPECT_DOUBLE_EQ(v.y, 4.0 / 13.0);
    EXPECT_DOUBLE_EQ(v.z, 12.0 / 13.0);
    // Each component is already rounded, so the length computed from them may miss 1 slightly.
    EXPECT_NEAR(v.length(), 1.0, 1e-15);
}

TEST(Vector3, NormalizeOfZeroLengthLeavesItUnchanged)
{
    Vector3 v;
    Vector3& result = v.normalize();
    EXPECT_EQ(&result, &v);
    expectVector(v, 0.0, 0.0, 0.0);
    // Dividing by the zero length would give 0/0, which is NaN.
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
}

TEST(Vector3, ScalarOnEitherSideGivesTheSameAndChangesNothing)
{
    const Vector3 v(1.0, 2.0, 3.0);
    // With a double on the left this can't resolve to a member of Vector3, so it exercises a
    // different overload from v * 2.0.
    expectVector(2.0 * v, 2.0, 4.0, 6.0);
    expectVector(v * 2.0, 2.0, 4.0, 6.0);
    expectVector(v, 1.0, 2.0, 3.0);
}

TEST(Vector3, PlusEqualsChangesAndReturnsTheLeftVector)
{
    Vector3 left(1.0, 2.0, 3.0);
    const Vector3 right(1.0, 1.0, 1.0);
    Vector3& result = (left += right);
    EXPECT_EQ(&result, &left);
    expectVector(left, 2.0, 3.0, 4.0);
    expectVector(right, 1.0, 1.0, 1.0);
}

TEST(Vector3, PlusLeavesBothOperands)
{
    const Vector3 left(1.0, 2.0, 3.0);
    const Vector3 right(1.0, 1.0, 1.0);
    expectVector(left + right, 2.0, 3.0, 4.0);
    expectVector(left, 1.0, 2.0, 3.0);
    expectVector(right, 1.0, 1.0, 1.0);
}

// Every compound assignment against its plain operator, from (6, -3, 1.5).
struct OperatorCase {
    const char* name;
    // Plain function pointers, so only lambdas without captures can fill them; each entry writes
    // its operand into the body.
    Vector3& (*compound)(Vector3&);
    Vector3 (*plain)(const Vector3&);
    Vector3 expected;
};

void PrintTo(const OperatorCase& c, std::ostream* os)
{
    *os << c.name;
}

class Vector3Operators : public testing::TestWithParam<OperatorCase> {};

TEST_P(Vector3Operators, CompoundChangesAndReturnsThisPlainMakesANewVector)
{
    const OperatorCase& c = GetParam();
    const Vector3 original(6.0, -3.0, 1.5);

    // The plain operator runs first, on a const vector; the compound one then works on a copy, so
    // both start from the same values.
    const Vector3 made = c.plain(original);
    expectVector(made, c.expected.x, c.expected.y, c.expected.z);
    expectVector(original, 6.0, -3.0, 1.5);

    Vector3 changed(original);
    Vector3& result = c.compound(changed);
    EXPECT_EQ(&result, &changed);
    expectVector(changed, c.expected.x, c.expected.y, c.expected.z);
}

// The compound lambdas need their explicit Vector3& return type: a deduced one would be Vector3 by
// value, which doesn't convert to the pointer type in OperatorCase.
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3Operators,
    testing::Values(
        OperatorCase{"Add", [](Vector3& v) -> Vector3& { return v += Vector3(1, 2, 3); },
                     [](const Vector3& v) { return v + Vector3(1, 2, 3); }, {7, -1, 4.5}},
        OperatorCase{"Subtract", [](Vector3& v) -> Vector3& { return v -= Vector3(1, 2, 3); },
                     [](const Vector3& v) { return v - Vector3(1, 2, 3); }, {5, -5, -1.5}},
        OperatorCase{"Multiply", [](Vector3& v) -> Vector3& { return v *= -2.0; },
                     [](const Vector3& v) { return v * -2.0; }, {-12, 6, -3}},
        OperatorCase{"Divide", [](Vector3& v) -> Vector3& { return v /= 3.0; },
                     [](const Vector3& v) { return v / 3.0; }, {2, -1, 0.5}}),
    [](const testing::TestParamInfo<OperatorCase>& info) { return std::string(info.param.name); });

TEST(Vector3, CompoundAssignmentsChain)
{
    // Each component goes (1+1)*3 = 6. If += returned a copy, the multiplication would land on a
    // temporary and v would stay at 2.
    Vector3 v(1.0, 1.0, 1.0);
    (v += Vector3(1.0, 1.0, 1.0)) *= 3.0;
    expectVector(v, 6.0, 6.0, 6.0);
}

}  // namespace
