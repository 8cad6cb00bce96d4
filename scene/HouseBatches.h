#pragma once

// The vertex tables of the house's batches, as drawHouse sends them: each
// row a texture coordinate (s, t) and a vertex. The tests read them too, and
// check what they make (closed walls, a roof on the gables) on their own.

#include "DrawingHelpers.h"

namespace house {

// Scene coordinates unless a frame is named. The floor's texture coordinates
// are its x and y, and the walls, gables and roof also run past 1: they rely
// on the default repeat wrap mode.
inline constexpr TexturedVertex floorQuad[] = {
    {-5, 10, -5, 10, 0}, {-5, -5, -5, -5, 0}, {5, -5, 5, -5, 0}, {5, 10, 5, 10, 0},
};

// Plane x = -5, with the window opening y 6 to 9, z 1.5 to 4.5 left between
// its four quads.
inline constexpr TexturedVertex westWall[] = {
    {11, 0, -5, 6, 0},   {0, 0, -5, -5, 0},   {0, 5, -5, -5, 5},     {11, 5, -5, 6, 5},
    {1, 0, -5, 10, 0},   {0, 0, -5, 9, 0},    {0, 5, -5, 9, 5},      {1, 5, -5, 10, 5},
    {3, 0, -5, 9, 5},    {0, 0, -5, 6, 5},    {0, 0.5, -5, 6, 4.5},  {3, 0.5, -5, 9, 4.5},
    {3, 0, -5, 9, 1.5},  {0, 0, -5, 6, 1.5},  {0, 1.5, -5, 6, 0},    {3, 1.5, -5, 9, 0},
};

// Plane y = -5, with the door opening x -3 to -1, z 0 to 4.
inline constexpr TexturedVertex southWall[] = {
    {0, 5, -5, -5, 0}, {0, 0, -5, -5, 5}, {2, 0, -3, -5, 5}, {2, 5, -3, -5, 0},
    {0, 5, -1, -5, 0}, {0, 0, -1, -5, 5}, {6, 0, 5, -5, 5},  {6, 5, 5, -5, 0},
    {0, 1, -3, -5, 4}, {0, 0, -3, -5, 5}, {2, 0, -1, -5, 5}, {2, 1, -1, -5, 4},
};

// Plane x = 5, with the window opening y -1.5 to 1.5, z 1.5 to 4.5.
inline constexpr TexturedVertex eastWall[] = {
    {0, 0, 5, -5, 0},      {3.5, 0, 5, -1.5, 0},  {3.5, 5, 5, -1.5, 5},  {0, 5, 5, -5, 5},
    {3, 0, 5, -1.5, 5},    {0, 0, 5, 1.5, 5},     {0, 0.5, 5, 1.5, 4.5}, {3, 0.5, 5, -1.5, 4.5},
    {3, 1.5, 5, -1.5, 0},  {0, 1.5, 5, 1.5, 0},   {0, 0, 5, 1.5, 1.5},   {3, 0, 5, -1.5, 1.5},
    {0, 0, 5, 1.5, 0},     {8.5, 0, 5, 10, 0},    {8.5, 5, 5, 10, 5},    {0, 5, 5, 1.5, 5},
};

// Plane y = 5, with the open doorway x -1 to 1, z 0 to 4.
inline constexpr TexturedVertex partition[] = {
    {0, 5, -5, 5, 0}, {0, 0, -5, 5, 5}, {4, 0, -1, 5, 5}, {4, 5, -1, 5, 0},
    {0, 5, 1, 5, 0},  {0, 0, 1, 5, 5},  {4, 0, 5, 5, 5},  {4, 5, 5, 5, 0},
    {0, 1, -1, 5, 4}, {0, 0, -1, 5, 5}, {2, 0, 1, 5, 5},  {2, 1, 1, 5, 4},
};

inline constexpr TexturedVertex partitionGable[] = {
    {0, 2, 5, 5, 5}, {5, 0.5, 0, 5, 6.5}, {10, 2, -5, 5, 5},
};

inline constexpr TexturedVertex southGable[] = {
    {0, 2, 5, -5, 5}, {5, 0.5, 0, -5, 6.5}, {10, 2, -5, -5, 5},
};

// In the frame with its origin at (-1, -5, 0): x -3 to -1, z 0 to 4 in the
// scene.
inline constexpr TexturedVertex door[] = {
    {0, 0, -2, 0, 4}, {1, 0, 0, 0, 4}, {1, 1, 0, 0, 0}, {0, 1, -2, 0, 0},
};

// The roof halves in the frame with its origin at (-1.5, -5, 0.01): eaves at
// x -6.5 and 6.5 (z 4.56), ridge at x 0 (z 6.51), 0.01 above the gables.
inline constexpr TexturedVertex roofWest[] = {
    {10, 0, -5, 0, 4.55}, {10, 3, 1.5, 0, 6.5}, {0, 3, 1.5, 15, 6.5}, {0, 0, -5, 15, 4.55},
};

inline constexpr TexturedVertex roofEast[] = {
    {10, 0, 8, 0, 4.55}, {10, 3, 1.5, 0, 6.5}, {0, 3, 1.5, 15, 6.5}, {0, 0, 8, 15, 4.55},
};

inline constexpr TexturedVertex westPane[] = {
    {1, 0, -5, 6, 1.5}, {0, 0, -5, 9, 1.5}, {0, 1, -5, 9, 4.5}, {1, 1, -5, 6, 4.5},
};

inline constexpr TexturedVertex eastPane[] = {
    {1, 0, 5, -1.5, 1.5}, {0, 0, 5, 1.5, 1.5}, {0, 1, 5, 1.5, 4.5}, {1, 1, 5, -1.5, 4.5},
};

}  // namespace house
