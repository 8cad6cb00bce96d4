#pragma once

#include <cstdint>

// Noise over picture coordinates (s, t) that repeats with period 1 in both,
// so every picture built from it tiles without a seam. The lattice behind
// each function has a whole number of cells across the picture ("periods");
// the larger the count, the finer the detail.

// Gradient noise in about [-1, 1] with `periodS` x `periodT` lattice cells.
float gradientNoise(float s, float t, int periodS, int periodT, uint32_t seed);

// Fractal sum of `octaves` layers of gradient noise, each with twice the
// cells of the one before and `gain` times its weight, normalised to about
// [-1, 1]. Doubling keeps every layer, and so the sum, periodic.
float fractalNoise(float s, float t, int periodS, int periodT, int octaves,
                   uint32_t seed, float gain = 0.5f);

// The two nearest of a set of points scattered one per lattice cell.
struct CellSample {
    float nearest = 0;  // distance to the nearest point, in cell widths
    float second = 0;   // distance to the second nearest
    uint32_t id = 0;    // a hash of the nearest point's cell, the same on
                        // both sides of the wrap
};

// Cellular (Worley) noise with `periodS` x `periodT` cells, one point per
// cell placed by `seed`; `jitter` in [0, 1] is how far a point may stray
// from its cell's centre. Distances are in cell widths, so cells count as
// square even where the two periods differ.
CellSample cellNoise(float s, float t, int periodS, int periodT, uint32_t seed,
                     float jitter = 1.0f);
