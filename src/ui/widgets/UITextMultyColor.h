#pragma once

#include <string>
#include <utility>

/// Builds a rich text of two colours.
class UITextMultyColor {
public:
    /// A text and its colour.
    using Piece = std::pair<std::string, std::string>;

    static constexpr char COLOR_BROWN_KEY[] = "#9C3C00FF";
    static constexpr char COLOR_RED_KEY[] = "#FF2020FF";
    static constexpr char COLOR_LIGHT_RED_KEY[] = "#BE3B1BFF";
    static constexpr char COLOR_WHITE[] = "#FFFFFFFF";

    /// The tags stay open.
    static std::string GetStringWithColorKeys(const Piece& firstPartData, const Piece& secondPartData)
    {
        return GetTagFromColor(firstPartData.second) + firstPartData.first + GetTagFromColor(secondPartData.second) +
               secondPartData.first;
    }

    static std::string GetTagFromColor(const std::string& color) { return "<color=" + color + ">"; }
};
