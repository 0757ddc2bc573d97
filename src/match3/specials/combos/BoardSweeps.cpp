// The combos of rainbows and splashes, which sweep the whole board.

#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "match3/blockers/Block.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/ColorTargets.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/BoardEffects.h"
#include "match3/specials/effects/CameraShake.h"
#include "match3/specials/effects/pool/ManualPushParticleEffect.h"
#include "match3/specials/effects/pool/PoolManager.h"

namespace Match3Engine {

using namespace engine;
using Constants::MixBombType;
using Constants::PARTICLES_RENDER_LAYER;

namespace {

/// Between the steps that open a show.
constexpr float Beat = 0.05f;

/// The two chips of a combo, which change cells, and the cells of its wave. The session is busy while it exists.
class Sweep {
public:
    // Both chips must lie in cells. slotA and slotB keep the cells they started from while the
    // chips trade places below, so afterwards the swapped chip lies in slotB. The slots are a
    // copy, which can be sorted without disturbing the board's own list.
    Sweep(Ref<Chip> swappedChip, Ref<Chip> targetChip, MixBombType kind = MixBombType::None)
        : swapped(swappedChip), target(targetChip), slotA(swapped->GetSlot()), slotB(target->GetSlot()),
          slots(FieldAssistant::main->allSlots)
    {
        swapped->destroing = target->destroing = true;
        // The mix of a rainbow and a splash passes no kind, so it is not counted for a quest here.
        if (const auto quests = DailyQuestController::Instance(); quests && kind != MixBombType::None)
            quests->TryUpdateMixBomb(kind, 1);
        // Whole-number division puts the centre on a cell: x of 3 and 4 give 3.
        const Position centre{(slotA->x + slotB->x) / 2, (slotA->y + slotB->y) / 2};
        // Squares sort like the distances themselves: a cell 2 across and 1 up has 5 and comes
        // before one 3 across with 9. Cells at the same distance keep the board's order.
        std::ranges::stable_sort(slots, {}, [centre](const Ref<Slot>& slot) {
            const int dx = slot->x - centre.x, dy = slot->y - centre.y;
            return dx * dx + dy * dy;
        });
        SessionAssistant::CountEvent();
        slotA->slotForChip->SetChip(target);
        slotB->slotForChip->SetChip(swapped);
    }

    /// On which side of the target the swapped chip lay.
    Side SwappedSide() const
    {
        // Read from the starting cells, so the answer holds after the chips have traded places. A
        // swapped chip from x 4 beside a target at x 3 gives Right; in one column, the lower y
        // gives Bottom.
        if (slotA->x != slotB->x)
            return slotB->x < slotA->x ? Side::Right : Side::Left;
        return slotA->y < slotB->y ? Side::Bottom : Side::Top;
    }

    Vec3 Midpoint() const { return Utils::SetZ((slotA->WorldPosition() + slotB->WorldPosition()) / 2.f, 0); }

    // Counts the combo as one bomb explosion. Explode and StripBoard both begin with it, so a
    // combo runs one or the other.
    void BeginWave() const
    {
        ++SessionAssistant::main->bombExplodeEventsCount;
        slotA->ProcessMatch(false);
        slotB->ProcessMatch(false);
    }

    /// The end of two chips of a kind.
    Routine Explode(int goalId) const
    {
        // Spreads the work over frames: 81 cells make seven pauses.
        constexpr int CellsPerFrame = 11;
        constexpr float Afterglow = 0.3f;
        BeginWave();
        for (int count = 0; const Ref<Slot>& slot : slots) {
            slot->ProcessExplode();
            if (++count % CellsPerFrame == 0)
                co_await NextFrame();
        }
        // Once for each of the two chips, and before RemoveChips, because the report reads the
        // position of one and the owner of the other.
        for (int i = 0; i < 2; ++i)
            ColorSpecial::ReportGoal(goalId, swapped->WorldPosition(), target->Owner());
        RemoveChips();
        co_await Seconds(Afterglow);
    }

    // Has to come after everything that reads the chips, such as the goal reports.
    void RemoveChips() const
    {
        for (const Ref<Chip>& chip : {swapped, target}) {
            chip->ParentRemove();
            Destroy(chip->Owner());
        }
    }

    // Declared before the cells, because members are initialised in this order and the cells are
    // read from the chips.
    const Ref<Chip> swapped, target;
    /// Where the two lay at first.
    const Ref<Slot> slotA, slotB;
    /// Nearest first.
    std::vector<Ref<Slot>> slots;

private:
    BusyHold hold{Busy::grassCutRound, Busy::animate, Busy::matching, Busy::swappingAnimation};
};

/// An effect that is out of the session's pool for as long as this exists.
class BorrowedEffect {
public:
    // The pop reads this->group, since the parameter of the same name has been moved from by then.
    // The members must stay declared in the order group, pool, item, as each needs the ones before
    // it.
    BorrowedEffect(std::string group, Vec3 position)
        : group(std::move(group)), pool(SessionAssistant::main->Pool()),
          item(pool->Pop<ManualPushParticleEffect>(this->group, PooledEffect::Memento(position)))
    {
    }
    // A copy would push the same item into the pool a second time.
    BorrowedEffect(const BorrowedEffect&) = delete;
    ~BorrowedEffect()
    {
        // Nothing goes back when the pool no longer exists or the pop gave no item.
        if (pool && item)
            pool->Push(group, item);
    }

private:
    std::string group;
    Ref<ObjectPool::PoolManager> pool;
    Ref<ManualPushParticleEffect> item;
};

/// The colour that the helper collects, or else yellow.
int DoubleSplashColor()
{
    const auto game = GameController::Instance();
    const int color = game && game->currentNPC ? game->currentNPC->ChipToCollect : ChipType::None;
    return IsSimpleColor(color) ? color : ChipType::ChipYellow;
}

/// The splash springs to that side of its partner, and leans toward it.
void ShowMixing(const Splash& splash, Side side)
{
    using enum Splash::Animation;
    // The flash and the clip are named after the side opposite to `side`: Right gives "L" and
    // ActivationLeft. Plain Activation serves as the upward clip.
    const auto [flash, animation] = side == Side::Right    ? std::pair("L", ActivationLeft)
                                    : side == Side::Left   ? std::pair("R", ActivationRight)
                                    : side == Side::Bottom ? std::pair("U", Activation)
                                                           : std::pair("D", ActivationDown);
    splash.VarrowGraphicData->SetSorting(PARTICLES_RENDER_LAYER, 0);
    splash.PlayExplodeFX(flash);
    AnimationExtension::PlayAnimation(splash.chip->animController,
                                      AnimationAssistant::GetRainbowMixTargetShowAnimation(side));
    splash.PlayVarrowAnimation(animation);
}

Vec3 FountainPosition(const Sweep& sweep)
{
    // A pair in one column has the fountain above its midpoint, higher when the swapped chip came
    // from below. A pair in one row has it above slotB, where the swapped chip now lies.
    switch (sweep.SwappedSide()) {
    case Side::Bottom: return sweep.Midpoint() + Vec3(0, 1.9f, 0);
    case Side::Top: return sweep.Midpoint() + Vec3(0, 1.3f, 0);
    default: return sweep.slotB->WorldPosition() + Vec3(0, 0.8f, 0);
    }
}

// The list is complete before the first shot, so chips that change during the spray do not disturb
// the loop. Chips with a powerup are left out, as are those without a cell.
std::vector<Ref<Slot>> PaintableSlots(const Slot& origin)
{
    std::vector<Ref<Slot>> slots;
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip && chip->GetSlot() && chip->bonus <= Chip::BonusType::TashWColor &&
            chip->powerup == Chip::PowerupType::None)
            slots.push_back(chip->GetSlot());
    ColorTargets::SortFromTop(slots, {origin.x, origin.y});
    return slots;
}

/// Each hit is an event of its own, since most things take only one in each.
template <class Layer, class Hit>
void HitRepeatedly(Ref<Layer> layer, int times, Hit hit)
{
    // The layer is tested before each hit: a missing one takes none, and one that an earlier hit
    // has destroyed ends the loop.
    for (int left = times; left > 0 && layer; --left) {
        SessionAssistant::CountEvent();
        std::invoke(hit, *layer);
    }
}

// Each layer is looked up only after the one before it has been hit, so the lookup sees what that
// hit left behind.
void StripLayers(const Slot& slot)
{
    if (const Ref<Block> block = slot.GetBlock()) {
        Log("lm: slots[i].GetBlock().ProcessExplodeIn() level={}", block->level);
        // The level is read once, before the first hit. A block of level 3 gets three events with
        // one hit each, even though the hits may lower its level meanwhile. The counter j serves
        // the log alone.
        HitRepeatedly(block, block->level, [j = block->level](Block& hit) mutable {
            Log("lm: Remove  Block j={}", j--);
            hit.ProcessExplodeIn();
        });
    }
    if (const Ref<Lock> lock = slot.GetLock())
        HitRepeatedly(lock, lock->power, &Lock::ProcessExplodeIn);
    // These lookups may give null, which HitRepeatedly takes as nothing to hit.
    HitRepeatedly(slot.GetAbility<HoneyAbility>(), 1, &HoneyAbility::Attack);
    HitRepeatedly(slot.GetAbility<MinionAbility>(), 1, &MinionAbility::Attack);
    HitRepeatedly(slot.GetShell(), 1, &Shell::ProcessExplodeIn);
    HitRepeatedly(slot.GetChip(), 1, [](Chip& chip) {
        // Any other would be marked as dying for good; the explosion that follows deals with it.
        if (chip.HasDestroyFunction())
            chip.ActivatePowerupNow();
    });
    if (const Ref<Grass> grass = slot.GetGrass())
        HitRepeatedly(grass, grass->level, &Grass::ProcessExplodeIn);
}

// Holds only a pointer, so the sweep must outlive this coroutine. The caller keeps it as a local
// and awaits the end.
Routine StripBoard(const Sweep* sweep)
{
    constexpr float RingPause = 0.032f;
    sweep->BeginWave();
    int lastDistance = 0;
    for (const Ref<Slot>& slot : sweep->slots) {
        StripLayers(*slot);
        slot->ProcessExplode();
        const float distance = glm::distance(slot->WorldPosition(), sweep->slotB->WorldPosition());
        // Pauses when the wave enters a new ring. A cell at distance 1 pauses and raises the count
        // to 1, one at 1.41 still counts as 1 and passes, and one at 2 pauses again. The tolerance
        // keeps a distance just short of a whole number from falling into the ring before. The
        // count grows by one at a time, so a jump over two rings pauses at two cells in a row.
        if (static_cast<int>(distance + PositionTolerance) > lastDistance) {
            ++lastDistance;
            co_await Seconds(RingPause);
        }
    }
}

/// The two back away from each other and then meet.
Routine ChargeTogether(const Sweep* sweep)
{
    constexpr float Pause = 0.1f, LegTime = 0.5f, Swell = 1.3f, RunUp = 0.5f;
    constexpr std::array LogEndings{std::pair(Side::Right, "0 上2 下3 左4 右5"), std::pair(Side::Left, "1"),
                                    std::pair(Side::Bottom, "2"), std::pair(Side::Top, "3")};
    const Side side = sweep->SwappedSide();
    // SwappedSide returns only the four sides in the table, so the search finds a row each time.
    Log(" //MixPowerups 拉开 {}", std::ranges::find(LogEndings, side, [](auto row) { return row.first; })->second);
    co_await Seconds(Pause);

    // Starts the move without waiting for it, so both chips travel at once and a single wait of
    // LegTime covers the two.
    const auto move = [](Ref<Chip> chip, Vec3 point, float swellTime) {
        AnimationAssistant::main->MoveToPosition(chip->artRoot, Utils::SetZ(point, 0), LegTime, Swell, swellTime);
    };
    // Points from the target toward the cell where the swapped chip began. For Right, the swapped
    // chip backs off half a unit to the right of slotA and the target half a unit to the left of
    // slotB.
    const Vec3 away = Vec3(Utils::SideOffsetX(side), Utils::SideOffsetY(side), 0) * RunUp;
    move(sweep->swapped, sweep->slotA->WorldPosition() + away, LegTime);
    move(sweep->target, sweep->slotB->WorldPosition() - away, LegTime);
    co_await Seconds(LegTime);
    // Both head for one point, and the swell time is now 0. With the first pause the whole charge
    // lasts 0.1 + 0.5 + 0.5 = 1.1 seconds.
    move(sweep->swapped, sweep->Midpoint(), 0);
    move(sweep->target, sweep->Midpoint(), 0);
    co_await Seconds(LegTime);
}

} // namespace

Routine BoostManager::DoubleRainbowMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    constexpr float FlightTime = 1.2f, BoomLifetime = 5, BoomLead = 0.15f;
    const Sweep sweep(swappedChip, targetChip, MixBombType::DoubleRainbow);
    // Stays until UnBlurGridForMixRainbow is called below, so the two calls must remain paired.
    HUDController::Instance()->BlurGridForMixRainbow();
    AudioAssistant::Shot(Constants::DOUBLE_RAINBOW_TAKEOFF);
    targetChip->GetComponent<Rainbow>()->RainbowAnimator->Play("Rainbow_MixRainbow");
    // The target's clip carries the show from here, so the other rainbow is hidden.
    swappedChip->artRoot->SetActive(false);
    co_await Seconds(Beat);

    CameraShake::ShakeView(0.6f, 0.18f, 1.5f);
    AudioAssistant::Shot(Constants::DOUBLE_RAINBOW_FLYING);
    for (const Ref<Chip>& chip : {swappedChip, targetChip})
        for (const Ref<SpriteRenderer>& renderer : chip->Owner()->GetComponentsInChildren<SpriteRenderer>())
            renderer->SetSorting(PARTICLES_RENDER_LAYER, 0);
    co_await Seconds(FlightTime);

    BoardEffects::Spawn(Constants::RAINBOW_MIX_CRUSH_EFFECT, targetChip->WorldPosition(), BoomLifetime);
    co_await Seconds(Beat);
    // Switched off but not destroyed, because the sweep still reads its position and owner when it
    // reports the goal.
    targetChip->Owner()->SetActive(false);
    HUDController::Instance()->UnBlurGridForMixRainbow();
    co_await Seconds(BoomLead);

    AudioAssistant::Shot(Constants::BombCrushSounds[6]);
    co_await sweep.Explode(ChipType::Bomb_Rainbow);
}

Routine BoostManager::DoubleSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    constexpr float FountainLifetime = 2.8f, WindUp = 1.05f, ShotInterval = 0.02f, LastFlight = 1.05f;
    const Sweep sweep(swappedChip, targetChip, MixBombType::DoubleSplash);
    co_await Seconds(Beat);

    CameraShake::ShakeView(0.6f, 0.18f, 1.8f);
    const auto splashSwapped = swappedChip->GetComponent<Splash>();
    const auto splashTarget = targetChip->GetComponent<Splash>();
    // Must be set before the first shot, because SplashToTargetSlotDoubleRainbow takes its paint
    // colour from ActPowerup.
    splashSwapped->ActPowerup = splashTarget->ActPowerup = DoubleSplashColor();
    ShowMixing(*splashSwapped, sweep.SwappedSide());
    // The target lay on the opposite side, so the two splashes play mirrored clips: "L" for one
    // and "R" for the other in a row.
    ShowMixing(*splashTarget, Utils::MirrorSide(sweep.SwappedSide()));
    co_await Seconds(Beat);

    // By the splash's own colour: a refill takes the colour id off special chips.
    BoardEffects::Spawn(fmt::format("Splash_mix_Boom_{}", splashSwapped->chipColor), FountainPosition(sweep),
                        FountainLifetime);
    AudioAssistant::Shot("PaintFountain");
    co_await Seconds(WindUp);
    // Only the swapped splash fires. The targets are sorted from slotB, the cell that it lies in
    // now.
    for (const Ref<Slot>& slot : PaintableSlots(*sweep.slotB)) {
        splashSwapped->SplashToTargetSlotDoubleRainbow(slot);
        co_await Seconds(ShotInterval);
    }
    // The flight times that the shots return are not used; this fixed wait gives the last one time
    // to land.
    co_await Seconds(LastFlight);
    co_await EndOfFrame();

    // Both objects have to exist until Explode has reported the goals and removed them.
    swappedChip->Owner()->SetActive(false);
    targetChip->Owner()->SetActive(false);
    AudioAssistant::Shot("PaintBurst");
    co_await sweep.Explode(ChipType::Bomb_Splash);
}

Routine BoostManager::RainbowAndSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    constexpr float ChargeTime = 2, BoomLead = 0.2f;
    constexpr int ArtOrder = 10, SplashOrder = -99;
    const Sweep sweep(swappedChip, targetChip);
    co_await Seconds(Beat);

    // The player may have moved either of the two, so the powerup tells which one is the splash.
    const bool splashWasMoved = swappedChip->powerup == Chip::PowerupType::Splash;
    const auto cSplash = (splashWasMoved ? swappedChip : targetChip)->GetComponent<Splash>();
    const auto cRainbow = (splashWasMoved ? targetChip : swappedChip)->GetComponent<Rainbow>();
    swappedChip->setSortingLayerName(PARTICLES_RENDER_LAYER, ArtOrder);
    targetChip->setSortingLayerName(PARTICLES_RENDER_LAYER, ArtOrder);
    // Must come before PlayDoubleFlashRotationVarrow, which adds 100 to the order: -99 becomes 1.
    cSplash->VarrowGraphicData->SetSortingOrder(SplashOrder);
    cSplash->psIdle->SetActive(false);
    cRainbow->psIdle->SetActive(false);
    cRainbow->EnableActivationSound();
    cRainbow->psMove->SetActive(true);
    cSplash->PlayDoubleFlashRotationVarrow();
    cSplash->ActPowerup = 3;
    co_await ChargeTogether(&sweep);

    // Belongs to the coroutine, so the effect returns to the pool only when the whole combo has
    // ended.
    const BorrowedEffect vortex("Rainbow_Splash", sweep.Midpoint());
    AudioAssistant::Shot("SweepWhirl");
    co_await Seconds(ChargeTime);
    // Only the art is hidden, since both chips are still needed for the goal reports.
    swappedChip->artRoot->SetActive(false);
    targetChip->artRoot->SetActive(false);
    co_await Seconds(BoomLead);

    CameraShake::ShakeView(1.6f, 0.2f, 0);
    co_await StripBoard(&sweep);
    CameraShake::ShakeView(1.6f, 0.2f, 0);
    // One report for each kind, unlike the double combos, and before the chips are destroyed.
    ColorSpecial::ReportGoal(ChipType::Bomb_Rainbow, cRainbow->WorldPosition(), cRainbow->Owner());
    ColorSpecial::ReportGoal(ChipType::Bomb_Splash, cSplash->WorldPosition(), cSplash->Owner());
    // StripBoard leaves the two chips to its caller, whereas Explode removes them itself.
    sweep.RemoveChips();
}

} // namespace Match3Engine
