/*
 * Runs a mower from setup through charging to its drive. Initialize takes the cell, chooses art by
 * direction and colour, empties the tank and only then starts charging. UpdateBottle shows the
 * charge, and GoOff starts DestroyLine, which drives from cell to cell, explodes at the last one
 * and destroys the mower. OnDestroy then frees the cell that Initialize locked.
 */
#include "match3/elements/lawnmower/Lawnmower.h"

#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/lawnmower/LawnmowerResources.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/explosions/CrossExplosion.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float ActivationDelay = 0.2f;
// How long the mower stands with its blade out before it drives off.
constexpr float RevvingSeconds = 0.8f;
constexpr Vec3 Mirrored{-1, 1, 1};

} // namespace

ENGINE_TYPE(Lawnmower, ChargedBlock);

void Lawnmower::Describe(TypeBuilder<Lawnmower>& type)
{
    ENGINE_REQUIRED(type, body, bodyFork, bodyForkLink, bodyForkLink2, wheel, shadowfork, shadowforklink, shadowbody,
                    liquidBot, liquidGlass, liquidMat, bottle, blade, Particle, BottleGlowObj, _animation);
}

void Lawnmower::Initialize()
{
    slot->locked = true;
    OccupyCell();
    Paint();
    Face();
    // The list needs a glow for the mower's colour, as the result is used directly here and in
    // StartBodyGlow.
    ElementKit::ArtAt(BottleGlowObj, targetColor)->SetActive(true);
    bottle->Show();
    bottle->GetLiquid()->SetFilled(0);
    blade->Hide();

    // Keeps the radius in range for both maps and the explosion, so -1 becomes 0.
    const int radius = std::clamp(destroyExplosionRadius, 0, Constants::BOMB_MAX_RADIUS);
    _explosion = std::make_shared<CrossExplosion>(Constants::GetExplosionMap1(radius),
                                                  Constants::GetImpulseMap1(radius), radius);
    ChargeFromSessionStart(bottle->Owner(), ChipType::Lawnmower, ActivationDelay);
}

void Lawnmower::Paint()
{
    const auto art = ResourceManager::GetResource<LawnmowerResources>(Constants::PATH_TO_LAWNMOWER_BUILD_SETTINGS);
    body->SetSprite(art->GetBody(direction, targetColor));
    wheel->SetSprite(art->GetWheel(direction, targetColor));
    liquidGlass->SetSprite(art->GetLiquidGlass(direction, targetColor));
    liquidBot->SetSprite(art->GetLiquidBot(direction, targetColor));
    bottle->GetLiquidBot()->SetSprite(art->GetLiquidBot(direction, targetColor));
    bodyFork->SetSprite(art->GetFork(direction, targetColor));
    bodyForkLink->SetSprite(art->GetForkLink(direction, targetColor));
    bodyForkLink2->SetSprite(art->GetForkLink2(direction, targetColor));
    liquidMat->SetMaterial(art->GetLiquidMat(direction, targetColor));
    shadowfork->SetSprite(art->GetShadowFork(direction));
    shadowforklink->SetSprite(art->GetShadowForkLink(direction));
    shadowbody->SetSprite(art->GetShadowBody(direction));
    bottle->GetLiquid()->SetInitPosition(slot);
}

// Sideways mowers keep the default opening clip. Right is mirrored and then falls through to share
// the exhaust of left, so Particle needs at least four entries.
void Lawnmower::Face()
{
    switch (direction) {
    case MoveDirection::Down:
        Particle.at(1)->SetActive(true);
        CarAnimStartString = "CarOpen_down";
        bottle->Owner()->SetLocalPosition({0, 0.237f, 0});
        // Puts the fork in front of its two links.
        bodyFork->SetOrder(25);
        bodyForkLink->SetOrder(24);
        bodyForkLink2->SetOrder(24);
        break;
    case MoveDirection::Up:
        Particle.at(0)->SetActive(true);
        CarAnimStartString = "CarOpen_up";
        bottle->Owner()->SetLocalPosition({0, -0.081f, 0});
        bodyFork->SetOrder(25);
        break;
    case MoveDirection::Right:
        Owner()->SetLocalScale(Mirrored);
        Particle.at(3)->SetLocalScale(Mirrored);
        [[fallthrough]];
    case MoveDirection::Left: Particle.at(3)->SetActive(true); break;
    }
}

void Lawnmower::StartBodyGlow()
{
    UIAnimationAssistant::PlayChildParticles(ElementKit::ArtAt(BottleGlowObj, targetColor));
}

void Lawnmower::UpdateBottle()
{
    StartBodyGlow();
    // The lower bound of 1 avoids a division by zero. With 3 chips of 12, the tank is a quarter
    // full.
    bottle->GetLiquid()->SetFilled(static_cast<float>(_bottleCount) / static_cast<float>(std::max(activateCount, 1)));
}

Routine Lawnmower::DestroyLine()
{
    // Waits before taking the hold, so a mower that is still waiting does not itself mark the
    // board as busy.
    co_await Until([] { return SessionAssistant::main->CanIMove(); });
    const BusyHold hold{Busy::animate, Busy::matching};
    _animation->Play(CarAnimStartString);
    blade->Show();
    ElementKit::PlaySound("Car");
    co_await Seconds(RevvingSeconds);

    ElementKit::PlaySound("Car");
    Ref<Slot> current = slot;
    // Each search starts from the cell just reached, and null ends the drive. If there is no cell
    // ahead at all, current stays the mower's own slot and the explosion happens there.
    while (const Ref<Slot> target = AnimationAssistant::GetNextSlotNotNullAsNewTargetSlot(current, direction, true)) {
        current = target;
        // The score needs the chip's id, so it is shown before RunOver deals with the cell.
        if (const Ref<Chip> chip = target->GetChip())
            ElementKit::ShowScore(target->WorldPosition(), chip->id, 60);
        StartBodyGlow();
        co_await ElementKit::DriveTo(Owner(), target, speed);
        ElementKit::RunOver(target);
    }

    ElementKit::ShowEffect(*this, "Ray_FishFly_0");
    // Waits for the explosion to finish, as the mower that owns it is destroyed below.
    co_await _explosion->Do(current);
    ElementKit::Collect(*this, {.id = ChipType::Lawnmower, .mouldName = Constants::LAWNMOWER_COLLECT});
    RemoveTask();
    SetLevelOnGrid(0);
    Destroy(Owner());
}

void Lawnmower::OnDestroy()
{
    ChargedBlock::OnDestroy();
    // A mower without a slot has nothing to release.
    if (!slot)
        return;
    slot->locked = false;
    slot->gravity = true;
}

} // namespace Match3Engine
