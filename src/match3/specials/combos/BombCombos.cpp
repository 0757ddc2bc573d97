// The combos of two bombs. In each the two spring apart, clash over the target's cell, and one of them goes off.

#include "events/daily/DailyQuestController.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/CameraShake.h"
#include "match3/specials/explosions/MixExplosionShapes.h"

namespace Match3Engine {

using namespace engine;
using Constants::MixBombType;

namespace {

/// Between the reseating of the chips and their show.
constexpr float OpeningPause = 0.05f;
/// The share of the show after which the burst comes.
constexpr float BurstMoment = 0.9f;
// The target is drawn at this order in every show. A swapped chip given UpperOrder, 101 against
// 100, is drawn in front of it.
constexpr int LowerOrder = 100;
constexpr int UpperOrder = 101;

void ReportCombo(MixBombType kind)
{
    if (const auto quests = DailyQuestController::Instance())
        quests->TryUpdateMixBomb(kind, 1);
}

/// The two chips of a combo and where they lay when it began. The session is busy while it exists.
class Pair {
public:
    // The cells are read from the chips here, so a routine has to build its pair before the first
    // SetChip. From then on slotTarget still names the cell where the target lay, whoever sits
    // there.
    Pair(Ref<Chip> swappedChip, Ref<Chip> targetChip)
        : swapped(swappedChip), target(targetChip), slotSwapped(swapped->parentSlot), slotTarget(target->parentSlot)
    {
        // The mark stays for the whole show. Of the routines below, only DoubleSquareBombRoutine
        // takes it back before it sets its chip off.
        swapped->destroing = target->destroing = true;
    }

    /// Lifts both above the board and lets them spring apart; returns how long that takes.
    float Show(int swappedOrder, bool asFish) const
    {
        target->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, LowerOrder);
        swapped->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, swappedOrder);
        SetLights(true);
        // Fish swim on past each other, while other bombs recoil.
        const Side side = asFish ? SwapSide() : Utils::MirrorSide(SwapSide());
        // A chip swapped from x 2 to x 3 has the swap side Right. As a fish pair, it plays the
        // Right clip and the target the mirrored one. With other bombs the side is mirrored first,
        // so the two clips change places.
        const auto clipFor = asFish ? AnimationAssistant::GetBombMixFishShowAnimation
                                    : AnimationAssistant::GetBombMixTargetShowAnimation;
        AnimationExtension::PlayAnimation(target->animController, clipFor(Utils::MirrorSide(side)));
        // Only the swapped chip's clip sets the wait. Without a player it is 0, and the burst then
        // follows without delay.
        return AnimationExtension::PlayAnimation(swapped->animController, clipFor(side));
    }

    Routine FishShow(int swappedOrder) const
    {
        co_await Seconds(Show(swappedOrder, true));
        Burst();
        SetLights(false);
    }

    // The burst comes before the clips end: with a clip of 1 s it shows at 0.9 s, and the lights
    // go out at 1 s. FishShow waits for the full clip instead.
    Routine BombShow(int swappedOrder) const
    {
        const float wait = Show(swappedOrder, false);
        co_await Seconds(BurstMoment * wait);
        Burst();
        co_await Seconds((1 - BurstMoment) * wait);
        SetLights(false);
    }

    // The declaration order matters: the constructor reads the cells through these two members, so
    // they must be initialised before slotSwapped and slotTarget.
    const Ref<Chip> swapped, target;
    const Ref<SlotForChip> slotSwapped, slotTarget;

private:
    Side SwapSide() const
    {
        const Slot& from = *slotSwapped->slot;
        const Slot& to = *slotTarget->slot;
        // The column is compared first, so the row decides only within one column. Rows count
        // upwards: from y 2 to y 3 is Top.
        if (from.x != to.x)
            return to.x < from.x ? Side::Left : Side::Right;
        return from.y < to.y ? Side::Top : Side::Bottom;
    }

    void SetLights(bool on) const
    {
        swapped->SetBgLight(on, true);
        target->SetBgLight(on, true);
    }

    void Burst() const { SessionAssistant::ShowEffect("MixPower__explode", slotTarget->WorldPosition()); }

    BusyHold hold{Busy::animate, Busy::matching, Busy::swappingAnimation};
};

/// The carrier goes off for both, and the cargo is gone.
void SetOffCarrying(Bomb& carrier, const Bomb& cargo)
{
    // What is carried and the explosion must be in place before the last line, which sets the
    // carrier off with them.
    carrier.BombTypeCarried = cargo.BombType;
    carrier.BombColorCarried = cargo.color;
    carrier.SetExplosion(Constants::GetExplosion(carrier.BombType, cargo.BombType));
    cargo.GetChip()->HideChip();
    carrier.GetChip()->ForceDestroyChipIgnorDestroingStatus();
}

/// Sets off an unseen line bomb that clears three lines.
void FireWideLine(const Slot& slot, BombType line, Constants::SimpleChipColor color, bool spreadsJam)
{
    // The line needs a real powerup on the cell. It is made, hidden and set off within this one
    // call, with no wait between, so its art is never seen.
    const Ref<Chip> chip =
        FieldAssistant::main->AddPowerup(slot.x, slot.y, 0, line, static_cast<int>(color), 0, 0, false, true, false);
    Bomb& bomb = *chip->GetComponent<Bomb>();
    bomb.SpreadJamToExplosionMap = spreadsJam;
    if (line == BombType::Bomb_V) {
        bomb.BombTypeCarried = BombType::Bomb_3V_Fake;
        bomb.SetExplosion(std::make_shared<MixExplosion_3V>());
    } else {
        bomb.BombTypeCarried = BombType::Bomb_3H_Fake;
        bomb.SetExplosion(std::make_shared<MixExplosion_3H>());
    }
    chip->artRoot->SetActive(false);
    AudioAssistant::Shot(Constants::BombCrushSounds[0]);
    CameraShake::ShakeView(0.4f, 0.12f, 0.1f);
    chip->ForceDestroyChipIgnorDestroingStatus();
}

// Asked before a Pair is built, since its constructor reads through both chips.
bool IsOnHand(Ref<Bomb> bomb)
{
    return bomb && bomb->GetChip();
}

} // namespace

Routine BoostManager::DoubleFishBombRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    ReportCombo(MixBombType::DoubleFish);
    const Pair pair(swappedChip, targetChip);
    // Both chips change cells here, so the swapped one goes off from the target's cell.
    pair.slotSwapped->SetChip(targetChip);
    pair.slotTarget->SetChip(swappedChip);
    co_await Seconds(OpeningPause);

    CameraShake::ShakeView(0.35f, 0.12f, 0.5f);
    co_await pair.FishShow(LowerOrder);
    if (const auto quests = DailyQuestController::Instance())
        quests->TryUpdateBombCreate(BombType::Bomb_FishFly, swappedChip->id, 1);
    // One chip goes off for both fish. The count has to be set before the destruction that uses
    // it, and the target is merely hidden.
    swappedChip->GetComponent<FlyFishBomb>()->SpawnFishCount = 3;
    swappedChip->ForceDestroyChipIgnorDestroingStatus();
    targetChip->HideChip();
}

Routine BoostManager::FishAndOtherBombRoutine(Ref<Bomb> swapped, Ref<Bomb> target, int whoisfish)
{
    if (!IsOnHand(swapped) || !IsOnHand(target))
        co_return;
    // With whoisfish 1 the target is the fish and the swapped bomb its cargo.
    const Ref<Bomb> fish = whoisfish == 0 ? swapped : target;
    const Ref<Bomb> cargo = whoisfish == 0 ? target : swapped;
    const Pair pair(swapped->GetChip(), target->GetChip());
    // The fish has to end in the target's cell. The swapped chip is seated there first, and when
    // the target is the fish it takes the cell back.
    pair.slotTarget->SetChip(pair.swapped);
    if (fish == target)
        pair.slotTarget->SetChip(pair.target);
    co_await Seconds(OpeningPause);

    CameraShake::ShakeView(0.3f, 0.12f, 0.45f);
    co_await pair.FishShow(UpperOrder);
    SetOffCarrying(*fish, *cargo);
    // The kind of combo depends on the cargo, so it is reported here and not at the start. A cargo
    // of another type reports nothing.
    if (cargo->BombType == BombType::Bomb_H || cargo->BombType == BombType::Bomb_V)
        ReportCombo(MixBombType::Stripped_Fish);
    else if (cargo->BombType == BombType::Bomb_Square)
        ReportCombo(MixBombType::Square_Fish);
}

Routine BoostManager::DoubleSquareBombRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    constexpr float ShakingTime = 0.02f;
    ReportCombo(MixBombType::DoubleSquare);
    const Pair pair(swappedChip, targetChip);
    pair.slotTarget->SetChip(swappedChip);
    co_await Seconds(OpeningPause);

    co_await pair.BombShow(UpperOrder);
    // Both go dark for a moment, and the swapped one comes back on with its new glow, which restarts its art.
    swappedChip->artRoot->SetActive(false);
    targetChip->artRoot->SetActive(false);
    targetChip->HideChip();
    const auto bomb = swappedChip->GetComponent<Bomb>();
    // The swapped chip alone goes off for both squares, with this shape in place of its own.
    bomb->SetExplosion(std::make_shared<MixExplosion_9x9>());
    swappedChip->swappingAnim = false;
    AnimationExtension::PlayAnimation(swappedChip->animController, "Shaking");
    bomb->bgEffectPs = ContentAssistant::main->GetItem("Combine_ overall", Vec3(0));
    // The effect was made at zero, and keeping its local values puts it at the origin of the art
    // root, so it moves and hides with the chip.
    bomb->bgEffectPs->SetParent(swappedChip->artRoot, Keep::Local);
    bomb->bgEffectPs->SetLocalScale(Vec3(1));
    swappedChip->artRoot->SetActive(true);
    co_await Seconds(ShakingTime);

    AudioAssistant::Shot(Constants::BombCrushSounds[4]);
    swappedChip->destroing = false;
    swappedChip->ForceDestroyChipIgnorDestroingStatus();
}

Routine BoostManager::DoubleStrippedBombRoutine(Ref<Bomb> swapped, Ref<Bomb> target)
{
    ReportCombo(MixBombType::DoubleStripped);
    Log(" //MixPowerups  横竖消交换逻辑");
    const Pair pair(swapped->GetChip(), target->GetChip());
    pair.slotTarget->SetChip(pair.swapped);
    co_await Seconds(OpeningPause);

    co_await pair.BombShow(LowerOrder);
    // The swapped bomb already sits in the target's cell and goes off there, with an explosion
    // chosen from both types.
    SetOffCarrying(*swapped, *target);
    CameraShake::ShakeView(0.4f, 0.07f, 0.1f);
}

Routine BoostManager::StrippedAndSquareBombRoutine(Ref<Bomb> strippedBomb, Ref<Bomb> squareBomb, int targetOrder)
{
    constexpr float ColumnsTime = 0.6f;
    constexpr float RowsTime = 0.36f;
    Log(" //MixPowerups  横竖消和泡芙炸弹交换逻辑");
    ReportCombo(MixBombType::Stripped_Square);
    if (!IsOnHand(strippedBomb) || !IsOnHand(squareBomb))
        co_return;
    // The jam mark and the colour are taken now, because both chips are hidden before the lines
    // that inherit them are fired. One bomb with the mark is enough for both lines.
    const bool jamSpreadFlag = strippedBomb->SpreadJamToExplosionMap || squareBomb->SpreadJamToExplosionMap;
    const auto squareBombColor = squareBomb->color;
    const bool squareIsTarget = targetOrder == 1;
    // The arguments come by type, while a pair goes by who moved. With targetOrder 1 the line bomb
    // is the swapped one, with 0 the square bomb is.
    const Pair pair((squareIsTarget ? strippedBomb : squareBomb)->GetChip(),
                    (squareIsTarget ? squareBomb : strippedBomb)->GetChip());
    pair.slotSwapped->SetChip(pair.target);
    co_await Seconds(OpeningPause);

    CameraShake::ShakeView(0.1f, 0.05f, 0.4f);
    // Halfway between the two cells: for centres at x 2 and x 3 the light stands at 2.5.
    const Vec3 between = Utils::SetZ((pair.slotSwapped->WorldPosition() + pair.slotTarget->WorldPosition()) / 2.f, 0);
    const Ref<SceneObject> light = ContentAssistant::main->GetItem("MixPower_bg_light_2", between);
    // Under the cell, it also goes when the board is removed during the show.
    light->SetParent(pair.slotTarget->Owner());
    co_await pair.BombShow(UpperOrder);
    Destroy(light);
    // Neither bomb goes off itself. Both make way for the two line bombs created on the target's
    // cell.
    pair.target->HideChip();
    pair.swapped->HideChip();

    FireWideLine(*pair.slotTarget->slot, BombType::Bomb_V, squareBombColor, jamSpreadFlag);
    co_await Seconds(ColumnsTime);
    // The rows are a second wave and count as an event of their own, besides the one MixPowerups
    // counts before it starts a combo.
    SessionAssistant::CountEvent();
    FireWideLine(*pair.slotTarget->slot, BombType::Bomb_H, squareBombColor, jamSpreadFlag);
    // The pair lives until this wait is over, so the session stays busy through both waves.
    co_await Seconds(RowsTime);
}

} // namespace Match3Engine
