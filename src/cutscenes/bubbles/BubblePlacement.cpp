#include "cutscenes/bubbles/BubblePlacement.h"

#include <cmath>
#include <limits>
#include <vector>

using engine::Rect;

namespace {

/// How many moves a bubble may chain to get clear: one for each of the things that may stand around it.
constexpr int MaxMoves = 3;

Rect Moved(const Rect& box, Vec2 shift)
{
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

bool Meet(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// How far it sticks out of the bounds, all sides together.
float Overhang(const Rect& box, const Rect& bounds)
{
    const auto over = [](float amount) { return amount > 0 ? amount : 0.f; };
    return over(bounds.x - box.x) + over(bounds.y - box.y) + over(box.x + box.width - bounds.x - bounds.width) +
           over(box.y + box.height - bounds.y - bounds.height);
}

struct Search {
    const Rect& box;
    std::span<const Rect> obstacles;
    const Rect& bounds;
    float allowedOverhang;
    Vec2 best{0};
    int bestCovered = std::numeric_limits<int>::max();
    float bestLength = std::numeric_limits<float>::max();

    void Try(Vec2 shift, int depth)
    {
        const Rect moved = Moved(box, shift);
        const float length = std::hypot(shift.x, shift.y);
        if (bestCovered == 0 && length >= bestLength)
            return;
        std::vector<const Rect*> covered;
        for (const Rect& obstacle : obstacles)
            if (Meet(moved, obstacle))
                covered.push_back(&obstacle);
        if (Overhang(moved, bounds) <= allowedOverhang) {
            const int count = static_cast<int>(covered.size());
            if (count < bestCovered || (count == bestCovered && length < bestLength)) {
                best = shift;
                bestCovered = count;
                bestLength = length;
            }
        }
        if (covered.empty() || depth == MaxMoves)
            return;
        for (const Rect* obstacle : covered) {
            const Rect& o = *obstacle;
            Try(shift + Vec2(0, o.y + o.height - moved.y), depth + 1);
            Try(shift + Vec2(0, o.y - moved.y - moved.height), depth + 1);
            Try(shift + Vec2(o.x + o.width - moved.x, 0), depth + 1);
            Try(shift + Vec2(o.x - moved.x - moved.width, 0), depth + 1);
        }
    }
};

} // namespace

Vec2 BubblePlacement::ClearingShift(const Rect& box, std::span<const Rect> obstacles, const Rect& bounds)
{
    std::vector<Rect> kept;
    kept.reserve(obstacles.size());
    for (const Rect& o : obstacles)
        kept.push_back({o.x - Gap, o.y - Gap, o.width + 2 * Gap, o.height + 2 * Gap});
    Search search{box, kept, bounds, Overhang(box, bounds) + 0.5f};
    search.Try(Vec2(0), 0);
    return search.best;
}
