/*
 * Runs the steps that light a part of the HUD. Some highlight after a short pause; others first
 * give the player the board and buttons, subscribe to a session or bottle event, and wait until
 * its handler has recorded enough. A subscription is made with this as its key and must be removed
 * with the same key, or the event would go on calling into the step. The highlight comes after the
 * wait, and then the board is held, stopped, or left to the background button.
 */
#include "match3/tutorial/actions/FUEShowUIActions.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/tutorial/window/AdditionalItem.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float ShortPause = 0.3f;
/// Long enough for collected chips to reach their goal.
constexpr float GoalPause = 1;

Ref<BoosterButton> ButtonOf(BoosterType type)
{
    // The booster type is turned into an index by counting from WoodenSpoon: that type gives 0 and
    // the next one 1. The buttons must therefore stand in the order of the enum.
    return HUDController::Instance()->boosterButtons.at(static_cast<int>(type) -
                                                        static_cast<int>(BoosterType::WoodenSpoon));
}

Event<>& ClicksOf(BoosterType type)
{
    return ButtonOf(type)->GetComponentInChildren<Button>()->onClick;
}

} // namespace

ENGINE_TYPE(FUEBoosterPanelAction, FUEAction);
ENGINE_TYPE(FUEEnergyBarAction, FUEAction);
ENGINE_TYPE(FUEChargeEnergyAction, FUEAction);
ENGINE_TYPE(FUEMovesCountAction, FUEAction);
ENGINE_TYPE(FUERandomBoosterAction, FUEAction);
ENGINE_TYPE(FUESkillBarAction, FUEAction);
ENGINE_TYPE(FUESkillBarPosAction, FUEAction);
ENGINE_TYPE(FUETaskPanelAction, FUEAction);
ENGINE_TYPE(FUETaskPanelSlotAction, FUEAction);

void FUEShowUIAction::ShowAdditionalItems()
{
    FUEAction::ShowAdditionalItems();
    // All items get the offset of entry 0. They are placed relative to the mask's inner image, so
    // the mask must be in its place before this runs.
    const Vec2 offset = dynamic_cast<const FUESearchItemStepData&>(GetActionData()).OffsetOf(0);
    for (const Ref<AdditionalItem>& item : additionalItems)
        item->PlaceAt(Vec2(Window().mask->innerImage->WorldPosition()), offset);
}

Routine FUEShowUIAction::HighlightAfter(float seconds, float fromOpacity)
{
    HUDController::DisableButtons(true);
    // A pause of zero skips the wait altogether, so steps that have already waited for an event go
    // straight on to the highlight. The buttons are off during the pause too.
    if (seconds > 0)
        co_await Seconds(seconds);
    Highlight(dynamic_cast<const FUESearchItemStepData&>(GetActionData()).GetPosition(), fromOpacity);
}

void FUEShowUIAction::GiveBoardAndButtons()
{
    SetAllColliders(true);
    HUDController::EnableButtons();
}

void FUEBoosterPanelAction::Describe(TypeBuilder<FUEBoosterPanelAction>& type)
{
    ENGINE_FIELDS(type, data, boosterType, condition, heldPopupTextKey);
}

Routine FUEBoosterPanelAction::PlayAction()
{
    HUDController::DisableButtons(true);
    HUDController::EnableBoosterButton();
    // The hole would stay behind a panel that is still sliding in.
    const Ref<UITweenMoveAnimation> panel = HUDController::Instance()->BottomBusterPanelTrans;
    co_await Until([panel] { return panel->isElementShown && !panel->IsAnimationPlaying(); });
    // Must be read before GiveBooster, after which the count is above zero in either case and
    // would no longer tell whether the player already had one.
    const bool held = GameController::Instance()->GetBoosterCount(boosterType) > 0;
    Highlight(Vec2(ButtonOf(boosterType)->WorldPosition()));
    if (held && !heldPopupTextKey.empty())
        Window().ShowTextBox(heldPopupTextKey);
    GiveBooster();
    // The button is refreshed after the booster has been given, so that it shows the new count.
    HUDController::RefreshBoosterButton(boosterType);
    ClicksOf(boosterType).Add(this, [this] { condition.isFinished = true; });
}

Routine FUEBoosterPanelAction::SetSceneDefault(float delay)
{
    // This is not a coroutine itself: the handler is removed as soon as the method is called, not
    // when the returned routine is awaited. A click during the base routine thus no longer reaches
    // the condition.
    ClicksOf(boosterType).RemoveAll(this);
    return FUEAction::SetSceneDefault(delay);
}

void FUEBoosterPanelAction::GiveBooster() const
{
    using BackOffice = AppBackofficeAnalyticsController;
    const Ref<GameController> game = GameController::Instance();
    // A player who already has the booster gets no extra one: a count of 3 goes to 2 and back to
    // 3, while 0 goes to 1. The movement of one rewarded item is reported in both cases.
    if (game->GetBoosterCount(boosterType) > 0)
        game->AddBooster(boosterType, -1);
    game->AddBooster(boosterType, 1);
    BackOffice::ProductMovements(AnalyticsConstants::GetProductByBooster(boosterType),
                                 AnalyticsConstants::GetMovementSourceId(LevelLoadController::Match3Type),
                                 BackOffice::Rewarded, 1, 0, "Match3");
}

Routine FUEEnergyBarAction::PlayAction()
{
    GiveBoardAndButtons();
    collected = false;
    // The amount of energy does not matter, as the first event sets the flag. The handler is
    // removed before the highlight, so later energy has no effect on this step.
    SessionAssistant::logic->OnCollectEnergy.Add(this, [this](float) { collected = true; });
    co_await Until([this] { return collected; });
    SessionAssistant::logic->OnCollectEnergy.RemoveAll(this);
    co_await HighlightAfter(0);
    HoldMatching();
}

Routine FUEChargeEnergyAction::PlayAction()
{
    constexpr float Pause = 0.7f;
    co_await HighlightAfter(Pause);
    HoldMatching();
}

Routine FUEMovesCountAction::PlayAction()
{
    constexpr float SecondsPerMove = 0.3f;
    co_await HighlightAfter(ShortPause, 1);
    // Offered before the counting starts, so the button is there while the number climbs.
    OfferBackgroundButton();
    // Counts the HUD up to the session's moves: from 2 shown to 5 left takes three rounds, about
    // 0.9 seconds. If FUEMatchAddMoveAction has not lowered the display and both agree, the loop
    // does not run.
    while (HUDController::GetMovesCount() < SessionAssistant::MovesCount()) {
        HUDController::SetMovesCount(HUDController::GetMovesCount() + 1);
        co_await Seconds(SecondsPerMove);
    }
}

void FUERandomBoosterAction::Describe(TypeBuilder<FUERandomBoosterAction>& type)
{
    ENGINE_FIELDS(type, data, condition, waitMovesBeforeShowFUE);
}

Routine FUERandomBoosterAction::PlayAction()
{
    // The player's free moves come first, while the buttons are still untouched; HighlightAfter
    // turns them off.
    co_await FreeMoves(waitMovesBeforeShowFUE);
    co_await HighlightAfter(ShortPause, 1);
}

void FUESkillBarPosAction::OnEnergyBottleLiquidChange(Ref<EnergyBottle> bottle)
{
    CurrentSkillChipCount = bottle->Liquid();
}

// Opens the board and waits until the predicate holds. The predicate reads CurrentSkillChipCount,
// which changes only through the handler, so the handler has to stay subscribed for the whole
// wait.
Routine FUESkillBarPosAction::PlayUntil(std::function<bool()> enough)
{
    GiveBoardAndButtons();
    // Set to zero whatever the bottle holds, so a wait for more than zero ends at a new change and
    // not at liquid left from before.
    CurrentSkillChipCount = 0;
    const Ref<EnergyBottle> bottle = SessionAssistant::logic->energyBottle();
    bottle->OnBottleLiquidChange.Add(this, &FUESkillBarPosAction::OnEnergyBottleLiquidChange);
    co_await Until(enough);
    bottle->OnBottleLiquidChange.RemoveAll(this);
}

Routine FUESkillBarPosAction::PlayAction()
{
    co_await PlayUntil([this] { return CurrentSkillChipCount > 0; });
    co_await HighlightAfter(0);
    HoldMatching();
}

Routine FUESkillBarAction::PlayAction()
{
    // The limit is stored before the wait, since the predicate compares against it each time it is
    // tested.
    MaxSkillChipCount = SessionAssistant::logic->energyBottle()->MaxLiquid();
    co_await PlayUntil([this] { return CurrentSkillChipCount >= MaxSkillChipCount; });
    // The board is stopped before the bar is lit, so play does not run on behind the highlight.
    StopBoard();
    co_await HighlightAfter(0);
}

Routine FUETaskPanelAction::PlayAction()
{
    // This pause and the button lock both come before the mask, so collected chips can still
    // arrive while the HUD takes no clicks.
    co_await HighlightAfter(GoalPause);
    OfferBackgroundButton();
}

Routine FUETaskPanelSlotAction::PlayAction()
{
    co_await HighlightAfter(GoalPause);
    OfferBackgroundButton();
}

} // namespace Match3Engine
