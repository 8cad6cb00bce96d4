#pragma once

// The vertex tables of the grounds' batches, as drawGrounds sends them: each
// row a texture coordinate (s, t) and a vertex. The tests read them too, and
// check what they make (ground without holes, a closed pool) on their own.

#include "DrawingHelpers.h"

namespace grounds {

// Each batch is in the frame its step's translations leave; the comments
// give its place in scene coordinates.

// x -10.5 to 20, y -20 to 20, under the house as well.
inline constexpr TexturedVertex mainLawn[] = {
    {0, 0, -10.5, -20, -0.015}, {10, 0, 20, -20, -0.015},
    {10, 10, 20, 20, -0.015},   {0, 10, -10.5, 20, -0.015},
};

// x -16.5 to -10.5, y -20 to -5.
inline constexpr TexturedVertex southWestLawn[] = {
    {0, 0, 0, 0, -0.015}, {3, 0, -6, 0, -0.015}, {3, 3, -6, -15, -0.015}, {0, 3, 0, -15, -0.015},
};

// x -11.5 to -10.5, y -5 to 5.
inline constexpr TexturedVertex eastPath[] = {
    {0, 0, -0.5, -5, 0}, {1, 0, 0.5, -5, 0}, {1, 10, 0.5, 5, 0}, {0, 10, -0.5, 5, 0},
};

// x -16.5 to -15.5, y -4 to 4.
inline constexpr TexturedVertex westPath[] = {
    {0, 0, -0.5, -4, 0}, {1, 0, 0.5, -4, 0}, {1, 8, 0.5, 4, 0}, {0, 8, -0.5, 4, 0},
};

// The north and the south path, x -16.5 to -11.5 and one unit deep.
inline constexpr TexturedVertex crossPath[] = {
    {5, 1, 0, 0, 0}, {5, 0, 0, -1, 0}, {0, 0, 5, -1, 0}, {0, 1, 5, 0, 0},
};

// The west and the east wall of the pool, 8 long and 5 deep.
inline constexpr TexturedVertex poolSideWall[] = {
    {0, 0, 0, 0, 0}, {0, 5, 0, 0, -5}, {8, 5, 0, 8, -5}, {8, 0, 0, 8, 0},
};

inline constexpr TexturedVertex poolSouthWall[] = {
    {0, 0, 0, 0, 0}, {0, 5, 0, 0, -5}, {4, 5, 4, 0, -5}, {4, 0, 4, 0, 0},
};

inline constexpr TexturedVertex poolNorthWall[] = {
    {0, 0, 0, 0, 0}, {0, 5, 0, 0, -5}, {4, 5, -4, 0, -5}, {4, 0, -4, 0, 0},
};

// z -5.015, x -15.5 to -11.5, y -4 to 4.
inline constexpr TexturedVertex poolBottom[] = {
    {0, 0, 0, 0, -5}, {4, 0, -4, 0, -5}, {4, 8, -4, -8, -5}, {0, 8, 0, -8, -5},
};

// x -16.5 to -10.5, y 5 to 11.
inline constexpr TexturedVertex northOfPoolLawn[] = {
    {0, 0, 0, 0, 0}, {3, 0, -6, 0, 0}, {3, 3, -6, 6, 0}, {0, 3, 0, 6, 0},
};

// x -16.5 to -14.5, y 11 to 20.
inline constexpr TexturedVertex westOfWellLawn[] = {
    {0, 0, 0, 0, 0}, {5, 0, 0, 9, 0}, {5, 1, 2, 9, 0}, {0, 1, 2, 0, 0},
};

// x -14.5 to -10.5, y 15 to 20.
inline constexpr TexturedVertex northOfWellLawn[] = {
    {0, 0, 0, 0, 0}, {2, 0, 0, -5, 0}, {2, 3, 4, -5, 0}, {0, 3, 4, 0, 0},
};

// x -19.5 to -16.5, y -20 to 20.
inline constexpr TexturedVertex westEdgeLawn[] = {
    {0, 0, 0, 0, 0}, {30, 0, 0, -40, 0}, {30, 1, -3, -40, 0}, {0, 1, -3, 0, 0},
};

// x -5.5 to 2.5, y -11 to -9, z 1.5.
inline constexpr TexturedVertex tableTop[] = {
    {0, 0, 4, -1, 1.5}, {2, 0, 4, 1, 1.5}, {2, 1, -4, 1, 1.5}, {0, 1, -4, -1, 1.5},
};

// z -0.3, over the pool.
inline constexpr TexturedVertex poolWater[] = {
    {0, 0, 0, 0, -0.3}, {3, 0, -4, 0, -0.3}, {3, 2, -4, -8, -0.3}, {0, 2, 0, -8, -0.3},
};

}  // namespace grounds
