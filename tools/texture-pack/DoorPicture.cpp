#include "Pictures.h"
#include "Shapes.h"
#include "TilingNoise.h"
#include "WoodGrain.h"

#include <cmath>

// The door is drawn in its own units, 2 wide and 4 high, the size of the
// opening it fills. Its texture coordinates put t = 0 at the top of the
// opening, so the scene shows this picture upside down: the layout is kept
// symmetric top to bottom (equal panels, the lock rail at mid-height, light
// from the side) so that it reads the same either way up.

namespace {

constexpr float doorWidth = 2.0f, doorHeight = 4.0f;
constexpr float stile = 0.3f, endRail = 0.35f, lockRail = 0.2f, muntin = 0.1f;
constexpr float middle = doorHeight / 2;

// Signed distance (negative inside) from (x, y) to the nearest of the four
// panels, in door units.
float panelDistance(float x, float y)
{
    const float panelHalfWidth = (doorWidth / 2 - muntin - stile) / 2;
    const float panelHalfHeight = (middle - lockRail - endRail) / 2;
    const float centreX = doorWidth / 2 + (x < doorWidth / 2 ? -1 : 1) * (muntin + panelHalfWidth);
    const float centreY = middle + (y < middle ? -1 : 1) * (lockRail + panelHalfHeight);
    return roundedBox(x - centreX, y - centreY, panelHalfWidth, panelHalfHeight, 0.02f);
}

// Height of the woodwork in door units: the frame at 0, each panel sunk
// behind a moulded groove and rising on a bevel to its flat field.
float woodworkHeight(float x, float y)
{
    const float depth = -panelDistance(x, y);
    if (depth <= 0)
        return 0;
    if (depth < 0.025f)
        return -0.03f * smoothstep(0.0f, 0.012f, depth);
    return -0.03f + 0.025f * smoothstep(0.025f, 0.13f, depth);
}

bool onRail(float x, float y)
{
    const bool endRails = y < endRail || y > doorHeight - endRail;
    const bool lock = std::fabs(y - middle) < lockRail;
    return (endRails || lock) && x > stile && x < doorWidth - stile;
}

// Brass: a spherical knob on a round rose, and a letter plate on the lock
// rail. Returns the coverage at (x, y) and sets its colour.
float hardware(float x, float y, float pixel, Colour* colour)
{
    const Colour brass = hexColour(0xc49a45);
    const float knobX = doorWidth - stile / 2, knobY = middle;
    const float fromKnob = std::hypot(x - knobX, y - knobY);
    const float knobRadius = 0.065f, roseRadius = 0.1f;
    if (fromKnob < knobRadius + pixel) {
        // Lit from the left like the panels, with a highlight.
        const float nx = (x - knobX) / knobRadius, ny = (y - knobY) / knobRadius;
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        const float diffuse = clamp01(-0.7f * nx + 0.7f * nz);
        const float highlight = std::pow(clamp01(-0.45f * nx + 0.1f * ny + 0.89f * nz), 24.0f);
        *colour = brass * (0.35f + 0.8f * diffuse) + Colour{1, 0.95f, 0.8f} * highlight;
        return inside((fromKnob - knobRadius) / pixel);
    }
    if (fromKnob < roseRadius + pixel) {
        const float ring = (fromKnob - knobRadius) / (roseRadius - knobRadius);
        *colour = brass * (0.75f + 0.3f * (x < knobX ? 1 - ring : ring * 0.3f));
        return inside((fromKnob - roseRadius) / pixel);
    }
    const float plate = roundedBox(x - doorWidth / 2, y - middle, 0.26f, 0.08f, 0.015f);
    if (plate < pixel) {
        const float slot = roundedBox(x - doorWidth / 2, y - middle, 0.2f, 0.022f, 0.008f);
        const Colour face = brass * (0.85f + 0.2f * smoothstep(0.26f, -0.26f, x - doorWidth / 2));
        *colour = mix(face, hexColour(0x1a140c), inside(slot / pixel));
        return inside(plate / pixel);
    }
    return 0;
}

}  // namespace

Picture doorPicture(int size)
{
    const uint32_t seed = 808;
    const float pixelsPerUnit = size / doorWidth;
    const Raster<float> height = sample<float>(size, size, [&](float s, float t) {
        return woodworkHeight(s * doorWidth, t * doorHeight) * pixelsPerUnit;
    });
    const Colour paint = hexColour(0x2f5746);
    const Colour gap = hexColour(0x0e1410);
    Raster<Colour> colour = sample<Colour>(size, size, [&](float s, float t) {
        const float x = s * doorWidth, y = t * doorHeight;
        // Grain shows through the paint, across the rails and along the rest.
        const float grain = onRail(x, y) ? woodGrain(y * 0.6f, x * 0.3f, 16, seed)
                                         : woodGrain(x * 0.6f, y * 0.3f, 16, seed + 1);
        const float wear = 0.03f * fractalNoise(s, t, 8, 16, 4, seed + 2);
        const Colour painted = paint * (1.04f - 0.12f * grain + wear);
        // A dark line where the door meets its frame.
        const float fromEdge = std::min(std::min(x, doorWidth - x), std::min(y, doorHeight - y));
        return mix(gap, painted, smoothstep(0.006f, 0.014f, fromEdge));
    });
    applyLight(colour, reliefLight(height, -1.0f, 0.0f, 1.2f));
    const float pixel = 1.0f / pixelsPerUnit * 2;  // the picture's taller pixels
    forEachPixel(colour, [&](float s, float t, Colour& target) {
        Colour metal;
        const float coverage = hardware(s * doorWidth, t * doorHeight, pixel, &metal);
        target = mix(target, metal, coverage);
    });
    return {colour, {}};
}
