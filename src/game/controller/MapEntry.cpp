#include "game/GameController.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "cutscenes/ActionManager.h"
#include "events/daily/DailyBonusController.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/UIDailyBonusPopup.h"
#include "events/daily/UIDailyQuestPopup.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "events/pass/ZephyPassIconSlider.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/HeldSaves.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "quests/areas/UIAreaPopup.h"
#include "quests/fue/FUEController.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/offers/SpecialOffersController.h"
#include "social/KelpSocialController.h"
#include "town/map/AreaEpisodeImage.h"
#include "town/map/UIEpisodePopup.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

constexpr char GiftBoxPopup[] = "OpenGiftBoxPopup";

// Pauses, in seconds.
constexpr float OnArrival = 0.2f;
constexpr float AfterClanTutorial = 0.6f;
constexpr float BeforeScheduledTutorial = 1;
constexpr float BoosterPopupOpening = 1;
constexpr float AfterBoosterPopup = 3;
constexpr float BeforeFirstWheel = 3.5f;

GameController& Game()
{
    return *GameController::Instance();
}

ProgressData& Progress()
{
    return GameController::GetProgress();
}

template <class T = UIBaseWindow>
Ref<T> Window(const std::string& windowId)
{
    return UIMainController::Instance()->GetWindow<T>(windowId);
}

/// Passes at once for a window that does not exist.
Routine Closed(Ref<UIBaseWindow> window)
{
    while (window && !window->IsWindowCompletelyClosed())
        co_await NextFrame();
}

Routine ClosedIfActive(Ref<UIBaseWindow> window)
{
    if (window && window->IsActiveAndEnabled())
        co_await Closed(window);
}

Routine NoWindowOpen()
{
    while (UIMainController::Instance()->WindowCountInQueue() >= 2)
        co_await NextFrame();
}

/// A scene of the story that the arrival set off (a quest bought in the journal, say) plays to its end, walks
/// included, before a booster's popup or the next level's window comes up in front of its dialogue.
Routine StoryOver()
{
    co_await While([] { return ActionManager::IsRunning(); });
    co_await NoWindowOpen();
}

void EnableButtons(bool enabled)
{
    Game().GameUI->EnableLevelButtonAndAreaImage(enabled);
    Game().GameUI->EnableBottomSlideMenu(enabled);
}

bool IsStarTourAt(SocialEventState state)
{
    return KelpSocialController::HasInstance() && KelpSocialController::Instance()->StarTourEventState == state;
}

Ref<UIGameFUEWindow> ShowTutorial(const std::string& step)
{
    const auto window = Window<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    if (window) {
        window->OpenWindow();
        window->LoadFUE(step);
    }
    return window;
}

void ShowEpisodePicture()
{
    Game().GameUI->areaEpisodeImage->SwitchEpisodeImage(Game().AreaUnlockedIndex);
}

/// The controller, if daily quests are open by now.
Ref<DailyQuestController> RefreshDailyQuests()
{
    if (!DailyQuestController::HasInstance())
        return {};
    const Ref<DailyQuestController> quests = DailyQuestController::Instance();
    quests->RefreshDailyQuestOpenStatus();
    return quests->isDailyQuestOpen ? quests : nullptr;
}

Ref<DailyBonusController> DailyBonus()
{
    const bool isReady = DailyBonusController::HasInstance() && DailyBonusController::Instance()->Settings();
    return isReady ? DailyBonusController::Instance() : nullptr;
}

void CheckReturnBonus()
{
    if (const auto bonus = DailyBonus(); bonus && bonus->Settings()->oldDailyBonus)
        bonus->CheckForReturnBonus();
}

Routine ShowNewEpisode()
{
    const auto episode = Window<UIEpisodePopup>("UIEpisodePopup");
    if (!episode || !episode->IsNewEpisodeUnlocked(Progress().MaxMatch3Level))
        co_return;
    const auto areas = Window<UIAreaPopup>(UIAreaPopup::NameId);
    const auto giftBox = Window(GiftBoxPopup);
    if (areas)
        areas->OnOpenAreaGiftBox();
    co_await Closed(giftBox);
    co_await Closed(areas);
    episode->TryUpdateEpisodeImage();
}

Routine IntroduceDailyQuests()
{
    if (!DailyQuestController::HasInstance() ||
        Progress().Match3Level != Game().GameSettings()->DailyQuestOpenMatch3Level)
        co_return;
    DailyQuestController::Instance()->InitQuestThisRound();
    const auto popup = Window<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    if (!popup)
        co_return;
    popup->Reset();
    co_await EndOfFrame();
    popup->SetData();
    popup->OpenPopup();
    Game().GameUI->HideHUD(true);
    co_await Closed(popup);
}

Routine ShowDailyQuestProgress()
{
    if (!DailyQuestController::HasInstance())
        co_return;
    const Ref<DailyQuestController> quests = DailyQuestController::Instance();
    // A step whose goal was reached in a game closed before it paid is paid on this arrival.
    if (quests->isDailyQuestOpen && quests->CurrentQuestData.isInitialized && !quests->CurrentQuestData.isComplete &&
        (quests->collectedLastLevel >= 1 || quests->IsDailyQuestGiftBoxAvaiable()))
        co_await Game().GameUI->DailyQuestPanel->UpdateDailyQuestStatsStep0();
}

Routine ShowDailyBonus()
{
    CheckReturnBonus();
    if (const auto bonus = DailyBonus();
        bonus && bonus->Settings()->newDailyBonus && bonus->IsDailyBonusGiftBoxAvaiable()) {
        bonus->RefreshDailyBonusSystem();
        // Without its popup the day's box cannot be handed out, and the town goes on without it.
        while (bonus->IsDailyBonusGiftBoxAvaiable() && bonus->Popup())
            co_await NextFrame();
    }
    const auto popup = Window<UIDailyBonusPopup>(UIConstants::POPUP_DAILY_BONUS);
    co_await ClosedIfActive(popup);
    co_await ClosedIfActive(Window(GiftBoxPopup));
    // The popup comes back once its box has been emptied.
    while (popup && popup->OpenTodayBoxCallback)
        co_await NextFrame();
    co_await ClosedIfActive(popup);
}

Routine AnnounceNextStarTour()
{
    if (Progress().MaxMatch3Level < Game().GameSettings()->StarTourAttendLevelLeast ||
        Progress().StarEventTour == SocialEventState::Finished || !IsStarTourAt(SocialEventState::Finished))
        co_return;
    const auto popup = Window<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId);
    if (!popup)
        co_return;
    const Ref<UIGameWindow> screen = Game().GameUI;
    popup->SetData(
        [screen](PopupCallbackParameters result) { screen->OnStarTourPreWarmPopupClosed(std::move(result)); },
        {SocialEventType::startournament, false}, true);
    {
        // The warm-up's reward is paid in the save that opens the tournament: the warm-up may wait behind other
        // windows, and a game ended meanwhile would keep the opening and lose the reward.
        const HeldSaves held(*StorageController::Instance());
        Progress().StarEventTour = SocialEventState::Opening;
        popup->PayWarmUpReward();
    }
    StorageController::Instance()->SaveAll();
    popup->OpenWindowInQueue();
    Game().InitStarTourEvent();
    screen->EnrollStarTourPopup();
    co_await Closed(popup);
}

Routine ShowPassProgress()
{
    if (!ZephyPassController::HasInstance())
        co_return;
    const Ref<ZephyPassController> pass = ZephyPassController::Instance();
    // The win has counted its points, and may have opened the pass, in its own save.
    pass->RefreshZephyPassOpenStatus();
    Game().GameUI->UpdateZephyPassIcon();
    if (!pass->IsZephyPassOpen() || pass->collectlastlevel < 1)
        co_return;
    // Without the icon on the screen the pass cannot count the level.
    if (const Ref<ZephyPassIconSlider> icon = ZephyPassIconSlider::Instance())
        co_await icon->UpdateZephyPassSlider();
    // A new month's pass that waits for the star window of the warm-up comes before the next steps.
    while (pass && pass->IsPopupWaiting())
        co_await NextFrame();
    co_await Closed(Window(UIZephyPassPopup::NameId));
}

/// Whether the tutorial has opened.
bool TryStartClanTutorial()
{
    if (Progress().Match3Level != Game().GameSettings()->ClanOpenMatch3Level + 1)
        return false;
    // It points at the clan button of the bottom menu, which a window of the day may have left out of sight.
    Game().GameUI->ShowHUD(false);
    Game().TryShowFueClanOpen();
    const auto tutorial = Window(UIConstants::WINDOW_GAME_FUE);
    return tutorial && tutorial->IsActiveAndEnabled();
}

/// It leads the player to the clan tab, so the tabs work again before the play button does.
Routine FinishClanTutorial()
{
    co_await Closed(Window(UIConstants::WINDOW_GAME_FUE));
    Game().GameUI->EnableBottomSlideMenu(true);
    co_await Seconds(AfterClanTutorial);
    co_await NoWindowOpen();
    Game().GameUI->EnableLevelButtonAndAreaImage(true);
}

Routine ShowJoinedStarTour()
{
    if (!IsStarTourAt(SocialEventState::Opening) || Game().enrollLevel != Progress().Match3Level)
        co_return;
    Game().enrollLevel = 0;
    Game().GameUI->OnClickStarTournament(true);
    co_await Closed(Window(UIEventPreWarmPopup::NameId));
    co_await Closed(Window(UIEventStarTournament::NameId));
}

Routine ShowScheduledTutorial()
{
    if (const std::shared_ptr<FUEController> scheduler = Game().FUE()) {
        if (scheduler->TryScheduleNewFUE())
            co_await Seconds(BeforeScheduledTutorial);
        scheduler->TryShowScheduledFUE();
    }
    co_await ClosedIfActive(Window(UIConstants::WINDOW_GAME_FUE));
}

Routine ShowUnlockedBooster()
{
    if (!Game().GameUI->TryOpenUnlockBoosterPopup())
        co_return;
    co_await Seconds(BoosterPopupOpening);
    co_await Closed(Window(UIConstants::WINDOW_BOOSTER_UNLOCKED));
    co_await Seconds(AfterBoosterPopup);
}

} // namespace

Routine GameController::ColdEnterEventsAndGiftBoxCheckRoutine()
{
    ShowEpisodePicture();
    CheckReturnBonus();
    GameUI->UpdateElements();
    if (specialOffers)
        specialOffers->UpdateTimedOffers();
    if (const auto quests = RefreshDailyQuests()) {
        quests->InitQuestThisRound();
        GameUI->DailyQuestPanel->UpdateDailyQuestIcon();
    }
    InitStarTourEvent();
    co_return;
}

Routine GameController::EventsAndGiftBoxCheckRoutine()
{
    // All of it happens on the town's main screen.
    if (!UIMainController::HasInstance() || !GameUI)
        co_return;
    EnableButtons(false);
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->TryResetWatchLimits();
    co_await Seconds(OnArrival);

    // What the level has earned.
    co_await ShowNewEpisode();
    ShowEpisodePicture();
    if (const auto quests = RefreshDailyQuests()) {
        quests->CheckDailyQuestReset();
        GameUI->DailyQuestPanel->UpdateDailyQuestIcon();
    }
    co_await FlyInLevelCoins();
    GameUI->SetupLevelButton();
    // From here on a Play of the daily quests' or a tournament's window opens the level that the button shows.
    SelectNextMainLevel();
    co_await IntroduceDailyQuests();
    co_await ShowDailyQuestProgress();
    co_await ShowDailyBonus();
    co_await AnnounceNextStarTour();
    co_await ShowPassProgress();
    if (IsStarTourAt(SocialEventState::Opening) && curLvlStarsCount != 0)
        co_await GameUI->CollectStarsAmount(curLvlStarsCount);

    // What the next level brings.
    co_await ClosedIfActive(Window(UIConstants::WINDOW_GAME_FUE));
    co_await NoWindowOpen();
    if (TryStartClanTutorial()) {
        co_await FinishClanTutorial();
        co_return;
    }
    co_await NoWindowOpen();
    const int level = Progress().Match3Level;
    if (level == gameSettings->ChefsGiftOpenLevel)
        Progress().WinningStreak = 0;
    co_await ShowJoinedStarTour();
    SelectNextMainLevel();
    co_await ShowScheduledTutorial();
    co_await StoryOver();
    co_await ShowUnlockedBooster();
    co_await StoryOver();
    if (showNext)
        TryOpenMatch3TaskWindow();
    EnableButtons(true);
}

Routine GameController::FlyInLevelCoins()
{
    const Vec3 from = GameUI->CoinPos.at(0)->WorldPosition();
    const Vec3 to = SceneObjectExtensions::GetCoinsOnGameUI()->GetIconTransform()->WorldPosition();
    levelCoinsFlight = StartRoutine(UIAnimationAssistant::main->FlyCoinRewardsRoutine(curLvCoinCount, from, to, true));
    co_await levelCoinsFlight;
}

void GameController::CreditLevelCoins(int count)
{
    count = std::max(count, 0);
    curLvCoinCount += count;
    AddCurrency(count, SoftCurrencyType::Coins, true);
}

void GameController::PrepayLevelCoins(int count)
{
    // What an earlier win left to show shows now.
    RevealPendingLevelCoins();
    CreditLevelCoins(count);
    levelCoinsPrepaid = std::max(count, 0);
}

void GameController::RevealLevelCoins(int count)
{
    const int shown = std::min(count, curLvCoinCount);
    if (shown <= 0)
        return;
    curLvCoinCount -= shown;
    const int balance = GetCoins();
    InvokeCurrencyChanged(SoftCurrencyType::Coins, {.Old = balance, .New = balance});
}

void GameController::RevealPendingLevelCoins()
{
    // A flight that is stopped shows what it still holds.
    levelCoinsFlight.Stop();
    RevealLevelCoins(curLvCoinCount);
}

void GameController::CheckTurnplate()
{
    const int openLevel = ResourceManager::GetGeneralSettings()->TurnplateOpenLevel;
    const int level = Progress().MaxMatch3Level;
    waitTurnplate = level == openLevel + 1;
    GameUI->SetTurnplateHint(waitTurnplate);
    const bool isDue =
        DateTimeUtils::GetCurrentTime() - Progress().LastFortuneWheelRunTime >= DateTimeUtils::SECONDS_IN_DAY;
    level > openLevel&& isDue ? GameUI->ShowTurnplateBtn() : GameUI->HideTurnplateBtn();
    if (!waitTurnplate)
        return;
    InvokeHelper::Invoke(
        [] {
            Game().waitTurnplate = false;
            if (const auto wheel = Window("Turnplate"))
                wheel->OpenWindow();
            Game().GameUI->SetTurnplateHint(false);
        },
        BeforeFirstWheel);
}

void GameController::TryShowFueClanOpen()
{
    ShowTutorial("open_clan");
}

void GameController::TryShowFueChefGift()
{
    if (const auto window = ShowTutorial("open_chefgift"))
        window->WizContainer->SetActive(false);
}

void GameController::TryShowFueDailyRewards()
{
    ShowTutorial("open_dailyrewards");
}

void GameController::TryShowFueTaskWindowBombUnlock()
{
    ShowTutorial("open_taskwindow_bomb_unlock");
}
