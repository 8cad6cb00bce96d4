#include "WoodGrain.h"

#include "Shapes.h"
#include "TilingNoise.h"

float woodGrain(float across, float along, int rings, uint32_t seed)
{
    // The rings wander on lattices coarser across the grain than the rings
    // themselves, so neighbouring lines run nearly parallel, drawing apart
    // and together only over several rings.
    const auto wander = [=](float at) {
        return 1.0f * fractalNoise(at, along, 1, 1, 2, seed)
               + 0.4f * gradientNoise(at, along, 3, 2, seed + 1)
               + 0.07f * gradientNoise(at, along, 8, 12, seed + 3);
    };
    // Pinned to mid-earlywood where `across` is whole: a picture's edge
    // across the grain then never runs along a dark line, which would
    // look like a seam where the picture repeats.
    const float ring = fract(across * rings + wander(across) - wander(0) + 0.5f);
    // Each ring darkens gently through the year and ends in a line.
    const float latewood = 0.35f * ring * ring
                           + 0.65f * smoothstep(0.78f, 0.95f, ring) * (1 - smoothstep(0.93f, 1.0f, ring));
    // Fibres: many cells across the grain, few along it, so streaks run with it.
    const float fibre = 0.5f + 0.5f * fractalNoise(across, along, 96, 3, 2, seed + 2);
    return clamp01(0.8f * latewood + 0.3f * fibre * fibre);
}
