#include "match3/board/chips/Chip.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/elements/covers/FullLockAbility.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/elements/items/Cap.h"
#include "match3/elements/items/Ground.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine {
namespace {

/// A shell stronger than this holds its chip fast.
constexpr int MaxLooseShell = 3;

/// A chip is still to fall into that cell, or through it.
bool IsGap(Ref<Slot> slot)
{
    return slot && !slot->GetBlock() && !slot->GetObstacle() && slot->gravity && !slot->GetChip();
}

} // namespace

ENGINE_TYPE(Chip, AbilityRoot);

void Chip::Describe(TypeBuilder<Chip>& type)
{
    ENGINE_FIELDS(type, chipType, id, level, powerId, powerup, bonus, friable, explosionStressEnable, chipmultiply,
                  defScale, artRoot, artRootComponent, shellRoot, tail, animations, MixPowerOutlineLight);
}

void Chip::OnCreate()
{
    move = true;
    FieldAssistant::main->allChips.emplace_back(this);
    animController = GetComponent<engine::ClipPlayer>();
    childAnimController = GetComponentInChildren<engine::ClipPlayer>();
    if (!artRoot)
        artRoot = Owner();
    ChipSet::OnCreate(id);
}

void Chip::OnDestroy()
{
    move = false;
    pathing = false;
    if (FieldAssistant::main)
        std::erase(FieldAssistant::main->allChips, Ref(this));
    SessionAssistant::OnEventCountWasChanged.RemoveAll(this);
    ChipSet::OnDestroy(id);
}

Ref<Slot> Chip::GetSlot() const
{
    return parentSlot ? parentSlot->slot : nullptr;
}
Ref<AbilityRoot> Chip::GetRoot() const
{
    return GetSlot();
}
int Chip::X() const
{
    return parentSlot->slot->x;
}
int Chip::Y() const
{
    return parentSlot->slot->y;
}
bool Chip::IsAtHolder() const
{
    return parentSlot && engine::SamePosition(WorldPosition(), parentSlot->WorldPosition());
}
int Chip::GetLayer() const
{
    return artRootComponent->GetOrderLayer();
}
void Chip::SetLayer(int layer)
{
    artRootComponent->SetOrderLayer(layer);
}

void Chip::setSortingLayerName(const std::string& name, int layer)
{
    artRootComponent->SetLayer(name);
    SetLayer(layer);
}

void Chip::SetShell(Ref<Shell> newShell)
{
    shell = newShell;
    if (shell)
        shell->SetChip(this);
}

int Chip::GetPotencial(int i)
{
    constexpr std::array Worths{1, 7, 12, 30};
    return i >= 0 && i < std::ssize(Worths) ? Worths[i] : 0;
}

bool Chip::DoMatch()
{
    const bool breaks = !LockDestroy();
    DestroyChip();
    return breaks;
}

bool Chip::DoExplode()
{
    if (pathing)
        return false;
    DestroyChip();
    return true;
}

bool Chip::DoMatchNear(int)
{
    DestroyChip();
    return true;
}

bool Chip::DoClick(IHandlerVisitor& visitor)
{
    if (destroing || move || pathing || !IsAtHolder())
        return true;
    if (powerup == PowerupType::Rainbow)
        GetComponent<Rainbow>()->OnPointerClick(visitor);
    else if (powerup == PowerupType::Bomb)
        GetComponent<Bomb>()->OnPointerClick(visitor);
    else if (const Ref<Cap> cap = GetComponent<Cap>())
        visitor.OnClick(cap);
    else if (const Ref<Ground> ground = GetComponent<Ground>())
        visitor.OnClick(ground);
    else if (const Ref<Unicorn> unicorn = GetComponent<Unicorn>())
        visitor.OnClick(unicorn);
    else
        visitor.OnClick(Ref(this));
    return true;
}

bool Chip::DoSwap(IHandlerVisitor& visitor, Side swapSide)
{
    if (!destroing && !move && IsAtHolder())
        visitor.OnSwap(Ref(this), swapSide);
    return true;
}

bool Chip::IsMatcheble(bool /*forMeantimeMatchSolution*/) const
{
    const Ref<Slot> slot = GetSlot();
    if (destroing || LockMatch() || (slot && slot->LockMatch()) || collapseToPowerup || pathing)
        return false;
    if (SessionAssistant::main->gravity == 0 || swapping)
        return true;
    if (move || velocity != 0)
        return false;
    if (!slot)
        return true;
    // While anything falls, a chip beside a gap waits: what lands there may make a longer match.
    const bool gapAbove = IsGap(slot->topSlot) && !slot->topSlot->GetPortal();
    return !slot->IsFocusedByUFO() && !gapAbove && !IsGap(slot->bottomSlot) && !IsGap(slot->leftSlot) &&
           !IsGap(slot->rightSlot);
}

bool Chip::IsSpecialMatcheble(bool ownLockCounts) const
{
    const Ref<Slot> slot = GetSlot();
    if (pathing || destroing || LockSwap() || (slot && slot->LockMatch()) || collapseToPowerup ||
        (ownLockCounts && LockMatch()))
        return false;
    if (SessionAssistant::main->gravity == 0 || swapping)
        return true;
    if (move || velocity != 0)
        return false;
    return !slot ||
           std::ranges::none_of(std::array{slot->topSlot, slot->bottomSlot, slot->leftSlot, slot->rightSlot}, IsGap);
}

bool Chip::IsRainbowMatcheble() const
{
    return IsSpecialMatcheble(powerup == PowerupType::None);
}
bool Chip::IsSplashMatcheble() const
{
    return IsSpecialMatcheble(powerup <= PowerupType::Bomb);
}

bool Chip::IsPinnedByLayer() const
{
    return (shell && shell->power > MaxLooseShell) || GetAbility<FullLockAbility>() || GetAbility<IceChestnutAbility>();
}

bool Chip::IsOpenToBeams() const
{
    const Ref<Slot> slot = GetSlot();
    return !matching && !destroing && !collapseToPowerup && powerup <= PowerupType::Bomb && !IsPinnedByLayer() &&
           slot && !slot->waitChip && !slot->IsFocusedByUFO() && !slot->GetBlock() && !slot->IsCovered();
}

bool Chip::IsChipCanBeTargetByRainbow() const
{
    return IsOpenToBeams() && (bonus == BonusType::Trash || (bonus <= BonusType::TashWColor && !LockMatch()));
}
bool Chip::IsChipCanBeTargetBySplash() const
{
    return IsOpenToBeams() && bonus <= BonusType::TashWColor;
}

bool Chip::IsChipCanBeFocusedByPlane() const
{
    const Ref<Slot> slot = GetSlot();
    return !destroing && !collapseToPowerup && !move && !pathing && !swapping && !matching && velocity == 0 &&
           chipType != "Lamp" && slot && !slot->waitChip && !slot->IsFocusedByUFO();
}

bool Chip::MoveableBySmulationMove() const
{
    const Ref<Slot> slot = GetSlot();
    return !LockGravity() && !pathing && !Slot::isSlotBlocked(slot) && !slot->GetAbility<MinionAbility>() &&
           !IsPinnedByLayer();
}

} // namespace Match3Engine
