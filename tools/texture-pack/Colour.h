#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// An RGB colour with channels nominally in [0, 1]; values outside are
// clamped only when the picture is written.
struct Colour {
    float r = 0, g = 0, b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// The colour written 0xRRGGBB, as paint charts give it.
constexpr Colour hexColour(unsigned rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f,
            (rgb & 0xFF) / 255.0f};
}

inline Colour mix(Colour a, Colour b, float k) { return a + (b - a) * k; }

// A piecewise-linear run of colours over [0, 1]; positions outside take the
// end colours. Stops must be given in increasing position.
class ColourRamp {
public:
    ColourRamp(std::initializer_list<std::pair<float, Colour>> stops) : stops_(stops) {}

    Colour at(float position) const
    {
        if (position <= stops_.front().first)
            return stops_.front().second;
        for (std::size_t i = 1; i < stops_.size(); ++i) {
            const auto& [end, colour] = stops_[i];
            if (position <= end) {
                const auto& [start, previous] = stops_[i - 1];
                return mix(previous, colour, (position - start) / (end - start));
            }
        }
        return stops_.back().second;
    }

private:
    std::vector<std::pair<float, Colour>> stops_;
};
