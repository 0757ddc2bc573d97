/*
 * Turns chips into powerups and gives chips a new colour, in both cases by creating a new chip at
 * the old one's place. A random target is picked with PickCell and replaced by ToBomb, at once or
 * after a delay. During the delay a Reservation holds the cell, and MayBecomePowerup refuses held
 * cells to all pickers, so two pending replacements don't choose the same one.
 */
#include "match3/level/builder/Placing.h"

#include "engine/data/Strings.h"
#include "match3/elements/covers/Shell.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"

namespace Match3Engine {
namespace {

using SlotList = FieldAssistant::SlotList;

/// Keeps other replacements off a cell while a powerup is on its way there.
class Reservation {
public:
    explicit Reservation(Ref<Slot> slot) : slot(slot) { reserved.push_back(slot); }
    // A copy would release the cell when it is destroyed, while the first holder still needs it.
    Reservation(const Reservation&) = delete;
    // Removes all entries for the cell. PickCell turns down held cells, so there is one at most.
    ~Reservation() { std::erase(reserved, slot); }

    static bool Holds(Ref<Slot> slot) { return std::ranges::count(reserved, slot) > 0; }

private:
    // The list is shared by all boards and is not destroyed at exit, so a Reservation that ends
    // late still finds it.
    static inline SlotList& reserved = *new SlotList;
    Ref<Slot> slot;
};

// Requires a plain chip that the level logic lets go and a cell that isn't reserved.
// `SessionAssistant::logic` must be set.
bool MayBecomePowerup(Ref<Slot> slot)
{
    const Ref<Chip> chip = slot->GetChip();
    return chip && chip->powerup == Chip::PowerupType::None && SessionAssistant::logic->CanReplaceItem(chip->id) &&
           !Reservation::Holds(slot);
}

Ref<Slot> PickCell(const FieldAssistant& board, bool simple)
{
    return board.GetRandomSlotToReplaceChip(simple, MayBecomePowerup);
}

// The new powerup keeps the colour of the chip it replaces. An empty cell, as PickCell returns
// when nothing fits, gives null.
Ref<Chip> ToBomb(FieldAssistant& board, Ref<Slot> slot, BombType bombType, bool playAppear)
{
    return slot ? board.AddPowerup(slot->x, slot->y, 0, bombType, slot->GetChip()->id, 0, 0, true, false, playAppear)
                : nullptr;
}

} // namespace

Ref<Chip> FieldAssistant::ReplaceRandomChipToPowerup(BombType bombType, bool simple)
{
    engine::Log("todo ReplaceRandomChipToPowerup bomb type");
    return ToBomb(*this, PickCell(*this, simple), bombType, true);
}

Ref<Chip> FieldAssistant::ReplaceRandomChipToBomb_Square()
{
    return ToBomb(*this, PickCell(*this, true), BombType::Bomb_Square, false);
}

Ref<Chip> FieldAssistant::ReplaceRandomChipToRainbow()
{
    return ToBomb(*this, PickCell(*this, true), BombType::Bomb_Rainbow, false);
}

// Chooses a cell, waits, and checks it again before replacing, since the board may change in the
// meantime.
Routine FieldAssistant::ReplaceRandomChipToPowerup(BombType bombType, bool simple, float deltime, SlotList* listSlot)
{
    Ref<Slot> slot = PickCell(*this, simple);
    if (!slot)
        co_return;
    // Filled before the wait, so the caller learns the first choice; the powerup may still land on
    // another cell.
    if (listSlot)
        listSlot->push_back(slot);
    {
        // The inner block ends the reservation before the check below. If it were still held,
        // MayBecomePowerup would refuse this very cell.
        const Reservation reservation(slot);
        co_await engine::Seconds(deltime);
    }
    // The cell itself may be gone after the wait.
    if (!slot)
        co_return;
    // If the chip was moved, matched or changed, a new cell is drawn. Should there be none, ToBomb
    // does nothing.
    if (!SessionAssistant::CanReplaceChip(slot, simple) || !MayBecomePowerup(slot))
        slot = PickCell(*this, simple);
    ToBomb(*this, slot, bombType, true);
}

Routine FieldAssistant::ReplaceRandomChipToRainbow(SlotList* listSlot, float deltime)
{
    return ReplaceRandomChipToPowerup(BombType::Bomb_Rainbow, true, deltime, listSlot);
}

// Makes a chip of the same kind in the new colour, carrying over the strength of its shell. Null
// means that nothing was recoloured: no chip, a chip on no cell, or a kind without a colour
// variant here.
Ref<Chip> FieldAssistant::ChangeChipColorTo(Ref<Chip> chip, int toColor)
{
    if (!chip) {
        engine::Log("Match3Engine.FieldAssistantChangeChipColorTo chip == null");
        return nullptr;
    }
    if (!chip->GetSlot())
        return nullptr;
    const int x = chip->X(), y = chip->Y();
    const int shellPow = chip->shell ? chip->shell->power : 0;
    // Bombs are recognised by their component, before the names of the kinds are compared, and
    // keep their bomb type.
    if (const Ref<Bomb> bomb = chip->GetComponent<Bomb>(); bomb && bomb->BombType >= BombType::Bomb_H)
        return AddPowerup(x, y, 0, bomb->BombType, toColor, 0, shellPow, true, false, false);

    const Vec3 position = chip->WorldPosition();
    const auto is = [&](const char* kind) { return engine::Contains(chip->chipType, kind); };
    Ref<Chip> recolored;
    if (is("JoyEgg"))
        recolored = GetNewJoyEgg(x, y, position, toColor, 0, shellPow);
    else if (is("CountdownBombIcePack"))
        recolored = GetNewCountdownBombIcePack(x, y, position, toColor);
    else if (is("CountdownBomb"))
        recolored = GetNewCountdownBomb(x, y, position, toColor, 0, shellPow);
    else if (is(Chip::LIZARD_CHIP_TYPE))
        recolored = GetNewLizard(x, y, position, toColor);
    else if (is("UnicornClover"))
        recolored = GetNewUnicornColver(x, y, position, toColor, 1, 0, shellPow);
    else if (is(Chip::GEM_CHIP_TYPE))
        recolored = GetNewSimpleChip(x, y, position, toColor, 0, shellPow);
    // The old chip is hidden once its successor exists; for an unknown kind it stays as it was.
    if (recolored)
        chip->HideChip();
    return recolored;
}

} // namespace Match3Engine
