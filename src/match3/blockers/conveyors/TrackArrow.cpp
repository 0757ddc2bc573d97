/*
 * Picks the one picture that fits how a belt or rail runs through a cell. `Connect` records in
 * `Env` which sides join the same line, `UpdateState` turns them into a bit mask and looks up its
 * index, and `IsReversed` decides between the two halves of `body`. The rail and belt drawings
 * differ only in the line lookup they are given and in their word for the log.
 */
#include "match3/blockers/conveyors/TrackArrow.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/RailsBackArrow.h"
#include "match3/blockers/conveyors/TransporterBackArrow.h"
#include "match3/board/Utils.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int ReversedOffset = 18;
constexpr int TopAndRight = Utils::TOP_TILE | Utils::RIGHT_TILE;
constexpr int LeftAndBottom = Utils::LEFT_TILE | Utils::BOTTOM_TILE;

// A distance of exactly one on either axis is enough, so diagonal cells count as near too.
bool IsNear(Position a, Position b)
{
    return std::abs(a.x - b.x) == 1 || std::abs(a.y - b.y) == 1;
}

// In a row, a next cell with smaller x means reversed. In a column the corner matters as well:
// from (2,2) to (2,3) only `TopAndRight` is reversed, and from (2,2) to (2,1) everything but
// `LeftAndBottom` is.
bool IsReversedToward(Position at, Position next, int bits)
{
    if (next.y == at.y)
        return next.x < at.x;
    if (next.x == at.x)
        return next.y > at.y ? bits == TopAndRight : bits != LeftAndBottom;
    return next.x < at.x && next.y < at.y;
}

bool IsReversedFrom(Position at, Position prev, int bits)
{
    if (prev.y == at.y)
        return prev.x > at.x;
    if (prev.x == at.x)
        return prev.y > at.y || bits == LeftAndBottom;
    return at.x < prev.x || at.y < prev.y;
}

} // namespace

ENGINE_TYPE(TrackArrow, Component);
ENGINE_TYPE(TransporterBackArrow, TrackArrow);
ENGINE_TYPE(RailsBackArrow, TrackArrow);

void TrackArrow::Describe(TypeBuilder<TrackArrow>& type)
{
    ENGINE_REQUIRED(type, body);
}

void TrackArrow::Connect(const Course& course, const std::function<int(Position)>& lineAt, const std::string& logName)
{
    // An absent `prev` or `next` equals no position, so the open end of a line adds no side.
    for (const auto& [direction, offset] : Utils::DirMap)
        if (const Position neighbour = course.at + offset; neighbour == course.prev || neighbour == course.next)
            Env[direction] = lineAt(neighbour) == lineAt(course.at);
    UpdateState(course, logName);
}

void TrackArrow::UpdateState(const Course& course, const std::string& logName)
{
    int bits = 0;
    for (const auto& [direction, connected] : Env)
        bits |= connected ? direction : 0;
    if (bits == 0)
        return ShowPiece(LonePiece);

    // The index in the mask table is also the index in `body`: mask 4 shows piece 4, or piece 22
    // when reversed. An unknown mask shows nothing.
    const auto mask = std::ranges::find(Utils::TransporterSideMask, bits);
    if (mask == Utils::TransporterSideMask.end() || mask - Utils::TransporterSideMask.begin() >= std::ssize(body))
        return;
    if (const std::optional<bool> reversed = IsReversed(course, bits, logName))
        ShowPiece(static_cast<int>(mask - Utils::TransporterSideMask.begin()) + (*reversed ? ReversedOffset : 0));
}

void TrackArrow::ShowPiece(int index) const
{
    // A drawing that lacks the piece shows the cell bare.
    if (index < std::ssize(body) && body[index])
        body[index]->SetActive(true);
}

std::optional<bool> TrackArrow::IsReversed(const Course& course, int bits, const std::string& logName) const
{
    // The next cell decides if it is near. At a jump the way in decides instead. If neither is
    // near, or there is no next piece, the result is empty and `UpdateState` shows nothing.
    if (course.next && IsNear(course.at, *course.next))
        return IsReversedToward(course.at, *course.next, bits);
    if (course.next && course.prev && IsNear(course.at, *course.prev))
        return IsReversedFrom(course.at, *course.prev, bits);
    Log("其它情况{} {} ？ {}", !course.next ? 3 : !course.prev ? 2 : 1, IsolatedWord(), logName);
    return {};
}

} // namespace Match3Engine
