#pragma once

#include "Colour.h"
#include "Raster.h"

#include <optional>
#include <vector>

// One picture of the pack: its colours and, for a picture with see-through
// parts, an alpha raster of the same size (1 opaque, 0 clear).
struct Picture {
    Raster<Colour> colour;
    std::optional<Raster<float>> alpha;
};

// The colours as 8-bit RGB (or RGBA when the picture has alpha), top row
// first, each channel clamped to [0, 1] and rounded: the layout the image
// writers take.
std::vector<unsigned char> pictureBytes(const Picture& picture);

// Multiplies every colour by the matching factor of `light`, which must be
// of the same size.
void applyLight(Raster<Colour>& colour, const Raster<float>& light);

// The light factor of each pixel of a height field (heights in pixels),
// for light coming from (towardX, towardY, towardZ): x to the right, y to
// the top of the picture, z out of it. Flat ground gets 1, slopes facing
// the light more, slopes facing away less. Slopes are taken across the wrap,
// so a tiling height field gives a tiling light.
Raster<float> reliefLight(const Raster<float>& height, float towardX, float towardY,
                          float towardZ);
