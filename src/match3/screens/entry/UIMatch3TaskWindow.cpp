/*
 * Presents the level held by LevelLoadController and leads into it, from the town or as a replay
 * inside the match. SetData comes first: it stores the replay and out-of-moves flags and settles
 * the booster choice that OpenWindow works with. OpenWindow fills in title, goals and difficulty
 * look, reports and saves, then shows the offers. A replay restarts the level in place through
 * LoadCurrentLevelFromMatchThree, while a normal start closes the window and goes through
 * GameController, with StartLevel buying boosters and asking for the scene. hideHudFlag decides
 * whether closing brings back the town's HUD.
 */
#include "match3/screens/entry/UIMatch3TaskWindow.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "content/localization/Language.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/chefgift/GiftFail.h"
#include "events/chefgift/GiftStart.h"
#include "events/chefgift/UIChefGiftIntroPopup.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/board/ChipType.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/VideoOffer.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/iap/IAPHistory.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr PlayType FreeBoosterVideo = PlayType::OnTaskWindowFreeBooster;
// The difficulty that earns x3 and +100; other values get the x5 and +150 texts. Difficulty 0
// hides the bow tie and the first reward part.
constexpr int Hard = 1;
constexpr int HighestGift = 3;
constexpr int LevelProgress = 2;
/// No finger points at the video button on this level.
constexpr int TaughtLevel = 8;
constexpr int DebugPeriod = 10;

// Both callers test the result before they touch the HUD.
Ref<UIGameWindow> TownScreen()
{
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

// The result is also used as an index with at(), so each sprite, text and style list needs an
// entry for every difficulty the level balance can return, or at() throws.
int Difficulty()
{
    return LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
}

void ReportProgressStart(int level)
{
    TrackLevelData report;
    report.type = LevelLoadController::Match3Type;
    report.levelId = level;
    report.key = LevelLoadController::LevelKey;
    // The A/B fields are filled only when there is both a group id and a variant; the check also
    // protects the dereference of CurrentABVariant below.
    if (!LevelLoadController::CurrentABGroupId.empty() && LevelLoadController::CurrentABVariant) {
        report.isABLevel = true;
        report.ABGroupName = LevelLoadController::CurrentABGroupId;
        report.ABVariant = LevelLoadController::CurrentABVariant->id;
    }
    AppBackofficeAnalyticsController::ProgressStart(LevelProgress, report);
}

/// A fresh opening forgets the boosters chosen before, but not one that a video has already won: that stays chosen,
/// for free, until a level uses it.
void ClearChoiceKeepingVideoPrize()
{
    const auto game = GameController::Instance();
    // The prize has to be remembered before ClearSelectedBoosters wipes the selection, and is
    // selected again afterwards. It holds one type: if two kinds were free, the later one in
    // FreeBoosterTypes would stay.
    std::optional<BoosterType> prize;
    for (const auto& kind : game->FreeBoosterTypes)
        if (game->IsBoosterFree(kind.BoosterType))
            prize = kind.BoosterType;
    game->ClearSelectedBoosters();
    if (prize)
        game->SelectFreeBooster(*prize);
}

void NoteDailyQuestCount()
{
    // Does nothing when there is no quest controller or no quest is open. Both ways of starting a
    // level call it.
    if (const auto quests = DailyQuestController::Instance(); quests && quests->isDailyQuestOpen)
        quests->UpdateCollectedBeforeLevel();
}

} // namespace

ENGINE_TYPE(UIMatch3TaskWindow, UIPreLevelWindow);

void UIMatch3TaskWindow::Describe(TypeBuilder<UIMatch3TaskWindow>& type)
{
    ENGINE_REQUIRED(type, LevelTasksContainer, LevelTaskTemplate, GiftGrade, CoinLevelPanel, fingerClicked, DiffBgSp,
                    DiffBowTieSp, DiffTimedBGSp, DiffTitle, RewardNum, CoinNum, randomBoosterTimesLeft,
                    playButtonPulse);
    ENGINE_FIELDS(type, playButton, CoinLevelPanel_dis, DiffTitleBg, DiffBgSprite, DiffBowTieSprite, DiffTitleSp,
                  DiffTimedBGSprite, DiffTitleText, DiffLevelTxtFontMaterial);
    ENGINE_METHODS(type, OnClickPlayButton, OnClickPlayWithBoosterButton, OnClickCloseButton, ShowFue, EnablePlayButton,
                   Debug_UseInfinityTimedFishFly, Debug_UseInfinityTimedStrippedBomb, Debug_UseInfinityTimedRainbow);
}

void UIMatch3TaskWindow::SetData(bool inMatch3, bool replay, bool outOfMoves)
{
    fromMatch3 = inMatch3;
    isReplay = replay;
    outofmove = outOfMoves;
    Log("SetData this.isReplay = {}", isReplay);
    // A replay or a return after running out of moves keeps the boosters already chosen. This must
    // happen before OpenWindow calls OfferBoosters.
    if (!isReplay && !outofmove)
        ClearChoiceKeepingVideoPrize();
    // The pulse is stopped here and started again by OpenWindow.
    DisablePlayButtonAnimationHale();
    brokenHeart->SetActive(outofmove);
    if (isReplay)
        FieldCamera::Instance()->HideField();
}

void UIMatch3TaskWindow::OpenWindow()
{
    Log("UIMatch3TaskWindow open match3 window");
    // Stays true unless the close button clears it, so pressing Play leaves the HUD hidden on the
    // way to the level.
    hideHudFlag = true;
    startingLevel = false;
    if (const auto town = TownScreen())
        town->HideHUD(true);
    fromMatch3 = false;

    const int level = LevelLoadController::GetCurrentLevelNum();
    ShowTitle(level);
    // Has to run before SetDiffcultTemplate: both switch the first part of CoinLevelPanel_dis, and
    // the difficulty has the last word.
    ShowGoals(level, Difficulty());
    SetDiffcultTemplate();
    // A replay does not watch lives, so LoadCurrentLevelFromMatchThree can close the window
    // without stopping the watch.
    if (!isReplay)
        WatchLives();
    ReportProgressStart(level);
    StorageController::Instance()->SaveAll(false);

    UIPreLevelWindow::OpenWindow();
    CallLater(0, [this] { EnablePlayButtonAnimationHale(); });
    ShowVideoOffer();
    OfferBoosters();
    CheckChefGift();
    CheckFue();
    // OnClickPlayButton disables this button, so each opening has to make it usable again.
    playButton.at(0)->GetComponent<Button>()->interactable = true;
}

void UIMatch3TaskWindow::ShowTitle(int level)
{
    const Match3Type type = LevelLoadController::Match3Type;
    std::string number = std::to_string(level);
    // Levels outside the main and additional tracks show their progress as a step out of a total.
    // With a maximum of 11, level 3 passes 3 and 10 to the format; the other two types show the
    // bare number.
    if (type != Match3Type::Default && type != Match3Type::Additional) {
        const int max =
            GameController::Instance()->GameSettings()->GetMaxMatch3Level(type, LevelLoadController::LevelKey);
        number = Format(Language::Get("PopupTitle.LevelStep", "Common"), level, max - 1);
    }
    LevelTitleText->SetText(Language::Get("TasksForLevelWindow.TitleFmt", "Common") + " " + number);
}

void UIMatch3TaskWindow::ShowGoals(int level, int difficulty)
{
    const auto game = GameController::Instance();
    const LevelLoadController::LevelTasks goals = LevelLoadController::GetLevelTasks(level);
    SetCoinLevel(goals.contains(ChipType::Coin));
    // The window object can be opened repeatedly, so the rows of the previous opening are removed
    // before new ones are added.
    LevelTasksContainer->DestroyChildren();
    // Once the player's highest level reaches ChefsGiftOpenLevel, a single GiftGrade takes the
    // place of the goal rows. The coin panel is already set by then, because it depends on the
    // goals in both cases.
    if (game->GetMaxMatch3Level() >= game->GameSettings()->ChefsGiftOpenLevel) {
        Instantiate(GiftGrade, LevelTasksContainer);
        return;
    }
    for (const auto& [id, count] : goals) {
        const auto row = Instantiate(LevelTaskTemplate, LevelTasksContainer)->GetComponent<UICollectTaskInfo>();
        row->SetTaskPanelFontDiff(difficulty);
        row->SetIcon(id);
        row->SetData(count, false);
    }
}

void UIMatch3TaskWindow::SetCoinLevel(bool on)
{
    CoinLevelPanel->SetActive(on);
    for (const Ref<SceneObject>& part : CoinLevelPanel_dis)
        part->SetActive(!on);
}

void UIMatch3TaskWindow::SetDiffcultTemplate()
{
    const int difficulty = Difficulty();
    DiffBgSp->SetSprite(DiffBgSprite.at(difficulty));
    DiffBowTieSp->Owner()->SetActive(difficulty != 0);
    // Bow ties have no entry for difficulty 0, so the index is shifted by one: difficulty 2 takes
    // sprite 1. Difficulty 0 would give -1 and is held at 0, where the image is hidden anyway.
    DiffBowTieSp->SetSprite(DiffBowTieSprite.at(std::max(difficulty - 1, 0)));
    for (const Ref<Image>& background : DiffTitleBg)
        background->SetSprite(DiffTitleSp.at(difficulty));
    RewardNum->SetText(difficulty == Hard ? "x3" : "x5");
    CoinNum->SetText(difficulty == Hard ? "+100" : "+150");
    DiffTitle->SetText(Language::Get(DiffTitleText.at(difficulty)));
    CoinLevelPanel_dis.at(0)->SetActive(difficulty != 0);
    DiffTimedBGSp->SetSprite(DiffTimedBGSprite.at(difficulty));
    LevelTitleText->SetStyle(DiffLevelTxtFontMaterial.at(difficulty));
}

void UIMatch3TaskWindow::ShowVideoOffer()
{
    CheckFreeBoosterAd(true);
    ShowViewsLeft();
    ShowFinger();
    VideoOffer::ReportPageView(nameId);
}

void UIMatch3TaskWindow::ShowViewsLeft()
{
    const int left = VideoOffer::ViewsLeft(FreeBoosterVideo);
    Log("TaskWindowFreeBooster: timesLeft: {}", left);
    randomBoosterTimesLeft->SetText(fmt::format("{} Left", left));
}

// Unlike ShowVideoOffer, this leaves the finger alone and does not report another page view.
void UIMatch3TaskWindow::UpdateFreeBoosterVideo()
{
    CheckFreeBoosterAd(true);
    ShowViewsLeft();
}

// `enable` says whether a poll may be started when no video is ready. The button is first switched
// off, and the checks for paying players, view limits and cooldown come before any look at the
// video itself.
void UIMatch3TaskWindow::CheckFreeBoosterAd(bool enable)
{
    // The video button shows itself while its offer is open; the window only polls for a video.
    randomBoosterButton->ActivateButton(false);
    if (VideoOffer::IsClosedToPayer(FreeBoosterVideo))
        return Log("admob:: rmb:: RMB玩家,并且这种类型 UIMatch3TaskWindow 的广告配置不支持内购玩家 隐藏广告按钮");
    if (!VideoOffer::IsWithinLimits(FreeBoosterVideo) || !VideoOffer::HasCooledDown(FreeBoosterVideo))
        return;
    if (VideoOffer::IsVideoReady(nameId + nameId))
        StopRoutine(VideoOffer::PollName);
    else if (enable)
        StartRoutine(
            VideoOffer::Poll(nameId + " //  CheckFreeBoosterAdReadyRoutine", [this] { CheckFreeBoosterAd(false); }),
            VideoOffer::PollName);
}

void UIMatch3TaskWindow::ShowFinger()
{
    // On the day of the first launch the count is 0 and the finger stays hidden; from 1 on it
    // shows.
    fingerClicked->SetActive(StorageController::Instance()->IAPHistory().GetDaysFromFirstLaunch() > 0);
}

void UIMatch3TaskWindow::ShowFue()
{
    const auto game = GameController::Instance();
    // The finger is left as it is only when the highest and the current level are both 8; a player
    // who has reached 12 and returns to 8 still gets it.
    if (game->GetMaxMatch3Level() != TaughtLevel || game->GetMatch3Level() != TaughtLevel)
        ShowFinger();
}

void UIMatch3TaskWindow::CheckChefGift()
{
    // The gift level follows the winning streak within 0 to 3, so a streak of 5 gives 3. All three
    // gift screens must receive the same value.
    const int level = std::clamp(GameController::Instance()->GetWinningStreakValue(), 0, HighestGift);
    GiftStart::ToLevel(level);
    GiftFail::LostGift(level);
    UIChefGiftIntroPopup::LevelTo(level);
}

void UIMatch3TaskWindow::CheckFue()
{
    const auto game = GameController::Instance();
    FUEData& tutorials = StorageController::Instance()->Data().fueData;
    // Index 0 marks the chef's gift tutorial and index 1 the bomb one. Save data with a shorter
    // list is padded with false first, so that both indexes below exist.
    while (tutorials.First.size() < 2)
        tutorials.SaveFirst(false);
    // Each tutorial is tried only while the highest level equals its unlock level exactly, and the
    // saved flag keeps it from coming back when the window is reopened there.
    if (game->GetMaxMatch3Level() == game->GameSettings()->ChefsGiftOpenLevel && !tutorials.First[0]) {
        game->TryShowFueChefGift();
        tutorials.First[0] = true;
    }
    if (game->GetMaxMatch3Level() == game->GameSettings()->BombForTaskWindowUnlockLevel && !tutorials.First[1]) {
        game->TryShowFueTaskWindowBombUnlock();
        tutorials.First[1] = true;
    }
}

void UIMatch3TaskWindow::OnClickPlayButton()
{
    if (!IsWindowVisible())
        return;
    Log("this.isReplay = {}", isReplay);
    // Blocks a second press while the level is being started.
    playButton.at(0)->GetComponent<Button>()->interactable = false;
    if (isReplay) {
        LoadCurrentLevelFromMatchThree();
    } else {
        // Set before CloseWindow, so that anything asking IsStartingLevel during the closing
        // already gets true. StartLevel resets it.
        startingLevel = true;
        CloseWindow();
        GameController::Instance()->StartMatch3Level();
    }
    hideHudFlag = true;
}

void UIMatch3TaskWindow::StartLevel()
{
    // From here the loading screen, or the lives popup where there are no hearts, takes over.
    startingLevel = false;
    const auto game = GameController::Instance();
    // Purchases come before the scene is requested, so that a booster bought here is already
    // selected when the level begins.
    BuyMissingBoosters();
    if (game->GetMaxMatch3Level() < game->GameSettings()->LevelPlayerRankOpenLevel)
        Log("还未达到开启开局启动关卡排行榜的关卡");
    else
        game->CheckIfNeedToGetFBPlayerDataFromServer();
    if (const auto outOfMoves =
            UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>(UIConstants::WINDOW_OUT_OF_MOVES))
        outOfMoves->watchAdsTurnplateTimes = 0;

    const auto loader = SceneLoader::Instance();
    Log("MonoSingleton<SceneLoader>.Instance {} null", loader ? "!=" : "==");
    // Without a SceneLoader the match scene is loaded directly, and the daily quest count is not
    // noted.
    if (!loader)
        return Scenes::Load(UIConstants::WINDOW_SCENE_MATCH3);
    loader->TryStartMatch3(false, false, false);
    NoteDailyQuestCount();
}

// Goes through the boosters picked for purchase. One already in stock is skipped; otherwise it is
// bought and then selected. A failed purchase is only logged: the loop goes on and the level still
// starts, without that booster.
void UIMatch3TaskWindow::BuyMissingBoosters()
{
    const auto game = GameController::Instance();
    for (const BoosterType type : boughtBoostersBeforeLvl) {
        if (game->GetBoosterCount(type) > 0) {
            Log("原来就有这个booster了");
        } else if (game->TryBuy3Boosters(type, false, 1)) {
            Match3AnalyiticsController::OnBuyBooster(type);
            game->SelectBooster(type);
        } else {
            Log("购买道具失败 = {}", EnumName(type));
        }
    }
}

// Restarts the level inside the running match, without loading a scene: input is unlocked, the
// level number is set again, and SoftStart runs after that so it works on this level.
void UIMatch3TaskWindow::LoadCurrentLevelFromMatchThree()
{
    const auto game = GameController::Instance();
    const int level = LevelLoadController::GetCurrentLevelNum();
    Log("LoadCurrentLevelFromMatchThree LevelLoadController.CurrentLevel ={}", level);
    ControlAssistant::UnlockInput();
    AnalyticsController::TrackFunnelEvent(TrackFunnelEventData(fmt::format("RetryLevel_{}", level)), false);
    LevelLoadController::SetCurrentLevelNum(level);
    // A side track's number is no main level.
    if (LevelLoadController::Match3Type == Match3Type::Default)
        game->SetMatch3Level(level);
    NoteDailyQuestCount();
    LevelLoadController::Instance()->SoftStart();
    game->NPCSlideInCloud();
    game->FullCompleteLoading();
    // Calls the base version on purpose. This class's own CloseWindow would see isReplay and quit
    // the match that has just been restarted.
    UIPreLevelWindow::CloseWindow();
}

void UIMatch3TaskWindow::OnClickCloseButton()
{
    if (!IsWindowVisible())
        return;
    // Cleared before closing, because CloseWindow reads it to decide whether the town's HUD
    // returns.
    hideHudFlag = false;
    CloseWindow();
}

void UIMatch3TaskWindow::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape)
        OnClickCloseButton();
}

// Closing after running out of moves, or from a replay, also quits the match. Otherwise the town's
// HUD is shown again if the town screen exists and hideHudFlag is false. The lives watch ends in
// every case.
void UIMatch3TaskWindow::CloseWindow()
{
    Log("void CloseWindow()");
    const auto game = GameController::Instance();
    StopWatchingLives();
    if (outofmove || isReplay) {
        UIPreLevelWindow::CloseWindow();
        return game->QuitMatch3Level();
    }
    if (fromMatch3 && game->GameSettings()->useNextButtonInMatch3) {
        game->ClearSelectedBoosters();
        game->QuitMatch3Level();
    } else if (const auto town = TownScreen(); town && !hideHudFlag) {
        town->ShowHUD(false);
    }
    UIPreLevelWindow::CloseWindow();
}

void UIMatch3TaskWindow::EnablePlayButton(bool flag)
{
    for (const Ref<SceneObject>& button : playButton)
        button->SetActive(flag);
}

void UIMatch3TaskWindow::EnablePlayButtonAnimationHale()
{
    playButtonPulse->Play("Pulse");
}

void UIMatch3TaskWindow::DisablePlayButtonAnimationHale()
{
    playButtonPulse->Stop();
}

void UIMatch3TaskWindow::Debug_UseInfinityTimedFishFly()
{
    GameController::Instance()->UseInfinityTimedFishFly(DebugPeriod);
}

void UIMatch3TaskWindow::Debug_UseInfinityTimedStrippedBomb()
{
    GameController::Instance()->UseInfinityTimedStrippedBomb(DebugPeriod);
}

void UIMatch3TaskWindow::Debug_UseInfinityTimedRainbow()
{
    GameController::Instance()->UseInfinityTimedRainbow(DebugPeriod);
}
