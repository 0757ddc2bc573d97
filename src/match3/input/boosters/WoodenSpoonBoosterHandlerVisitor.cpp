/*
 * Hits one cell with the spoon and lets an action passed along decide what the hit does. A tapped
 * cell runs ProcessBooster, a coloured item changes its colour, and a rainbow or splash counts as
 * its cell only while its chip has a shell. These taps meet in ApplyHammerBoost, which admits the
 * cell and starts the timed routine there. The action runs at its end, inside UseUp, so its result
 * decides whether a booster is spent.
 */
#include "match3/input/boosters/WoodenSpoonBoosterHandlerVisitor.h"

#include "match3/input/boosters/BoosterEffect.h"
#include "match3/input/handlers/TouchableElements.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/CameraShake.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float SpoonCoolDown = 1.8f;
constexpr float CrushDelay = 0.36f;
constexpr float ShakeDelay = 0.6f;
constexpr float HitDelay = 0.2f;
const Vec3 Exit{3, -16, 0};

} // namespace

WoodenSpoonBoosterHandlerVisitor& WoodenSpoonBoosterHandlerVisitor::GetInstance()
{
    static WoodenSpoonBoosterHandlerVisitor instance;
    return instance;
}

void WoodenSpoonBoosterHandlerVisitor::OnClick(Ref<Slot> slot)
{
    ApplyHammerBoost(slot, [slot] { return slot->ProcessBooster(BoosterType::WoodenSpoon); });
}

void WoodenSpoonBoosterHandlerVisitor::OnClick(Ref<ColoredItem> item)
{
    // The action runs 0.36 + 0.6 + 0.2 = 1.16 s after the start, so it tests the item again.
    if (const Ref<Slot> slot = item->GetSlot())
        ApplyHammerBoost(slot, [item] { return item && item->ChangeColor(); });
}

void WoodenSpoonBoosterHandlerVisitor::OnClick(Ref<Rainbow> rainbow)
{
    HitShellOf(rainbow->GetChip());
}

void WoodenSpoonBoosterHandlerVisitor::OnClick(Ref<Splash> splash)
{
    HitShellOf(splash->GetChip());
}

void WoodenSpoonBoosterHandlerVisitor::HitShellOf(Ref<Chip> chip)
{
    // With a shell, the chip overload of the base class leads back to the tap on the cell.
    chip->shell ? OnClick(chip) : Refuse();
}

// A cell without a chip may be hit unless it has a transporter. A lamp may be hit only while its
// cell is locked.
bool WoodenSpoonBoosterHandlerVisitor::HammeredSlot(Ref<Slot> slot)
{
    const Ref<Chip> chip = slot->GetChip();
    const bool emptyBelt = slot->GetTransporter() && (!chip || chip->chipType == Chip::EMPTY_CHIP_TYPE);
    const bool freeLamp = chip && chip->chipType == "Lamp" && !SessionAssistant::IsSlotLocked(slot);
    const Ref<Block> block = slot->GetBlock();
    return !slot->GetObstacle() && !emptyBelt && !freeLamp && !block.Is<ColorBottle>() && !block.Is<Lawnmower>();
}

void WoodenSpoonBoosterHandlerVisitor::ApplyHammerBoost(Ref<Slot> slot, std::function<bool()> action)
{
    if (Admit(slot, HammeredSlot(slot), OnSlotClick))
        slot->StartRoutine(ApplyHammerBoosterRoutine(slot, std::move(action)));
}

Routine WoodenSpoonBoosterHandlerVisitor::ApplyHammerBoosterRoutine(Ref<Slot> slot, std::function<bool()> action)
{
    // Held in an optional so that it can end just before the payment, and also ends if the routine
    // is cut short.
    std::optional<Use> use(std::in_place);
    SetCoolDown(SpoonCoolDown);
    const Ref<SceneObject> marker = Bring("WoodenSpoonTarget", slot, slot->WorldPosition());
    const Ref<BoosterEffect> spoon = BringTool("WoodenSpoonOta", slot, slot->WorldPosition());
    AudioAssistant::Shot("hammer");
    co_await Seconds(CrushDelay);
    SessionAssistant::ShowEffect("WoodenSpoonCrush", slot->WorldPosition());
    co_await Seconds(ShakeDelay);
    CameraShake::TestShake();
    RemoveEmote(slot);
    co_await Seconds(HitDelay);
    AnimationAssistant::main->MoveToSlot(spoon->Owner(), Exit, 1);
    Destroy(marker);
    use.reset();
    UseUp(action);
    co_await Close(spoon);
}

} // namespace Match3Engine
