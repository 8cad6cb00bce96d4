/*
 * Builds lists of expected OpenGL and GLU calls and checks a recording against such a list,
 * stopping at the first mismatch. Small builders turn one call each into a name and a list of
 * doubles, the form in which the recorder keeps arguments; a bind adds a slot name and a batch its
 * rows. Longer sequences come from joining and repeating lists. The comparison walks both lists in
 * step and carries one piece of state, the slot last expected to be bound. Texture names become
 * slot names only at comparison, so the slots must still hold their textures then.
 */
#include "ExpectedCalls.h"

#include "RecordedGeometry.h"
#include "SceneSlots.h"

#include <GL/glu.h>

#include <cmath>
#include <sstream>

namespace {

// Absolute, and tighter than float precision: 0.3f widened to double is off by about 1.2e-8 and
// would not match 0.3, while 0.5 is exact in both types.
constexpr double tolerance = 1e-9;

// NaN is near nothing, so a NaN in a recording shows up as a difference.
bool near(double a, double b)
{
    return std::fabs(a - b) <= tolerance;
}

ExpectedCall call(const char* name, std::vector<double> args = {})
{
    return {name, std::move(args), "", {}};
}

std::string describe(const std::string& name, const std::vector<double>& args,
                     const std::string& slot, size_t vertexCount)
{
    std::ostringstream out;
    out << name << "(";
    for (size_t i = 0; i < args.size(); ++i)
        out << (i ? ", " : "") << args[i];
    out << ")";
    if (!slot.empty())
        out << " " << slot;
    if (vertexCount)
        out << " with " << vertexCount << " vertices";
    return out.str();
}

std::string describe(const ExpectedCall& call)
{
    return describe(call.name, call.args, call.slot, call.rows.size());
}

std::string describe(const RecordedCall& call)
{
    // The size is tested first because the texture name is read from args[1] below.
    const bool isBind = call.name == "glBindTexture" && call.args.size() == 2;
    return describe(call.name, call.args,
                    isBind ? slotHolding(static_cast<GLuint>(call.args[1])) : "",
                    call.name == "glBegin" ? call.vertices.size() : 0);
}

// Why the recorded call differs from the expected one; empty when it does not.
std::string difference(const RecordedCall& actual, const ExpectedCall& expected,
                       const std::string& expectedBound)
{
    if (actual.name != expected.name)
        return "a different call";
    // A bind is expected by its slot: the name it passes must be the slot's.
    std::vector<double> args = actual.args;
    // An expected bind holds only the target in args, so the recorded texture name is checked here
    // and then dropped, leaving both lists with one argument for the common comparison below.
    if (!expected.slot.empty()) {
        if (args.size() != 2)
            return "different arguments";
        const std::string boundSlot = slotHolding(static_cast<GLuint>(args[1]));
        if (boundSlot != expected.slot)
            return "binds " + boundSlot;
        args.pop_back();
    }
    // Equal sizes are what allow the loop below to index both lists with one counter.
    if (args.size() != expected.args.size())
        return "different arguments";
    for (size_t i = 0; i < args.size(); ++i)
        if (!near(args[i], expected.args[i]))
            return "argument " + std::to_string(i + 1) + " differs";
    // Before the first expected bind the slot is empty and the texture of a draw is not checked.
    if (isDraw(actual) && !expectedBound.empty() &&
        slotHolding(actual.boundTexture) != expectedBound)
        return "drawn with " + slotHolding(actual.boundTexture) + " bound, not " + expectedBound;
    // Only batches are compared vertex by vertex. A GLU piece is settled by its arguments, though
    // its record holds vertices too.
    if (actual.name != "glBegin")
        return "";
    if (actual.vertices.size() != expected.rows.size())
        return std::to_string(actual.vertices.size()) + " vertices, not " +
               std::to_string(expected.rows.size());
    for (size_t i = 0; i < expected.rows.size(); ++i) {
        const RecordedVertex& v = actual.vertices[i];
        const Row& row = expected.rows[i];
        const std::string which = "vertex " + std::to_string(i + 1);
        // Tested before the values, since a vertex without its own coordinate still carries the
        // previous one's s and t, which might happen to match.
        if (!v.texCoordSet)
            return which + " has no texture coordinate of its own";
        if (!near(v.s, row.s) || !near(v.t, row.t))
            return which + " has texture coordinate (" + std::to_string(v.s) + ", " +
                   std::to_string(v.t) + ")";
        if (!near(v.local[0], row.x) || !near(v.local[1], row.y) || !near(v.local[2], row.z))
            return which + " is at (" + std::to_string(v.local[0]) + ", " +
                   std::to_string(v.local[1]) + ", " + std::to_string(v.local[2]) + ")";
    }
    return "";
}

}  // namespace

// The left list is taken by value and extended, so the operands of a longer sum stay unchanged and
// the calls keep their order.
Calls operator+(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Zero or fewer times gives an empty list. Any move in the calls is repeated too, so its effect
// adds up from one round to the next.
Calls repeat(int times, const Calls& calls)
{
    Calls all;
    for (int i = 0; i < times; ++i)
        all = all + calls;
    return all;
}

ExpectedCall bind(const std::string& slot)
{
    ExpectedCall bind = call("glBindTexture", {GL_TEXTURE_2D});
    bind.slot = slot;
    return bind;
}

ExpectedCall quads(std::vector<Row> rows)
{
    ExpectedCall batch = call("glBegin", {GL_QUADS});
    batch.rows = std::move(rows);
    return batch;
}

ExpectedCall triangles(std::vector<Row> rows)
{
    ExpectedCall batch = call("glBegin", {GL_TRIANGLES});
    batch.rows = std::move(rows);
    return batch;
}

ExpectedCall translated(double x, double y, double z) { return call("glTranslated", {x, y, z}); }
ExpectedCall scaled(double x, double y, double z) { return call("glScaled", {x, y, z}); }
ExpectedCall scalef(double x, double y, double z) { return call("glScalef", {x, y, z}); }
ExpectedCall rotated(double angle, double x, double y, double z)
{
    return call("glRotated", {angle, x, y, z});
}
ExpectedCall push() { return call("glPushMatrix"); }
ExpectedCall pop() { return call("glPopMatrix"); }
ExpectedCall colour4ub(int red, int green, int blue, int alpha)
{
    return call("glColor4ub", {double(red), double(green), double(blue), double(alpha)});
}
ExpectedCall enable(GLenum capability) { return call("glEnable", {double(capability)}); }
ExpectedCall disable(GLenum capability) { return call("glDisable", {double(capability)}); }
ExpectedCall blendFunc(GLenum source, GLenum destination)
{
    return call("glBlendFunc", {double(source), double(destination)});
}
ExpectedCall newQuadric() { return call("gluNewQuadric"); }
ExpectedCall deleteQuadric() { return call("gluDeleteQuadric"); }
ExpectedCall quadricDrawStyle(GLenum style) { return call("gluQuadricDrawStyle", {double(style)}); }
ExpectedCall quadricTexture() { return call("gluQuadricTexture", {GL_TRUE}); }
ExpectedCall disk(double inner, double outer, int slices, int loops)
{
    return call("gluDisk", {inner, outer, double(slices), double(loops)});
}
ExpectedCall partialDisk(double inner, double outer, int slices, int loops, double start,
                         double sweep)
{
    return call("gluPartialDisk", {inner, outer, double(slices), double(loops), start, sweep});
}
ExpectedCall cylinder(double base, double top, double height, int slices, int stacks)
{
    return call("gluCylinder", {base, top, height, double(slices), double(stacks)});
}

// The moves add up inside the push and pop: the middle piece runs from z 0.15 to 1.2, and the top
// from 1.2 to its tip at 2.8. The caller's frame is unchanged afterwards, but texRocketTop stays
// bound.
Calls rocketCalls()
{
    return {
        push(),
        newQuadric(),
        quadricDrawStyle(GLU_FILL),
        bind("texRocketMotor"),
        quadricTexture(),
        disk(0, 0.3, 20, 1),
        bind("texRocketBottom"),
        cylinder(0.3, 0.15, 0.25, 20, 1),
        translated(0, 0, 0.15),
        bind("texRocketMiddle"),
        cylinder(0.15, 0.5, 1.05, 20, 1),
        translated(0, 0, 1.05),
        bind("texRocketTop"),
        cylinder(0.5, 0, 1.6, 20, 1),
        deleteQuadric(),
        pop(),
    };
}

// Six faces of four rows in one batch, 24 vertices in all: a unit cube standing on z 0 and centred
// on x and y. There is no push or move, so it appears wherever the caller's frame is.
Calls crateCalls()
{
    return {
        bind("texCrate03"),
        quads({
            {0, 0, -0.5, -0.5, 0}, {1, 0, 0.5, -0.5, 0}, {1, 1, 0.5, 0.5, 0}, {0, 1, -0.5, 0.5, 0},
            {0, 0, -0.5, -0.5, 1}, {1, 0, -0.5, 0.5, 1}, {1, 1, -0.5, 0.5, 0}, {0, 1, -0.5, -0.5, 0},
            {0, 0, 0.5, -0.5, 1}, {1, 0, 0.5, 0.5, 1}, {1, 1, 0.5, 0.5, 0}, {0, 1, 0.5, -0.5, 0},
            {0, 0, -0.5, 0.5, 1}, {1, 0, 0.5, 0.5, 1}, {1, 1, 0.5, 0.5, 0}, {0, 1, -0.5, 0.5, 0},
            {0, 0, -0.5, -0.5, 1}, {1, 0, 0.5, -0.5, 1}, {1, 1, 0.5, -0.5, 0}, {0, 1, -0.5, -0.5, 0},
            {0, 0, -0.5, -0.5, 1}, {1, 0, 0.5, -0.5, 1}, {1, 1, 0.5, 0.5, 1}, {0, 1, -0.5, 0.5, 1},
        }),
    };
}

// gluNewQuadric stays because the attempt is recorded even when it fails. Of the 16 calls of a
// rocket 9 are left: the push, the attempt, four binds, two moves and the pop.
Calls withoutQuadricUse(const Calls& calls)
{
    Calls left;
    for (const ExpectedCall& call : calls)
        if (call.name == "gluNewQuadric" || call.name.rfind("glu", 0) != 0)
            left.push_back(call);
    return left;
}

testing::AssertionResult sameCalls(const std::vector<RecordedCall>& actual, const Calls& expected)
{
    std::string bound;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Also keeps actual[i] in range for the comparison below.
        if (i >= actual.size())
            return testing::AssertionFailure()
                   << "only " << actual.size() << " calls; call " << i + 1 << " should be "
                   << describe(expected[i]);
        const std::string why = difference(actual[i], expected[i], bound);
        if (!why.empty())
            return testing::AssertionFailure()
                   << "call " << i + 1 << ": " << why << ": expected " << describe(expected[i])
                   << ", got " << describe(actual[i])
                   << (i ? ", after " + describe(actual[i - 1]) : std::string());
        // Updated only after the call has matched, so a draw is held against the bind before it.
        // The slot stays in force over moves and batches until another bind is expected.
        if (!expected[i].slot.empty())
            bound = expected[i].slot;
    }
    // Reached only when every expected call has matched, so the first surplus call is the one at
    // index expected.size().
    if (actual.size() > expected.size())
        return testing::AssertionFailure()
               << actual.size() - expected.size() << " calls too many, from call "
               << expected.size() + 1 << ": " << describe(actual[expected.size()]);
    return testing::AssertionSuccess();
}
