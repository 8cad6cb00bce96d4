/*
 * Cuts recorded OpenGL batches into separate quads or triangles and measures those pieces by
 * vector arithmetic on their scene positions. A caller splits a batch with primitivesOf, then
 * passes a piece to isRectangle for its shape or to textureRunOf for its texture mapping. Both
 * work from edge vectors between corners, so the order in which the vertices were recorded
 * matters. Nothing is kept between calls.
 */
#include "Surfaces.h"

#include "RecordedGeometry.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// Scene positions come through the modelview matrix, which OpenGL keeps in
// floats.
constexpr double tolerance = 1e-5;

Point3 minus(const Point3& a, const Point3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// The vector g in the plane of e1 and e2 with g.e1 = d1 and g.e2 = d2.
Point3 gradient(const Point3& e1, const Point3& e2, double d1, double d2)
{
    // Writes g as a * e1 + b * e2 and solves the two dot product equations by Cramer's rule. With
    // e1 = (2, 0, 0), e2 = (0, 4, 0) and d1 = d2 = 1 the determinant is 64, a is 0.25 and b is
    // 0.0625, so g = (0.5, 0.25, 0). Parallel edges make the determinant zero.
    const double a11 = dot(e1, e1), a12 = dot(e1, e2), a22 = dot(e2, e2);
    const double determinant = a11 * a22 - a12 * a12;
    const double a = (d1 * a22 - d2 * a12) / determinant;
    const double b = (d2 * a11 - d1 * a12) / determinant;
    return {a * e1[0] + b * e2[0], a * e1[1] + b * e2[1], a * e1[2] + b * e2[2]};
}

}  // namespace

double length(const Point3& v)
{
    return std::sqrt(dot(v, v));
}

double dot(const Point3& a, const Point3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::vector<Corners> primitivesOf(const RecordedCall& batch)
{
    const size_t corners = batch.args.at(0) == GL_QUADS ? 4 : 3;
    std::vector<Corners> pieces;
    // Leftover vertices that do not fill a piece are dropped: 10 vertices of quads give two
    // pieces, from 0 and from 4.
    for (size_t first = 0; first + corners <= batch.vertices.size(); first += corners)
        pieces.emplace_back(batch.vertices.begin() + first, batch.vertices.begin() + first + corners);
    return pieces;
}

testing::AssertionResult isRectangle(const Corners& quad)
{
    if (quad.size() != 4)
        return testing::AssertionFailure() << quad.size() << " corners";
    std::string corners;
    for (const RecordedVertex& v : quad)
        corners += " " + describe(v.scene);
    const Point3 side = minus(quad[1].scene, quad[0].scene);
    const Point3 next = minus(quad[2].scene, quad[1].scene);
    if (!nearPoint(minus(quad[2].scene, quad[3].scene), side, tolerance) ||
        !nearPoint(minus(quad[3].scene, quad[0].scene), next, tolerance))
        return testing::AssertionFailure() << "opposite sides differ:" << corners;
    if (std::fabs(dot(side, next)) > tolerance)
        return testing::AssertionFailure() << "sides not at right angles:" << corners;
    // A quad shrunk to a line or a point passes both tests above, so its size needs a test of its
    // own.
    if (length(side) < tolerance || length(next) < tolerance)
        return testing::AssertionFailure() << "no area:" << corners;
    return testing::AssertionSuccess();
}

TextureRun textureRunOf(const Corners& piece)
{
    TextureRun run;
    if (piece.size() < 3)
        return run;
    const Point3 e1 = minus(piece[1].scene, piece[0].scene);
    const Point3 e2 = minus(piece[2].scene, piece[0].scene);
    run.s = gradient(e1, e2, piece[1].s - piece[0].s, piece[2].s - piece[0].s);
    run.t = gradient(e1, e2, piece[1].t - piece[0].t, piece[2].t - piece[0].t);
    run.affine = true;
    // The first three corners fix the gradients, so for a quad it is the fourth that can disagree.
    // Corners without area give gradients that are not finite; the comparison then fails on NaN,
    // and affine ends up false.
    for (const RecordedVertex& v : piece) {
        const Point3 offset = minus(v.scene, piece[0].scene);
        run.affine = run.affine && std::fabs(piece[0].s + dot(run.s, offset) - v.s) < tolerance &&
                     std::fabs(piece[0].t + dot(run.t, offset) - v.t) < tolerance;
    }
    return run;
}
