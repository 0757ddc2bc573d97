// The board as one line of text.
#include "match3/session/SessionAssistant.h"

#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/Shell.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Rainbow.h"

using namespace engine;

namespace Match3Engine {
namespace {

// A flag is known in the text only by its place, so the order of the arguments is part of the
// format: {true, false, true} gives 101.
std::string Digits(std::initializer_list<bool> flags)
{
    std::string digits;
    for (const bool flag : flags)
        digits += flag ? '1' : '0';
    return digits;
}

std::string Locks(const AbilityRoot& root)
{
    return Digits({root.LockSwap(), root.LockDestroy(), root.LockGravity(), root.LockMatch(), root.LockReplace(),
                   root.LockMatchNear()});
}

template <class T>
std::string NameOf(Ref<T> object)
{
    return object ? object->Name() : "";
}

std::string CellOf(const Chip& chip, const char* kind)
{
    // A chip at x 3, y 7 gives xy37. One without a slot is logged and still gets a record, under
    // xy00.
    if (const Ref<Slot> slot = chip.GetSlot())
        return fmt::format("xy{}{}", slot->x, slot->y);
    Log(" {} has no parent", kind);
    return "xy00";
}

/// A record for each special chip of a kind that isn't going: its cell, its jam flag, then `details`.
template <class Special, class Details>
std::string SerializeSpecials(const char* kind, Details details)
{
    std::string text;
    for (const Ref<Special>& special : FieldAssistant::GetCachedItems<Special>()) {
        // The keyword template is needed because the type of special depends on a template
        // parameter; without it the < would be read as less-than.
        const Ref<Chip> chip = special ? special->template GetComponent<Chip>() : nullptr;
        if (!chip || chip->destroing)
            Log(" {} is {}", kind, chip ? "destorying" : "null");
        else
            text += fmt::format("{}_JamSpread{:d}{}", CellOf(*chip, kind), special->SpreadJamToExplosionMap,
                                details(*special));
    }
    return text;
}

/// A copy's name without the marks that copying leaves.
std::string OriginalName(const std::string& name)
{
    std::string original = name;
    // Each search starts from the front again, so Shell(Clone)(Clone) loses both marks. Every
    // erase shortens the name, which ends the loop.
    for (size_t at; (at = original.find("(Clone)")) != std::string::npos;)
        original.erase(at, std::string_view("(Clone)").size());
    return original;
}

} // namespace

Routine SessionAssistant::SaveSnapShotRoutine()
{
    // Only one save waits at a time. A request that comes meanwhile is dropped, but the text is
    // built after the wait, so it still covers what has changed by then.
    if (std::exchange(isSnaping, true))
        co_return;
    co_await WaitFor(&SessionAssistant::CanIWait, 0.04f);
    KeyValueStore::SetString("LevelSnapShot", GetLevelSnapShot());
    KeyValueStore::Save();
    isSnaping = false;
}

// A header and five sections, each closed by a bar. An empty section leaves its bar in place, so
// the later ones keep their position. The p value is rounded to seven significant digits:
// 0.123456789 becomes 0.1234568.
std::string SessionAssistant::GetLevelSnapShot() const
{
    return fmt::format("level{}_p{:.7g}_usersteps{}_levelSeed{}|{}|{}|{}|{}|{}|",
                       LevelLoadController::GetCurrentLevelNum(), DodController::Instance()->currentP, UserSteps(),
                       LevelSeed, SerializeAllSlots(), SerializeAllChips(), SerializeAllBombs(), SerializeAllRainbows(),
                       SerializeAllGrass());
}

std::string SessionAssistant::SerializeAllSlots() const
{
    // The bools of a slot make 12 digits: the swap lock, the six locks that include it again, and
    // five flags of the slot's own.
    std::string text;
    // Readers expect the swap lock twice.
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
        text +=
            fmt::format("xy{}{}_bools{:d}{}{}_slotGravity{}@@", slot->x, slot->y, slot->LockSwap(), Locks(*slot),
                        Digits({slot->IsFocusedByUFO(), slot->passable, slot->locked, slot->gravity, slot->waitChip}),
                        NameOf(slot->slotGravity));
    return text;
}

std::string SessionAssistant::SerializeAllChips() const
{
    std::string text;
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips) {
        if (!chip || chip->destroing)
            continue;
        // These bools are 16 digits, six locks and ten flags. The last is 0 in every record, since
        // chips with destroing set have been skipped above.
        text += fmt::format("id{}_{}_bools{}{}", chip->id, CellOf(*chip, "chip"), Locks(*chip),
                            Digits({chip->collapseToPowerup, chip->friable, chip->swappingAnim, chip->swapping,
                                    chip->flashing, chip->destoriedByRainbow, chip->explosionStressEnable,
                                    chip->matching, chip->move, chip->destroing}));
        // Only the shell's name loses its copy marks. The other names are written as they stand,
        // and an object that isn't there leaves an empty name.
        text += fmt::format("_chipType{}_powerId{}_prevSlot{}_parentSlot{}_shellRoot{}_shell{}", chip->chipType,
                            chip->powerId, NameOf(chip->prevSlot), NameOf(chip->parentSlot), NameOf(chip->shellRoot),
                            OriginalName(NameOf(chip->shell)));
        // powerup and bonus go out as numbers, so a new order of their enumerators would change
        // what a saved text means.
        text += fmt::format("_powerup{}_bonus{}_movementID{}_velocity{:.7g}@@", static_cast<int>(chip->powerup),
                            static_cast<int>(chip->bonus), chip->movementID, chip->velocity);
    }
    return text;
}

std::string SessionAssistant::SerializeAllBombs() const
{
    return SerializeSpecials<Bomb>("bomb", [](const Bomb& bomb) {
        return fmt::format("_BombType{}_BombTypeCarried{}_color{}_birth{}", static_cast<int>(bomb.BombType),
                           static_cast<int>(bomb.BombTypeCarried), static_cast<int>(bomb.color), bomb.birth);
    });
}

std::string SessionAssistant::SerializeAllRainbows() const
{
    return SerializeSpecials<Rainbow>("rainbow", [](const Rainbow&) { return ""; });
}

} // namespace Match3Engine
