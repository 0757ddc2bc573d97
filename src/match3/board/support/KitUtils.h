/*
 * Treats the eight directions around a cell as numbers, so that turning, mirroring and stepping to
 * a neighbour are plain arithmetic. The functions rely on the order of `Side`: straight sides are
 * even, slanted ones odd, and opposite ones four apart.
 */
#pragma once

#include "core/Basics.h"

#include <array>

/// The geometry with which the board background walks around cells.
namespace Dravik::GameCore {

/// Anticlockwise from the right, 45 degrees a step.
enum class Side {
    Null = -1,
    Right,
    TopRight,
    Top,
    TopLeft,
    Left,
    BottomLeft,
    Bottom,
    BottomRight,
    // These two are their plain corners plus 8. `RotateSide` folds them back, 9 to 1 and 11 to 3,
    // but `X` and `Y` give 0 for them.
    TopRightX = 9,
    TopLeftX = 11
};

namespace Utils {

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
inline constexpr float sin45 = 0.7071f;

constexpr Side RotateSide(Side side, int steps)
{
    // `%` keeps the sign in C++, hence the added 8: Right turned by -1 gives -1, then 7, which is
    // BottomRight.
    return static_cast<Side>(((static_cast<int>(side) + steps) % 8 + 8) % 8);
}
constexpr Side MirrorSide(Side side)
{
    return RotateSide(side, 4);
}
constexpr bool IsStraight(Side side)
{
    return static_cast<int>(side) % 2 == 0;
}

constexpr int X(Side s)
{
    return (s == Side::Right || s == Side::TopRight || s == Side::BottomRight) -
           (s >= Side::TopLeft && s <= Side::BottomLeft);
}
constexpr int Y(Side s)
{
    return (s >= Side::TopRight && s <= Side::TopLeft) - (s >= Side::BottomLeft && s <= Side::BottomRight);
}
constexpr Side Horizontal(Side s)
{
    // `X` is -1, 0 or 1, so adding 1 gives the index. Top has no horizontal part and yields
    // `Null`.
    return std::array{Side::Left, Side::Null, Side::Right}[X(s) + 1];
}
constexpr Side Vertical(Side s)
{
    return std::array{Side::Bottom, Side::Null, Side::Top}[Y(s) + 1];
}

inline void Reset(Ref<SceneObject> object, float scale)
{
    object->SetLocalAngle(0);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(scale));
}

} // namespace Utils

/// A cell coordinate.
struct int2 {
    int x = 0;
    int y = 0;

    int2 operator+(Side side) const { return {x + Utils::X(side), y + Utils::Y(side)}; }
    auto operator<=>(const int2&) const = default;
};

} // namespace Dravik::GameCore
