#pragma once

#include <algorithm>
#include <cmath>

// Small shaping functions shared by the pictures. Distances are in the
// units of their arguments; the pictures pass pixels where an edge must be
// antialiased over about one pixel.

constexpr float pi = 3.14159265358979f;

inline float clamp01(float x) { return std::min(1.0f, std::max(0.0f, x)); }

inline float lerp(float a, float b, float k) { return a + (b - a) * k; }

inline float fract(float x) { return x - std::floor(x); }

// Hermite step from 0 at `edge0` to 1 at `edge1`.
inline float smoothstep(float edge0, float edge1, float x)
{
    const float k = clamp01((x - edge0) / (edge1 - edge0));
    return k * k * (3 - 2 * k);
}

// Coverage of a shape whose signed distance (negative inside) is `distance`
// pixels: an edge antialiased over one pixel.
inline float inside(float distance) { return clamp01(0.5f - distance); }

// Distance from x to the nearest multiple of `period`: the distance to the
// closest line of an evenly spaced family, measured across the wrap.
inline float distanceToLattice(float x, float period)
{
    const float offset = fract(x / period) * period;
    return std::min(offset, period - offset);
}

// Signed distance from (x, y) to a rectangle of half-size (halfWidth,
// halfHeight) centred on the origin with corners rounded by `radius`.
inline float roundedBox(float x, float y, float halfWidth, float halfHeight, float radius)
{
    const float qx = std::fabs(x) - halfWidth + radius;
    const float qy = std::fabs(y) - halfHeight + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance from (x, y) to the segment from (ax, ay) to (bx, by); `along`
// receives where the nearest point lies, 0 at a and 1 at b.
inline float segmentDistance(float x, float y, float ax, float ay, float bx, float by,
                             float* along = nullptr)
{
    const float dx = bx - ax, dy = by - ay;
    const float k = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
    if (along)
        *along = k;
    return std::hypot(x - ax - k * dx, y - ay - k * dy);
}
