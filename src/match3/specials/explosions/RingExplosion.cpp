/*
 * Runs two waves from one centre: Impulse pushes chips over the impulse map, while DoExplosion
 * walks the explosion map, pushing chips and hitting cells. Do awaits only the second, so the
 * first may outlast it. Subclasses choose through the virtual hooks which layers are hit early,
 * whether idle clips stop and what happens on scoring.
 */
#include "match3/specials/explosions/RingExplosion.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/explosions/Blast.h"

namespace Match3Engine {

using namespace engine;

namespace {

// By force.
constexpr std::array PushDurations{0.16f, 0.28f, 0.37f, 0.36f};
constexpr std::array ImpulseDelays{0.15f, 0.24f, 0.35f, 0.42f};

constexpr float RingPause = 0.04f;
constexpr int ChipScore = 120;

// This is the guard before both tables are indexed, so each needs BOMB_MAX_RADIUS + 1 entries.
bool IsKnownForce(int force)
{
    return force >= 0 && force <= Constants::BOMB_MAX_RADIUS;
}

} // namespace

Routine RingExplosion::Do(Ref<Slot> center)
{
    center->StartRoutine(Impulse(center));
    co_await DoExplosion(center);
}

Routine RingExplosion::Impulse(Ref<Slot> center)
{
    // An unknown force skips the delay, but the rings are still pushed.
    if (IsKnownForce(_force))
        co_await Seconds(ImpulseDelays[_force]);
    co_await Blast::PushRings(_impulseMap1, Blast::Centre::Of(*center), _force, StopsIdleClips());
}

Routine RingExplosion::DoExplosion(Ref<Slot> center)
{
    if (!_explosionMap1)
        co_return;

    const auto centre = Blast::Centre::Of(*center);
    std::vector<Ref<Slot>> explosionSlot;
    float lastPush = 0;
    float longestPush = 0;
    for (const Constants::Shape& ring : *_explosionMap1) {
        for (const Position offset : ring) {
            const Ref<Slot> slot = centre.SlotAt(offset);
            if (!slot)
                continue;
            if (Blast::ExposedChip(slot)) {
                const Vec3 away = slot->WorldPosition() - centre.world;
                const float stress = Blast::Stress(_force, glm::length(away));
                // A chip that is not loose leaves lastPush as it was, while a stress at or below
                // the threshold sets it to 0.
                lastPush =
                    stress > Blast::StressThreshold ? Push(slot, Normalized(away), stress).value_or(lastPush) : 0;
                longestPush = std::max(longestPush, lastPush);
            }
            if (IsHitEarly(slot))
                Blast::HitLater(slot, 0);
            else
                explosionSlot.push_back(slot);
        }
        co_await Seconds(RingPause);
    }

    // The slots are tested again because time has passed since they were collected. The delay
    // leaves out the pauses already spent: with force 2 and a last push of 0.37 it is 0.37 - 3 *
    // 0.04 = 0.25 seconds.
    for (const Ref<Slot>& slot : explosionSlot)
        if (slot)
            Blast::HitLater(slot, lastPush - RingPause * static_cast<float>(_force + 1));
    co_await Seconds(longestPush);
}

std::optional<float> RingExplosion::Push(Ref<Slot> slot, Vec3 away, float strength) const
{
    const Chip& chip = *slot->GetChip();
    // An empty result tells DoExplosion that this chip has no push to wait for.
    if (!Blast::IsLoose(*slot, chip))
        return {};
    if (StopsIdleClips())
        Blast::StopIdleClip(chip);
    // The popup and OnScored depend on this mark, so a chip reached again does not have to score
    // again.
    if (Blast::MarkPushed(chip)) {
        HUDController::SetScorePopup(slot->WorldPosition(), chip.id, ChipScore);
        OnScored();
    }
    if (!IsKnownForce(_force))
        return {};
    return AnimationAssistant::main->AnimateImpulse(chip.artRoot, away, strength, PushDurations[_force]);
}

bool RingExplosion::IsHitEarly(Ref<Slot> slot) const
{
    const Ref<Chip> chip = Blast::ExposedChip(slot);
    if (!chip || !chip->explosionStressEnable)
        return false;
    return slot->GetBlock() || chip->powerup == Chip::PowerupType::Bomb ||
           LayersTakeEarlyHit(slot->GetAbility<HoneyAbility>() != nullptr,
                              slot->GetAbility<MinionAbility>() != nullptr);
}

} // namespace Match3Engine
