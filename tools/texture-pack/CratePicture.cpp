#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"
#include "WoodGrain.h"

#include <cmath>

// One face of the crate, in face units from 0 to 1: a frame of four boards
// round the edge, five planks across the middle and a diagonal brace from
// corner to corner, nailed together.

namespace {

constexpr float frameWidth = 0.12f;
constexpr int planks = 5;
constexpr float braceHalfWidth = 0.055f;
constexpr float root2 = 1.41421356f;

// The board that is on top at a point.
struct Board {
    int id = 0;          // which board, for its shade and grain
    float across = 0;    // position across its grain, face units
    float along = 0;     // position along its grain
    float edge = 0;      // distance to its nearest edge, face units
    float height = 0;    // its front surface: frame 1, brace 0.6, planks 0.3
    float shadow = 1;    // how much light the boards above leave it
};

float braceOffset(float x, float y) { return (y - x) / root2; }

// Distance from (x, y) inside a rectangle to its nearest side.
float rectangleEdge(float x, float y, float left, float bottom, float right, float top)
{
    return std::min(std::min(x - left, right - x), std::min(y - bottom, top - y));
}

Board boardAt(float x, float y)
{
    const float f = frameWidth;
    if (y < f)
        return {0, y, x, rectangleEdge(x, y, 0, 0, 1, f), 1, 1};
    if (y > 1 - f)
        return {1, y, x, rectangleEdge(x, y, 0, 1 - f, 1, 1), 1, 1};
    if (x < f)
        return {2, x, y, rectangleEdge(x, y, 0, f, f, 1 - f), 1, 1};
    if (x > 1 - f)
        return {3, x, y, rectangleEdge(x, y, 1 - f, f, 1, 1 - f), 1, 1};
    const float fromFrame = rectangleEdge(x, y, f, f, 1 - f, 1 - f);
    const float brace = std::fabs(braceOffset(x, y));
    if (brace < braceHalfWidth) {
        const float shadow = 0.65f + 0.35f * smoothstep(0.0f, 0.03f, fromFrame);
        return {4, braceOffset(x, y), (x + y) / root2, braceHalfWidth - brace, 0.6f, shadow};
    }
    const float plankHeight = (1 - 2 * frameWidth) / planks;
    const float up = (y - frameWidth) / plankHeight;
    const int plank = std::min(planks - 1, static_cast<int>(up));
    const float inPlank = (up - plank) * plankHeight;
    const float edge = std::min(inPlank, plankHeight - inPlank);
    const float shade = std::min(fromFrame, brace - braceHalfWidth);
    return {5 + plank, y, x, edge, 0.3f, 0.55f + 0.45f * smoothstep(0.0f, 0.05f, shade)};
}

// Nails: two at each frame corner, one at each end of every plank, two
// at each end of the brace.
float nearestNail(float x, float y)
{
    float nearest = 1;
    const auto consider = [&](float nx, float ny) {
        nearest = std::min(nearest, std::hypot(x - nx, y - ny));
    };
    const float near = frameWidth / 2;
    for (float cx : {near, 1 - near}) {
        for (float cy : {near, 1 - near}) {
            consider(cx + (cx < 0.5f ? 0.02f : -0.02f), cy);
            consider(cx, cy + (cy < 0.5f ? 0.025f : -0.025f));
        }
    }
    const float plankHeight = (1 - 2 * frameWidth) / planks;
    for (int plank = 0; plank < planks; ++plank) {
        const float cy = frameWidth + (plank + 0.5f) * plankHeight;
        consider(near, cy);
        consider(1 - near, cy);
    }
    for (float end : {frameWidth + 0.06f, 1 - frameWidth - 0.06f}) {
        consider(end - 0.025f, end + 0.025f);
        consider(end + 0.025f, end - 0.025f);
    }
    return nearest;
}

}  // namespace

Picture cratePicture(int size)
{
    const uint32_t seed = 909;
    const float pixel = 1.0f / size;
    const ColourRamp pine = {{0.0f, hexColour(0xdcbb84)},
                             {0.5f, hexColour(0xc49b61)},
                             {1.0f, hexColour(0x8f6436)}};
    const Colour gap = hexColour(0x2a1d10);
    const auto boardHeight = [&](float x, float y) {
        const Board board = boardAt(x, y);
        // Arrises rounded over a few pixels; gaps between planks sink to 0.
        return board.height * smoothstep(0.0f, 4 * pixel, board.edge);
    };
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return 14.0f * boardHeight(s, t);
    });
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const Board board = boardAt(s, t);
        const float grain = woodGrain(board.across * 1.7f + 0.31f * board.id,
                                      board.along * 0.6f, 14, seed + board.id);
        const float shade = 0.88f + 0.2f * latticeRandom(board.id, 0, seed);
        const Colour wood = pine.at(grain) * shade * board.shadow
                            * (0.8f + 0.2f * smoothstep(0.0f, 6 * pixel, board.edge));
        const Colour surface = mix(gap, wood, smoothstep(0.0f, 1.5f * pixel, board.edge));
        const float nail = nearestNail(s, t);
        const float head = 0.009f;
        const Colour iron = hexColour(0x4a4743) * (1.3f - 0.6f * nail / head);
        return mix(surface, iron, inside((nail - head) / pixel));
    });
    applyLight(colour, reliefLight(height, -1.0f, 1.0f, 1.6f));
    return {colour, {}};
}
