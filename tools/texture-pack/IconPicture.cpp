#include "IconPicture.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Shapes are placed in texture coordinates (s to the right, t up, both 0 to
// 1 over the icon) and painted back to front; each edge is antialiased over
// one pixel, which keeps the 16-pixel icon readable.

namespace {

struct Point {
    float s, t;
};

// Signed distance (negative inside) to a convex polygon whose corners go
// anticlockwise: the largest distance past any of its edges. Exact enough
// within a pixel of the outline, which is all the antialiasing reads.
float convexDistance(float s, float t, std::initializer_list<Point> corners)
{
    float distance = -1e9f;
    const Point* previous = corners.end() - 1;
    for (const Point& corner : corners) {
        const float ds = corner.s - previous->s, dt = corner.t - previous->t;
        const float length = std::hypot(ds, dt);
        // The outward normal of an anticlockwise edge is (dt, -ds).
        distance = std::max(distance, ((s - previous->s) * dt - (t - previous->t) * ds) / length);
        previous = &corner;
    }
    return distance;
}

float boxDistance(float s, float t, float centreS, float centreT, float halfWidth,
                  float halfHeight)
{
    return roundedBox(s - centreS, t - centreT, halfWidth, halfHeight, 0.0f);
}

}  // namespace

Picture iconPicture(int size)
{
    const float pixel = 1.0f / size;
    const float horizon = 0.3f;
    Raster<float> alpha(size, size);
    Raster<Colour> colour(size, size);
    forEachPixel(colour, [&](float s, float t, Colour& paint) {
        auto cover = [&](float distance, Colour shape) {
            paint = mix(paint, shape, inside(distance / pixel));
        };
        paint = t > horizon ? mix(hexColour(0xd6e8f7), hexColour(0x6fa6df), (t - horizon) / (1 - horizon))
                            : mix(hexColour(0x4c7a2e), hexColour(0x6c9c3f), t / horizon);
        // The house: concrete walls under a tiled roof, a door and a window.
        cover(boxDistance(s, t, 0.37f, 0.43f, 0.2f, 0.13f), hexColour(0xcbc4b6));
        cover(convexDistance(s, t, {{0.12f, 0.56f}, {0.62f, 0.56f}, {0.37f, 0.78f}}), hexColour(0xa8452b));
        cover(boxDistance(s, t, 0.42f, 0.37f, 0.045f, 0.07f), hexColour(0x6b4a2e));
        cover(boxDistance(s, t, 0.26f, 0.45f, 0.045f, 0.04f), hexColour(0x9cc4e4));
        // The rocket: fins, a white body with a red band, a red nose.
        const Colour red = hexColour(0xc42a1f);
        cover(convexDistance(s, t, {{0.66f, 0.24f}, {0.86f, 0.24f}, {0.76f, 0.4f}}), red);
        cover(boxDistance(s, t, 0.76f, 0.47f, 0.05f, 0.2f), hexColour(0xefece4));
        cover(boxDistance(s, t, 0.76f, 0.52f, 0.05f, 0.035f), red);
        cover(convexDistance(s, t, {{0.71f, 0.67f}, {0.81f, 0.67f}, {0.76f, 0.82f}}), red);
    });
    forEachPixel(alpha, [&](float s, float t, float& opacity) {
        opacity = inside(roundedBox(s - 0.5f, t - 0.5f, 0.47f, 0.47f, 0.12f) / pixel);
    });
    return {colour, alpha};
}
