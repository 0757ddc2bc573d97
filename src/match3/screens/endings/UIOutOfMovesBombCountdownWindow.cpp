/*
 * Runs the ending in which a countdown bomb is about to go off. SetData must come before
 * OpenWindow: it stores the chip and fills in the goals, the deal and the look that goes with
 * `hard`. From there the player buys the deal, watches a video or gives up. The first two build an
 * ExtraBundle with moves for the bomb, while giving up destroys the stored chip and closes the
 * window.
 */
#include "match3/screens/endings/UIOutOfMovesBombCountdownWindow.h"

#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyleBase.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "match3/board/chips/Chip.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr std::string_view ButtonCloseTween = "close";

/// The deal's own moves go to the bomb.
constexpr int LevelMovesOfDeal = 5;

} // namespace

ENGINE_TYPE(UIOutOfMovesBombCountdownWindow, UIMovesDealWindow);

void UIOutOfMovesBombCountdownWindow::Describe(TypeBuilder<UIOutOfMovesBombCountdownWindow>& type)
{
    ENGINE_REQUIRED(type, NpcContainer, BoostersPanel, DiffRibbonSp, DiffDotsSp, DiffStageSp,
                    LocalizedTextStyleComponent_1, LocalizedTextStyleComponent_2);
    ENGINE_FIELDS(type, DiffRibbonSprite, DiffDotsSprite, DiffStageSprite, textStyleArr, buttonTweens);
    ENGINE_METHODS(type, OnClickButtonContinueWGold, OnClickButtonClose);
}

Ref<UIOutOfMovesBombCountdownWindow> UIOutOfMovesBombCountdownWindow::SetData(const LevelEnding::Goals& progress,
                                                                              int failNumber, Ref<Chip> chip)
{
    chipToExplode = chip;
    _countdownTimer->SetActive(false);
    ShowGoals(progress);
    ShowDeal(failNumber);
    // Shown afresh, the row lays out the slots that it holds now.
    BoostersPanel->SetActive(false);
    BoostersPanel->SetActive(true);
    // `hard` picks from these lists with `at`, so each of them, the text styles included, needs an
    // entry for every value it can take; a missing one throws.
    DiffRibbonSp->SetSprite(DiffRibbonSprite.at(hard));
    DiffDotsSp->SetSprite(DiffDotsSprite.at(hard));
    DiffStageSp->SetSprite(DiffStageSprite.at(hard));
    for (const auto& label : {LocalizedTextStyleComponent_1, LocalizedTextStyleComponent_2}) {
        label->textStyle = textStyleArr.at(hard);
        label->ApplyStyle();
    }
    return this;
}

void UIOutOfMovesBombCountdownWindow::OpenWindow()
{
    // The buttons come back at full size after a give-up shrank them.
    for (const Ref<SceneObject>& button : buttonTweens)
        for (const Ref<TweenPlayer>& player : button->GetComponents<TweenPlayer>())
            if (player->id == ButtonCloseTween)
                player->GetTween().Rewind();
    UIMovesDealWindow::OpenWindow();
    GameController::Instance()->AttachNpcToContainer(NpcContainer, CharacterSkeletonPose::crying, 1);
    if (const auto helper = Character::Current())
        helper->ShowNowImmediate();
    AudioAssistant::Shot("GameOver");
}

void UIOutOfMovesBombCountdownWindow::CloseWindow()
{
    // ShowGoals put these rows in during SetData, so the window needs a new SetData before it
    // opens again.
    RemoveGoalRows();
    UIMovesDealWindow::CloseWindow();
}

void UIOutOfMovesBombCountdownWindow::OnClickButtonContinueWGold()
{
    ExtraBundle goods = DealBoosters();
    goods.MovesCount = LevelMovesOfDeal;
    // The deal's moves go to the bomb and not to the level: a deal of 8 sends 8 to the bomb, while
    // the level gets the fixed 5.
    goods.ReturnCountdownBombMovesCount = _actualDeal.moves;
    TryBuy(goods);
    // The music comes back whether TryBuy applied the goods or opened the shop.
    LevelEnding::RestoreMusic();
}

void UIOutOfMovesBombCountdownWindow::CheckWatchAd(bool enable)
{
    // The two refusals only log and then fall through to the hiding at the end. A placement that
    // is open to the player and within its limits returns early, and ShowButtonIfVideoIsReady
    // decides about the button.
    if (VideoOffer::IsClosedToPayer(PlayType::OnOutOfMoves))
        Log("admob:: rmb:: RMB玩家,并且这种类型 OnOutOfMoves 的广告配置不支持内购玩家 隐藏广告按钮");
    else if (VideoOffer::IsWithinLimits(PlayType::OnOutOfMoves))
        return ShowButtonIfVideoIsReady(enable);
    else
        Log("{}不符合显示广告按钮到条件", Type().Name());
    contiuneWwatchTV->SetActive(false);
    _countdownTimer->SetActive(false);
}

void UIOutOfMovesBombCountdownWindow::GrantVideoReward()
{
    ExtraBundle goods;
    // Only the bomb gains from a video: MovesCount is not set here, unlike in a purchase.
    goods.ReturnCountdownBombMovesCount = MovesForVideo;
    if (SessionAssistant::logic)
        SessionAssistant::logic->ApplyGoods(goods);
}

void UIOutOfMovesBombCountdownWindow::OnClickButtonClose()
{
    if (!TryWarn())
        ButtonCloseAction();
}

void UIOutOfMovesBombCountdownWindow::ButtonCloseAction()
{
    // A press that arrives when the window is no longer visible stops here, so the chip is not
    // destroyed twice.
    if (!IsWindowVisible())
        return;
    // The helper must not stay behind in a closed window, where the next attempt could not pose it.
    GameController::Instance()->NPCSlideInCloud();
    Character::PoseCurrent(CharacterSkeletonPose::crying);
    // Set before DestroyChip, so that the flag is in place while the chip is being destroyed.
    chipToExplode->isFirstCountdownBomb = true;
    chipToExplode->DestroyChip();
    HUDController::Instance()->HideCoinPanel();
    for (const Ref<SceneObject>& button : buttonTweens)
        TweenPlayer::RestartAll(button, ButtonCloseTween);
    CloseWindow();
}
