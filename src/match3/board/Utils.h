#pragma once

#include "core/Basics.h"
#include "engine/data/Random.h"
#include "match3/board/Position.h"
#include "match3/board/Side.h"

#include <array>

namespace engine {
class ClipPlayer;
class SpriteRenderer;
} // namespace engine

/// Sides, neighbour masks, waits and random picks that the whole board shares.
namespace Match3Engine::Utils {

inline constexpr int LEFT_TILE = 1;
inline constexpr int TOP_TILE = 2;
inline constexpr int RIGHT_TILE = 4;
inline constexpr int BOTTOM_TILE = 8;
inline constexpr int TOP_LEFT_TILE = 16;
inline constexpr int TOP_RIGHT_TILE = 32;
inline constexpr int BOTTOM_LEFT_TILE = 64;
inline constexpr int BOTTOM_RIGHT_TILE = 128;
inline constexpr int CENTER_TILE = 256;

enum class TileBorder { LeftTop, LeftBottom, RightTop, RightBottom };

inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

/// By `TileBorder`: the three neighbour bits that touch the corner, and the masks in the order of its sprites.
inline constexpr std::array<std::array<int, 3>, 4> GroundBorderNears{{{2, 1, 16}, {8, 1, 64}, {2, 4, 32}, {8, 4, 128}}};
inline constexpr std::array<std::array<int, 6>, 4> GroundBorderMasks{
    {{19, 1, 17, 3, 2, 18}, {73, 8, 72, 9, 1, 65}, {38, 2, 34, 6, 4, 36}, {140, 4, 132, 12, 8, 136}}};
/// The masks of missing straight neighbours, in the order of a cell's background sprites.
inline constexpr std::array SimpleSideMask{0, 3, 2, 6, 4, 12, 8, 9, 1, 7, 13, 11, 14, 15, 10, 5};
/// The masks of a belt's or rail's two neighbours, in the order of its body pieces.
inline constexpr std::array TransporterSideMask{1, 2, 4, 8, 3, 6, 9, 12, 5, 10, 20, 33, 68, 129, 24, 40, 66, 130, 0};
/// Each neighbour bit with its offset.
inline constexpr std::array<std::pair<int, Position>, 8> DirMap{{{LEFT_TILE, {-1, 0}},
                                                                 {RIGHT_TILE, {1, 0}},
                                                                 {TOP_TILE, {0, 1}},
                                                                 {BOTTOM_TILE, {0, -1}},
                                                                 {TOP_LEFT_TILE, {-1, 1}},
                                                                 {TOP_RIGHT_TILE, {1, 1}},
                                                                 {BOTTOM_LEFT_TILE, {-1, -1}},
                                                                 {BOTTOM_RIGHT_TILE, {1, -1}}}};

Side MirrorSide(Side s);
int SideOffsetX(Side s);
int SideOffsetY(Side s);
inline Position SideOffset(Side s)
{
    return {SideOffsetX(s), SideOffsetY(s)};
}
constexpr Side SideOf(MoveDirection direction)
{
    return std::array{Side::Bottom, Side::Top, Side::Left, Side::Right}.at(static_cast<size_t>(direction));
}
Side SideHorizontal(Side s);
Side SideVertical(Side s);

/// Anticlockwise, in degrees; z is dropped.
Vec3 Rotate2DVec(Vec3 vec, float angle);
Vec2 Rotate2DVec(Vec2 vec, float angle);
inline Vec3 SetX(Vec3 vec, float val)
{
    return {val, vec.y, vec.z};
}
inline Vec3 SetY(Vec3 vec, float val)
{
    return {vec.x, val, vec.z};
}
inline Vec3 SetZ(Vec3 vec, float val)
{
    return {vec.x, vec.y, val};
}

std::string StringReplaceAt(std::string value, int index, char newchar);
Ref<engine::SpriteRenderer> CreateChildSprite(Ref<SceneObject> parent, std::string name, int order);
/// Empty when nothing plays.
std::string GetCurrAnimationName(Ref<engine::ClipPlayer> animation);

/// Ends in the first frame in which the summed frame times exceed `delay`.
Routine WaitForSeconds(float delay);
/// Ends once the condition has held on consecutive frames for more than `delay`.
Routine WaitFor(std::function<bool()> condition, float delay);

// These draw from the engine's general generator, not from the level's seeded stream.

/// Tries the items in random order until `count` satisfy the predicate; `lastDrawn` gets the one tried last.
template <class T, class Predicate>
std::vector<T> GetRandomElements(std::vector<T> list, Predicate predicate, int count, T* lastDrawn = nullptr)
{
    std::vector<T> found;
    while (!list.empty() && std::ssize(found) < count) {
        const auto drawn = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
        if (lastDrawn)
            *lastDrawn = *drawn;
        if (predicate(*drawn))
            found.push_back(*drawn);
        list.erase(drawn);
    }
    return found;
}

/// A random item that satisfies the predicate; failing that, the one tried last.
template <class T, class Predicate>
T GetRandomElement(const std::vector<T>& list, Predicate predicate)
{
    T lastDrawn{};
    GetRandomElements(list, predicate, 1, &lastDrawn);
    return lastDrawn;
}

/// Every item leaves its place.
template <class List>
void ShuffleList(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[engine::Random::Range(0, i)]);
}

template <class Array>
void ShuffleArray(Array& array)
{
    ShuffleList(array);
}

/// Samples the Bezier curve of some control points, which may move between updates.
class SmoothCurve {
public:
    SmoothCurve(std::vector<Vec3> points, float smoothness);

    /// Output points for each control point.
    float smoothness() const { return _smoothness; }
    void SetSmoothness(float value);
    std::vector<Vec3>& arrayToCurve() { return _arrayToCurve; }
    void SetArrayToCurve(std::vector<Vec3> points);
    const std::vector<Vec3>& curvedPoints() const { return _curvedPoints; }
    void Update();

private:
    void Resize();

    int pointsLength = 0;
    int curvedLength = 0;
    float _smoothness = 1;
    std::vector<Vec3> _points;
    std::vector<Vec3> _curvedPoints;
    std::vector<Vec3> _arrayToCurve;
};

std::vector<Vec3> MakeSmoothCurve(std::vector<Vec3> points, float smoothness);

} // namespace Match3Engine::Utils
