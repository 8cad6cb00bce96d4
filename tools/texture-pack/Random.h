#pragma once

#include <cstdint>

// Deterministic randomness: every picture draws from fixed seeds, so the
// pack comes out byte for byte the same on every build. Nothing here reads
// the clock or the standard library's generators, whose sequences differ
// between implementations.

// A well-mixed 32-bit hash of a lattice point and a seed.
inline uint32_t latticeHash(int32_t i, int32_t j, uint32_t seed)
{
    uint32_t x = static_cast<uint32_t>(i) * 0x9E3779B1u
                 ^ (static_cast<uint32_t>(j) + 0x7F4A7C15u) * 0x85EBCA77u
                 ^ seed * 0xC2B2AE3Du;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The lattice hash as a number in [0, 1).
inline float latticeRandom(int32_t i, int32_t j, uint32_t seed)
{
    return (latticeHash(i, j, seed) >> 8) * (1.0f / 16777216.0f);
}

// A sequence of random numbers (SplitMix64) for scattering marks.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, 1).
    float uniform() { return (next() >> 40) * (1.0f / 16777216.0f); }

    // A number in [low, high).
    float between(float low, float high) { return low + (high - low) * uniform(); }

private:
    uint64_t state_;
};
