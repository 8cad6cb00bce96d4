#include "Pictures.h"
#include "Shapes.h"
#include "TilingNoise.h"

#include <algorithm>
#include <cmath>

// The model rocket: a steel motor and skirt under a body and nose painted
// in red and white. The three sections are wrapped once round their cones
// (s round the axis, t from bottom to top), so every pattern here repeats a
// whole number of times round s and keeps its edges off s = 0.

namespace {

const Colour paintWhite = hexColour(0xefece4);
const Colour paintRed = hexColour(0xc42a1f);
const Colour paintBlack = hexColour(0x1d1d1f);
const Colour steel = hexColour(0x9aa0a6);

// Slight unevenness of paint or metal.
float wear(float s, float t, uint32_t seed)
{
    return 0.035f * fractalNoise(s, t, 8, 4, 4, seed);
}

// Coverage of a horizontal band from t = low to high, antialiased.
float band(float t, float low, float high, float pixel)
{
    return inside((low - t) / pixel) * inside((t - high) / pixel);
}

// A row of `count` dome-headed rivets at height `t0`: 0 away from them, up
// to 1 on their lit side.
float rivets(float s, float t, int count, float t0, float radius, int size)
{
    const float dx = (fract(s * count) - 0.5f) / count * size;
    const float dy = (t - t0) * size;
    const float distance = std::hypot(dx, dy);
    return inside(distance - radius) * (0.6f + 0.4f * clamp01(-(dx + dy) / radius));
}

}  // namespace

Picture rocketMotorPicture(int size)
{
    // The base disk shows the circle inscribed in the picture: the nozzle's
    // sooty bell seen from below, in a bolted steel rim.
    const uint32_t seed = 1616;
    const float pixel = 1.0f / size;
    const ColourRamp bell = {{0.0f, hexColour(0x050404)},
                             {0.12f, hexColour(0x3a1a0c)},
                             {0.3f, hexColour(0x2a2522)},
                             {0.75f, hexColour(0x5a524c)},
                             {1.0f, hexColour(0x7c746c)}};
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float dx = s - 0.5f, dy = t - 0.5f;
        const float r = std::hypot(dx, dy);
        const float angle = std::atan2(dy, dx);
        const float soot = 0.5f + 0.5f * fractalNoise(s, t, 8, 8, 4, seed);
        // Turned rings on the bell's inside.
        const float rings = 0.06f * std::sin(r * size * 0.9f);
        const Colour inner = bell.at(r / 0.42f) * (0.85f + 0.3f * soot + rings);
        const float boltAngle = fract(angle / (2 * pi) * 12 + 0.5f) - 0.5f;
        const float boltX = boltAngle / 12 * 2 * pi * r, boltY = r - 0.465f;
        const float bolt = std::hypot(boltX, boltY);
        const float boltRadius = 0.016f;
        const float boltLight = 0.75f + 0.5f * clamp01(0.5f - (boltX + boltY) / boltRadius * 0.5f);
        const Colour rim = steel * (0.9f + 0.1f * soot)
                           * lerp(1.0f, boltLight, inside((bolt - boltRadius) / pixel));
        // A bright lip where the bell meets the rim.
        const float lip = std::exp(-std::pow((r - 0.425f) / 0.006f, 2.0f));
        return mix(inner, rim, smoothstep(0.425f, 0.432f, r)) + Colour{0.25f, 0.25f, 0.25f} * lip;
    });
    return {colour, {}};
}

Picture rocketBottomPicture(int size)
{
    // The engine skirt: corrugated steel, blued and sooted by the exhaust
    // towards its wide lower edge, riveted to the body at the top.
    const uint32_t seed = 1717;
    const float pixel = 1.0f / size;
    const ColourRamp heat = {{0.0f, hexColour(0x2a2624)},
                             {0.15f, hexColour(0x4d3d5e)},
                             {0.3f, hexColour(0x8a6a3c)},
                             {0.5f, hexColour(0x9d9070)},
                             {0.7f, steel}};
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float ribs = std::cos(2 * pi * 16 * s);
        Colour metal = heat.at(t + 0.05f * fractalNoise(s, t, 6, 3, 3, seed))
                       * (0.88f + 0.12f * ribs + wear(s, t, seed + 1));
        const float rivet = rivets(s, t, 24, 0.86f, 3.0f * size / 256, size);
        metal = mix(metal, steel * 1.2f, rivet);
        return mix(metal, paintBlack, band(t, 0.94f, 1.1f, pixel));
    });
    return {colour, {}};
}

Picture rocketMiddlePicture(int size)
{
    // The body: red and white checks, four round and three high, between a
    // white skirt band and a black collar, with riveted seams between rows.
    const uint32_t seed = 1818;
    const float pixel = 1.0f / size;
    const float checksLow = 0.12f, checksHigh = 0.88f;
    const int around = 4, rows = 3;
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float up = (t - checksLow) / (checksHigh - checksLow) * rows;
        const int row = std::clamp(static_cast<int>(std::floor(up)), 0, rows - 1);
        const float across = s * around + 0.5f;
        const int column = static_cast<int>(std::floor(across));
        // Antialiased switch at the nearest vertical check edge.
        const float fromEdge = std::min(fract(across), 1 - fract(across)) / around / pixel;
        const bool red = ((row + column) & 1) == 0;
        const float sameSide = clamp01(0.5f + fromEdge);
        Colour paint = mix(red ? paintWhite : paintRed, red ? paintRed : paintWhite, sameSide);
        paint = mix(paintWhite, paint, band(t, checksLow, checksHigh, pixel));
        paint = mix(paint, paintBlack, band(t, 0.04f, 0.065f, pixel));
        paint = mix(paint, paintBlack, band(t, checksHigh, 0.93f, pixel));
        Colour result = paint * (1 + wear(s, t, seed));
        for (int seam = 1; seam < rows; ++seam) {
            const float seamT = checksLow + seam * (checksHigh - checksLow) / rows;
            result = result * (1 - 0.35f * std::exp(-std::pow((t - seamT) / pixel, 2.0f)));
            result = mix(result, steel, 0.7f * rivets(s, t, 16, seamT + 4 * pixel, 2.0f * size / 256, size));
        }
        return result;
    });
    return {colour, {}};
}

Picture rocketTopPicture(int size)
{
    // The nose: white with a red tip and a red ring, and two portholes on
    // opposite sides. The portholes are drawn round on the cone itself:
    // one unit of s spans the cone's circumference at that height and one
    // of t its slant.
    const uint32_t seed = 1919;
    const float pixel = 1.0f / size;
    const float baseCircumference = 2 * pi * 0.5f;
    const float slant = std::hypot(1.6f, 0.5f);
    const float portT = 0.38f, glassRadius = 0.1f, ringRadius = 0.135f;
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        Colour paint = paintWhite;
        paint = mix(paint, paintRed, band(t, 0.74f, 1.1f, pixel));
        paint = mix(paint, paintRed, band(t, 0.6f, 0.64f, pixel));
        paint = mix(paint, paintBlack, band(t, -0.1f, 0.035f, pixel));
        paint = paint * (1 + wear(s, t, seed));
        // Distance on the cone's surface to the nearer porthole centre.
        const float circumference = baseCircumference * (1 - t);
        const float x = (std::fabs(fract(s * 2) - 0.5f)) / 2 * circumference;
        const float y = (t - portT) * slant;
        const float distance = std::hypot(x, y);
        const float worldPixel = slant * pixel;
        const float glow = clamp01(1 - std::hypot(x + 0.035f, y - 0.04f) / 0.05f);
        const Colour glass = mix(hexColour(0x142a4a), hexColour(0x9fc4e8), glow * glow)
                             * (0.7f + 0.3f * distance / glassRadius);
        const Colour ring = hexColour(0xb08a3c) * (0.8f + 0.4f * clamp01((x - y) / ringRadius + 0.5f));
        const Colour port = mix(ring, glass, inside((distance - glassRadius) / worldPixel));
        return mix(paint, port, inside((distance - ringRadius) / worldPixel));
    });
    return {colour, {}};
}
