#include "Bond.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "TilingNoise.h"

#include <cmath>

// Clay pantiles: rounded channels running down the slope, laid in courses
// each lapping over the top of the one below. The roof runs t up the slope
// from the eaves, so a tile's exposed lower lip is at the bottom of its
// cell. The picture's left and right edges run along a crest, where the
// curve is smooth, so it tiles.
Picture roofPicture(int size)
{
    const uint32_t seed = 1010;
    const int columns = 4, rows = 5;
    // 1 on a tile's crest, 0 in the trough between two tiles.
    const auto crest = [=](float s) { return 0.5f + 0.5f * std::cos(2 * pi * columns * s); };
    // Each lip arches down over the course below, furthest at the crest.
    const float arch = 0.22f;
    const auto tileCell = [=](float s, float t) {
        return bondCell(s, t + arch * crest(s) / rows, columns, rows, size,
                        [](int) { return 0.5f; });
    };
    const float curveHeight = 0.06f * size, courseHeight = 0.025f * size;
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        const BondCell cell = tileCell(s, t);
        return curveHeight * crest(s) + courseHeight * (1 - cell.y)
               + 0.5f * fractalNoise(s, t, 32, 32, 2, seed);
    });
    const ColourRamp clay = {{0.0f, hexColour(0x8a3a22)},
                             {0.4f, hexColour(0xa44a2b)},
                             {0.75f, hexColour(0xba5e39)},
                             {1.0f, hexColour(0xc47a52)}};
    const Colour lichen = hexColour(0xa09a74);
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const BondCell cell = tileCell(s, t);
        const float shade = latticeRandom(cell.column, cell.row, seed);
        const float mottle = 0.5f + 0.5f * fractalNoise(s, t, 8, 8, 4, seed + 1);
        Colour tile = clay.at(0.6f * shade + 0.45f * mottle - 0.05f);
        const float spots = smoothstep(0.5f, 0.75f, fractalNoise(s, t, 16, 16, 3, seed + 2));
        tile = mix(tile, lichen, 0.45f * spots);
        // The course above shades the top of each tile; the lip catches
        // the light; the troughs stay dark.
        const float shadow = 1 - 0.5f * smoothstep(0.7f, 1.0f, cell.y);
        const float lip = 1 + 0.2f * (1 - smoothstep(1.0f, 3.0f, cell.y * cell.height));
        const float trough = 0.7f + 0.3f * std::sqrt(crest(s));
        return tile * shadow * lip * trough;
    });
    applyLight(colour, reliefLight(height, -1.0f, 0.6f, 1.5f));
    return {colour, {}};
}
