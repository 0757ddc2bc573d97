/*
 * Runs the rainbow's activation, which strikes the chips of one colour with beams.
 * `DestroyChipFunction` looks for a bomb as partner, and `ActivateForChips` stores the colour and
 * bomb type and starts one of two routines. Without a bomb, the struck chips play a defeat clip
 * and are then matched together; with one, they turn into bombs that go off one after another.
 * Both routines end in `Finish`, unless the rainbow has no cell at the start. The clips and
 * effects put on struck chips are remembered, so that `CalmSurvivors` can undo them.
 */
#include "match3/specials/chips/Rainbow.h"

#include "core/RandFuncs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/Utils.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/chips/CollectItemData.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/covers/Shell.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/ColorTargets.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/BoardEffects.h"
#include "match3/specials/effects/beams/SmoothLightning.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr float LandingDelay = 1.2f;
constexpr float JamDelay = 0.1f;
// Ids 0 to 4 have a defeat effect each; the rest share number 4.
constexpr int LastDefeatEffect = 4;
/// The weights of horizontal and vertical line bombs.
constexpr std::array _bombVHTypes{65.f, 35.f};

void MarkShotByRainbow(const Chip& chip)
{
    if (const auto fish = chip.GetComponent<FlyFishBomb>())
        fish->IsShootByRainbow = true;
}

} // namespace

ENGINE_TYPE(Rainbow, ColorSpecial);

void Rainbow::Describe(TypeBuilder<Rainbow>& type)
{
    ENGINE_REQUIRED(type, psMove, RainbowAnimator);
    ENGINE_FIELDS(type, parameters, LightningLifeTime);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Rainbow::OnCreate()
{
    ColorSpecial::OnCreate();
    chip->powerup = Chip::PowerupType::Rainbow;
    chip->SetLockMatch(true);
    RainbowAnimator->Play("Rainbow_Combine");
    // A rainbow that is set off within these 1.2 seconds has been raised to the particle layer.
    // The check keeps the landing from dropping it back in the middle of its animation.
    CallLater(LandingDelay, [this] {
        if (!chip->destroing)
            LandingOnBoard();
    });
}

void Rainbow::OnDestroy()
{
    // Covers a rainbow that goes away before its routine is done. After a full run the lists are
    // already empty and this does nothing.
    ColorSpecial::OnDestroy();
    CalmSurvivors();
}

void Rainbow::OnPointerClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref<Rainbow>(this));
}

void Rainbow::LandingOnBoard()
{
    chip->artRootComponent->SetLayer(Constants::DEFAULT_RENDER_LAYER);
}

void Rainbow::FadeLightning(Ref<SmoothLightning> lightning)
{
    if (lightning)
        lightning->Fade();
}

void Rainbow::ShowActivated() const
{
    EnableActivationSound();
    psIdle->SetActive(false);
    psMove->SetActive(true);
}

void Rainbow::PreActivate()
{
    ShowActivated();
    chip->artRootComponent->SetLayer(Constants::PARTICLES_RENDER_LAYER);
    RainbowAnimator->Play("Rainbow_MixChip");
}

void Rainbow::PlayExplodeAnimation()
{
    chip->artRootComponent->SetLayer(Constants::PARTICLES_RENDER_LAYER);
    RainbowAnimator->Play("Rainbow_Rotate");
}

void Rainbow::DestroyChipFunction()
{
    if (chip->IsWarmingUp) {
        Log("rainbow:: DestroyChipFunction [IsWarmingUp]");
        // Takes the request back, so that the rainbow doesn't count as dying: its landing still
        // happens and a later request can set it off.
        chip->destroing = false;
        return;
    }
    if (!AcceptDestroyRequest())
        return;
    // No colour was chosen, so the session supplies one.
    if (ActId == -1)
        ActId = SessionAssistant::main->getMaxChipColorID();

    // A partner is looked up only for a powerup swap. If it is missing or carries no `Bomb`, the
    // rainbow acts as it does with a plain chip.
    const Ref<Chip> partner = ActPowerup >= 1 ? PreviousSlotChip() : nullptr;
    if (const Ref<Bomb> bomb = partner ? partner->GetComponent<Bomb>() : nullptr) {
        Log("rainbow:: 交换炸弹  color = {} bomb type={}", partner->id, EnumName(bomb->BombType));
        ActivateForChips(ActId, ActPowerup, static_cast<int>(bomb->BombType));
    } else {
        Log("rainbow:: 交换普通棋子");
        ActivateForChips(ActId, 0, -1);
    }
}

void Rainbow::ActivateForChips(int id, int powerup, int bombType)
{
    // With a powerup the session's colour replaces the given id. Without one, id 3 sets `ActId` to
    // 3, -1 asks the session, and other negative ids leave `ActId` as it was.
    if (powerup != 0 || id == -1)
        ActId = SessionAssistant::main->getMaxChipColorID();
    else if (id >= 0)
        ActId = id;
    ActBombType = bombType;
    ActPowerup = powerup;
    // Set before the routine starts, as the landing callback and `CalmSurvivors` both go by it.
    chip->destroing = true;
    StartRoutine(ActPowerup != 0 ? ActivateForChipsRoutineBomb() : ActivateForChipsRoutine());
}

bool Rainbow::BeginActivation()
{
    ShowActivated();
    PlayExplodeAnimation();
    SetMatching(true);
    // A rainbow without a cell leaves the board at once, and the caller must stop on false. On
    // true, the routines can rely on having a home cell.
    if (chip->GetSlot())
        return true;
    LeaveBoard();
    return false;
}

void Rainbow::Finish(Ref<Slot> home)
{
    AudioAssistant::ShotForced(Constants::BombCrushSounds[5]);
    // The home cell comes in as an argument because the routines fetch it before the rainbow
    // leaves the board. Listeners are told only after it has left.
    LeaveBoard();
    EventManager::NotifyChipDestroy(home);
}

void Rainbow::ShootBeam(const Slot& target) const
{
    BoardEffects::Spawn("RainbowLight", WorldPosition())
        ->GetComponent<RainbowLightEffectParticle>()
        ->Emit(WorldPosition(), target.WorldPosition(), parameters,
               [](Ref<ParticleBolt> beam) { Destroy(beam->Owner()); });
    AudioAssistant::Shot(Constants::RAINBOW_SHOOT_LIGHT);
}

void Rainbow::SpreadJamLater(Ref<Slot> slot) const
{
    // The delayed call captures the slot and not the rainbow, so it doesn't matter whether the
    // rainbow still exists when it runs.
    if (SpreadJamToExplosionMap)
        InvokeOnBoard([slot] { slot->ProcessJamSpread(); }, JamDelay);
}

Routine Rainbow::ActivateForChipsRoutine()
{
    constexpr float AimTime = 0.1f, BeamTravel = 0.05f, GoalPause = 0.3f, BurstLead = 0.2f, CrushLifetime = 2.6f;
    // A local of the routine, so it lasts through all the waits and ends with the routine, on the
    // early exit too.
    const BusyHold hold{Busy::swappingAnimation, Busy::processing};
    if (!BeginActivation())
        co_return;
    const Ref<Slot> home = chip->GetSlot();
    ColorTargets targets(Cell(),
                         [this](const Chip& other) { return other.id == ActId && other.IsChipCanBeTargetByRainbow(); });
    co_await Seconds(AimTime);

    AudioAssistant::Shot(Constants::RAINBOW_LIGHT_HIT_CHIP);
    // The targets are struck one by one, each taking 0.05 seconds plus `LightningBornDelay`; ten
    // targets thus add half a second and ten such delays.
    for (const Ref<Slot>& slot : targets.slots) {
        ShootBeam(*slot);
        co_await Seconds(BeamTravel);
        ChipDefeatEffect(slot);
        co_await Seconds(LightningBornDelay);
        // The chip is read again because it may have gone during the waits.
        if (slot->GetChip() && !slot->GetChip()->LockDestroy())
            SpreadJamLater(slot);
    }
    ReportGoal(ChipType::Bomb_Rainbow, WorldPosition(), Owner());
    co_await Seconds(GoalPause);
    co_await Seconds(LightningLifeTime);
    SessionAssistant::ShowEffect(Constants::RAINBOW_CRUSH_EFFECT, WorldPosition());
    co_await Seconds(BurstLead);

    // The rainbow's own cell is added last, so it is matched after its targets.
    targets.slots.push_back(home);
    targets.Release();
    for (const Ref<Slot>& slot : targets.slots)
        slot->ProcessMatch();
    // Has to follow the matching, since only then does `destroing` tell the chips that survived
    // from those that didn't.
    CalmSurvivors();
    BoardEffects::Spawn("Rainbow_crush", WorldPosition(), CrushLifetime);
    Finish(home);
}

void Rainbow::ChipDefeatEffect(Ref<Slot> i)
{
    const Ref<Chip> target = i->GetChip();
    if (!target || !target->animController)
        return;
    int effect = 0;
    // A locked chip keeps its current clip and only gets effect 0 attached.
    if (!target->LockDestroy() && !target->LockGravity() && !target->LockSwap()) {
        // The name must be read before the next line replaces the clip.
        prevAnims.emplace_back(target, Utils::GetCurrAnimationName(target->animController));
        target->animController->Play("RainbowDefeat");
        target->destoriedByRainbow = true;
        // Id 2 gives effect 2, id 7 is capped to 4, and a negative id gives 4 as well.
        effect = target->id >= 0 ? std::min(target->id, LastDefeatEffect) : LastDefeatEffect;
    }
    defeatEffects.push_back(
        BoardEffects::Attach(fmt::format("{}_{}", Constants::RAINBOW_CHIPS_DEFEAT_EFFECT, effect), target->artRoot));
}

void Rainbow::CalmSurvivors()
{
    // The exchange empties the list first, so a second call, as from `OnDestroy`, finds nothing to
    // restore.
    for (const auto& [target, clip] : std::exchange(prevAnims, {})) {
        if (!target || target->destroing || !target->animController)
            continue;
        // No clip was playing when the chip was struck, so there is none to return to.
        if (clip.empty())
            target->animController->Stop();
        else
            target->animController->Play(clip);
    }
    // The effects go for all struck chips, including those that were skipped above.
    for (const Ref<SceneObject>& effect : std::exchange(defeatEffects, {}))
        Destroy(effect);
}

bool Rainbow::TakesForBombs(const Chip& candidate) const
{
    if (candidate.id != ActId || !candidate.IsChipCanBeTargetByRainbow())
        return false;
    if (candidate.powerup == Chip::PowerupType::None)
        return true;
    // A chip with a powerup qualifies only if its bomb is of the partner's type; other special
    // chips of the colour are left alone.
    const auto bomb = candidate.GetComponent<Bomb>();
    return bomb && static_cast<int>(bomb->BombType) == ActBombType;
}

Routine Rainbow::ActivateForChipsRoutineBomb()
{
    constexpr float AimTime = 0.15f, BeamInterval = 0.08f, BlastInterval = 0.03f;
    const BusyHold hold{Busy::swappingAnimation, Busy::processing};
    if (!BeginActivation())
        co_return;
    const Ref<Slot> home = chip->GetSlot();
    ColorTargets targets(Cell(), [this](const Chip& other) { return TakesForBombs(other); });
    // Marks the fish that are already on the board. No wait lies between the selection and this
    // loop, so the chips are still in their cells.
    for (const Ref<Slot>& slot : targets.slots)
        MarkShotByRainbow(*slot->GetChip());
    co_await Seconds(AimTime);

    AudioAssistant::Shot(Constants::RAINBOW_LIGHT_HIT_CHIP);
    for (const Ref<Slot>& slot : targets.slots) {
        ShootBeam(*slot);
        ChipToBomb(slot);
        co_await Seconds(BeamInterval);
    }
    targets.Release();

    // Made after the loop because `ChipToBomb` can change `ActBombType`.
    const BombMix mix(ActBombType, ActId);
    SessionAssistant::ShowEffect(Constants::RAINBOW_CRUSH_EFFECT, WorldPosition());
    co_await Seconds(BlastInterval);
    // Added last and so exploded first, as the list is run backwards: cells A, B, C and the
    // previous cell P go off as P, C, B, A, 0.03 seconds apart.
    if (PreviousSlot())
        slotListForCurBomb.push_back(PreviousSlot());
    for (auto slot = slotListForCurBomb.rbegin(); slot != slotListForCurBomb.rend(); ++slot) {
        co_await Seconds(BlastInterval);
        (*slot)->ProcessExplode();
    }
    ReportGoal(ChipType::Bomb_Rainbow, WorldPosition(), Owner());
    Finish(home);
}

void Rainbow::ChipToBomb(Ref<Slot> i)
{
    const Ref<Chip> old = i->GetChip();
    if (!old)
        return;
    // Comes before the next check, so that a chip which isn't converted still spreads jam.
    SpreadJamLater(i);
    if (old->powerup != Chip::PowerupType::None || old->bonus != Chip::BonusType::None || old->destroing)
        return;

    // Locked only after the early returns, so no path leaves the cell locked.
    i->locked = true;
    // Read from the old chip before it is replaced, and handed to the bomb so that the shell keeps
    // its power.
    const int shellPow = old->shell ? old->shell->power : 0;
    // Line bombs are drawn anew, 65 to 35. The drawn index is used as the type, which relies on
    // `Bomb_H` being 0 and `Bomb_V` being 1.
    if (ActBombType == static_cast<int>(BombType::Bomb_H) || ActBombType == static_cast<int>(BombType::Bomb_V))
        ActBombType = RandFuncs::Sample(_bombVHTypes);
    // The old chip is collected while it still exists, as its object and position are passed on.
    SessionAssistant::logic->Collect(
        {.id = ActId, .item = old->Owner(), .bornPos = old->WorldPosition(), .upScale = 1});
    const Ref<Chip> bomb =
        FieldAssistant::main->AddPowerup(i->x, i->y, 0, static_cast<BombType>(ActBombType), ActId, 0, shellPow);
    // The blast may come within a few hundredths of a second, and a chip that is warming up can
    // refuse it, as `DestroyChipFunction` does here.
    bomb->IsWarmingUp = false;
    // A fish made just now was not there for the marking at the start of the routine.
    MarkShotByRainbow(*bomb);
    slotListForCurBomb.push_back(i);
    BoardEffects::Attach("Rainbow_Chip2Bomb", bomb->Owner());
    i->locked = false;
}

} // namespace Match3Engine
