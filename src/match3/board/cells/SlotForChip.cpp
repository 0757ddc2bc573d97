/*
 * Holds the chip of one cell and works out which match it would make there. SetChip moves a chip
 * in and updates both cells, the chip's links and the field's grid together. The analysis methods
 * change nothing and return a Solution, or nothing without a match: the ordinary one measures runs
 * of equal chips in four directions and looks for a square, while the others start from
 * SpecialSolution.
 */
#include "match3/board/cells/SlotForChip.h"

#include "engine/reflect/Describe.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

constexpr int LoneSquareWorth = 8;
constexpr int SquareOnLineWorth = 5;
constexpr int VerticalSplashWorth = 24;
constexpr int HorizontalSplashWorth = 25;

int& GridEntry(const Slot& slot)
{
    return FieldAssistant::main->field->chips(slot.x, slot.y);
}

} // namespace

ENGINE_TYPE(SlotForChip, Component);

void SlotForChip::OnCreate()
{
    slot = GetComponent<Slot>();
    FieldAssistant::main->allSlotsForChip.emplace_back(this);
}

void SlotForChip::OnDestroy()
{
    if (FieldAssistant::main)
        std::erase(FieldAssistant::main->allSlotsForChip, Ref(this));
}

Ref<Slot> SlotForChip::operator[](Side side) const
{
    return slot->GetNearSlot(side);
}

void SlotForChip::SetChip(Ref<Chip> c)
{
    if (slot->IsFocusedByUFO() && c != chip)
        slot->NotifiSlotChange();
    // A null chip doesn't empty the cell; the present one stays.
    if (!c)
        return engine::Log("{} - SetChip(chip == null) .0", Type().Name());

    // Freeing the old chip first also covers setting the same chip again: its parentSlot is then
    // null, so the step below doesn't clear this very cell. In a swap, it keeps the second SetChip
    // from emptying the cell filled by the first.
    if (chip) {
        chip->prevSlot = this;
        chip->parentSlot = nullptr;
    }
    chip = c;
    ++SessionAssistant::main->changes;
    c->Owner()->SetParent(Owner());
    if (const Ref<SlotForChip> previous = c->parentSlot) {
        c->prevSlot = previous;
        previous->chip = nullptr;
        GridEntry(*previous->slot) = -1;
    }
    c->parentSlot = this;
    // A chip that is aimed at reports to the cell it left, unless it came from this one or
    // landingUFO is set here.
    if (c->focusedByUFO > 0 && c->prevSlot && c->prevSlot != this && !slot->landingUFO)
        c->prevSlot->slot->NotifiSlotChange();
    GridEntry(*slot) = c->id;
}

bool SlotForChip::getIsSlotCombineableForFish(int x, int y, Ref<Chip> chip)
{
    const Ref<Chip> other = FieldAssistant::main->GetChip(x, y);
    return other && other->id == chip->id && other->IsMatcheble();
}

int SlotForChip::getBombPotencial(int n)
{
    return Field::getBombPotencial(n);
}

// Counts equal chips from the next cell outward and adds their potential to worth, so two calls
// can sum up one axis. The cell's own chip is left out and must not be null.
int SlotForChip::Run(Side side, int& worth) const
{
    const Position step = Utils::SideOffset(side);
    int length = 0;
    for (Position at = Position{slot->x, slot->y} + step; getIsSlotCombineableForFish(at.x, at.y, chip);
         at = at + step) {
        worth += FieldAssistant::main->GetChip(at.x, at.y)->GetPotencial();
        ++length;
    }
    return length;
}

// Both neighbours beside the corner must already be in the runs, so only the diagonal chip is
// looked up. The first fit wins, anticlockwise from the top right.
Side SlotForChip::FindSquareCorner(const Solution& runs) const
{
    for (const Side corner : {Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight}) {
        const auto [dx, dy] = Utils::SideOffset(corner);
        if ((dx > 0 ? runs.posH : runs.negH) > 0 && (dy > 0 ? runs.posV : runs.negV) > 0 &&
            getIsSlotCombineableForFish(runs.x + dx, runs.y + dy, chip))
            return corner;
    }
    return Side::Null;
}

std::optional<Solution> SlotForChip::MatchAnaliz(bool /*forMeantimeMatchSolution*/) const
{
    if (!chip || !chip->IsMatcheble())
        return std::nullopt;
    Solution solution{.id = chip->id, .x = slot->x, .y = slot->y};
    int rowWorth = 0;
    int columnWorth = 0;
    solution.posH = Run(Side::Right, rowWorth);
    solution.negH = Run(Side::Left, rowWorth);
    solution.posV = Run(Side::Top, columnWorth);
    solution.negV = Run(Side::Bottom, columnWorth);
    const int inRow = solution.posH + solution.negH;
    const int inColumn = solution.posV + solution.negV;

    if (inRow < 2 && inColumn < 2) {
        solution.cornerF = FindSquareCorner(solution);
        solution.v = solution.h = true;
        solution.count = 4;
        solution.ecps = LoneSquareWorth;
        return solution.cornerF != Side::Null ? std::optional(solution) : std::nullopt;
    }

    // A line of five also takes in a single neighbour on the other axis.
    solution.h = inRow >= (inColumn >= 4 ? 1 : 2);
    solution.v = inColumn >= (inRow >= 4 ? 1 : 2);
    // An axis that falls short adds nothing: four in the column and one in the row make 1 + 4 + 1
    // = 6, but three and one make 4.
    solution.count = 1 + solution.v * inColumn + solution.h * inRow;
    // Crossing lines count double: two chips of worth 1 on each axis give 8. The bonus is looked
    // up with this sum, before the chip's own potential is added.
    solution.ecps = (solution.v * columnWorth + solution.h * rowWorth) * (solution.v && solution.h ? 2 : 1);
    if (solution.ecps >= 5)
        solution.ecps += getBombPotencial(solution.ecps);
    solution.ecps += chip->GetPotencial();

    // Here one axis has two chips and the other at most one, so a square adds exactly two cells,
    // that single neighbour and the diagonal, which makes five.
    if (solution.count == 3 && (solution.cornerF = FindSquareCorner(solution)) != Side::Null) {
        solution.v = solution.h = true;
        solution.count += 2;
        solution.ecps += SquareOnLineWorth;
    }
    return solution;
}

Solution SlotForChip::SpecialSolution() const
{
    return {.count = 2, .x = slot->x, .y = slot->y, .isBombSwap = true};
}

std::optional<Solution> SlotForChip::MatchAnalizBomb() const
{
    return chip && chip->IsRainbowMatcheble() ? std::optional(SpecialSolution()) : std::nullopt;
}

std::optional<Solution> SlotForChip::MatchAnalizRainbow() const
{
    std::optional<Solution> solution = MatchAnalizBomb();
    if (solution)
        solution->id = chip->id != -1 ? chip->id : SessionAssistant::main->getMaxChipColorID();
    return solution;
}

std::optional<Solution> SlotForChip::MatchAnalizSplash() const
{
    if (!chip || chip->powerup == Chip::PowerupType::None || !chip->IsSplashMatcheble())
        return std::nullopt;
    const auto isReady = [&](int dx, int dy) {
        const Ref<Chip> neighbour = FieldAssistant::main->GetChip(slot->x + dx, slot->y + dy);
        return neighbour && neighbour->IsSplashMatcheble();
    };
    Solution solution = SpecialSolution();
    solution.posV = isReady(0, 1);
    solution.negV = isReady(0, -1);
    solution.v = solution.posV || solution.negV;
    // The row is tried only if the column has nothing, so a ready chip above hides one to the
    // right, and the worth follows the axis that was found.
    if (!solution.v) {
        solution.posH = isReady(1, 0);
        solution.negH = isReady(-1, 0);
        solution.h = solution.posH || solution.negH;
    }
    solution.ecps = solution.v ? VerticalSplashWorth : HorizontalSplashWorth;
    return solution.v || solution.h ? std::optional(solution) : std::nullopt;
}

} // namespace Match3Engine
