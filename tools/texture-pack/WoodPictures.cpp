#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "TilingNoise.h"
#include "WoodGrain.h"

Picture legWoodPicture(int size)
{
    // Grain along t: up the table legs, and along the garden table's top,
    // whose long side runs with t.
    const uint32_t seed = 606;
    const ColourRamp oak = {{0.0f, hexColour(0xd2ab78)},
                            {0.5f, hexColour(0xb98c58)},
                            {1.0f, hexColour(0x8a5e34)}};
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float tone = 0.04f * fractalNoise(s, t, 3, 2, 3, seed + 1);
        return oak.at(woodGrain(s, t, 12, seed)) * (1 + tone);
    });
    return {colour, {}};
}

Picture tableTopWoodPicture(int size)
{
    // Four walnut boards, their grain along s, laid side by side; the round
    // top shows the circle inscribed in the picture.
    const uint32_t seed = 707;
    const int boards = 4;
    const ColourRamp walnut = {{0.0f, hexColour(0x8a5a36)},
                               {0.5f, hexColour(0x6e4427)},
                               {1.0f, hexColour(0x55321d)}};
    const Colour gap = hexColour(0x24150c);
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        // The picture's edges cut through a board, not a joint.
        const float across = t * boards + 0.5f;
        const int board = static_cast<int>(std::floor(across)) % boards;
        const float inBoard = fract(across);
        const float seamDistance = std::min(inBoard, 1 - inBoard) * size / boards;
        // Each board is cut from another part of the log.
        const Colour wood = walnut.at(woodGrain(t, s, 16, seed + board))
                            * (0.92f + 0.16f * latticeRandom(board, 1, seed));
        // The boards' rounded arrises darken towards the joint.
        const float arris = 0.75f + 0.25f * smoothstep(0.5f, 4.0f, seamDistance);
        return mix(gap, wood * arris, smoothstep(0.3f, 1.3f, seamDistance));
    });
    return {colour, {}};
}
