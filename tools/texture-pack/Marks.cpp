/*
 * Paints a tapering stroke by handing paintMark a box round the segment and a callback that gives
 * each pixel's colour and coverage.
 */
#include "Marks.h"

#include <algorithm>

void paintStroke(Raster<Colour>& picture, float x0, float y0, float x1, float y1,
                 float baseWidth, float tipWidth, Colour colour, float opacity,
                 float baseShade)
{
    // Half the wider end plus a pixel of margin for the soft rim: widths 6 and 2 give 4.
    const float reach = std::max(baseWidth, tipWidth) / 2 + 1;
    paintMark(picture, std::min(x0, x1) - reach, std::min(y0, y1) - reach,
              std::max(x0, x1) + reach, std::max(y0, y1) + reach, opacity,
              [&](float px, float py, Colour* painted) {
                  float along = 0;
                  const float distance = segmentDistance(px, py, x0, y0, x1, y1, &along);
                  const float halfWidth = lerp(baseWidth, tipWidth, along) / 2;
                  *painted = colour * lerp(baseShade, 1.0f, along);
                  return inside(distance - halfWidth);
              });
}
