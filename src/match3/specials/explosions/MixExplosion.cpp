/*
 * Runs the explosion of combined bombs: rays first, then the hits of a MixWalk over the explosion
 * map, then the coins. The mix type is turned into a set of lines, and jam reaches a cell only
 * over one of those lines that is still open at that point. BlastWalk supplies the order of cells
 * and the timing, while MixWalk decides which chips feel the blast and where jam goes.
 */
#include "match3/specials/explosions/MixExplosion.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/explosions/BlastWalk.h"

namespace Match3Engine {

namespace {

using Constants::MixExplosionType;
using Line = JamBarriers::Line;

/// The lines along which jam runs. A shape without any spreads it everywhere.
std::vector<Line> JamLinesOf(MixExplosionType type)
{
    // The lines matter only for jam; which cells are hit is up to the explosion map.
    switch (type) {
    case MixExplosionType::Mix_F_H: return {JamBarriers::Row};
    case MixExplosionType::Mix_F_V: return {JamBarriers::Column};
    case MixExplosionType::Mix_H_V: return {JamBarriers::Row, JamBarriers::Column};
    case MixExplosionType::Mix_3H_3V:
        return {JamBarriers::Row,    JamBarriers::RowAbove,    JamBarriers::RowBelow,
                JamBarriers::Column, JamBarriers::ColumnRight, JamBarriers::ColumnLeft};
    default: return {};
    }
}

/// All cells are hit after the same delay, and each chip scores for itself.
class MixWalk : public BlastWalk {
public:
    MixWalk(const Bomb& bomb, Blast::Centre centre, MixExplosionType type)
        : BlastWalk(bomb, centre), lines(JamLinesOf(type))
    {
    }

private:
    bool StressChip(const Slot& slot, const Chip& chip) override
    {
        // A chip that is held in its cell neither scores here nor makes the bomb wait, but its
        // cell is still hit.
        if (!Blast::IsLoose(slot, chip))
            return false;
        // MarkPushed has to stand first, so that chips are marked for a square bomb too. Its score
        // is shown once, at the end of Run.
        if (Blast::MarkPushed(chip) && bomb.BombType != BombType::Bomb_Square)
            HUDController::SetScorePopup(slot.WorldPosition(), chip.id,
                                         Constants::getScoreForCombineExplode(bomb.BombType));
        return true;
    }

    void SetJampSpreadMap(Ref<Slot> slot, float time) override
    {
        const Position cell{slot->x, slot->y};
        // Despite the name, this also serves cells that have a slot: a block or wall there closes
        // the half before the test below, and so keeps jam off that cell as well.
        MarkHole(cell);
        const auto reaches = [&](const Line& line) { return Crosses(line, cell) && barriers.IsOpen(line, cell); };
        // One open line is enough. In Mix_3H_3V the offset (1, 1) lies on RowAbove and
        // ColumnRight, and still gets jam when only one of them is closed.
        if (lines.empty() ? !slot->GetBlock() : std::ranges::any_of(lines, reaches))
            OfferJam(slot, time);
    }

    void MarkHole(Position cell) override
    {
        for (const Line& line : lines)
            if (Crosses(line, cell))
                barriers.SetJamBlocker(line, cell);
    }

    bool Crosses(const Line& line, Position cell) const
    {
        // Lines are defined relative to the centre, so the cell is converted first: with the
        // centre at (4, 4), cell (7, 5) becomes (3, 1) and lies on RowAbove.
        return line.Holds({cell.x - centre.cell.x, cell.y - centre.cell.y});
    }

    std::vector<Line> lines;
};

} // namespace

Routine MixExplosion::Do(Ref<Bomb> context)
{
    ShowRays(*context);
    if (pattern.rayDelay > 0)
        co_await engine::Seconds(pattern.rayDelay);
    // The hits are scheduled only after the ray delay, so the rays have a head start.
    co_await engine::Seconds(DoExplosionStress(context));
    // The extra frame follows only when coins were paid.
    if (BlastWalk::CollectCoins(context))
        co_await engine::NextFrame();
}

Routine MixExplosion::Impulse(Ref<Bomb>)
{
    // A mix pushes nothing beforehand.
    co_return;
}

void MixExplosion::ShowRays(const Bomb& bomb) const
{
    for (const Ray& ray : pattern.rays) {
        // A group name ending in an underscore is completed with the bomb's colour number: "ray_"
        // and colour 2 give "ray_2". Other names are used as they are.
        const std::string colour = ray.group.ends_with('_') ? std::to_string(static_cast<int>(bomb.color)) : "";
        SessionAssistant::ShowEffect(ray.group + colour, bomb.WorldPosition() + ray.offset);
    }
}

float MixExplosion::DoExplosionStress(Ref<Bomb> context) const
{
    const auto centre = BlastWalk::CentreOf(*context);
    // The walk is a temporary that ends with this line, after Run has scheduled everything.
    return centre ? MixWalk(*context, *centre, GetMixExplosionType()).Run(GetExplosionMap()) : 0;
}

} // namespace Match3Engine
