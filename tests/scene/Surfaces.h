#pragma once

// Facts about the flat pieces of a recording, in scene coordinates, that
// need no copy of the vertex tables: whether a quad is a rectangle, how its
// texture runs across it, whether a point of the ground is covered.

#include "GlRecorder.h"

#include <gtest/gtest.h>

#include <vector>

// The corners of each quad or triangle of a GL_QUADS or GL_TRIANGLES batch.
using Corners = std::vector<RecordedVertex>;
std::vector<Corners> primitivesOf(const RecordedCall& batch);

// Four corners, in order, of a rectangle of more than zero size: opposite
// sides equal and parallel, neighbouring ones at right angles.
testing::AssertionResult isRectangle(const Corners& quad);

// How a texture coordinate changes across a flat piece: its change per unit
// of length in the scene, in the piece's plane. Holds only where the
// coordinate is an affine function of the position (`affine`).
struct TextureRun {
    bool affine = false;
    Point3 s{}, t{};
};
TextureRun textureRunOf(const Corners& piece);

double length(const Point3& v);
double dot(const Point3& a, const Point3& b);
