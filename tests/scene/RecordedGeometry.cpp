/*
 * Reduces recorded GL calls to boxes and points that tests can compare. Recordings come in as call
 * lists: drawsWith picks calls by name and bound slot, sceneBox shrinks a call's vertices to a
 * box, and expectPlaced joins the two with nearBox to check where each piece stands. rocketsIn
 * instead cuts a recording into spans by stack depth. Slot names are looked up live, so the slots
 * must still hold the textures they had while recording.
 */
#include "RecordedGeometry.h"

#include "SceneSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

Box sceneBox(const std::vector<RecordedVertex>& vertices)
{
    // Starts inside out so that the first vertex sets both bounds. With no vertices the box stays
    // infinite and inverted, which nearBox rejects against every finite box.
    Box box{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    for (const RecordedVertex& v : vertices)
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = std::min(box.min[axis], v.scene[axis]);
            box.max[axis] = std::max(box.max[axis], v.scene[axis]);
        }
    return box;
}

std::vector<Box> primitiveBoxes(const RecordedCall& batch)
{
    const size_t corners = batch.args.at(0) == GL_QUADS ? 4 : 3;
    std::vector<Box> boxes;
    // Vertices that don't complete a primitive are dropped: 10 vertices of GL_QUADS give boxes
    // from 0 and 4, then 8 + 4 exceeds 10.
    for (size_t first = 0; first + corners <= batch.vertices.size(); first += corners)
        boxes.push_back(sceneBox({batch.vertices.begin() + first,
                                  batch.vertices.begin() + first + corners}));
    return boxes;
}

bool nearPoint(const Point3& a, const Point3& b, double tolerance)
{
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(a[axis] - b[axis]) > tolerance)
            return false;
    return true;
}

bool nearBox(const Box& a, const Box& b)
{
    return nearPoint(a.min, b.min, 1e-4) && nearPoint(a.max, b.max, 1e-4);
}

std::string describe(const Point3& point)
{
    std::ostringstream out;
    out << "(" << point[0] << ", " << point[1] << ", " << point[2] << ")";
    return out.str();
}

std::string describe(const Box& box)
{
    return describe(box.min) + " to " + describe(box.max);
}

bool isDraw(const RecordedCall& call)
{
    return call.name == "glBegin" || call.name == "gluDisk" || call.name == "gluPartialDisk" ||
           call.name == "gluCylinder";
}

std::vector<const RecordedCall*> drawsWith(const std::vector<RecordedCall>& calls,
                                           const std::string& name, const std::string& slot)
{
    // The pointers lead into `calls`, so that vector must outlive the result and stay unchanged.
    std::vector<const RecordedCall*> found;
    for (const RecordedCall& call : calls)
        if (call.name == name && slotHolding(call.boundTexture) == slot)
            found.push_back(&call);
    return found;
}

void expectPlaced(const std::vector<RecordedCall>& calls, const std::vector<PlacedPiece>& pieces)
{
    for (const PlacedPiece& piece : pieces) {
        SCOPED_TRACE(piece.what);
        const std::vector<const RecordedCall*> draws = drawsWith(calls, piece.call, piece.slot);
        // Guards the index below. A piece that was never drawn ends the whole check here, while a
        // misplaced one lets the remaining pieces be checked.
        ASSERT_GT(draws.size(), piece.occurrence);
        const Box box = sceneBox(draws[piece.occurrence]->vertices);
        EXPECT_TRUE(nearBox(box, piece.box)) << describe(box);
    }
}

std::vector<RocketDrawn> rocketsIn(const std::vector<RecordedCall>& calls)
{
    std::vector<RocketDrawn> rockets;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty recording.
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].name != "glPushMatrix" || calls[i + 1].name != "gluNewQuadric")
            continue;
        RocketDrawn rocket;
        rocket.placement = calls[i].modelview;
        const GLint insideDepth = calls[i].stackDepth;
        for (size_t j = i + 1; j < calls.size(); ++j) {
            // Nested pushes inside a rocket don't end it. If its push is recorded at depth 3, an
            // inner push and pop give 4 and 3, and only the pop recorded at 2 is below 3.
            if (calls[j].name == "glPopMatrix" && calls[j].stackDepth < insideDepth)
                break;
            rocket.vertices.insert(rocket.vertices.end(), calls[j].vertices.begin(),
                                   calls[j].vertices.end());
        }
        rockets.push_back(std::move(rocket));
    }
    return rockets;
}

int deepestStack(const std::vector<RecordedCall>& calls)
{
    int deepest = 0;
    for (const RecordedCall& call : calls)
        deepest = std::max(deepest, static_cast<int>(call.stackDepth));
    return deepest;
}
