#pragma once

/// Says what a tile is (`CategoryBits`) and what it goes with (`MaskBits`).
struct Filter {
    int CategoryBits = 1;
    int MaskBits = 0xFFFF;
    /// Tiles of one positive group always match and those of one negative group never do; 0 is no group.
    int GroupIndex = 0;

    Filter Clone() const { return *this; }
    void Assign(const Filter& filter) { *this = filter; }
};

/// The categories of tiles, and the rule by which two filters match.
struct TileFilter {
    static constexpr int COLOR_RED_TILE = 1;
    static constexpr int COLOR_GREEN_TILE = 2;
    static constexpr int COLOR_BLUE_TILE = 4;
    static constexpr int MASK_COLOR_TILES = COLOR_RED_TILE | COLOR_GREEN_TILE | COLOR_BLUE_TILE;

    static bool Match(const Filter& filterA, const Filter& filterB)
    {
        if (filterA.GroupIndex != 0 && filterA.GroupIndex == filterB.GroupIndex)
            return filterA.GroupIndex > 0;
        return (filterA.MaskBits & filterB.CategoryBits) != 0 && (filterA.CategoryBits & filterB.MaskBits) != 0;
    }
};
