#include "Pictures.h"
#include "Shapes.h"
#include "TilingNoise.h"

#include <cmath>

// Steel tread plate: brushed steel with raised lozenges in a grid, turned
// one way and the other by turns. The cell borders fall on the picture's
// edges, where the plate is flat, so it tiles.
Picture metalPicture(int size)
{
    const uint32_t seed = 1515;
    const int cells = 8;
    const float halfLength = 0.4f, halfWidth = 0.12f;
    const auto dome = [=](float s, float t) {
        const float x = s * cells, y = t * cells;
        const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
        const float dx = x - i - 0.5f, dy = y - j - 0.5f;
        const float turn = ((i + j) & 1) ? 1.0f : -1.0f;
        const float along = (dx + turn * dy) * 0.70710678f;
        const float across = (dy - turn * dx) * 0.70710678f;
        const float r = std::pow(along / halfLength, 2.0f) + std::pow(across / halfWidth, 2.0f);
        return std::sqrt(std::max(0.0f, 1 - r));
    };
    const float domeHeight = 0.015f * size;
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return domeHeight * dome(s, t);
    });
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float brushed = fractalNoise(s, t, 2, 96, 3, seed);
        const float mottle = fractalNoise(s, t, 3, 3, 4, seed + 1);
        const Colour steel = hexColour(0x8d9398) * (1 + 0.06f * brushed + 0.07f * mottle);
        // Worn tops of the lozenges shine.
        return steel * (1 + 0.18f * smoothstep(0.6f, 1.0f, dome(s, t)));
    });
    applyLight(colour, reliefLight(height, -1.0f, 1.0f, 1.3f));
    return {colour, {}};
}
