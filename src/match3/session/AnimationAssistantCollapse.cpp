// The collapse of a match into a special chip.
#include "match3/session/AnimationAssistant.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/MatchLock.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

using Powerup = Chip::PowerupType;
using Slots = std::vector<Ref<Slot>>;

// The two waits and the flight overlap. Chips start to fly at 0.12 s and arrive at 0.22 s, while
// the special chip is made after the first wait of 0.15 s and the cell is unlocked after the
// second, at about 0.3 s.
constexpr float StepTime = 0.15f;
constexpr float FlyDelay = 0.12f;
constexpr float FlyTime = 0.1f;
constexpr float EffectLifetime = 2.2f;

/// How the birth of a special chip looks and sounds.
struct Birth {
    const char* sound;
    const char* effect;
    // True hangs the effect on the special chip's art, so that it moves with the picture; false
    // hangs it on the chip's own object.
    bool followsArt;
};

Birth BirthOf(BombType bombType)
{
    using namespace Constants;
    switch (bombType) {
    case BombType::Bomb_H: return {BOMB_CREATE_SOUND_HV, "Combine_H", true};
    case BombType::Bomb_V: return {BOMB_CREATE_SOUND_HV, "Combine_V", true};
    case BombType::Bomb_FishFly: return {BOMB_CREATE_SOUND_UFO, "Combine_ overall", false};
    case BombType::Bomb_Square: return {BOMB_CREATE_SOUND_TNT, "Combine_TNT", true};
    // Each bomb type not listed above gets the rainbow's sound and the general effect.
    default: return {BOMB_CREATE_SOUND_RAINBOW, "Combine_ overall", false};
    }
}

int ShellPower(const Chip& chip)
{
    // No shell counts as power 0, so callers can compare the number without asking for the shell
    // first.
    if (!chip.shell)
        return 0;
    Log("bomb::  shellPower = {}", chip.shell->power);
    return chip.shell->power;
}

/// Neither a lock nor a shell holds the chip.
bool IsLoose(const Chip& chip)
{
    // The chip must be in a cell, since its slot is used unchecked. A lock whose power has dropped
    // to 0 no longer holds it.
    const Ref<Lock> lock = chip.GetSlot()->GetLock();
    return ShellPower(chip) == 0 && (!lock || lock->power == 0);
}

Ref<SpriteRenderer> SpriteOf(Ref<SceneObject> object)
{
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

Ref<SpriteRenderer> MainSpriteOf(const Chip& special)
{
    // A special chip keeps its main picture on the first child of its art, whereas a plain chip's
    // sprite is read from the art root itself. Null comes back if either level is missing.
    return special.artRoot && special.artRoot->ChildCount() > 0 ? SpriteOf(special.artRoot->Child(0)) : nullptr;
}

void SetCollapsing(Chip& chip, bool collapsing)
{
    // These flags are switched together, and the routine's last loop uses collapseToPowerup to
    // find chips that still need them switched back.
    chip.explosionStressEnable = !collapsing;
    chip.collapseToPowerup = collapsing;
    chip.SetBgLight(collapsing, false);
}

void DrawInto(Ref<Slot> slot, Ref<Chip> chip)
{
    SetCollapsing(*chip, true);
    // Only a plain chip without lock or shell flies to the cell. A held or special one is marked
    // as collapsing but stays where it is.
    if (IsLoose(*chip) && chip->powerup == Powerup::None) {
        Tweens::Move(chip->Owner(), slot->WorldPosition(), FlyTime).SetDelay(FlyDelay);
        if (chip->animController)
            chip->animController->Play("ChipCollapsing");
    }
    // Only the chip that already stands in the target cell is raised to the particles' layer.
    if (const auto sprite = SpriteOf(chip->artRoot); sprite && chip->GetSlot() == slot)
        sprite->SetSortingLayer(Constants::PARTICLES_RENDER_LAYER);
}

/// A special chip made of chips whose very sprite is a goal's icon shows no main picture.
void HideIfMadeOfGoalIcon(const Chip& special, const std::vector<Ref<Chip>>& collapseChips)
{
    for (const Asset<Sprite>& icon : HUDController::GetCollectTaskImage()) {
        if (collapseChips.empty()) {
            Log("fatal error collapseChips.Count == 0");
            continue;
        }
        // The first chip stands for the whole match, and it may be null. Its sprite has to be the
        // very same asset as the goal's icon.
        const auto matched = collapseChips.front() ? SpriteOf(collapseChips.front()->artRoot) : nullptr;
        if (const auto sprite = MainSpriteOf(special); sprite && matched && matched->sprite == icon)
            sprite->SetEnabled(false);
    }
}

/// The special chip takes over the cell, and the shell of the chip that stood there.
void TakeOver(Ref<Slot> slot, Ref<Chip> special)
{
    const Ref<Chip> occupant = slot->GetChip();
    // The shell's power is read before the occupant is hidden, then put on the newcomer once it is
    // in the cell. A plain chip under a shell of power 2 thus leaves a special chip under a shell
    // of power 2.
    const int shellPower = occupant ? ShellPower(*occupant) : 0;
    if (occupant)
        occupant->HideChip();
    slot->SetChip(special);
    if (shellPower > 0)
        FieldAssistant::main->SetShell(special, shellPower, 0);
}

/// Another cell of the match for a special chip whose own is taken: an empty one, one with a plain chip, or at worst
/// one with a free special chip.
Ref<Slot> SpareCell(const Slots& slots)
{
    // The search projects each slot to its chip, so the tests below take a chip, and the first
    // fitting cell in match order wins. An empty list gives null in each pass.
    const auto firstWhere = [&](auto suits) {
        const auto found = std::ranges::find_if(slots, suits, &Slot::GetChip);
        return found == slots.end() ? nullptr : *found;
    };
    if (const Ref<Slot> slot = firstWhere([](Ref<Chip> chip) { return !chip; })) {
        Log("lvl94bugfix Plan B::2  其它格子,遍历出一个格子为空的");
        return slot;
    }
    Log("lvl94bugfix Plan B::3  所有参与合成的格子都不为空");
    if (const Ref<Slot> slot = firstWhere([](Ref<Chip> chip) { return chip->powerup == Powerup::None; })) {
        Log("lvl94bugfix Plan B::4  其它格子,遍历出一个被普通棋子占用的 chip = {}", slot->GetChip()->Name());
        return slot;
    }
    Log("lvl94bugfix Plan B::5  所有格子都被炸弹占用");
    // The chips need no null check in this pass or the one before, because the first pass has
    // already returned if a cell was empty. Null here means that each cell holds a special chip
    // that is locked, shelled or refuses to be replaced.
    const Ref<Slot> slot = firstWhere([](Ref<Chip> chip) { return IsLoose(*chip) && !chip->LockReplace(); });
    if (slot)
        Log("lvl94bugfix Plan B::6  其它格子,遍历出一个被炸弹占用且无锁的格子 = {}", slot->GetChip()->Name());
    return slot;
}

// The chip's own cell is preferred while it is empty or holds a plain chip. A special chip there
// is spared if another cell of the match can be used, and destroyed only as the last resort.
void PlaceSpecial(Ref<Chip> special, Ref<Slot> slot, const Slots& collapseSlots)
{
    const Ref<Chip> occupant = slot->GetChip();
    if (!occupant || occupant->powerup == Powerup::None)
        return TakeOver(slot, special);
    // Read now, because the last resort below destroys the occupant before its shell can be passed
    // on.
    const int shellPower = ShellPower(*occupant);
    if (const Ref<Slot> spare = SpareCell(collapseSlots))
        return TakeOver(spare, special);

    Log("lvl94bugfix Plan B::7  全部格子都被占用，且是炸弹，仍然替换原来的格子");
    occupant->DestroyChip();
    slot->SetChip(special);
    if (shellPower > 0)
        FieldAssistant::main->SetShell(special, shellPower, 0);
}

} // namespace

void AnimationAssistant::CollapseChipsToBomb(int radius, int x, int y, std::vector<Ref<Chip>> collapseChips,
                                             std::vector<Ref<Chip>> allChips, BombType bombType, int chipColor)
{
    // The lists are moved into the coroutine, which takes them by value because it outlives this
    // call.
    StartRoutine(
        CollapseChipsToBombRoutine(radius, x, y, std::move(collapseChips), std::move(allChips), bombType, chipColor));
}

// Runs in three stages parted by two waits. First the cells are locked and lit and the chips drawn
// in; then the special chip is made, the matched cells are cleared and the chip is placed; at last
// the cell is unlocked and surviving chips are restored.
Routine AnimationAssistant::CollapseChipsToBombRoutine(int radius, int x, int y, std::vector<Ref<Chip>> collapseChips,
                                                       std::vector<Ref<Chip>> allChips, BombType bombType,
                                                       int chipColor)
{
    // The ticket is tested after each wait, since the board may have gone in the meantime and the
    // cells and chips must not be touched then.
    const BoardTicket board;
    // Held in the coroutine's frame, so it lasts across both waits and ends with the routine,
    // early returns included.
    const BusyHold hold{Busy::animate, Busy::matching};
    const Ref<Slot> slot = FieldAssistant::main->GetSlot(x, y);
    slot->locked = true;

    // The cells are noted while the chips still stand in them. After the wait the routine works on
    // these cells, as the chips may have left or been destroyed. Each chip in allChips must be
    // non-null and in a cell.
    Slots collapseSlots;
    std::vector<MatchLock> locks;
    for (const Ref<Chip>& chip : allChips) {
        collapseSlots.push_back(chip->GetSlot());
        chip->GetSlot()->ShowCollapseChipsToBombIllum(chip->id);
        locks.emplace_back(chip);
    }
    for (const Ref<Chip>& chip : collapseChips)
        DrawInto(slot, chip);
    const Birth birth = BirthOf(bombType);
    AudioAssistant::Shot(birth.sound);
    const Ref<SceneObject> effectPs = ContentAssistant::main->GetItem(birth.effect, slot->WorldPosition());
    // The effect outlasts the routine: it is removed 2.35 s after the start, long after the
    // special chip has been placed.
    Destroy(effectPs, StepTime + EffectLifetime);
    co_await Seconds(StepTime);
    if (!board)
        co_return;

    // A negative colour is passed on as 0.
    const Ref<Chip> special = FieldAssistant::main->GetNewBombByRadius(slot->WorldPosition(), radius, bombType,
                                                                       std::max(chipColor, 0), true, false);
    // Without a special chip the matched cells are still processed below, and only the placing is
    // left out.
    if (special) {
        if (const auto sprite = MainSpriteOf(*special)) {
            sprite->SetSortingLayer(Constants::PARTICLES_RENDER_LAYER);
            special->SetLayerToDefault(sprite->SortingOrder());
        }
        if (effectPs) {
            effectPs->SetParent(birth.followsArt && special->artRoot ? special->artRoot : special->Owner());
            // Once it has a new parent, the effect is centred on it.
            effectPs->SetLocalPosition(Vec3(0));
        }
        HideIfMadeOfGoalIcon(*special, collapseChips);
    }
    // The cells are matched before the special chip is placed. In the other order the new chip
    // would already be standing in one of the cells being matched.
    for (const Ref<Slot>& matched : collapseSlots) {
        matched->ProcessMatch(true, true, false);
        matched->HideCollapseChipsToBombIllum();
    }
    if (special)
        PlaceSpecial(special, slot, collapseSlots);
    co_await Seconds(StepTime);
    if (!board)
        co_return;

    slot->locked = false;
    // Chips that outlived the match, for example under a shell, would otherwise stay marked as
    // collapsing and keep their background light. Those gone or being destroyed are skipped.
    for (const Ref<Chip>& chip : collapseChips)
        if (chip && !chip->destroing && chip->collapseToPowerup) {
            Log("lvl94bugfix: 当参与棋子不为空且没有被销毁且仍然在 collapseToPowerup 状态");
            SetCollapsing(*chip, false);
        }
}

void AnimationAssistant::ShowCollapseLight(Ref<Chip> chip, Vec3 target)
{
    const Ref<SceneObject> light = ContentAssistant::main->GetItem("ChipCollapseLight", chip->WorldPosition());
    // Points from the target to the chip, with depth dropped so that it changes neither angle nor
    // length.
    const Vec2 away(chip->WorldPosition() - target);
    light->SetParent(chip->Owner());
    light->SetLocalPosition(Vec3(0));
    // The rotation is set in world space after the parent, so that the chip's own rotation doesn't
    // add to it.
    light->SetWorldRotation(RotationZ(AngleDir({0, 1, 0}, Vec3(away, 0))));
    // The light is stretched to the distance: a chip 3 across and 4 up from the target gives 5.
    light->GetComponentInChildren<ParticleSystem>()->aspect.y = glm::length(away);
}

void AnimationAssistant::ShowCombinePSBelowBomb(int color, Vec3 position)
{
    // The colour number is part of the effect's name, so colour 3 asks for "Combine_3".
    SessionAssistant::ShowEffect(fmt::format("Combine_{}", color), position);
}

} // namespace Match3Engine
