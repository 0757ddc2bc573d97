/*
 * Builds the bomb, rainbow and splash chips and adds the covers the caller asks for. The bomb
 * methods first settle a random kind, pass rainbows on to GetNewRainbow, and make the rest in two
 * steps: SpawnBomb creates the chip and stores its colour as the chip's id, then Arm copies that
 * id into the bomb and initialises it. Some of the methods put the chip into its slot and others
 * leave that to the caller, so check this before replacing one call with another.
 */
#include "match3/level/builder/Placing.h"

#include "core/RandFuncs.h"
#include "events/daily/DailyQuestController.h"
#include "match3/elements/covers/Shell.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Splash.h"

namespace Match3Engine {
namespace {

using namespace Placing;

/// What the daily quests take as the colour of a rainbow or splash, and of a bomb without one.
constexpr int EveryColor = 6;
constexpr int NoColor = -1;

void CountForDailyQuests(BombType bombType, int color)
{
    // Without a controller instance the bomb simply goes uncounted.
    if (const Ref<DailyQuestController> quests = DailyQuestController::Instance())
        quests->TryUpdateBombCreate(bombType, color, 1);
}

BombType KindOrRandom(BombType bombType)
{
    return bombType == BombType::RandomBomb ? static_cast<BombType>(RandFuncs::RndRange(0, 3)) : bombType;
}

// The range test relies on RandomBomb and Bomb_Rainbow being the lowest and highest kinds of the
// enum. RandomBomb itself passes, so callers still have to run KindOrRandom before SpawnBomb uses
// the kind as an index.
bool CheckKind(BombType bombType)
{
    const bool known = bombType >= BombType::RandomBomb && bombType <= BombType::Bomb_Rainbow;
    if (!known)
        engine::Log("?? Invalid bomb Type: {}", static_cast<int>(bombType));
    return known;
}

Ref<Chip> SpawnBomb(BombType bombType, Vec3 position, int color)
{
    const char* key = Constants::BombNames.at(static_cast<size_t>(bombType));
    const Ref<Chip> chip = Spawn(key, key, position)->GetComponent<Chip>();
    chip->id = color;
    return chip;
}

// Needs chip->id to be set already, as SpawnBomb does. With NoColor the bomb keeps whatever colour
// its template has. Colour and kind are written before Init so that Init finds them in place.
Ref<Bomb> Arm(Ref<Chip> chip, BombType bombType, bool silent, bool playAppear)
{
    const Ref<Bomb> bomb = chip->GetComponent<Bomb>();
    if (chip->id != NoColor)
        bomb->color = static_cast<Constants::SimpleChipColor>(chip->id);
    bomb->BombType = bombType;
    bomb->Init(silent, playAppear);
    return bomb;
}

} // namespace

Ref<Chip> FieldAssistant::GetNewBombByRadius(int x, int y, Vec3 position, int, BombType bombType, int color,
                                             int lockPow, int shellPow, bool DailyQuestFlag, bool silent,
                                             bool playAppear)
{
    if (!CheckKind(bombType))
        return nullptr;
    // A colour that is too high is only logged; building goes on. An unknown kind, in contrast,
    // ends the call with null.
    if (color >= ColorCount)
        engine::Log("?? Invalid bomb color: {}", color);
    bombType = KindOrRandom(bombType);
    // A rainbow takes no colour, so `color`, `silent` and `playAppear` are dropped on this path.
    // Mind the argument order: GetNewRainbow takes the shell power before the lock power, the
    // reverse of this method.
    if (bombType == BombType::Bomb_Rainbow)
        return GetNewRainbow(x, y, position, false, shellPow, lockPow, DailyQuestFlag);

    const Ref<Slot> slot = GetSlot(x, y);
    const Ref<Chip> chip = SpawnBomb(bombType, position, ColorOrRandom(color));
    slot->SetChip(chip);
    const Ref<Bomb> bomb = Arm(chip, bombType, silent, playAppear);
    // The chip's id is counted rather than `color`, because ColorOrRandom may have picked another
    // value.
    if (DailyQuestFlag)
        CountForDailyQuests(bombType, chip->id);

    if (shellPow >= 1 && chip->shell)
        chip->shell->SetNewShelledChip();
    else if (shellPow >= 1)
        Freeze(chip, shellPow);
    // Any non-zero power locks, negative ones included: GetNewLock reads the sign as the flip
    // flag. Shells, in contrast, need a power of at least 1.
    if (lockPow != 0)
        LockOrRelock(*this, slot, lockPow);
    const bool covered = shellPow >= 1 || lockPow != 0;
    if (covered)
        engine::Log("Match3Engine.FieldAssistantbomb:: playAni = False");
    // A covered bomb must not play its idle animation. With shellPow 0 and lockPow -2 it counts as
    // covered and stays still.
    bomb->SetIdleAnimation(!covered);
    return chip;
}

// Makes a bomb that is in no slot yet: the coordinates -1, -1 go together with dontSet = true,
// which keeps GetNewSplash and GetNewRainbow from looking for a slot to fill.
Ref<Chip> FieldAssistant::GetNewBombByRadius(Vec3 position, int, BombType bombType, int color, bool silent,
                                             bool rainbowwarmingup)
{
    bombType = KindOrRandom(bombType);
    if (bombType == BombType::Bomb_Splash)
        return GetNewSplash(-1, -1, position, color, true);
    if (bombType == BombType::Bomb_Rainbow)
        return GetNewRainbow(-1, -1, position, true, 0, 0, true, rainbowwarmingup);

    const Ref<Chip> chip = SpawnBomb(bombType, position, ColorOrRandom(color));
    CountForDailyQuests(bombType, chip->id);
    Arm(chip, bombType, silent, true)->SetIdleAnimation(true);
    return chip;
}

// Never puts the chip into a slot, not even a rainbow, for which it passes dontSet = true;
// GetNewTplChip binds the result itself. The bomb gets NoColor, both as its id and in the quest
// count.
Ref<Chip> FieldAssistant::GetNewBomb(int x, int y, Vec3 position, BombType bombType, bool DailyQuestFlag, bool silent,
                                     bool playAppear)
{
    if (!CheckKind(bombType))
        return nullptr;
    bombType = KindOrRandom(bombType);
    if (bombType == BombType::Bomb_Rainbow)
        return GetNewRainbow(x, y, position, true, 0, 0, DailyQuestFlag);

    const Ref<Chip> chip = SpawnBomb(bombType, position, NoColor);
    const Ref<Bomb> bomb = Arm(chip, bombType, silent, playAppear);
    if (DailyQuestFlag)
        CountForDailyQuests(bombType, NoColor);
    bomb->SetIdleAnimation(true);
    return chip;
}

Ref<Chip> FieldAssistant::GetNewRainbow(int x, int y, Vec3 position, bool dontSet, int shellPow, int lockPow,
                                        bool DailyQuestFlag, bool rainbowwarmingup)
{
    const Ref<Chip> chip = Spawn("Bomb_Rainbow", "Rainbow", position)->GetComponent<Chip>();
    chip->IsWarmingUp = rainbowwarmingup;
    // The slot is used without a check, so unless dontSet is true the coordinates must name an
    // existing slot.
    if (!dontSet)
        GetSlot(x, y)->SetChip(chip);
    Cover(*this, chip, x, y, lockPow, shellPow);
    if (DailyQuestFlag)
        CountForDailyQuests(BombType::Bomb_Rainbow, EveryColor);
    return chip;
}

Ref<Chip> FieldAssistant::GetNewSplash(int x, int y, Vec3 position, int color, bool dontSet, int shellPow, int lockPow,
                                       bool DailyQuestFlag)
{
    const Ref<Chip> chip = Spawn("Bomb_Splash", fmt::format("Splash_{}", color), position)->GetComponent<Chip>();
    chip->id = color;
    chip->GetComponent<Splash>()->SetColor(color);
    if (!dontSet)
        GetSlot(x, y)->SetChip(chip);
    Cover(*this, chip, x, y, lockPow, shellPow);
    if (DailyQuestFlag)
        CountForDailyQuests(BombType::Bomb_Splash, EveryColor);
    return chip;
}

// The kind is checked before anything is touched, so an invalid one returns null and leaves the
// old chip in place. Otherwise the old chip is hidden first, and the new one is built at the
// slot's own position. The slot must exist.
Ref<Chip> FieldAssistant::AddPowerup(int x, int y, int, BombType bombType, int color, int lockPow, int shellPow,
                                     bool DailyQuestFlag, bool silent, bool playAppear)
{
    if (!CheckKind(bombType))
        return nullptr;
    const Ref<Slot> slot = GetSlot(x, y);
    if (const Ref<Chip> replaced = slot->GetChip())
        replaced->HideChip();
    return GetNewBombByRadius(x, y, slot->WorldPosition(), 0, bombType, color, lockPow, shellPow, DailyQuestFlag,
                              silent, playAppear);
}

} // namespace Match3Engine
