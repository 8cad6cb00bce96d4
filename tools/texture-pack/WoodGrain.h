#pragma once

#include <cstdint>

// The figure of sawn wood at a point given `across` the grain and `along`
// it, in picture units: 0 for pale earlywood, towards 1 on the dark lines of
// latewood and the streaks of fibre between them. `rings` growth rings
// cross one unit; with a whole number the figure repeats with period 1
// both ways, so a board drawn with it tiles.
float woodGrain(float across, float along, int rings, uint32_t seed);
