/*
 * Computes noise that repeats over the unit square by hashing lattice cells. Gradient noise blends
 * values from a cell's four corners, fractal noise stacks it at doubling frequencies, and cell
 * noise searches neighbouring cells for scattered points. Positions use unwrapped indices while
 * hashes use wrapped ones, so opposite edges agree.
 */
#include "TilingNoise.h"

#include "Random.h"

#include <cmath>

namespace {

int wrap(int i, int period)
{
    const int rest = i % period;
    // `%` keeps the dividend's sign: with period 4, -1 gives -1, which becomes 3.
    return rest < 0 ? rest + period : rest;
}

// Eight unit directions; a table rather than sin and cos keeps the noise
// free of library rounding differences.
constexpr float diagonal = 0.70710678f;
constexpr float gradients[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                   {diagonal, diagonal}, {-diagonal, diagonal},
                                   {diagonal, -diagonal}, {-diagonal, -diagonal}};

float corner(int i, int j, float dx, float dy, int periodS, int periodT, uint32_t seed)
{
    // The mask relies on the table having exactly eight entries.
    const float* g = gradients[latticeHash(wrap(i, periodS), wrap(j, periodT), seed) & 7];
    return g[0] * dx + g[1] * dy;
}

// First and second derivatives vanish at 0 and 1, so no creases show along cell borders.
float fade(float k) { return k * k * k * (k * (k * 6 - 15) + 10); }

}  // namespace

float gradientNoise(float s, float t, int periodS, int periodT, uint32_t seed)
{
    const float x = s * periodS, y = t * periodT;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = x - i, fy = y - j;
    const float n00 = corner(i, j, fx, fy, periodS, periodT, seed);
    // Offsets are measured from each corner itself, hence the -1.
    const float n10 = corner(i + 1, j, fx - 1, fy, periodS, periodT, seed);
    const float n01 = corner(i, j + 1, fx, fy - 1, periodS, periodT, seed);
    const float n11 = corner(i + 1, j + 1, fx - 1, fy - 1, periodS, periodT, seed);
    const float u = fade(fx), v = fade(fy);
    const float bottom = n00 + (n10 - n00) * u;
    const float top = n01 + (n11 - n01) * u;
    // 2D gradient noise peaks at about +-0.7; scale it to about +-1.
    return (bottom + (top - bottom) * v) * 1.4f;
}

float fractalNoise(float s, float t, int periodS, int periodT, int octaves,
                   uint32_t seed, float gain)
{
    float sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // A separate seed per octave keeps the layers from repeating one another's gradients.
        sum += weight * gradientNoise(s, t, periodS << octave, periodT << octave,
                                      seed + 1013u * octave);
        total += weight;
        weight *= gain;
    }
    // Three octaves at gain 0.5 divide by 1.75; `octaves` must be at least 1, or this is 0/0.
    return sum / total;
}

CellSample cellNoise(float s, float t, int periodS, int periodT, uint32_t seed,
                     float jitter)
{
    const float x = s * periodS, y = t * periodT;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    CellSample best{1e9f, 1e9f, 0};
    for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
            const int ci = wrap(i + di, periodS), cj = wrap(j + dj, periodT);
            // Built from the unwrapped `i + di`, so a point across the picture's edge stays near.
            const float px = i + di + 0.5f + jitter * (latticeRandom(ci, cj, seed) - 0.5f);
            const float py = j + dj + 0.5f + jitter * (latticeRandom(ci, cj, seed + 1) - 0.5f);
            const float distance = std::hypot(px - x, py - y);
            if (distance < best.nearest) {
                // The old nearest must move down before it is overwritten.
                best.second = best.nearest;
                best.nearest = distance;
                best.id = latticeHash(ci, cj, seed + 2);
            } else if (distance < best.second) {
                best.second = distance;
            }
        }
    }
    return best;
}
