#pragma once

#include "Colour.h"
#include "Raster.h"
#include "Shapes.h"

#include <cmath>

// Marks laid over a picture in pixel coordinates (x to the right, y down,
// as rows are stored), blended in by their antialiased coverage times
// `opacity`. A mark that crosses an edge carries on at the opposite edge,
// so scattering marks keeps a tiling picture tiling.

// Blends `mark(px, py, &colour)` into every pixel whose centre lies in the
// box from (minX, minY) to (maxX, maxY); the mark returns its coverage in
// [0, 1] at that centre and sets the colour it paints there.
template <typename Mark>
void paintMark(Raster<Colour>& picture, float minX, float minY, float maxX, float maxY,
               float opacity, Mark mark)
{
    for (int py = static_cast<int>(std::floor(minY)); py <= static_cast<int>(std::ceil(maxY)); ++py) {
        for (int px = static_cast<int>(std::floor(minX)); px <= static_cast<int>(std::ceil(maxX)); ++px) {
            Colour colour;
            const float coverage = mark(px + 0.5f, py + 0.5f, &colour) * opacity;
            if (coverage > 0) {
                Colour& target = picture.wrapped(px, py);
                target = mix(target, colour, coverage);
            }
        }
    }
}

// A blade-like stroke from (x0, y0) to (x1, y1) whose width narrows
// linearly from `baseWidth` to `tipWidth` pixels, darker at its base by
// `baseShade` (1 for none).
void paintStroke(Raster<Colour>& picture, float x0, float y0, float x1, float y1,
                 float baseWidth, float tipWidth, Colour colour, float opacity,
                 float baseShade = 1.0f);

// An ellipse centred on (x, y) with radii `radiusX`, `radiusY`, turned by
// `angle` radians; `shade(u, v)` gives the colour at each covered pixel from
// its place in the ellipse (u along the first radius, v along the second,
// both in [-1, 1]).
template <typename Shade>
void paintEllipse(Raster<Colour>& picture, float x, float y, float radiusX, float radiusY,
                  float angle, float opacity, Shade shade)
{
    const float c = std::cos(angle), s = std::sin(angle);
    const float reach = std::fmax(radiusX, radiusY) + 1;
    paintMark(picture, x - reach, y - reach, x + reach, y + reach, opacity,
              [&](float px, float py, Colour* colour) {
                  const float dx = px - x, dy = py - y;
                  const float u = (dx * c + dy * s) / radiusX;
                  const float v = (-dx * s + dy * c) / radiusY;
                  const float radius = std::sqrt(u * u + v * v);
                  // Distance to the rim in pixels, near enough for an
                  // ellipse that is not very flat.
                  const float rimDistance = (radius - 1) * std::fmin(radiusX, radiusY);
                  *colour = shade(u, v);
                  return inside(rimDistance);
              });
}
