/*
 * Finds a shift that frees a bubble's box from obstacles, and from faces where it can, while
 * keeping it within the bounds as far as possible. ClearingShift first pulls the box inside and
 * widens everything to avoid by a gap. Search then tries chains of moves, each setting the box
 * flush against one side of something it covers, and carries the best place found through the
 * recursion.
 */
#include "cutscenes/bubbles/BubblePlacement.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using engine::Rect;

namespace {

/// How many moves a bubble may chain to get clear: one for each of the things that may stand around it.
constexpr int MaxMoves = 3;

Rect Moved(const Rect& box, Vec2 shift)
{
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

// The comparisons are strict, so boxes that merely touch do not meet; otherwise a flush move would
// never count as clear.
bool Meet(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// How far it sticks out of the bounds, all sides together.
float Overhang(const Rect& box, const Rect& bounds)
{
    // Room to spare on one side must not offset an overhang on another, so negative amounts count
    // as 0.
    const auto over = [](float amount) { return amount > 0 ? amount : 0.f; };
    return over(bounds.x - box.x) + over(bounds.y - box.y) + over(box.x + box.width - bounds.x - bounds.width) +
           over(box.y + box.height - bounds.y - bounds.height);
}

struct Search {
    const Rect& box;
    std::span<const Rect> obstacles;
    /// What it may cover where it cannot help it, as long as it covers fewer obstacles so.
    std::span<const Rect> lesser;
    const Rect& bounds;
    float allowedOverhang;
    Vec2 best{0};
    std::pair<int, int> bestCovered{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    float bestLength = std::numeric_limits<float>::max();

    void Try(Vec2 shift, int depth)
    {
        const Rect moved = Moved(box, shift);
        const float length = std::hypot(shift.x, shift.y);
        // Once a place covers nothing, a shift at least as long cannot replace it and is not
        // followed further.
        if (bestCovered == std::pair(0, 0) && length >= bestLength)
            return;
        std::vector<const Rect*> covered;
        for (const Rect& obstacle : obstacles)
            if (Meet(moved, obstacle))
                covered.push_back(&obstacle);
        // Counted before the faces join the list, so the two kinds can be told apart below.
        const auto hard = static_cast<int>(covered.size());
        for (const Rect& obstacle : lesser)
            if (Meet(moved, obstacle))
                covered.push_back(&obstacle);
        if (Overhang(moved, bounds) <= allowedOverhang) {
            const std::pair count(hard, static_cast<int>(covered.size()) - hard);
            // Pairs compare their first number first: covering no obstacle and two faces (0, 2)
            // beats covering one obstacle (1, 0). Length only breaks ties.
            if (count < bestCovered || (count == bestCovered && length < bestLength)) {
                best = shift;
                bestCovered = count;
                bestLength = length;
            }
        }
        // A place too far outside the bounds was not recorded but is still followed, since the
        // next move may lead back in.
        if (covered.empty() || depth == MaxMoves)
            return;
        for (const Rect* obstacle : covered) {
            const Rect& o = *obstacle;
            // For a box at y 0 with height 10 and an obstacle at y 4 with height 10, the vertical
            // moves are +14 and -6.
            Try(shift + Vec2(0, o.y + o.height - moved.y), depth + 1);
            Try(shift + Vec2(0, o.y - moved.y - moved.height), depth + 1);
            Try(shift + Vec2(o.x + o.width - moved.x, 0), depth + 1);
            Try(shift + Vec2(o.x - moved.x - moved.width, 0), depth + 1);
        }
    }
};

/// The move along one axis that brings a span inside another; one longer than the other keeps to its start.
float Into(float start, float length, float lower, float upper)
{
    // A span from 8 to 13 within 0 to 10 moves by -3.
    if (length >= upper - lower || start < lower)
        return lower - start;
    return start + length > upper ? upper - start - length : 0;
}

} // namespace

Vec2 BubblePlacement::ClearingShift(const Rect& box, std::span<const Rect> obstacles, const Rect& bounds,
                                    std::span<const Rect> faces)
{
    // A box wholly outside the bounds is not pulled in.
    const Vec2 inside = Meet(box, bounds) ? Vec2(Into(box.x, box.width, bounds.x, bounds.Max().x),
                                                 Into(box.y, box.height, bounds.y, bounds.Max().y))
                                          : Vec2(0);
    const Rect start = Moved(box, inside);
    const auto grown = [](std::span<const Rect> boxes) {
        std::vector<Rect> kept;
        kept.reserve(boxes.size());
        for (const Rect& o : boxes)
            kept.push_back({o.x - Gap, o.y - Gap, o.width + 2 * Gap, o.height + 2 * Gap});
        return kept;
    };
    const std::vector<Rect> kept = grown(obstacles);
    const std::vector<Rect> keptFaces = grown(faces);
    // The start's own overhang is allowed, plus half a unit, so the unmoved box always qualifies
    // and `best` is always set.
    Search search{start, kept, keptFaces, bounds, Overhang(start, bounds) + 0.5f};
    search.Try(Vec2(0), 0);
    // `best` is measured from the box already pulled inside, so both shifts add up.
    return inside + search.best;
}
