#pragma once

#include "match3/board/Position.h"

#include <stdexcept>
#include <vector>

namespace Match3Engine {

/// One value for each board position, as `grid(x, y)`. A position outside throws.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T fill = {})
        : width(width), height(height), cells(static_cast<size_t>(width * height), Cell{fill})
    {
    }

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    T& operator()(int x, int y) { return cells[IndexOf(x, y)].value; }
    const T& operator()(int x, int y) const { return cells[IndexOf(x, y)].value; }
    T& operator()(Position at) { return (*this)(at.x, at.y); }
    const T& operator()(Position at) const { return (*this)(at.x, at.y); }
    /// `outside` for a position that is not on the grid.
    T Get(int x, int y, T outside = {}) const { return Contains(x, y) ? (*this)(x, y) : outside; }

    bool operator==(const Grid&) const = default;

private:
    /// Keeps a grid of bools from packing into bits, which cannot be referred to.
    struct Cell {
        T value;
        bool operator==(const Cell&) const = default;
    };

    size_t IndexOf(int x, int y) const
    {
        if (!Contains(x, y))
            throw std::out_of_range("a position outside the board was used");
        return static_cast<size_t>(y * width + x);
    }

    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};

} // namespace Match3Engine
