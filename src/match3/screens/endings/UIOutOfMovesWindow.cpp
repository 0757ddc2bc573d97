/*
 * Runs the ending for a level that has run out of moves, from the offer to the loss. SetData fills
 * in the goals and the deal, and OpenWindow shows a bare background before the full layout.
 * CheckWatchAd chooses between the video wheel and the coin wheel; OnWinMovesButtonClicked opens
 * the chosen one and has CheckWatchAd run again through a callback. Giving up records the loss,
 * closes the window, may show an interstitial and leads to the try-again window with the goals
 * kept from SetData.
 */
#include "match3/screens/endings/UIOutOfMovesWindow.h"

#include "analytics/AppTrackerController.h"
#include "audio/AudioManager.h"
#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/chefgift/GiftWin.h"
#include "events/daily/DailyQuestController.h"
#include "events/wheel/UITurnplateWindow.h"
#include "game/GameController.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float FullLayoutDelay = 1.5f;
constexpr int VideosPerAttempt = 3;

} // namespace

ENGINE_TYPE(UIOutOfMovesWindow, UIMovesDealWindow);

void UIOutOfMovesWindow::Describe(TypeBuilder<UIOutOfMovesWindow>& type)
{
    ENGINE_REQUIRED(type, loseDescribe, dscribe, _coundownText, Move, gift, toparea, bottomarea, bg, questTargetObject,
                    contiuneWwatchTVCooldown, DiffButtonList, PlayButtonTransform);
    ENGINE_FIELDS(type, DiffButtonListSprite, ButtonList);
    ENGINE_METHODS(type, OnClickButtonContinueWGold, OnWinMovesButtonClicked, OnClickButtonClose);
}

Ref<UIOutOfMovesWindow> UIOutOfMovesWindow::SetData(const LevelEnding::Goals& progress, int failNumber)
{
    collect = progress;
    LevelEnding::ListGoals(TaskItemsContainer, TaskItemTemplate, progress);
    ShowDeal(failNumber);
    DiffButtonList->SetSprite(DiffButtonListSprite.at(hard));
    // This flag starts anew with each SetData, while watchAdsTurnplateTimes lives on until the
    // player gives up.
    adIsWatched = false;
    return this;
}

void UIOutOfMovesWindow::SetDescribe(int index)
{
    // Index 2 gives diamonds; any other value falls back to UFOs.
    dscribe->SetText(index == 2 ? "Diamonds" : "UFOs");
}

void UIOutOfMovesWindow::SetTextColor()
{
    CoinsCount->color = Color();
}

void UIOutOfMovesWindow::OpenWindow()
{
    UIMovesDealWindow::OpenWindow();
    Move->SetActive(true);
    gift->SetActive(false);
    // Only `bg` shows at first. The delayed call at the end swaps it for the top area, the bottom
    // area and the difficulty background after 1.5 seconds.
    ShowFullLayout(false);
    PlayUiSound("gameover");
    questTargetObject->SetActive(false);
    loseDescribe->SetText(Format(LevelEnding::LifeCostText(), ""));
    CheckWatchAd(true);
    _coundownText->SetText("Loading...");
    if (GiftWin::instance)
        GiftWin::instance->SetDate(0);
    CancelCalls();
    CallLater(FullLayoutDelay, [this] { ShowFullLayout(true); });
}

void UIOutOfMovesWindow::ShowFullLayout(bool full)
{
    for (const Ref<SceneObject>& part : {toparea, bottomarea, DiffBgSp->Owner()})
        part->SetActive(full);
    bg->SetActive(!full);
}

void UIOutOfMovesWindow::EnableButtons(bool enabled)
{
    for (const auto& button : ButtonList)
        button->interactable = enabled;
}

void UIOutOfMovesWindow::CloseWindow()
{
    // Undoes the lock from ButtonCloseAction, so that the next opening starts with buttons that
    // work.
    EnableButtons(true);
    UIMovesDealWindow::CloseWindow();
}

void UIOutOfMovesWindow::OnClickButtonContinueWGold()
{
    ExtraBundle goods = DealBoosters();
    goods.MovesCount = _actualDeal.moves;
    // TryBuy is false when the player lacks the coins and is sent to the shop, so only a completed
    // purchase is tracked.
    if (TryBuy(goods))
        AppTrackerController::TrackerAdd5Moves();
    LevelEnding::RestoreMusic();
}

void UIOutOfMovesWindow::CheckWatchAd(bool enable)
{
    constexpr PlayType placement = PlayType::OnOutOfMoves;
    contiuneWwatchTVCooldown->SetActive(false);
    if (!VideoOffer::IsUnlocked(placement)) {
        Log("关卡还没到，不显示转盘进入按钮");
        return contiuneWwatchTV->SetActive(false);
    }
    const bool closedToPayer = VideoOffer::IsClosedToPayer(placement);
    if (closedToPayer)
        Log("admob:: rmb:: RMB玩家,并且这种类型 OnOutOfMoves 的广告配置支持内购玩家 不隐藏广告按钮");
    // Either reason is enough for the coin wheel: videos closed to this payer, or the limits used
    // up. Its button shows at once, while the video wheel's button also depends on a video being
    // ready.
    getTurnplateId = closedToPayer || !VideoOffer::IsWithinLimits(placement) ? CoinWheel : VideoWheel;
    if (getTurnplateId == CoinWheel)
        contiuneWwatchTV->SetActive(true);
    else
        ShowButtonIfVideoIsReady(enable);
}

void UIOutOfMovesWindow::OnWinMovesButtonClicked()
{
    if (LoseAwardObj->IsActiveSelf())
        HideWarning();
    if (!IsWindowVisible())
        return;
    const auto wheel = UIMainController::Instance()->GetWindow<UITurnplateWindow>("Turnplate");
    if (!wheel) {
        // Without the wheel, the video itself wins the moves.
        if (const auto video = contiuneWwatchTV->GetComponent<UIAdvertisementButton>();
            video && getTurnplateId == VideoWheel)
            video->OnShowButtonClick("OutOfMoves", {});
        return;
    }
    // A video wheel chosen earlier turns into the coin wheel after three videos in the attempt, or
    // after one in this opening.
    if (watchAdsTurnplateTimes >= VideosPerAttempt || adIsWatched)
        getTurnplateId = CoinWheel;
    // The video wheel moves on one step with each video, through steps 0, 1 and 2; the coin wheel
    // stays at step 0.
    getTurnplateStepId = getTurnplateId == VideoWheel ? watchAdsTurnplateTimes : 0;
    Log("正在进入转盘界面，转盘编号为：{}_{}", getTurnplateId, getTurnplateStepId);
    wheel->SetData(getTurnplateId, getTurnplateStepId, [self = Ref(this)] { self->CheckWatchAd(true); });
    wheel->OpenWindow();
}

void UIOutOfMovesWindow::GrantVideoReward()
{
    ExtraBundle goods;
    goods.MovesCount = MovesForVideo;
    if (SessionAssistant::logic)
        SessionAssistant::logic->ApplyGoods(goods);
    if (const auto ads = AdvertisementManager::Instance())
        ads->playType = PlayType::End;
}

void UIOutOfMovesWindow::OnClickButtonClose()
{
    const auto game = GameController::Instance();
    const auto quests = DailyQuestController::Instance();
    // The level must be strictly above the gift's opening level: if that is 20, a player at 20
    // gets no warning on this ground and one at 21 does.
    const bool hasMoreToLose =
        (quests && quests->isDailyQuestOpen) || game->GetMaxMatch3Level() > game->GameSettings()->ChefsGiftOpenLevel;
    // A visible gift means that the warning has been given, so the second press gives up.
    // OpenWindow hides the gift, and with that each opening can warn again.
    if (gift->IsActiveSelf() || !hasMoreToLose)
        return ButtonCloseAction();
    // The gift starts at zero size before it is shown, so that the animation can grow it from
    // nothing.
    gift->SetLocalScale(Vec3(0));
    Move->SetActive(false);
    gift->SetActive(true);
    ChefGiftAnimation();
}

void UIOutOfMovesWindow::ChefGiftAnimation()
{
    // Grows past full size to 1.2 and settles at 1, in 0.45 seconds altogether.
    Tweens::NewSequence(this).Append(Tweens::Scale(gift, 1.2f, 0.3f)).Append(Tweens::Scale(gift, 1.f, 0.15f));
}

void UIOutOfMovesWindow::ButtonCloseAction()
{
    if (!IsWindowVisible())
        return;
    EnableButtons(false);
    LevelEnding::Lose(LevelEnding::Exit::Failed);
    CloseWindow();
    PostCloseWindowAction();
}

void UIOutOfMovesWindow::OfferInterstitial() const
{
    const auto ads = AdvertisementManager::Instance();
    if (!ads)
        return;
    if (ads->IsReadyByLevelUnlocked(PlayType::OnMapSceneRandomRewards))
        ads->TryResetThreeRoundsCount(false);
    if (!ads->CheckIfRoundsCountCanShowInterstrial()) {
        Log("不强制弹插屏，检查局数");
    } else if (watchAdsTurnplateTimes > 0) {
        Log("玩家已经看过失败转盘广告了，不会弹插屏");
    } else {
        Log("失败插屏符合");
        ads->CheckShowInterstialAd(true);
    }
}

void UIOutOfMovesWindow::PostCloseWindowAction()
{
    OfferInterstitial();
    // Cleared only after OfferInterstitial, which reads the count to spare a player who has
    // already watched a video on the wheel.
    watchAdsTurnplateTimes = 0;
    Log("PostCloseWindowAction 1");
    LevelEnding::OpenTryAgain(collect);
}
