#include "Pictures.h"
#include "Shapes.h"
#include "TilingNoise.h"

#include <cmath>

// A painted timber window of three by three panes. The glass is nearly
// clear in the alpha channel; its colour is a pale sky, what the pane
// shows where the scene draws it without blending.

namespace {

constexpr float frame = 0.07f;  // of the window's side
constexpr float bar = 0.014f;   // half the width of a glazing bar
constexpr int panes = 3;

// Distance from (s, t) to the nearest woodwork, in picture units, and
// negative on the woodwork itself.
float glassDistance(float s, float t)
{
    const float toFrame = std::min(std::min(s, 1 - s), std::min(t, 1 - t)) - frame;
    const float toBarS = distanceToLattice(s, 1.0f / panes) - bar;
    const float toBarT = distanceToLattice(t, 1.0f / panes) - bar;
    return std::min(toFrame, std::min(toBarS, toBarT));
}

// Two soft diagonal streaks of reflected light across the glass, 0 to 1.
float sheen(float s, float t)
{
    const float diagonal = s + t;
    return 0.65f * std::exp(-std::pow((diagonal - 0.8f) / 0.12f, 2.0f))
           + 0.35f * std::exp(-std::pow((diagonal - 1.25f) / 0.05f, 2.0f));
}

}  // namespace

Picture windowPicture(int size)
{
    const uint32_t seed = 1111;
    const float pixel = 1.0f / size;
    // The woodwork stands proud of the glass, with moulded edges.
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return 6.0f * (1 - smoothstep(-3 * pixel, 0.0f, glassDistance(s, t)));
    });
    const Colour paint = hexColour(0xecebe4);
    const ColourRamp sky = {{0.0f, hexColour(0x9fb8cc)},
                            {0.6f, hexColour(0xc4d6e2)},
                            {1.0f, hexColour(0xe2ecf1)}};
    Picture picture{Raster<Colour>(size, size), Raster<float>(size, size)};
    Raster<float>& alpha = *picture.alpha;
    picture.colour = sample<Colour>(size, size, [&](float s, float t) {
        const float toGlass = glassDistance(s, t);
        const float ripple = 0.03f * fractalNoise(s, t, 4, 4, 3, seed);
        const Colour glass = sky.at(t + ripple) * (1 + 0.25f * sheen(s, t));
        const Colour wood = paint * (1 + 0.03f * fractalNoise(s, t, 32, 32, 2, seed + 1));
        return mix(wood, glass, inside(-toGlass / pixel));
    });
    forEachPixel(alpha, [&](float s, float t, float& cell) {
        const float glassAlpha = 0.16f + 0.15f * sheen(s, t);
        cell = lerp(1.0f, glassAlpha, inside(-glassDistance(s, t) / pixel));
    });
    applyLight(picture.colour, reliefLight(height, -1.0f, 1.0f, 1.4f));
    return picture;
}
