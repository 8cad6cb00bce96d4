/*
 * Shades pictures by relief and turns them into bytes for the image writers. reliefLight derives a
 * factor per pixel from a height field, applyLight multiplies it into the colours, and
 * pictureBytes clamps only at the end, so a factor above 1 may push a colour past 1 until then.
 */
#include "Picture.h"

#include "Shapes.h"

#include <cmath>

namespace {

unsigned char toByte(float channel)
{
    // Rounds to nearest, halves up: 0.5 becomes 127.5 and so 128.
    return static_cast<unsigned char>(std::lround(clamp01(channel) * 255.0f));
}

}  // namespace

std::vector<unsigned char> pictureBytes(const Picture& picture)
{
    const Raster<Colour>& colour = picture.colour;
    const bool withAlpha = picture.alpha.has_value();
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(colour.width()) * colour.height() * (withAlpha ? 4 : 3));
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const Colour& c = colour.at(x, y);
            bytes.push_back(toByte(c.r));
            bytes.push_back(toByte(c.g));
            bytes.push_back(toByte(c.b));
            if (withAlpha)
                bytes.push_back(toByte(picture.alpha->at(x, y)));
        }
    }
    return bytes;
}

void applyLight(Raster<Colour>& colour, const Raster<float>& light)
{
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.at(x, y) = colour.at(x, y) * light.at(x, y);
}

Raster<float> reliefLight(const Raster<float>& height, float towardX, float towardY,
                          float towardZ)
{
    const float length = std::sqrt(towardX * towardX + towardY * towardY + towardZ * towardZ);
    const float lx = towardX / length, ly = towardY / length, lz = towardZ / length;
    Raster<float> light(height.width(), height.height());
    for (int y = 0; y < height.height(); ++y) {
        for (int x = 0; x < height.width(); ++x) {
            const float slopeX = (height.wrapped(x + 1, y) - height.wrapped(x - 1, y)) * 0.5f;
            // Row numbers grow downwards; the light's y grows upwards.
            const float slopeY = (height.wrapped(x, y - 1) - height.wrapped(x, y + 1)) * 0.5f;
            // The surface normal before scaling is (-slopeX, -slopeY, 1); norm is its length.
            const float nx = -slopeX, ny = -slopeY;
            const float norm = std::sqrt(nx * nx + ny * ny + 1);
            // Dividing by lz makes flat ground 1, so towardZ must be positive. With light from
            // (-1, 0, 1), ground rising one pixel per pixel to the right gets about 1.41 and
            // ground falling as steeply gets 0.
            light.at(x, y) = std::max(0.0f, (nx * lx + ny * ly + lz) / norm) / lz;
        }
    }
    return light;
}
