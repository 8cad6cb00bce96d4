#include "Marks.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "TilingNoise.h"

#include <cmath>

Picture lawnPicture(int size)
{
    const uint32_t seed = 1212;
    // Seen from above, blades point every way; thousands of them over a
    // dark ground, lighter where the lawn is drier.
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float soil = 0.5f + 0.5f * fractalNoise(s, t, 8, 8, 4, seed);
        return mix(hexColour(0x243d16), hexColour(0x3f5f22), soil);
    });
    const ColourRamp blades = {{0.0f, hexColour(0x3b6521)},
                               {0.35f, hexColour(0x4f7f2a)},
                               {0.7f, hexColour(0x6a9a36)},
                               {0.9f, hexColour(0x86ad48)},
                               {1.0f, hexColour(0xa7b45c)}};
    RandomSequence random(seed);
    const float scale = size / 256.0f;
    const int count = static_cast<int>(11000 * scale * scale);
    for (int i = 0; i < count; ++i) {
        const float x = random.uniform() * size, y = random.uniform() * size;
        const float patch = fractalNoise(x / size, 1 - y / size, 4, 4, 3, seed + 1);
        const float angle = random.uniform() * 2 * pi;
        const float length = random.between(5.0f, 12.0f) * scale;
        const float pick = clamp01(random.uniform() * 0.75f + 0.3f * patch + 0.1f);
        // Drawn one by one: the order in which a call's arguments are
        // worked out differs between compilers and architectures.
        const float opacity = random.between(0.7f, 1.0f);
        const float width = random.between(1.4f, 2.4f) * scale;
        paintStroke(colour, x, y, x + length * std::cos(angle), y + length * std::sin(angle),
                    width, 0.3f * scale, blades.at(pick), opacity, 0.55f);
    }
    return {colour, {}};
}

Picture wellFloorPicture(int size)
{
    const uint32_t seed = 1313;
    // Clover over damp earth at the bottom of the well: three round leaves
    // to a stalk, with a pale chevron on each.
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float earth = 0.5f + 0.5f * fractalNoise(s, t, 6, 6, 5, seed);
        const float moss = smoothstep(0.1f, 0.5f, fractalNoise(s, t, 5, 5, 4, seed + 1));
        return mix(mix(hexColour(0x2e2418), hexColour(0x4b3b28), earth), hexColour(0x3a4a22), moss);
    });
    const ColourRamp leaves = {{0.0f, hexColour(0x2f5a22)},
                               {0.5f, hexColour(0x477a2e)},
                               {1.0f, hexColour(0x6a9a40)}};
    RandomSequence random(seed);
    const float scale = size / 256.0f;
    const int count = static_cast<int>(900 * scale * scale);
    for (int i = 0; i < count; ++i) {
        const float x = random.uniform() * size, y = random.uniform() * size;
        const float turn = random.uniform() * 2 * pi;
        const float radius = random.between(3.5f, 6.5f) * scale;
        const Colour leaf = leaves.at(random.uniform());
        for (int k = 0; k < 3; ++k) {
            const float angle = turn + k * 2 * pi / 3;
            const float cx = x + 0.85f * radius * std::cos(angle);
            const float cy = y + 0.85f * radius * std::sin(angle);
            paintEllipse(colour, cx, cy, radius, 0.8f * radius, angle, 1.0f,
                         [&](float u, float v) {
                             // Lighter away from the stalk, a pale chevron
                             // across the middle, a darker rim.
                             const float chevron = std::exp(-std::pow((u + 0.3f * std::fabs(v)) / 0.12f, 2.0f));
                             const float rim = smoothstep(0.7f, 1.0f, std::hypot(u, v));
                             return leaf * (0.8f + 0.25f * u + 0.35f * chevron - 0.25f * rim);
                         });
        }
    }
    return {colour, {}};
}

Picture waterPicture(int size)
{
    const uint32_t seed = 1414;
    // A shallow blue-green with the bright web that sunlight focused by
    // ripples throws on a pool, in two sizes; the water is drawn half
    // transparent over the pool's paving.
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float ws = s + 0.06f * fractalNoise(s, t, 3, 3, 3, seed);
        const float wt = t + 0.06f * fractalNoise(s, t, 3, 3, 3, seed + 1);
        const auto web = [&](int period, uint32_t layer) {
            const CellSample cell = cellNoise(ws, wt, period, period, layer);
            return 1 - smoothstep(0.0f, 0.18f, cell.second - cell.nearest);
        };
        const float caustic = 0.65f * web(5, seed + 2) + 0.35f * web(9, seed + 3);
        const float depth = 0.5f + 0.5f * fractalNoise(s, t, 2, 2, 4, seed + 4);
        const Colour water = mix(hexColour(0x174c63), hexColour(0x2a7a8c), depth);
        return mix(water, hexColour(0xa9dde0), 0.75f * caustic * caustic);
    });
    return {colour, {}};
}
