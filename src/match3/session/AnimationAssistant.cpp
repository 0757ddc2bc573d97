// The player's swaps and taps.
#include "match3/session/AnimationAssistant.h"

#include "devtools/replay/ReplayController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "match3/board/Field.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/chips/SwapExtension.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/ChipSwap.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"
#include "match3/specials/effects/ShineController.h"

using namespace engine;

namespace Match3Engine {
namespace {

using SwapExtension::SwapUnlocked;

// The swap record is kept in the store under this key; RecordSwap writes the whole string each
// time, not just the newest step.
constexpr char MoveRecordKey[] = "manualMoves";

bool IsStraight(Side side)
{
    // BySide relies on this test to let through only the sides that have an entry in its table.
    return std::ranges::count(Utils::straightSides, side) > 0;
}

/// One of four values, in the order top, bottom, right, left.
template <class T>
T BySide(Side side, const std::array<T, 4>& values)
{
    // The check must come before the lookup, since the index is computed from the enum value and
    // any other side would read outside the four entries.
    if (!IsStraight(side))
        throw std::out_of_range("a swap goes to a straight side");
    // The straight sides have to stay numbered 1 to 4 in the order top, bottom, right, left: top
    // reads entry 0 and left reads entry 3. Reordering the enum would silently pick wrong clips
    // and angles.
    return values[static_cast<size_t>(side) - 1];
}

std::string Toward(const char* clip, Side side)
{
    // The clip name is glued together, so "BombMixTarget" and the top side give
    // "BombMixTargetToTop". A side that isn't straight throws in BySide.
    return clip + BySide<std::string>(side, {"ToTop", "ToBottom", "ToRight", "ToLeft"});
}

bool IsReplaying()
{
    // HasInstance is asked first, so the instance is only dereferenced where there is one.
    return ReplayController::HasInstance() && ReplayController::Instance()->isReplayMode;
}

/// Appends the swap to the record, and stores that at once, so that it survives a crash.
void RecordSwap(const Slot& from, const Slot& to)
{
    // A step reads "step", the step number, the moves left, the milliseconds since the last
    // recorded swap, and the two cells. Step 3 with 12 moves left, 1500 ms after the last one,
    // from (4,5) to (5,5) becomes "step3_mvs12_1500_4555;". In a replay the moves are left out,
    // giving "step3_1500_4555;".
    SessionAssistant& session = *SessionAssistant::main;
    session.lastUserStep = SessionAssistant::UserSteps();
    if (IsReplaying())
        Log("//debug ::Replay mode, 仍然记录步数");
    const std::string movesLeft = IsReplaying() ? "" : fmt::format("_mvs{}", SessionAssistant::MovesCount());
    const std::int64_t now = Clock::UtcNow().UnixMilliseconds();
    // The exchange returns the previous swap's time and stores the new one in the same step, so
    // the next swap is measured from this one.
    const std::int64_t elapsed = now - std::exchange(session.lastMovesTime, now);
    session.manualMoves +=
        fmt::format("step{}{}_{}_{}{}{}{};", session.lastUserStep, movesLeft, elapsed, from.x, from.y, to.x, to.y);
    KeyValueStore::SetString(MoveRecordKey, session.manualMoves);
    KeyValueStore::Save();
    if (IsReplaying())
        Log("replay:: 读本地磁盘 abortedMove ={}", KeyValueStore::GetString(MoveRecordKey));
}

bool BoardHasPlainChips()
{
    // Entries of allChips may be null and are skipped. One colourable plain chip is enough.
    return std::ranges::any_of(FieldAssistant::main->allChips, [](Ref<Chip> chip) {
        return chip && chip->chipType == Chip::GEM_CHIP_TYPE && chip->IsColorable();
    });
}

} // namespace

ENGINE_TYPE(AnimationAssistant, Component);

void AnimationAssistant::Describe(TypeBuilder<AnimationAssistant>& type)
{
    // Swap options set at run time, such as forceSwap and SwapChecker, are left out of both lists.
    ENGINE_FIELDS(type, swapDuration, finishScale, _flySpeed, _waypointCount, squareBombJumpDealy,
                  squareBombJumpDownDealy, squareBombJumpDuration, squareBombJumpheight, bombHVPrePerSlotDelay,
                  bombVDelayAfterImpluseBeforePS, bombVDelayForSideImpulseAfterPS);
    ENGINE_FIELDS(type, collectChipFlyToCurveX, collectChipFlyToCurveY, collectChipFlyToScaleCurve, collectChipFlyCurve,
                  MBcollectChipFlyToCurveX, MBcollectChipFlyToCurveY, MBcollectChipFlyToScaleCurve,
                  FlowerbedChipFlyToCurveX, FlowerbedChipFlyToCurveY, boxChipFlyToCurveX, boxChipFlyToCurveY,
                  rainbowXFlyCurve, rainbowYFlyCurve, animateImpulseCurve, PlaneFlyCurveX, PlaneFlyCurveY);
}

void AnimationAssistant::OnCreate()
{
    // The component created last is the one that main refers to.
    main = this;
}

void AnimationAssistant::OnStart()
{
    sequencePulse = Tweens::NewSequence(this);
}

// Turns a drag into one of three results. Outside play nothing happens; a chip or cell that is
// locked itself only counts as a failed swap; a missing or locked neighbour, or a locked chip in
// it, counts as failed and also plays the fake move. Otherwise an empty neighbour gets the
// one-chip move and an occupied one the exchange.
void AnimationAssistant::SwapChipTo(Ref<Chip> chip, Side side)
{
    if (const auto shine = ShineController::Instance())
        shine->StopShineLine();
    if (!SessionAssistant::IsPlaying())
        return;
    const Ref<Slot> from = chip->GetSlot();
    if (!from || !SwapUnlocked(*chip) || !SwapUnlocked(*from))
        return SessionAssistant::CallSwapfailCountEvent();

    if (const Ref<Slot> to = (*chip->parentSlot)[side]; to && SwapUnlocked(*to)) {
        // The swap is recorded as soon as the neighbouring cell is open, before its chip is looked
        // at, so a swap refused because of that chip is in the record too.
        RecordSwap(*from, *to);
        const Ref<Chip> target = to->GetChip();
        if (!target)
            return SwapChipsHandler(chip, to, side);
        if (SwapUnlocked(*target))
            return SwapChipsHandler(chip, target, side);
    }
    SessionAssistant::CallSwapfailCountEvent();
    FakeSwapHandler(chip, side);
}

void AnimationAssistant::SwapTwoItem(Ref<Chip> swapped, Ref<Chip>, Ref<Slot> targetSlot)
{
    // The middle argument is ignored: SwapChipTo reads the other chip from the neighbouring cell
    // itself.
    SwapChipTo(swapped, GetSwapSide(targetSlot, swapped));
}

void AnimationAssistant::SwapChipsHandler(Ref<Chip> swapped, Ref<Chip> target, Side side)
{
    // Without a checker each pair may swap. With one, both orders must pass, so a rule that looks
    // only at its first argument still gets to see both chips.
    if (!SwapChecker || (SwapChecker(swapped, target) && SwapChecker(target, swapped)))
        StartRoutine(SwapTwoItemRoutine(swapped, target, side));
}

void AnimationAssistant::SwapChipsHandler(Ref<Chip> swapped, Ref<Slot> target, Side side)
{
    StartRoutine(SwapOneItemRoutine(swapped, target, side));
}

Routine AnimationAssistant::SwapTwoItemRoutine(Ref<Chip> swapped, Ref<Chip> target, Side side)
{
    // A swap already being animated makes this one end without a sound, while a chip that refuses
    // to swap is answered with the failure sound.
    if (SessionAssistant::main->swappingAnimation > 0)
        co_return;
    if (swapped->LockSwap() || target->LockSwap()) {
        AudioAssistant::Shot(Constants::SWAP_FAILED_SOUND);
        co_return;
    }
    AudioAssistant::index = 0;
    // The swap object lives in the coroutine's frame, so it stays alive until the awaited
    // animation has finished.
    ChipSwap swap(this, swapped, target, target->GetSlot(), side);
    co_await swap.SwapTwo();
}

Routine AnimationAssistant::SwapOneItemRoutine(Ref<Chip> chip, Ref<Slot> slotB, Side side)
{
    ChipSwap swap(this, chip, nullptr, slotB, side);
    co_await swap.MoveOne();
}

void AnimationAssistant::FakeSwapHandler(Ref<Chip> chip, Side side)
{
    // A refused swap means the replay no longer matches the board, so it is stopped, even when the
    // side turns out not to be straight.
    if (IsReplaying()) {
        Log("Replay mode, 应该是出错了，停止");
        ReplayController::Instance()->OnClickStopReplay();
    }
    if (!IsStraight(side))
        return Log("FakeSwapHandler animation Error");
    // The fake move and the idle clip run on different controllers, and each part may be missing.
    // The sound comes either way.
    if (chip->animController)
        chip->animController->Play(GetFakeSwapAnimation(side));
    if (chip->animations)
        chip->animations->PlayIdleAnimation(chip->childAnimController, true);
    AudioAssistant::Shot(Constants::FAKE_MOVE_SOUND);
}

// Each reason to refuse is tested before the move is spent, so a refused tap costs nothing. After
// that the order is fixed: first-move handling, one move fewer, one user step more, then the chip
// goes off.
void AnimationAssistant::PowerupBomb(Ref<Chip> chip)
{
    if (SessionAssistant::main->swappingAnimation > 0 || !SwapUnlocked(*chip))
        return;
    // This depends on the enum's order: Rainbow and whatever is listed after it need a plain
    // colourable chip on the board, while earlier kinds don't.
    const bool needsColors = chip->powerup >= Chip::PowerupType::Rainbow;
    if (needsColors && !BoardHasPlainChips())
        return;
    // The chip would refuse to go off, and the move would be lost.
    if (!SessionAssistant::IsPlaying() || SessionAssistant::main->matching > 0 ||
        chip->powerup == Chip::PowerupType::None)
        return;
    SessionAssistant::logic->ProcessFirstMove();
    SessionAssistant::SetMovesCount(SessionAssistant::MovesCount() - 1);
    SessionAssistant::SetUserSteps(SessionAssistant::UserSteps() + 1);
    SessionAssistant::CountEvent();
    ChipSwap::LimitChainForBomb(*chip);
    // Whatever has begun to match in answer to the spent move must not stop it now.
    if (!chip->ActivatePowerup())
        chip->DestroyChip();
}

void AnimationAssistant::SwapTwoItemNow(Ref<Chip> a, Ref<Chip> b)
{
    // Exchanging a chip with itself or with nothing is a no-op. Otherwise both chips must already
    // stand in a cell, as their parent slots are used unchecked.
    if (!a || !b || a == b)
        return;
    a->movementID = SessionAssistant::main->GetMovementID();
    b->movementID = SessionAssistant::main->GetMovementID();
    // The first cell is remembered before SetChip moves the chip, because its parentSlot may name
    // the other cell afterwards.
    const Ref<SlotForChip> holderOfA = a->parentSlot;
    b->parentSlot->SetChip(a);
    holderOfA->SetChip(b);
}

void AnimationAssistant::ShowSwapEffect(Vec3 position, Side side)
{
    // The angles assume an effect that points right when unrotated: up is 90 degrees, left is 180.
    // A side that isn't straight gets 0 here, as BySide would throw.
    const float angle = IsStraight(side) ? BySide<float>(side, {90, -90, 0, 180}) : 0;
    SessionAssistant::ShowEffect(Constants::SWAP_CHIP_EFFECT, position, RotationZ(angle));
}

// Looks from the target cell for the neighbour that holds the chip, then mirrors that side. If the
// chip is found to the left of the target, the swap goes right. Null means that the chip isn't a
// straight neighbour.
Side AnimationAssistant::GetSwapSide(Ref<Slot> targetSlot, Ref<Chip> chip)
{
    for (const Side side : Utils::straightSides)
        if (const Ref<Slot> near = (*targetSlot)[side]; near && near->GetChip() == chip)
            return Utils::MirrorSide(side);
    return Side::Null;
}

Ref<Slot> AnimationAssistant::GetNextSlotNotNullAsNewTargetSlot(Ref<Slot> slot, MoveDirection direction,
                                                                bool continueWithNullSlot)
{
    // The walk starts one step away, so the given cell is never its own answer. If the first
    // position is a hole and the second a cell, the flag set to true gives the second cell, and
    // false gives null at the hole. Leaving the field's bounds gives null in both cases.
    const Position step = Utils::SideOffset(Utils::SideOf(direction));
    for (Position at = Position{slot->x, slot->y} + step; FieldAssistant::main->field->slots.Contains(at.x, at.y);
         at = at + step)
        if (const Ref<Slot> next = FieldAssistant::main->GetSlot(at.x, at.y); next || !continueWithNullSlot)
            return next;
    return nullptr;
}

std::string AnimationAssistant::GetSwapAnimation(Side side)
{
    using namespace Constants;
    return BySide<const char*>(side, {CHIP_MATCH_VERTICAL_ANIM_UP, CHIP_MATCH_VERTICAL_ANIM_DOWN,
                                      CHIP_MATCH_HORIZONTAL_ANIM_R, CHIP_MATCH_HORIZONTAL_ANIM_L});
}

std::string AnimationAssistant::GetSwapAnimationOposite(Side side)
{
    // This is the clip for motion the other way: for the top side it gives the downward clip.
    return GetSwapAnimation(Utils::MirrorSide(side));
}

std::string AnimationAssistant::GetFakeSwapAnimation(Side side)
{
    using namespace Constants;
    // This test keeps BySide from throwing, so callers get a name for each side.
    if (!IsStraight(side))
        return "null";
    return BySide<const char*>(side, {CHIP_FAKE_MATCH_UP_ANIM, CHIP_FAKE_MATCH_DOWN_ANIM, CHIP_FAKE_MATCH_RIGHT_ANIM,
                                      CHIP_FAKE_MATCH_LEFT_ANIM});
}

std::string AnimationAssistant::GetBombMixTargetShowAnimation(Side side)
{
    return Toward("BombMixTarget", side);
}

std::string AnimationAssistant::GetRainbowMixTargetShowAnimation(Side side)
{
    return Toward("RainbowMixTarget", side);
}

std::string AnimationAssistant::GetBombMixFishShowAnimation(Side side)
{
    return Toward("BombMixFish", side);
}

std::string AnimationAssistant::GetBombMixSwappedShowAnimation(Side side)
{
    return Toward("BombMixSwapped", side);
}

std::string AnimationAssistant::GetRainbowMixSwappedShowAnimation(Side side)
{
    return Toward("RainbowMixSwapped", side);
}

} // namespace Match3Engine
