/*
 * Runs the life of a bomb chip, from its warm-up to its explosion and removal. `Init` builds the
 * explosion from the bomb's type and radius, and a combo or a fish may replace it through
 * `SetExplosion` before the bomb goes off. `DestroyChipFunction` then plays the effects, reports
 * the goal, lets the explosion do its work and finally frees the cell. The order matters, because
 * the goal, the jam and the notice to the board are read from a bomb that is still in place.
 */
#include "match3/specials/chips/Bomb.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/chips/CollectItemData.h"
#include "match3/board/support/EventManager.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/CameraShake.h"
#include "match3/specials/effects/ChipAnimations.h"
#include "match3/specials/explosions/MapExplosion.h"

namespace Match3Engine {

using namespace engine;
using enum BombType;

namespace {

// The course of an explosion, in seconds.
constexpr float RayLead = 0.07f;
// The chip still occupies its cell for this long after the explosion has finished.
constexpr float CellHeldAfterBlast = 0.06f;
// The object outlives its place on the board by this long.
constexpr float RemovalDelay = 0.2f;

constexpr int GoalScore = 1000;

const char* CrushSoundOf(BombType kind)
{
    return Constants::BombCrushSounds.at(static_cast<size_t>(kind));
}

const char* CreationSoundOf(BombType kind)
{
    switch (kind) {
    case Bomb_H:
    case Bomb_V: return Constants::BOMB_CREATE_SOUND_HV;
    case Bomb_FishFly: return Constants::BOMB_CREATE_SOUND_UFO;
    case Bomb_Square: return Constants::BOMB_CREATE_SOUND_TNT;
    case Bomb_Rainbow: return Constants::BOMB_CREATE_SOUND_RAINBOW;
    default: return "";
    }
}

bool IsLine(BombType kind)
{
    return kind == Bomb_H || kind == Bomb_V;
}

bool ShakesView(BombType kind)
{
    return IsLine(kind) || kind == Bomb_Square;
}

} // namespace

ENGINE_TYPE(Bomb, Component);

void Bomb::Describe(TypeBuilder<Bomb>& type)
{
    ENGINE_FIELDS(type, Radius, BombType, isNaked, color, Energy, Sr, sprites);
    ENGINE_METHODS(type, DestroyChipFunction);
}

// A bomb goes off by itself or through a swap, so it is locked against matching and replacing from
// the start. `Sr` is searched for among the children when the data has not set it.
void Bomb::OnCreate()
{
    SpecialChip::OnCreate();
    FieldAssistant::CacheItem(this);
    if (!Sr)
        Sr = GetComponentInChildren<SpriteRenderer>();
    chip->SetLockMatch(true);
    chip->SetLockReplace(true);
    chip->powerup = Chip::PowerupType::Bomb;
    CallLater(WarmupTime, [this] { Warmuped(); });
}

void Bomb::OnDestroy()
{
    SpecialChip::OnDestroy();
    SetFlyingStatus(false);
    RemoveCachedFlyfish();
}

// `BombType` selects both the sound and the explosion map, so it must be final here. The radius is
// clamped first because it also selects the impulse map, and later the mark in `DoBlotEffect`.
// Until this or `SetExplosion` has run there is no explosion, and `DestroyChipFunction` needs one.
void Bomb::Init(bool silent, bool)
{
    if (!silent)
        AudioAssistant::Shot(CreationSoundOf(BombType));
    Radius = std::clamp(Radius, 0, Constants::BOMB_MAX_RADIUS);
    _explosion =
        std::make_shared<MapExplosion>(&Constants::GetExplosionMap(BombType), Constants::GetImpulseMap1(Radius));
}

// Scales the energy that is already set: 1 becomes 0.7 when `currentP` is below 0 and 1.2 when it
// is above 60. From 0 to 60 inclusive, or without a controller, it stays as it is.
void Bomb::InitBombEnergyOnCurrentP()
{
    constexpr float GenerousAbove = 60;
    const auto difficulty = DodController::Instance();
    if (difficulty && difficulty->currentP < 0)
        Energy *= 0.7f;
    else if (difficulty && difficulty->currentP > GenerousAbove)
        Energy *= 1.2f;
}

void Bomb::Warmuped()
{
    chip->IsWarmingUp = false;
}

void Bomb::RemoveCachedFlyfish()
{
    FieldAssistant::RemoveCachedItem(this);
}

void Bomb::SetIdleAnimation(bool play)
{
    if (play)
        chip->animations->PlayIdleAnimation(chip->animController, true);
    else
        chip->animations->PlayLockedAnimation(chip->animController);
}

void Bomb::OnPointerClick(IHandlerVisitor& visitor)
{
    if (!LockDoubleTapForBomb)
        visitor.OnClick(Ref<Bomb>(this));
}

void Bomb::PickUpJam()
{
    if (const Ref<Slot> slot = chip->GetSlot(); slot && slot->GetJam())
        SpreadJamToExplosionMap = true;
}

// Needs `_explosion` to be set. The goal is reported before the explosion runs, and the cell is
// given up last.
Routine Bomb::DestroyChipFunction()
{
    ++SessionAssistant::main->bombExplodeEventsCount;
    // The test relies on the order of the enum: `Bomb_3H_Fake` and whatever follows it count as
    // fake, so a real kind has to be placed before it.
    if (BombTypeCarried >= Bomb_3H_Fake) {
        co_await FakeBombDestroyChipFunction();
        co_return;
    }

    SetMatching(true);
    PickUpJam();
    // Lines, and the mix of two lines, push their neighbours first, and the routine waits for that
    // push before the bomb itself bursts.
    if (IsLine(BombType) || _explosion->GetMixExplosionType() == Constants::MixExplosionType::Mix_H_V) {
        AudioAssistant::Shot(CrushSoundOf(Bomb_H));
        co_await _explosion->Impulse(this);
    } else if (BombType == Bomb_Square) {
        AudioAssistant::Shot(CrushSoundOf(Bomb_Square));
    }
    chip->animations->PlayDestroyAnimation(GetComponent<ClipPlayer>());
    ShakeAndSound();
    DoCrushEffectPS();
    co_await Seconds(RayLead);

    ReportGoal();
    // Without a cell the bomb ends here, with its effects shown and its goal reported but its
    // explosion not run. A fish is let through, since it goes off in flight, away from a cell.
    if (!chip->parentSlot && BombType != Bomb_FishFly) {
        Log("[Bomb.DestroyChipFunction] Bomb not in slot   -  有可能是飞鱼炸弹;或棋子合成炸弹导致的激活");
        SetMatching(false);
        chip->destroing = false;
        Destroy(Owner());
        co_return;
    }
    // Hides the picture alone, because the object must last until `LeaveBoard`.
    Sr->Owner()->SetActive(false);
    co_await _explosion->Do(this);

    SetMatching(false);
    // The notice names the cell, so it has to go out before `LeaveBoard` takes the chip out of it.
    if (chip->GetSlot() && BombType != Bomb_FishFly)
        EventManager::NotifyChipDestroy(chip->GetSlot());
    co_await Seconds(CellHeldAfterBlast);
    co_await LeaveBoard();
}

// Leaves out the sound, the effects, the goal and the matching flag of a real bomb.
Routine Bomb::FakeBombDestroyChipFunction()
{
    co_await _explosion->Do(this);
    co_await LeaveBoard();
}

Routine Bomb::LeaveBoard()
{
    chip->ParentRemove();
    co_await Seconds(RemovalDelay);
    Destroy(Owner());
}

// A fish shakes the view for its cargo: one that carries `Bomb_Square` shakes it and sounds like a
// square bomb, while one that carries nothing of the kind does neither. Lines and squares get no
// sound here, as `DestroyChipFunction` has already played it.
void Bomb::ShakeAndSound() const
{
    const bool dropsCargo = BombType == Bomb_FishFly && ShakesView(BombTypeCarried);
    if (dropsCargo || ShakesView(BombType))
        CameraShake::ShakeView(0.16f, 0.06f, 0.1f);
    if (dropsCargo)
        AudioAssistant::ShotForced(CrushSoundOf(BombTypeCarried), 0);
}

void Bomb::DoCrushEffectPS() const
{
    std::string group = Constants::BombCrushEffects.at(static_cast<size_t>(BombType));
    if (BombType == Bomb_FishFly || BombType == Bomb_Square)
        group += "_0";
    SessionAssistant::ShowEffect(group, WorldPosition());
}

void Bomb::DoBlotEffect() const
{
    SessionAssistant::ShowEffect(Constants::BombBlotEffects.at(Radius), WorldPosition());
}

// Square bombs are not offered to the goals. The score popup appears only if a goal has accepted
// the bomb.
void Bomb::ReportGoal() const
{
    if (BombType == Bomb_Square)
        return;
    const CollectItemData data{
        .id = Constants::GetBombCollectID(BombType), .item = Owner(), .bornPos = WorldPosition()};
    if (SessionAssistant::logic->Collect(data))
        HUDController::SetScorePopup(WorldPosition(), ChipSet::GetRandomSimpleChipId(), GoalScore);
}

} // namespace Match3Engine
