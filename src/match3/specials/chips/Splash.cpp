/*
 * Runs a splash from its idle look to its removal. DestroyChipFunction reads the chip that it was
 * swapped with and hands a colour, a powerup and a bomb kind to ActivateForChips, which stores
 * them and starts one of two coroutines. Both choose their target cells first and then fire one
 * projectile at each. The paint course ends there; the bomb course waits for the board, gathers
 * the bombs of its own colour and sets them off. The stored values must be in place before a
 * coroutine starts, because the filters and projectiles read them.
 */
#include "match3/specials/chips/Splash.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/ColorTargets.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/BoardEffects.h"
#include "match3/specials/splash/RaySplashMixSettings.h"
#include "match3/specials/splash/SplashBombFlyingFx.h"
#include "ui/animation/UIAnimationAssistant.h"

namespace Match3Engine {

using namespace engine;

namespace {

// The course of an activation, in seconds.
constexpr float WindUp = 1.2f;
constexpr float ShotInterval = 0.05f;
constexpr float Afterglow = 0.3f;

// Positions among the clips of "ChipEffectArr".
constexpr int WindUpSound = 1;
constexpr int FinishSound = 3;

// A bomb without the FlyFishBomb component counts as not flying.
bool IsFlyingFish(const Bomb& bomb)
{
    const auto fish = bomb.GetComponent<FlyFishBomb>();
    return fish && fish->isFlyingObj;
}

} // namespace

ENGINE_TYPE(Splash, ColorSpecial);

void Splash::Describe(TypeBuilder<Splash>& type)
{
    ENGINE_REQUIRED(type, VarrowGraphicData, psMatch);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Splash::OnCreate()
{
    ColorSpecial::OnCreate();
    chip->powerup = Chip::PowerupType::Splash;
}

void Splash::OnDestroy()
{
    Log("关注点: 着色糖未激活就被摧毁 或 双着色糖 激活 或 着色糖+炸弹？");
    ColorSpecial::OnDestroy();
}

void Splash::OnPointerClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<Splash>(this));
}

// The colour is stored even when it is not a simple one; the clip and the particles are then left
// as they were. It has to be stored first, because the idle clip is named after it.
void Splash::SetColor(int color)
{
    chipColor = color;
    if (!IsSimpleColor(color))
        return;
    PlayVarrowAnimation(Animation::Idle);
    psIdle->GetComponentInChildren<RaySplashMixSettings>(Inactive::Include)->InitColor(chipColor, true);
}

void Splash::PlayVarrowAnimation(Animation _type) const
{
    constexpr std::array Prefixes{"SplashIdle_",         "SplashActivation_",   "SplashActivation_D_",
                                  "SplashActivation_L_", "SplashActivation_R_", "SplashActivationloop_"};
    constexpr int ActiveLift = 100;
    // The lift is added to the present order, so PreActivate followed by an activation raises it
    // by 200.
    if (_type != Animation::Idle)
        VarrowGraphicData->SetSortingOrder(VarrowGraphicData->SortingOrder() + ActiveLift);
    if (!IsSimpleColor(chipColor))
        return;
    // The prefixes must keep the order of the enum, which starts at 1. ActivationLeft is 4 and
    // takes prefix 3, so colour 2 plays "SplashActivation_L_2".
    const SkeletonAnimData step{.animName = fmt::format("{}{}", Prefixes.at(static_cast<size_t>(_type) - 1), chipColor),
                                .loop = _type == Animation::Idle || _type == Animation::ActivationLoop};
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(VarrowGraphicData, {step}, true);
}

void Splash::PlayExplodeFX(const std::string& dir) const
{
    constexpr float FlashLifetime = 1.25f;
    chip->artRootComponent->SetLayer(Constants::PARTICLES_RENDER_LAYER);
    const Ref<SceneObject> flash = BoardEffects::Attach("Splash_mix_" + dir, chip->artRoot);
    flash->GetComponentInChildren<RaySplashMixSettings>()->InitColor(chipColor, false);
    Destroy(flash, FlashLifetime);
}

void Splash::ShowActivated(Animation animation) const
{
    EnableActivationSound();
    psMatch->SetActive(true);
    PlayVarrowAnimation(animation);
}

void Splash::PreActivate()
{
    ShowActivated(Animation::ActivationLoop);
}

void Splash::DestroyChipFunction()
{
    if (!AcceptDestroyRequest())
        return;
    const Ref<Chip> partner = PreviousSlotChip();
    if (!partner || partner->bonus > Chip::BonusType::Trash) {
        Log("rainbow:: 可能遗漏掉了 rainbow被横竖消引爆的情况  先盲处理一下，待观察");
        // With no colour chosen yet it passes its own, which GetRandomColorNotLikeMe then
        // exchanges for a drawn one.
        ActivateForChips(ActId == -1 ? chipColor : ActId, 0, -1);
    } else if (const auto bomb = partner->GetComponent<Bomb>()) {
        // ActPowerup must already be other than 0 here, or the splash just paints over the bomb's
        // colour.
        ActivateForChips(partner->id, ActPowerup, static_cast<int>(bomb->BombType));
    } else {
        ActivateForChips(partner->id, 0, -1);
    }
}

void Splash::ActivateForChips(int id, int powerup, int bombType)
{
    ActId = GetRandomColorNotLikeMe(id < 0 ? ActId : id);
    Log(" ActId = {} chipColor ={}", ActId, chipColor);
    _actBombType = bombType;
    ActPowerup = powerup;
    chip->destroing = true;
    StartRoutine(ActPowerup != 0 ? ActivateForChipsRoutineBomb() : ActivateForChipsRoutine());
}

// An id that differs from chipColor passes unchanged, even a negative one. The limit on draws ends
// the loop when the chip set yields nothing but its own colour, which is then returned.
int Splash::GetRandomColorNotLikeMe(int _actID) const
{
    constexpr int MaxDraws = 301;
    for (int draws = 0; _actID == chipColor && draws < MaxDraws; ++draws)
        _actID = ChipSet::GetRandomSimpleChipId();
    return _actID;
}

Ref<SplashBombFlyingFx> Splash::NewProjectile(int color) const
{
    constexpr float MouthHeight = 0.6f;
    const Vec3 mouth(WorldPosition().x, WorldPosition().y + MouthHeight, 0);
    const auto projectile = BoardEffects::Spawn("Splash_Tail", mouth)->GetComponent<SplashBombFlyingFx>();
    projectile->SetColor(color, SpreadJamToExplosionMap);
    return projectile;
}

// With ActPowerup at 0 the projectile gets -1 for the bomb kind, whatever _actBombType holds.
float Splash::SplashToTargetSlot(Ref<Slot> targetSlot) const
{
    return NewProjectile(chipColor)->FlytoTarget(targetSlot, ActPowerup != 0 ? _actBombType : -1);
}

float Splash::SplashToTargetSlotDoubleRainbow(Ref<Slot> targetSlot) const
{
    return NewProjectile(ActPowerup)->SplashToTargetDoubleRainbow(targetSlot);
}

void Splash::Announce() const
{
    ReportGoal(ChipType::Bomb_Splash, WorldPosition(), Owner());
    SessionAssistant::ShowEffect(fmt::format("Ray_Splash_{}", chipColor), WorldPosition());
}

// Takes the list by value, so that it lives in the coroutine through the waits. Twenty targets
// take 1.2 + 20 * 0.05 = 2.2 seconds. It returns after the last launch and does not wait for the
// flights.
Routine Splash::Spray(std::vector<Ref<Slot>> slots) const
{
    co_await Seconds(WindUp);
    for (const Ref<Slot>& slot : slots) {
        SplashToTargetSlot(slot);
        co_await Seconds(ShotInterval);
    }
}

bool Splash::TakesForPaint(const Chip& candidate) const
{
    return candidate.id == ActId && candidate.IsChipCanBeTargetBySplash();
}

Routine Splash::ActivateForChipsRoutine()
{
    ShowActivated(Animation::Activation);
    SetMatching(true);
    // A local of the coroutine, so the session stays busy through each wait and also while the
    // routine without a cell runs.
    const BusyHold hold{Busy::processing, Busy::animate};
    // Kept from the start, so that the notice after the spray goes to the cell where the splash
    // was set off.
    const Ref<Slot> home = chip->GetSlot();
    if (!home) {
        Log("this.chip.parentSlot 为空");
        co_await ActivateForChipsRoutineWithNoParentSlot();
        co_return;
    }

    const ColorTargets targets(Cell(), [this](const Chip& other) { return TakesForPaint(other); });
    Announce();
    AudioAssistant::ShotSingle(WindUpSound);
    co_await Spray(targets.slots);
    EventManager::NotifyChipDestroy(home);
    AudioAssistant::ShotSingle(FinishSound);
    co_await Seconds(Afterglow);
    LeaveBoard();
}

// Has to be awaited from ActivateForChipsRoutine, whose busy hold covers it. It notifies no cell,
// since the splash has none.
Routine Splash::ActivateForChipsRoutineWithNoParentSlot()
{
    // Stands in for the splash's own cell, from which the targets are otherwise chosen.
    constexpr Position Origin{1, 8};
    constexpr float AimTime = 0.15f;
    const ColorTargets targets(Origin, [this](const Chip& other) { return TakesForPaint(other); });
    co_await Seconds(AimTime);
    Announce();
    chip->artRoot->SetActive(false);
    for (const Ref<Slot>& slot : targets.slots) {
        SplashToTargetSlot(slot);
        co_await Seconds(ShotInterval);
        co_await Seconds(LightningBornDelay);
    }
    co_await Seconds(Afterglow);
    LeaveBoard();
}

bool Splash::TakesForBombs(const Chip& candidate) const
{
    // The candidate must lie in a cell, because its slot is used without a check.
    if (candidate.GetSlot()->IsFocusedByUFO()) {
        Log("Splash:: 要转换的目标已经被纸飞机锁定了");
        return false;
    }
    // With a negative ActId each candidate is held against a newly drawn colour, so the targets
    // can be of several colours.
    const int color = ActId < 0 ? ChipSet::GetRandomSimpleChipId() : ActId;
    if (candidate.id != color || !candidate.IsChipCanBeTargetBySplash())
        return false;
    const auto bomb = candidate.GetComponent<Bomb>();
    // A plain chip qualifies, and so does a bomb that already is of the wanted kind, unless it is
    // a fish in flight.
    return !bomb || (static_cast<int>(bomb->BombType) == _actBombType && !IsFlyingFish(*bomb));
}

Routine Splash::ActivateForChipsRoutineBomb()
{
    constexpr float ShowBombs = 0.5f, Fuse = 0.03f;
    ShowActivated(Animation::Activation);
    SetMatching(true);
    BusyHold hold{Busy::processing, Busy::animate};
    const Ref<Slot> home = chip->GetSlot();
    if (!home) {
        LeaveBoard();
        co_return;
    }

    ColorTargets targets(Cell(), [this](const Chip& other) { return TakesForBombs(other); });
    Announce();
    co_await Spray(targets.slots);
    EventManager::NotifyChipDestroy(home);
    // The partner has usually gone off with the swap.
    if (const Ref<Chip> partner = PreviousSlotChip(); partner && !partner->destroing)
        FieldAssistant::main->ChangeChipColorTo(partner, chipColor);
    // The bombs are found by their cells and sorted by position, so the chips have to come to rest
    // first.
    co_await Until([] { return SessionAssistant::main->NoFallenChips(); });
    co_await Seconds(ShowBombs);

    const BombMix mix(_actBombType, chipColor);
    co_await Seconds(Fuse);
    targets.Release();
    // A list made before the first bomb goes off, because the blasts may change the cached items
    // that it was gathered from.
    const std::vector<Ref<Chip>> chips = ChipsToSetOff();
    hold.Release(Busy::animate);
    Log("j=slotListCount = {}", chips.size());
    // Backwards through a list that starts at the top left: the lowest row goes first, and each
    // row from right to left.
    std::for_each(chips.rbegin(), chips.rend(), BombDefeatSingle);
    LeaveBoard();
}

bool Splash::SetsOff(const Bomb& bomb) const
{
    const Ref<Chip> bombChip = bomb.GetChip();
    if (!bombChip || !bombChip->GetSlot()) {
        Log("ActivateForChipsRoutineBomb  ");
        return false;
    }
    const auto kind = static_cast<BombType>(_actBombType);
    // Kinds up to Bomb_V form one group, in which any kind answers for any other. A kind above it
    // must match exactly.
    const bool sameKind = kind <= BombType::Bomb_V ? bomb.BombType <= BombType::Bomb_V : bomb.BombType == kind;
    // The colour is the splash's own and not ActId, because its projectiles carry that colour.
    // Bombs of this colour that were there before the spray go off too.
    return sameKind && static_cast<int>(bomb.color) == chipColor && !bombChip->matching && !bombChip->destroing &&
           !IsFlyingFish(bomb);
}

std::vector<Ref<Chip>> Splash::ChipsToSetOff() const
{
    std::vector<Ref<Chip>> chips;
    const auto gather = [&](const auto& bombs) {
        for (const auto& bomb : bombs)
            if (SetsOff(*bomb))
                chips.push_back(bomb->GetChip());
    };
    if (static_cast<BombType>(_actBombType) == BombType::Bomb_FishFly)
        gather(FieldAssistant::GetCachedItems<FlyFishBomb>());
    else
        gather(FieldAssistant::GetCachedItems<Bomb>());
    // The splash is already matching and destroing, which SetsOff refuses, so it joins the list
    // without that test.
    if (chip->GetSlot())
        chips.push_back(chip);
    // Y is negated to put the highest row first. Chips at (2,3), (1,1) and (0,3) become (0,3),
    // (2,3), (1,1).
    std::ranges::stable_sort(chips, {}, [](const Ref<Chip>& each) { return std::pair(-each->Y(), each->X()); });
    return chips;
}

void Splash::BombDefeatSingle(Ref<Chip> i)
{
    // The cell is dealt with while the chip still lies in it. A chip that has lost its cell is
    // still destroyed.
    if (const Ref<Slot> slot = i->GetSlot())
        slot->ProcessMatch(false, false, true);
    i->DestroyChip();
}

} // namespace Match3Engine
