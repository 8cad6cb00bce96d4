#include "Bond.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "TilingNoise.h"

namespace {

// Light from the upper left, low enough to bring out mortar and pores.
Raster<float> masonryLight(const Raster<float>& height)
{
    return reliefLight(height, -1.0f, 1.0f, 1.6f);
}

// How a wall's bricks are laid: `columns` bricks to a course and `rows`
// courses across the picture, joints `jointX` pixels wide between the
// bricks of a course and `jointY` between courses, raked `depth` pixels
// deep, in mortar of colour `mortar`.
struct Bricklaying {
    int columns, rows;
    float jointX, jointY, depth;
    Colour mortar;
};

// Bricks in running bond set in mortar; `colourOf(column, row, s, t)` is a
// brick's colour at a point.
template <typename BrickColour>
Picture brickwork(int size, const Bricklaying& laying, uint32_t seed, BrickColour colourOf)
{
    const auto brickCell = [&](float s, float t) {
        return bondCell(s, t, laying.columns, laying.rows, size, runningBond);
    };
    const auto brickAmount = [&](float s, float t) {
        const BondCell cell = brickCell(s, t);
        // Worn arrises: the edge wanders by a pixel or so.
        const float wear = 0.9f * fractalNoise(s, t, 16, 16, 3, seed);
        const float edge = std::min(cell.edgeX - laying.jointX / 2, cell.edgeY - laying.jointY / 2) + wear;
        return smoothstep(0.0f, 2.0f, edge);
    };
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return laying.depth * brickAmount(s, t) + 0.5f * fractalNoise(s, t, 64, 64, 2, seed + 1);
    });
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const BondCell cell = brickCell(s, t);
        const float sand = 0.06f * fractalNoise(s, t, 96, 96, 2, seed + 2);
        const Colour joint = laying.mortar * (1 + sand);
        return mix(joint, colourOf(cell.column, cell.row, s, t), brickAmount(s, t));
    });
    applyLight(colour, masonryLight(height));
    return {colour, {}};
}

}  // namespace

Picture concretePicture(int size)
{
    const uint32_t seed = 101;
    // Air bubbles: a few cells of a fine cell noise hold a small round pore.
    const auto pore = [=](float s, float t) {
        const CellSample cell = cellNoise(s, t, 24, 24, seed, 0.8f);
        if (cell.id % 7 != 0)
            return 0.0f;
        const float radius = 0.05f + 0.1f * ((cell.id >> 8) % 100) / 100.0f;
        return 1 - smoothstep(radius * 0.5f, radius, cell.nearest);
    };
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return 0.9f * fractalNoise(s, t, 16, 16, 4, seed + 1) - 1.5f * pore(s, t);
    });
    const ColourRamp tone = {{0.0f, hexColour(0x85827b)},
                             {0.5f, hexColour(0x9e9b93)},
                             {1.0f, hexColour(0xb3b0a7)}};
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float cloud = 0.5f + 0.5f * fractalNoise(s, t, 3, 3, 5, seed + 2);
        const float stain = smoothstep(0.2f, 0.7f, fractalNoise(s, t, 2, 2, 4, seed + 3));
        const float speck = 0.05f * gradientNoise(s, t, 128, 128, seed + 4);
        return tone.at(cloud) * (1 - 0.12f * stain + speck) * (1 - 0.3f * pore(s, t));
    });
    applyLight(colour, masonryLight(height));
    return {colour, {}};
}

Picture partitionBrickPicture(int size)
{
    const uint32_t seed = 202;
    const ColourRamp fired = {{0.0f, hexColour(0x7d3220)},
                              {0.35f, hexColour(0x9a4129)},
                              {0.7f, hexColour(0xae5233)},
                              {1.0f, hexColour(0xbf6a45)}};
    const Bricklaying laying = {2, 6, 4.5f, 4.5f, 2.5f, hexColour(0xbdb6a8)};
    return brickwork(size, laying, seed,
                     [&](int column, int row, float s, float t) {
                         const float shade = latticeRandom(column, row, seed);
                         const float mottle = 0.5f + 0.5f * fractalNoise(s, t, 12, 12, 4, seed + 5);
                         const float speck = gradientNoise(s, t, 80, 80, seed + 6);
                         const Colour base = fired.at(0.75f * shade + 0.35f * mottle - 0.1f);
                         return base * (1 + 0.08f * speck);
                     });
}

Picture wellBrickPicture(int size)
{
    const uint32_t seed = 303;
    // London stock: yellow clay with grey and rust firings among them.
    const ColourRamp stock = {{0.0f, hexColour(0x8a7f70)},
                              {0.2f, hexColour(0xa48c62)},
                              {0.55f, hexColour(0xc2a46c)},
                              {0.85f, hexColour(0xd2b67e)},
                              {1.0f, hexColour(0xb07a4e)}};
    const Colour damp = hexColour(0x4a5a3a);
    // The well is seven units deep and only its top two show above the
    // ground; below that the bricks darken and green with damp.
    // The picture goes once round the well, 12.6 units, and up its 7 units:
    // the joints between bricks are drawn narrower to look as wide as those
    // between courses once stretched. Shallow joints: the courses are only
    // a dozen pixels high.
    const Bricklaying laying = {24, 40, 1.4f, 2.4f, 1.2f, hexColour(0x8f897d)};
    return brickwork(size, laying, seed,
                     [&](int column, int row, float s, float t) {
                         const float shade = latticeRandom(column, row, seed);
                         const float mottle = fractalNoise(s, t, 24, 24, 3, seed + 5);
                         const Colour base = stock.at(shade + 0.15f * mottle)
                                             * (1 + 0.1f * gradientNoise(s, t, 128, 128, seed + 6));
                         const float wet = (1 - smoothstep(0.1f, 0.7f, t))
                                           * (0.7f + 0.3f * fractalNoise(s, t, 6, 6, 3, seed + 7));
                         return mix(base, base * damp * 2.0f, 0.6f * wet);
                     });
}
