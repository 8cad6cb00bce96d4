#pragma once

// What the drawing routines should send to OpenGL, written as data, and the
// comparison of a recording with it.

#include "DrawingHelpers.h"
#include "GlRecorder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// One vertex of a batch: texture coordinate, then position in the frame of
// the moment.
struct Row {
    double s, t, x, y, z;
};

// The rows of one of the scene's vertex tables.
template <std::size_t N>
std::vector<Row> rowsOf(const TexturedVertex (&table)[N])
{
    std::vector<Row> rows;
    for (const TexturedVertex& v : table)
        rows.push_back({v.s, v.t, v.x, v.y, v.z});
    return rows;
}

struct ExpectedCall {
    std::string name;
    std::vector<double> args;
    std::string slot;       // glBindTexture: the slot bound
    std::vector<Row> rows;  // glBegin: the batch up to glEnd
};
using Calls = std::vector<ExpectedCall>;

Calls operator+(Calls first, const Calls& second);
Calls repeat(int times, const Calls& calls);

ExpectedCall bind(const std::string& slot);
ExpectedCall quads(std::vector<Row> rows);
ExpectedCall triangles(std::vector<Row> rows);
ExpectedCall translated(double x, double y, double z);
ExpectedCall scaled(double x, double y, double z);
ExpectedCall scalef(double x, double y, double z);
ExpectedCall rotated(double angle, double x, double y, double z);
ExpectedCall push();
ExpectedCall pop();
ExpectedCall colour4ub(int red, int green, int blue, int alpha);
ExpectedCall enable(GLenum capability);
ExpectedCall disable(GLenum capability);
ExpectedCall blendFunc(GLenum source, GLenum destination);
ExpectedCall newQuadric();
ExpectedCall deleteQuadric();
ExpectedCall quadricDrawStyle(GLenum style);
ExpectedCall quadricTexture();
ExpectedCall disk(double inner, double outer, int slices, int loops);
ExpectedCall partialDisk(double inner, double outer, int slices, int loops, double start,
                         double sweep);
ExpectedCall cylinder(double base, double top, double height, int slices, int stacks);

// One drawRocket call and one drawCrate call, step by step.
Calls rocketCalls();
Calls crateCalls();

// The calls without those that go to a quadric (its settings, pieces and
// deletion): what is left when gluNewQuadric fails.
Calls withoutQuadricUse(const Calls& calls);

// Compares call by call: names, arguments, batch rows (each vertex with a
// texture coordinate set just before it), the slot of each bind, and the
// slot really bound at each batch and quadric piece (the one the last
// expected bind names). Names the first difference.
testing::AssertionResult sameCalls(const std::vector<RecordedCall>& actual,
                                   const Calls& expected);

// drawHouse and drawGrounds, step by step.
Calls houseCalls();
Calls groundsCalls();
