#include "Bond.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "TilingNoise.h"

Picture houseFloorPicture(int size)
{
    const uint32_t seed = 404;
    // Four tiles a picture: the floor repeats the picture once a unit, so
    // the tiles come out half a unit square, cream and terracotta by turns.
    const auto tileCell = [=](float s, float t) {
        return bondCell(s, t, 2, 2, size, [](int) { return 0.5f; });
    };
    const float groutHalfWidth = 2.0f;
    const auto glaze = [=](float s, float t) {
        return smoothstep(groutHalfWidth, groutHalfWidth + 3.0f, tileCell(s, t).edge);
    };
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return 2.0f * glaze(s, t) + 0.15f * fractalNoise(s, t, 24, 24, 2, seed);
    });
    const Colour cream = hexColour(0xe0d2b6), terracotta = hexColour(0xa9573a);
    const Colour grout = hexColour(0x8d877c);
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const BondCell cell = tileCell(s, t);
        const Colour tile = ((cell.column + cell.row) & 1) ? terracotta : cream;
        const float variation = 0.06f * (latticeRandom(cell.column, cell.row, seed) - 0.5f);
        const float clouding = 0.05f * fractalNoise(s, t, 6, 6, 4, seed + 1);
        // A soft sheen across each tile, as glaze catches a window.
        const float sheen = 0.06f * (1 - std::hypot(cell.x - 0.35f, cell.y - 0.65f));
        const Colour glazed = tile * (1 + variation + clouding + sheen);
        const Colour joint = grout * (1 + 0.1f * gradientNoise(s, t, 96, 96, seed + 2));
        return mix(joint, glazed, glaze(s, t));
    });
    applyLight(colour, reliefLight(height, -1.0f, 1.0f, 2.0f));
    return {colour, {}};
}

Picture pathPavingPicture(int size)
{
    const uint32_t seed = 505;
    // Rows of sandstone flags, each row set along by its own amount so the
    // joints do not line up; the path is one unit, two flags, wide.
    const auto shift = [=](int row) { return 0.15f + 0.7f * latticeRandom(row, 0, seed); };
    const auto flagCell = [=](float s, float t) { return bondCell(s, t, 2, 3, size, shift); };
    const auto stone = [=](float s, float t) {
        const float chip = 1.5f * fractalNoise(s, t, 12, 12, 3, seed + 1);
        return smoothstep(2.5f, 5.5f, flagCell(s, t).edge + chip);
    };
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return 3.0f * stone(s, t) + 1.2f * fractalNoise(s, t, 24, 24, 3, seed + 2);
    });
    const ColourRamp sandstone = {{0.0f, hexColour(0x857c6e)},
                                  {0.4f, hexColour(0x9f9584)},
                                  {0.75f, hexColour(0xb3a791)},
                                  {1.0f, hexColour(0xa89070)}};
    const Colour joint = hexColour(0x5e574c);
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const BondCell cell = flagCell(s, t);
        const float shade = latticeRandom(cell.column, cell.row, seed + 3);
        const float bedding = 0.5f + 0.5f * fractalNoise(s, t, 4, 8, 4, seed + 4);
        const Colour face = sandstone.at(0.7f * shade + 0.3f * bedding)
                            * (1 + 0.07f * gradientNoise(s, t, 128, 128, seed + 5));
        const Colour grit = joint * (1 + 0.25f * gradientNoise(s, t, 64, 64, seed + 6));
        return mix(grit, face, stone(s, t));
    });
    applyLight(colour, reliefLight(height, -1.0f, 1.0f, 2.0f));
    return {colour, {}};
}
