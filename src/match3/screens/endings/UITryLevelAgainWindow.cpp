/*
 * Prepares a level for another attempt, then starts it or leaves for the town. SetData and
 * SetCollect supply the level and the attempt's goals before OpenWindow builds the view from them;
 * CloseWindow forgets the goals. ButtonRetryAction checks the lives, updates the counters and
 * loads the level, behind the loading screen if there is one. The button for a free booster
 * depends both on the state of the play buttons and on the advertisement checks, which are
 * repeated once after a wait.
 */
#include "match3/screens/endings/UITryLevelAgainWindow.h"

#include "analytics/Match3AnalyiticsController.h"
#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/chefgift/ChefGiftLevelToZero.h"
#include "events/chefgift/GiftFail.h"
#include "events/daily/DailyQuestController.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelTPLLoadController.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "player/ProgressData.h"
#include "shop/bank/UIBankShopPopup.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float PulseDelay = 1;
constexpr float GoalScale = 0.8f;
constexpr float GoalScaleSeconds = 0.01f;
/// The third child of a goal row holds its check mark.
constexpr int CheckMarkChild = 2;
constexpr int HighestGift = 3;

void Load(int level)
{
    LevelLoadController::LoadLevel(level);
    LevelTPLLoadController::Instance()->LoadLevelTPL(level);
}

/// The level's entry, which follows the loading screen, releases the input.
void Restart(int level)
{
    ControlAssistant::UnlockAllInput();
    ControlAssistant::LockInput(false);
    Character::PoseCurrent(CharacterSkeletonPose::idle);
    Load(level);
    HUDController::ShowHUD();
}

void AskForLives()
{
    if (const auto popup = UIMainController::Instance()->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES)) {
        popup->OpenPopup();
        popup->CheckLivesInMailFromTryLevelAgainWindow();
    }
}

} // namespace

ENGINE_TYPE(UITryLevelAgainWindow, UIPreLevelWindow);

void UITryLevelAgainWindow::Describe(TypeBuilder<UITryLevelAgainWindow>& type)
{
    ENGINE_REQUIRED(type, LevelTasksContainer, LevelTaskTemplate, DiffTitleObj, chefgift, bg_BottomAdList, DiffBgSp,
                    DiffTip, DiffIconSp, DiffTimedBGSp);
    ENGINE_REQUIRED(type, TipMultiple, TipCoin, DiffTitle, playbuttonAnimator);
    ENGINE_FIELDS(type, DiffBowTieSp, DiffBgSprite, DiffBowTieSprite, DiffIconSprite, DiffTimedBGSprite, DiffTipSp,
                  DiffTitleText, TimedBoosters, Pluses, playButton);
    ENGINE_METHODS(type, OnClickPlayButton, OnClickPlayWithBoosterButton, ButtonAdvertisementActionCallback,
                   ButtonCloseAction, OnClickCloseButton, ShowBankPopup, EnablePlayButton);
}

void UITryLevelAgainWindow::SetData(int levelNum, bool replay)
{
    FieldCamera::Instance()->HideField();
    LevelNumToPlay = levelNum;
    isReplay = replay;
    DisablePlayButtonAnimationHale();
}

void UITryLevelAgainWindow::OpenWindow()
{
    // Set on each opening because OnClickCloseButton may have cleared it the time before.
    hideHudFlag = true;
    GameController::Instance()->ClearSelectedBoosters();
    ShowTitle();
    ShowGoals();
    SetDiffcultTemplate();
    // A replay follows no loss, so it skips the watch on lives, the losing sound and the broken
    // heart.
    if (!isReplay) {
        WatchLives();
        AudioAssistant::ShotWithFadeSoundFX("YouLose", 0.5f, 3, -3);
    }
    brokenHeart->SetActive(!isReplay);
    UpdateTimedBoosters();
    UIPreLevelWindow::OpenWindow();
    HUDController::Instance()->HideCoinPanel();
    CallLater(PulseDelay, [this] { EnablePlayButtonAnimationHale(); });
    VideoOffer::ReportPageView(nameId);
    OfferBoosters();
    ChefGift();
    // Also runs the first check for a free booster video, through CheckFreeBoosterAd.
    EnablePlayButton(true);
}

void UITryLevelAgainWindow::ShowTitle()
{
    // A numbered track shows the bare number; elsewhere the localized format receives both the
    // level to play and the current level.
    const std::string level = LevelEnding::IsNumberedTrack()
                                  ? std::to_string(LevelNumToPlay)
                                  : Format(Language::Get("PopupTitle.LevelStep", "Common"), LevelNumToPlay,
                                           LevelLoadController::CurrentLevel);
    LevelTitleText->SetText(Language::Get("TasksForLevelWindow.TitleFmt", "Common") + " " + level);
}

void UITryLevelAgainWindow::ShowGoals()
{
    LevelTasksContainer->DestroyChildren();
    for (const auto& [id, count] : LevelLoadController::GetLevelTasks(LevelNumToPlay)) {
        // A goal that the attempt did not report was not begun.
        const auto goal = std::ranges::find(collect, id, &CollectingTask::TargetId);
        // The attempt's own target wins over the level's count when the goal was reported.
        const int need = goal == collect.end() ? count : (*goal)->Need();
        const auto row = Instantiate(LevelTaskTemplate, LevelTasksContainer)->GetComponent<UICollectTaskInfo>();
        row->SetIcon(id);
        row->SetData(count, false);
        // Progress is capped at the target: 12 collected of 10 shows as 10 of 10, and a goal that
        // was not reported shows as 0 of its count.
        row->SetTwoData(goal == collect.end() ? 0 : std::min((*goal)->Collected(), need), need);
        // Only whether each goal was met shows here, without the check mark's animation.
        row->CounterState(false);
        if (row->Owner()->ChildCount() > CheckMarkChild)
            row->Owner()->Child(CheckMarkChild)->SetActive(false);
        Tweens::Scale(row->Owner(), GoalScale, GoalScaleSeconds);
    }
}

void UITryLevelAgainWindow::SetDiffcultTemplate()
{
    const int hard = LevelEnding::Difficulty();
    DiffBgSp->SetSprite(DiffBgSprite.at(hard));
    for (const auto& bow : DiffBowTieSp)
        bow->SetSprite(DiffBowTieSprite.at(hard));
    DiffTip->Owner()->SetActive(hard != 0);
    // The tips have no entry for difficulty 0, so the index is one lower: 1 takes entry 0 and 2
    // takes entry 1. For 0 the result of -1 is raised to 0, which does no harm since the tip is
    // hidden.
    DiffTip->SetSprite(DiffTipSp.at(std::max(hard - 1, 0)));
    TipMultiple->SetText(hard == 1 ? "x3" : "x5");
    TipCoin->SetText(hard == 1 ? "+100" : "+150");
    DiffIconSp->SetSprite(DiffIconSprite.at(hard));
    DiffTitle->SetText(DiffTitleText.at(hard));
    DiffTitleObj->SetActive(hard != 0);
    DiffTimedBGSp->SetSprite(DiffTimedBGSprite.at(hard));
}

void UITryLevelAgainWindow::ChefGift()
{
    const auto game = GameController::Instance();
    // The comparison is strict: with a setting of 20, a player whose highest level is 20 sees no
    // gift, and one at 21 does.
    const bool open = game->GetMaxMatch3Level() > game->GameSettings()->ChefsGiftOpenLevel;
    bg_BottomAdList->SetActive(open);
    chefgift->SetActive(open);
    // Keeps the gift's step between 0 and HighestGift, so a fail level of 5 is shown as 3.
    if (open && ChefGiftLevelToZero::instance)
        ChefGiftLevelToZero::instance->SetData(std::clamp(GiftFail::FailLevel(), 0, HighestGift));
}

void UITryLevelAgainWindow::UpdateTimedBoosters()
{
    const auto game = GameController::Instance();
    // The order has to match that of the objects in TimedBoosters, which are paired by index and
    // must number at least three.
    const std::array running{game->IsInfiniteTimeRainbow(), game->IsInfiniteTimeStrippedBomb(),
                             game->IsInfiniteTimeSquareBomb()};
    for (size_t i = 0; i < running.size(); ++i)
        TimedBoosters.at(i)->SetActive(running[i]);
    // Pluses stand between running boosters, so there is one fewer of them: three running show
    // two, and one shows none. With none running the limit is -1, which hides them all.
    for (int i = 0; i < std::ssize(Pluses); ++i)
        Pluses[i]->SetActive(i < std::ranges::count(running, true) - 1);
    UIPreLevelWindow::UpdateTimedBoosters();
}

void UITryLevelAgainWindow::EnablePlayButtonAnimationHale()
{
    playbuttonAnimator->Restart();
}

void UITryLevelAgainWindow::DisablePlayButtonAnimationHale()
{
    playbuttonAnimator->GetTween().Rewind();
}

// Exactly one of Play and WidePlay is active. The free booster button is worked out last because
// it reads the state of WidePlay.
void UITryLevelAgainWindow::EnablePlayButton(bool flag)
{
    playButton.at(Play)->SetActive(flag);
    playButton.at(WidePlay)->SetActive(!flag);
    CheckFreeBoosterAd(true);
}

// Hides the button first and shows it again only if every check passes, so each early return
// leaves it hidden. `enable` allows a poll to be started when no video is ready; the poll's own
// callback passes false, so the check is repeated once and not in a loop.
void UITryLevelAgainWindow::CheckFreeBoosterAd(bool enable)
{
    constexpr PlayType placement = PlayType::OnTaskWindowFreeBooster;
    setFreeBoosterButtonGrey(true);
    if (VideoOffer::IsClosedToPayer(placement)) {
        Log("admob:: rmb:: RMB玩家,并且这种类型 UITryLevelAgainWindow 的广告配置不支持内购玩家 隐藏广告按钮");
        return;
    }
    if (!VideoOffer::IsWithinLimits(placement) || !VideoOffer::HasCooledDown(placement))
        return;
    if (VideoOffer::IsVideoReady(Type().Name() + "UITryLevelAgainWindow")) {
        setFreeBoosterButtonGrey(false);
        StopRoutine(VideoOffer::PollName);
    } else if (enable) {
        StartRoutine(VideoOffer::Poll(Type().Name() + " //  CheckFreeBoosterAdReadyRoutine",
                                      [this] { CheckFreeBoosterAd(false); }),
                     VideoOffer::PollName);
    }
}

void UITryLevelAgainWindow::setFreeBoosterButtonGrey(bool grey)
{
    // Grey here means hidden. The button also stays hidden while WidePlay is active, even if a
    // video is ready.
    playButton.at(PlayWithBooster)->SetActive(!grey && !playButton.at(WidePlay)->IsActiveSelf());
}

void UITryLevelAgainWindow::ButtonRetryAction()
{
    if (!IsWindowVisible())
        return;
    if (!LevelEnding::CanPlayAgain())
        return AskForLives();
    // Other match types leave the player's progress where it was.
    if (LevelLoadController::Match3Type == Match3Type::Default)
        GameController::GetProgress().Match3Level = LevelNumToPlay;
    if (const auto quests = DailyQuestController::Instance(); quests && quests->isDailyQuestOpen)
        quests->UpdateCollectedBeforeLevel();
    ++Match3AnalyiticsController::retries;

    const auto windows = UIMainController::Instance();
    if (const auto outOfMoves = windows->GetWindow(UIConstants::WINDOW_OUT_OF_MOVES).As<UIOutOfMovesWindow>())
        outOfMoves->watchAdsTurnplateTimes = 0;
    // The loading screen runs the restart through its callback, which holds its own copy of the
    // level number because this window closes meanwhile. Without that screen the level is loaded
    // at once and the zoom is started here.
    if (const auto screen = windows->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN)) {
        screen->OpenWindowWithCallback([level = LevelNumToPlay] { Restart(level); });
    } else {
        Restart(LevelNumToPlay);
        HUDController::Instance()->StageZoomInPhase();
    }
    CloseWindow();
    LevelEnding::RestoreMusic();
}

void UITryLevelAgainWindow::ButtonAdvertisementActionCallback()
{
    if (!IsWindowVisible())
        return;
    // Takes the player's level from the game controller, not LevelNumToPlay.
    Load(GameController::Instance()->GetMatch3Level());
    // Undoes the hiding of the field in SetData.
    FieldCamera::Instance()->ShowField();
    HUDController::Instance()->HideCoinPanel();
    HUDController::ShowHUD();
    CloseWindow();
}

void UITryLevelAgainWindow::ShowBankPopup()
{
    if (const auto shop = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
        shop->OpenPopup("match3", "boosters_after_fail", [](const PopupCallbackParameters&) {});
}

void UITryLevelAgainWindow::TryCloseWindowByEscapeButton()
{
    // An escape press while the window is still opening is ignored.
    if (IsWindowCompletelyOpen())
        ButtonCloseAction();
}

void UITryLevelAgainWindow::OnClickCloseButton()
{
    // Has to be cleared before the call below, since CloseWindow reads it to decide whether the
    // town's HUD comes back.
    hideHudFlag = false;
    ButtonCloseAction();
}

void UITryLevelAgainWindow::ButtonCloseAction()
{
    if (!IsWindowVisible())
        return;
    GameController::Instance()->QuitMatch3Level();
    CloseWindow();
}

void UITryLevelAgainWindow::CloseWindow()
{
    Log("void CloseWindow()");
    if (const auto town = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
        town && !hideHudFlag)
        town->ShowHUD(false);
    StopWatchingLives();
    // Keeps this attempt's progress out of the next opening, so SetCollect has to be called again
    // after a close.
    collect.clear();
    UIPreLevelWindow::CloseWindow();
}
