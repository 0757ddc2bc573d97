/*
 * Carries out the swap of a chip with its neighbour, or its move into a cell without a chip, as
 * one routine from the slide to the result. SwapTwo and MoveOne both slide, put the chips in their
 * new cells, look for matches there, and slide back if nothing comes of it and the swap is not
 * forced. The two movers hold the state that the steps share: chip, cells, layer and solution.
 * Chips can vanish while the routine waits, so HasLostChip is asked after the slides. The
 * destructor clears the marks however the routine ends.
 */
#include "match3/session/ChipSwap.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {
namespace {

using Powerup = Chip::PowerupType;

bool IsOnBoard(Ref<Chip> chip)
{
    return chip && !chip->destroing && chip->parentSlot;
}

void SpendMoves(int moves)
{
    SessionAssistant::SetMovesCount(SessionAssistant::MovesCount() - moves);
    SessionAssistant::SetUserSteps(SessionAssistant::UserSteps() + moves);
}

void Match(const std::optional<Solution>& solution)
{
    if (solution)
        SessionAssistant::main->MatchSolution(*solution);
}

/// Lets a special chip carry jam over everything that it hits.
void MarkWithJam(const Chip& chip)
{
    if (const auto bomb = chip.GetComponent<Bomb>())
        bomb->SpreadJamToExplosionMap = true;
    if (const auto rainbow = chip.GetComponent<Rainbow>())
        rainbow->SpreadJamToExplosionMap = true;
    if (const auto splash = chip.GetComponent<Splash>())
        splash->SpreadJamToExplosionMap = true;
}

} // namespace

// target.to is read from dragged.from, so dragged has to be declared, and so initialised, before
// target. The target chip may be unset, but the dragged one may not.
ChipSwap::ChipSwap(Ref<AnimationAssistant> assistant, Ref<Chip> draggedChip, Ref<Chip> targetChip, Ref<Slot> targetSlot,
                   Side side)
    : assistant(assistant), dragged{draggedChip, draggedChip->GetSlot(), targetSlot},
      target{targetChip, targetSlot, dragged.from}, side(side)
{
}

ChipSwap::~ChipSwap()
{
    // Changes nothing after a normal end, where Settle has already run; it matters when the
    // routine stops early, as waitChip and swappingAnim would otherwise stay true.
    Settle();
    if (assistant)
        assistant->swaping = false;
    for (const Mover* mover : Movers()) {
        const Ref<Chip> chip = mover->chip;
        // raised is false if the layers were never changed or a combination has taken over the
        // drawing, and then there is no layer to restore.
        if (!chip || !raised)
            continue;
        if (chip->tail)
            chip->tail->SetActive(false);
        // A splash at work has lifted itself above its neighbours.
        if (chip->powerup != Powerup::Splash || !chip->destroing)
            chip->SetLayer(mover->layerOrder);
    }
}

std::vector<ChipSwap::Mover*> ChipSwap::Movers()
{
    return target.chip.IsSet() ? std::vector{&dragged, &target} : std::vector{&dragged};
}

bool ChipSwap::HasLostChip()
{
    const std::vector<Mover*> movers = Movers();
    if (std::ranges::all_of(movers, IsOnBoard, &Mover::chip))
        return false;
    // A survivor may hang halfway between two cells, so it is put back on the cell it belongs to.
    for (const Mover* mover : movers)
        if (IsOnBoard(mover->chip))
            mover->chip->SetWorldPosition(mover->chip->parentSlot->WorldPosition());
    return true;
}

void ChipSwap::Begin()
{
    PlaySwapClips();
    assistant->ShowSwapEffect(dragged.chip->WorldPosition(), side);
    assistant->swaping = true;
    for (const Mover* mover : Movers())
        mover->chip->swappingAnim = true;
    dragged.from->waitChip = dragged.to->waitChip = true;
}

void ChipSwap::Settle()
{
    // Goes over both movers rather than Movers(): without a target chip the target cell is still
    // marked, and it is reached here as target.from.
    for (const Mover* mover : {&dragged, &target}) {
        if (mover->from)
            mover->from->waitChip = false;
        if (mover->chip)
            mover->chip->swappingAnim = false;
    }
}

void ChipSwap::RaiseChips()
{
    raised = true;
    for (Mover* mover : Movers()) {
        mover->layerOrder = mover->chip->GetLayer();
        if (mover->chip->IsColorable() && mover->chip->tail)
            mover->chip->tail->SetActive(true);
    }
    // Bombs that merge are drawn among the effects. Those of a forced swap live on, and keep their layer.
    if (powerupMix && !assistant->forceSwap && dragged.chip->powerup == Powerup::Bomb &&
        !dragged.chip->GetComponent<FlyFishBomb>()) {
        dragged.chip->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, 55);
        target.chip->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, 54);
    } else {
        // Both are counted from the target's layer, so the dragged chip is on top: with a target
        // layer of 3 they get 14 and 13.
        dragged.chip->SetLayer(target.layerOrder + 11);
        target.chip->SetLayer(target.layerOrder + 10);
    }
}

void ChipSwap::PlaySwapClips()
{
    // Of two chips the dragged one always plays the upward or the rightward clip.
    const Side axis = side == Side::Top || side == Side::Bottom ? Side::Top : Side::Right;
    if (const auto clips = dragged.chip->animController)
        clips->Play(AnimationAssistant::GetSwapAnimation(target.chip ? axis : side));
    if (target.chip && target.chip->animController)
        target.chip->animController->Play(AnimationAssistant::GetSwapAnimationOposite(axis));
}

void ChipSwap::ShowRainbows(bool mixing)
{
    for (const Mover* mover : Movers()) {
        const auto rainbow = mover->chip->GetComponent<Rainbow>();
        if (rainbow && rainbow->RainbowAnimator)
            rainbow->RainbowAnimator->Play(mixing ? "Rainbow_MixChip" : "Rainbow_Idle");
        if (rainbow && rainbow->psIdle)
            rainbow->psIdle->SetActive(!mixing);
    }
}

void ChipSwap::PlayIdleClips()
{
    for (const Ref<Chip>& chip : {target.chip, dragged.chip})
        if (chip && !chip->destroing && chip->animations)
            chip->animations->PlayIdleAnimation(chip->childAnimController, true);
}

void ChipSwap::Place(float fraction)
{
    // When two powerups of a kind mix, only the dragged one moves and the other waits in its cell.
    // Cell positions are read anew at each call, so the chips follow cells that move.
    for (const Mover* mover : Movers())
        if (mover == &dragged || !powerupMix)
            mover->chip->SetWorldPosition(
                fraction >= 1 ? mover->to->WorldPosition()
                              : Lerp(mover->from->WorldPosition(), mover->to->WorldPosition(), fraction));
}

Routine ChipSwap::Slide(bool forward)
{
    const float duration = assistant->swapDuration;
    // progress is kept between calls, so the way back starts where the way out ended.
    while (forward ? progress < duration : progress > 0) {
        Place(progress / duration);
        progress += forward ? Time::Delta() : -Time::Delta();
        co_await NextFrame();
        if (HasLostChip())
            co_return;
    }
    // The loop ends without drawing the last position, so the chips are set exactly on their cells
    // here.
    Place(forward ? 1 : 0);
    for (const Mover* mover : Movers())
        mover->chip->movementID = SessionAssistant::main->GetMovementID();
}

void ChipSwap::Occupy(bool forward)
{
    const Mover& first = forward || !target.chip ? dragged : target;
    const Mover& second = &first == &dragged ? target : dragged;
    for (const Mover* mover : {&first, &second})
        if (mover->chip)
            (forward ? mover->to : mover->from)->slotForChip->SetChip(mover->chip);
}

Routine ChipSwap::BounceBack()
{
    AudioAssistant::Shot(Constants::SWAP_FAILED_SOUND);
    SessionAssistant::CallSwapfailCountEvent();
    --SessionAssistant::logic->ChainSolutionLength;
    co_await Slide(false);
    // The cells get their old chips back only after the slide, and only if none was lost on it.
    if (!HasLostChip())
        Occupy(false);
}

/// How many chips the mover takes with it in its new cell; a special chip that will go off counts as one.
int ChipSwap::Evaluate(Mover& mover, const Chip& partner, bool isDragged)
{
    const Powerup powerup = mover.chip->powerup;
    // A rainbow swapped with a chip that has a bonus, and a splash that was not the dragged one,
    // count nothing and keep an empty solution.
    if ((powerup == Powerup::Rainbow && partner.bonus != Chip::BonusType::None) ||
        (powerup == Powerup::Splash && !isDragged))
        return 0;
    // Reads the new cell, so Occupy(true) must come first. A match of three gives 3, a bomb
    // without a match 1, and a plain chip without one 0.
    mover.solution = mover.to->slotForChip->MatchAnaliz();
    return mover.solution ? mover.solution->count : powerup != Powerup::None ? 1 : 0;
}

Routine ChipSwap::SwapTwo()
{
    powerupMix = dragged.chip->powerup == target.chip->powerup && dragged.chip->powerup != Powerup::None;
    RaiseChips();
    ShowRainbows(true);
    Begin();
    co_await Slide(true);
    if (HasLostChip())
        co_return;

    if (powerupMix && !assistant->forceSwap) {
        // The combination consumes both chips, and draws them as it likes.
        raised = false;
        // The board may be removed while the combination runs; the ticket then tests false and no
        // move is spent.
        const BoardTicket board;
        co_await BoostManager::MixPowerups(dragged.chip, target.chip);
        Settle();
        if (board)
            SpendMoves(1);
        co_return;
    }

    Occupy(true);
    dragged.chip->swapping = target.chip->swapping = true;
    int count = Evaluate(target, *dragged.chip, false);
    count += Evaluate(dragged, *target.chip, true);
    dragged.chip->swapping = target.chip->swapping = false;

    // Read once, so the rest of the routine follows one decision even if the assistant's flag
    // changes during the bounce.
    const bool forced = assistant->forceSwap;
    if (count == 0 && !forced) {
        PlaySwapClips();
        co_await BounceBack();
        if (HasLostChip())
            co_return;
    } else
        AudioAssistant::Shot(Constants::SWAP_SUCCESS_SOUND);
    if (count == 0 || forced)
        ShowRainbows(false);

    // Chips and cells are released before the move is spent and the event counted, so whatever
    // reacts to those finds the swap finished.
    Settle();
    // A swap that slid back costs 0 moves; a forced one skips both this and Resolve.
    if (!forced)
        SpendMoves(count > 0 ? 1 : 0);
    SessionAssistant::CountEvent();
    if (!forced)
        Resolve(count);
    PlayIdleClips();
}

Routine ChipSwap::MoveOne()
{
    const Ref<Chip> chip = dragged.chip;
    Begin();
    co_await Slide(true);
    if (HasLostChip())
        co_return;

    Occupy(true);
    const bool goesOff = chip->powerup == Powerup::Bomb || chip->powerup == Powerup::Splash;
    chip->swapping = true;
    // Bombs and splashes go off wherever they land, so only a plain chip needs a match to stay; a
    // rainbow moved alone slides back unless the swap is forced.
    if (chip->powerup == Powerup::None)
        dragged.solution = dragged.to->slotForChip->MatchAnaliz();
    chip->swapping = false;

    const bool stays = goesOff || dragged.solution || assistant->forceSwap;
    if (stays)
        AudioAssistant::Shot(Constants::SWAP_SUCCESS_SOUND);
    else
        co_await BounceBack();
    if (HasLostChip())
        co_return;

    Settle();
    const int move = stays ? 1 : 0;
    Log(" SessionAssistant.UserSteps += move {}", move);
    SpendMoves(move);
    SessionAssistant::CountEvent();
    // Spending the move may have cost the chip, so it is tested again.
    if (!chip)
        co_return;
    Match(dragged.solution);
    if (goesOff)
        chip->ActivatePowerupNow();
    SessionAssistant::logic->CheckForSolutionChain(chip, 0);
}

void ChipSwap::Resolve(int count)
{
    // Spending the move lets elements act, which may have taken a chip.
    if (!dragged.chip || !target.chip) {
        // At most one chip is left here, so at most one of these two calls does anything.
        SetOffLoneBomb(dragged, target);
        SetOffLoneBomb(target, dragged);
        return;
    }
    LimitChain(count);
    if (count > 0) {
        HandOver(dragged, target);
        HandOver(target, dragged);
    }
    // Relies on the order of the powerups, in which Rainbow and Splash come after Bomb; pairs with
    // one of those are dealt with in HandOver.
    if (count > 0 && std::max(dragged.chip->powerup, target.chip->powerup) <= Powerup::Bomb) {
        for (const Mover* mover : Movers())
            if (mover->from->GetJam())
                MarkWithJam(*mover->chip);
        Match(target.solution);
        Match(dragged.solution);
    }
    SessionAssistant::logic->CheckForSolutionChain(dragged.chip, 0);
}

void ChipSwap::SetOffLoneBomb(const Mover& bomb, const Mover& partner)
{
    if (!bomb.chip || bomb.chip->powerup != Powerup::Bomb)
        return;
    // The partner's chip is gone, but its mover still holds the match, which is taken before the
    // bomb goes off.
    Match(partner.solution);
    LimitChainForBomb(*bomb.chip);
    bomb.chip->ActivatePowerupNow();
}

/// Sets off one of the two chips, if it is a special one that works on its partner.
void ChipSwap::HandOver(const Mover& special, const Mover& partner) const
{
    const Powerup kind = special.chip->powerup, partnerKind = partner.chip->powerup;
    const bool isDragged = &special == &dragged;
    // A bomb swapped with a rainbow is left to the rainbow's own call, which sets ActPowerup to 1.
    if (kind == Powerup::Bomb && partnerKind != Powerup::Rainbow) {
        Match(partner.solution);
        special.chip->ActivatePowerupNow();
        return;
    }

    const bool withColor = partnerKind == Powerup::None && partner.chip->IsColorable();
    const bool withBomb = partnerKind == Powerup::Bomb;
    // Only the rainbow's side qualifies, so the pair is set off once although Resolve calls this
    // for both chips.
    const bool withSplash = kind == Powerup::Rainbow && partnerKind == Powerup::Splash;
    if (kind < Powerup::Rainbow || !(withColor || withBomb || withSplash))
        return;
    if ((withSplash ? target : partner).to->GetJam()) {
        MarkWithJam(*special.chip);
        MarkWithJam(*partner.chip);
    }

    if (withSplash) {
        Log("mix: 筛选出 {}交换 1", isDragged ? "rainbow 和 着色糖" : "着色糖 和 rainbow");
        partner.chip->GetComponent<Splash>()->ActPowerup = 2;
        StartOnBoard(BoostManager::Instance()->RainbowAndSplashMixExposionRoutine(dragged.chip, target.chip));
        return;
    }
    const auto rainbow = special.chip->GetComponent<Rainbow>();
    if (withBomb) {
        const char* name = rainbow ? "rainbow" : "着色糖";
        isDragged ? Log("mix: 筛选出 {} 和 炸弹交换 1", name) : Log("mix:  筛选出 炸弹 和 {} 交换 2", name);
        (rainbow ? rainbow->ActPowerup : special.chip->GetComponent<Splash>()->ActPowerup) = 1;
    } else if (rainbow) {
        Match(partner.solution);
        rainbow->ActId = partner.chip->id;
    } else if (isDragged)
        special.chip->GetComponent<Splash>()->ActPowerup = 0;
    special.chip->ActivatePowerupNow();
}

/// The nearer the top a small match is, the shorter the cascade that the refill may build on it.
void ChipSwap::LimitChain(int count) const
{
    int& limit = DodController::Instance()->DetaultMaxChain;
    const int level = SessionAssistant::PlayerLevel();
    limit = level == 4 || level == 5 ? 4 : 9;
    if (dragged.chip->powerup != Powerup::None || target.chip->powerup != Powerup::None)
        return;
    constexpr std::array LimitsFromTheTop{1, 2, 4};
    // Rows from the top: in a field 9 high, y = 8 gives 0 and a limit of 1, and y = 6 gives 2 and
    // a limit of 4. From depth 3 on, a match of three keeps the limit set above.
    const int depth = FieldAssistant::main->field->height - 1 - dragged.to->y;
    if (count == 3 && depth < std::ssize(LimitsFromTheTop))
        limit = LimitsFromTheTop.at(depth);
    else if (count > 3)
        limit = count / 4;
}

void ChipSwap::LimitChainForBomb(const Chip& chip)
{
    const auto bomb = chip.GetComponent<Bomb>();
    constexpr std::pair<BombType, int> Limits[]{
        {BombType::Bomb_FishFly, 1}, {BombType::Bomb_H, 3}, {BombType::Bomb_Square, 5}};
    // Kinds that are not listed, and chips without a Bomb, keep the limit that is already set.
    for (const auto& [kind, limit] : Limits)
        if (bomb && bomb->BombType == kind)
            DodController::Instance()->DetaultMaxChain = limit;
}

} // namespace Match3Engine
