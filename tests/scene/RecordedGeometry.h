#pragma once

// Questions asked of a recording in scene coordinates (the recording must
// start from the identity modelview matrix).

#include "GlRecorder.h"

#include <string>
#include <vector>

struct Box {
    Point3 min, max;
};

// The smallest axis-aligned box around the vertices' scene positions.
Box sceneBox(const std::vector<RecordedVertex>& vertices);

// The box of each quad or triangle of a GL_QUADS or GL_TRIANGLES batch.
std::vector<Box> primitiveBoxes(const RecordedCall& batch);

// Whether two boxes agree to within 1e-4 on every bound.
bool nearBox(const Box& a, const Box& b);

bool nearPoint(const Point3& a, const Point3& b, double tolerance);

std::string describe(const Box& box);
std::string describe(const Point3& point);

// Whether the call draws: a batch or a GLU disk, partial disk or cylinder.
bool isDraw(const RecordedCall& call);

// The calls named `name` (a batch "glBegin" or a GLU piece "gluDisk",
// "gluPartialDisk", "gluCylinder") drawn while `slot` was bound, in order.
std::vector<const RecordedCall*> drawsWith(const std::vector<RecordedCall>& calls,
                                           const std::string& name, const std::string& slot);

// A piece of the scene, found by what draws it: the `occurrence`-th call
// named `call` drawn with `slot` bound (counted from 0), and the box it
// should fill.
struct PlacedPiece {
    const char* what;
    const char* call;
    const char* slot;
    size_t occurrence;
    Box box;
};

// Checks that each piece is drawn and fills exactly its box.
void expectPlaced(const std::vector<RecordedCall>& calls, const std::vector<PlacedPiece>& pieces);

// One drawRocket call found in a recording: the modelview matrix it was
// called with and every vertex of its pieces.
struct RocketDrawn {
    std::array<double, 16> placement{};
    std::vector<RecordedVertex> vertices;
};

// The rockets in a recording, in order. A rocket starts where a matrix push
// is followed at once by gluNewQuadric, and ends with the pop that returns
// to the depth it started at.
std::vector<RocketDrawn> rocketsIn(const std::vector<RecordedCall>& calls);

// The deepest the modelview stack stood during the recording.
int deepestStack(const std::vector<RecordedCall>& calls);
