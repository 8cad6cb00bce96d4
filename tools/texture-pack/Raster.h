#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

// A width x height grid of values, row 0 at the top, as picture files hold
// them. Tiling pictures read their neighbours with wrapped().
template <typename T>
class Raster {
public:
    Raster(int width, int height, T fill = T())
        : width_(width), height_(height),
          cells_(static_cast<std::size_t>(width) * height, fill)
    {
        assert(width > 0 && height > 0);
    }

    int width() const { return width_; }
    int height() const { return height_; }

    T& at(int x, int y) { return cells_[index(x, y)]; }
    const T& at(int x, int y) const { return cells_[index(x, y)]; }

    // The cell at (x, y) taken modulo the size, so that (-1, y) is the last
    // column: the picture seen as one period of an endless tiling.
    const T& wrapped(int x, int y) const
    {
        return at(modulo(x, width_), modulo(y, height_));
    }
    T& wrapped(int x, int y) { return at(modulo(x, width_), modulo(y, height_)); }

private:
    static int modulo(int value, int period)
    {
        const int rest = value % period;
        return rest < 0 ? rest + period : rest;
    }
    std::size_t index(int x, int y) const
    {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        return static_cast<std::size_t>(y) * width_ + x;
    }

    int width_;
    int height_;
    std::vector<T> cells_;
};

// Calls `visit(s, t, cell)` for every cell, with (s, t) its centre in the
// texture coordinates described below.
template <typename T, typename Visit>
void forEachPixel(Raster<T>& raster, Visit visit)
{
    for (int y = 0; y < raster.height(); ++y) {
        const float t = 1.0f - (y + 0.5f) / raster.height();
        for (int x = 0; x < raster.width(); ++x)
            visit((x + 0.5f) / raster.width(), t, raster.at(x, y));
    }
}

// Fills a raster by evaluating `shade(s, t)` at every pixel centre, with s
// from 0 at the left edge to 1 at the right and t from 0 at the bottom edge
// to 1 at the top: the texture coordinates the scene will use, since the
// program uploads pictures bottom row first. A shade that is periodic in s
// and t with period 1 gives a picture that tiles.
template <typename T, typename Shade>
Raster<T> sample(int width, int height, Shade shade)
{
    Raster<T> raster(width, height);
    forEachPixel(raster, [&](float s, float t, T& cell) { cell = shade(s, t); });
    return raster;
}
