/*
 * Carries out what the town screen's buttons and tabs ask for, and adds the reward and quest
 * animations that play over the town. A tap first looks up the window it leads to, and only when
 * there is one does it change the tab, the HUD or the window. The bottom menu's focused tab is the
 * state that the tab handlers share: it is switched before other windows close, so whatever waits
 * for a closing window can tell a player going back to the map from one moving to another tab.
 * Popups outside the tabs are opened directly, some of them hiding the HUD first. The clan tab may
 * wait for the player's profile and then repeat its own tap.
 */
#include "game/screens/UIGameWindow.h"

#include "audio/AudioManager.h"
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "content/localization/Language.h"
#include "core/EventHelper.h"
#include "core/InvokeHelper.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "engine/data/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/daily/UIDailyQuestPopup.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/boosters/UIBoosterUnlockedWindow.h"
#include "platform/GameServices.h"
#include "player/ProgressData.h"
#include "player/boosters/BoostersSettings.h"
#include "quests/areas/UIAreaPopup.h"
#include "server/services/GplayServices.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IapController.h"
#include "social/Achievements.h"
#include "social/KelpSocialController.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/sharing/SharingManager.h"
#include "social/sharing/UIShareWindow.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/map/AreaEpisodeImage.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/animation/UIElementBaseAnimation.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/layout/UIBottomSlideMenu.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/popups/UIReceiveCurrencyPopup.h"
#include "ui/windows/AnswerWait.h"
#include "ui/windows/UIMainController.h"
#include <array>

using namespace engine;

namespace {

constexpr char ClanWindow[] = "MyClanPopup";

// The coin reward: how many coins fly, how far apart, how long they take and stay, and the tenths of the payment.
constexpr int RewardCoins = 10;
constexpr float RewardCoinInterval = 0.1f;
constexpr float RewardCoinFlight = 0.8f;
// Longer than the flight, so a coin rests at its target for 0.35 seconds before it is destroyed.
constexpr float RewardCoinLife = 1.15f;
constexpr int RewardPortions = 10;
constexpr float RewardPortionInterval = 0.1f;

constexpr float QuestBadgeSeconds = 1.5f;

/// The coins of a reward that are not paid yet. A routine that is stopped pays them at once.
class CoinPurse {
public:
    explicit CoinPurse(int count) : owed(count) {}
    // A copy would owe the same coins and pay them a second time when it is destroyed.
    CoinPurse(const CoinPurse&) = delete;
    CoinPurse& operator=(const CoinPurse&) = delete;
    // Runs when the routine ends or its frame is destroyed midway. After a full run nothing is
    // owed and nothing happens. The controller can be gone already at shutdown, hence the check
    // before paying.
    ~CoinPurse()
    {
        if (owed > 0 && GameController::HasInstance())
            Pay(owed);
    }

    void Pay(int count)
    {
        // Counts below ten make the equal portions zero, and those calls must do nothing.
        if (count <= 0)
            return;
        // The debt shrinks before the coins are added, so if the payment itself led to the end of
        // the routine, the destructor would not pay this portion again.
        owed -= count;
        GameController::Instance()->AddCurrency(count, SoftCurrencyType::Coins);
    }

private:
    int owed;
};
constexpr char LeaderboardWindow[] = "LeaderboardPopup";

// Map has no entry because it has no window: WindowOf(Map) is empty, and CloseTabsBut(Map) spares
// none of these. A new tab with a window needs a row here, or switching tabs will not close it.
constexpr std::pair<BottomMenu, const char*> TabWindows[] = {{BottomMenu::Clan, ClanWindow},
                                                             {BottomMenu::Leaderboard, LeaderboardWindow},
                                                             {BottomMenu::Shop, UIBankShopPopup::NameId},
                                                             {BottomMenu::Settings, UIConstants::WINDOW_SETTINGS}};

// The silent lookup: the caller decides what a missing window means. Destination is the one that
// also tells the player.
template <class T>
Ref<T> Window(const std::string& windowId)
{
    return UIMainController::Instance()->GetWindow<T>(windowId);
}

/// For a popup that hides the HUD.
PopupCallback ShowHudAgain(Ref<UIGameWindow> screen)
{
    return [screen](const PopupCallbackParameters&) { screen->ShowHUD(false); };
}

} // namespace

Ref<UIBaseWindow> UIGameWindow::FindDestination(const std::string& windowId)
{
    if (const auto window = Window<UIBaseWindow>(windowId))
        return window;
    const auto notice = Window<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    // The notice is filled and opened only from its fully closed state, so repeated taps leave one
    // that is showing or still closing alone.
    if (notice && notice->IsWindowCompletelyClosed()) {
        notice->SetData(Language::Get("Town.NotOpen"));
        notice->OpenWindow();
    }
    // Empty whether or not the notice could be shown, so callers need only test the result.
    return {};
}

Ref<UIBaseWindow> UIGameWindow::WindowOf(BottomMenu tab)
{
    for (const auto& [owner, windowId] : TabWindows)
        if (owner == tab)
            return UIMainController::Instance()->GetWindow(windowId);
    return {};
}

BottomMenu UIGameWindow::ActiveTab() const
{
    // A negative index means that no tab has the focus, which counts as the map. Other indices are
    // cast straight to the enum, Shop being 0 and Map 2, so the order of BottomMenu must match the
    // menu's own order.
    return uIBottomSlideMenu->activeTab < 0 ? BottomMenu::Map : static_cast<BottomMenu>(uIBottomSlideMenu->activeTab);
}

// The focus moves first and the other windows close after it. Their close callbacks and
// ReturnToMapAfter compare ActiveTab with their own tab; in the opposite order they would take the
// switch for a return to the map. The new tab's window is not opened here, that is left to the
// caller.
void UIGameWindow::SwitchTab(BottomMenu tab)
{
    uIBottomSlideMenu->OnFocus(static_cast<int>(tab));
    closeAllBottomOpenedWindows(tab, tab == BottomMenu::Map);
}

void UIGameWindow::CloseTabsBut(BottomMenu tab)
{
    for (const auto& [owner, windowId] : TabWindows)
        if (const Ref<UIBaseWindow> window = WindowOf(owner); window && owner != tab)
            window->CloseWindow();
}

// SwitchTab passes showMap only for the map tab. The HUD's groups are set before the windows are
// told to close, and the window of the given tab is left as it is.
void UIGameWindow::closeAllBottomOpenedWindows(BottomMenu tab, bool showMap)
{
    if (showMap) {
        ShowBottomElements(false);
        ShowTopElements();
        ShowTopDailyQuestElements();
    } else {
        HideBottomElements(false);
        HideTopElements();
        HideTopDailyQuestElements();
    }
    CloseTabsBut(tab);
}

void UIGameWindow::OnResetBottomMenuAndCloseAllTabs()
{
    uIBottomSlideMenu->ResetMenu();
    // Map owns no window, so this closes the windows of all the tabs.
    CloseTabsBut(BottomMenu::Map);
}

// Start this after the window has been opened: one that is not visible yet ends the wait at once.
// If Settings closes by itself, the active tab is still Settings and the map comes back. If the
// player tapped Clan, the focus is already on Clan when Settings closes, and the routine ends
// without touching anything.
Routine UIGameWindow::ReturnToMapAfter(Ref<UIBaseWindow> window, BottomMenu tab)
{
    co_await While([window] { return window && window->IsWindowVisible(); });
    // Unless it was another tab that closed it.
    if (ActiveTab() == tab)
        OnClickMapButton();
}

void UIGameWindow::OnCoinsButtonClick(const std::string& reffer)
{
    // Looked up before the tab switches, so that without a shop the menu and the HUD stay as they
    // are.
    const auto shop = Destination<UIBankShopPopup>(UIBankShopPopup::NameId);
    if (!shop)
        return;
    SwitchTab(BottomMenu::Shop);
    // A shop that is open or still closing is not opened again, and so gets no second callback;
    // the tap then only moves the tab. The shop returns to the map through this callback instead
    // of ReturnToMapAfter.
    if (shop->IsWindowCompletelyClosed()) {
        shop->OpenPopup("BottomTab", reffer, [self = Ref(this)](const PopupCallbackParameters&) {
            // Unless another tab closed it, which keeps its own place and the HUD as that tab wants them.
            if (!self || self->ActiveTab() != BottomMenu::Shop)
                return;
            self->ShowHUD(false);
            self->uIBottomSlideMenu->ResetMenu();
        });
    }
}

Routine UIGameWindow::changeCanvasOrder()
{
    const auto shop = Window<UIBankShopPopup>(UIBankShopPopup::NameId);
    // Tested anew each frame, since the shop may be destroyed during the wait.
    while (shop && shop->IsWindowCompletelyOpen())
        co_await NextFrame();
    // The shop is checked again after the wait, and the routine is started on the shop itself, not
    // on this screen.
    if (const auto purchases = IapController::Instance(); shop && purchases)
        shop->StartRoutine(shop->OpenedFromMapBottomTab(purchases->refScene));
}

void UIGameWindow::OnClickMyClan()
{
    const auto clan = Destination<UIMyClanPopup>(ClanWindow);
    if (!clan)
        return;
    // The clan screen needs the player's profile: without it the town stays on its map until it comes.
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    // Asked before the tab switches, so the map stays in place during the wait. When the profile
    // arrives, OnMyProfileForClan calls this method again from the top.
    if (social->MyProfileIsEmpty())
        return WaitForMyProfile();
    SwitchTab(BottomMenu::Clan);
    clan->SetData(social->MyClanTag().value_or(""));
    clan->OpenWindow();
    clan->Owner()->SetActive(true);
    StartRoutine(ReturnToMapAfter(clan, BottomMenu::Clan));
}

void UIGameWindow::WaitForMyProfile()
{
    // A second tap while the first waits asks nothing more, and opens nothing twice.
    if (waitingForMyProfile)
        return;
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    // The result tells whether a request went out. If not, the player sees the lost connection
    // popup, and neither the flag nor the wait sign is set.
    const bool asked = social->TryGetMyProfile(
        false, [self = Ref(this), social](const KelpGamesUserProfileResponse& answer, ClanFounding::ProfileAsk asked) {
            // The cache takes the answer as it takes the login's, so the clan and its members follow.
            if (social)
                social->MyProfileCallback(answer, asked);
            // Released before this screen is looked at, because the wait sign is shared and must
            // go even if the screen was destroyed in the meantime.
            AnswerWait::Release();
            if (self)
                self->OnMyProfileForClan();
        });
    if (!asked)
        return GameController::Instance()->OnOpenLostConnectionPopup();
    waitingForMyProfile = true;
    AnswerWait::Hold();
}

void UIGameWindow::OnMyProfileForClan()
{
    // Cleared first, so that after a failed answer the next tap can ask again.
    waitingForMyProfile = false;
    // An answer can still leave the profile empty. Without this test OnClickMyClan would send the
    // next request at once, and failing answers would repeat without end.
    if (KelpSocialController::Instance()->MyProfileIsEmpty())
        return GameController::Instance()->OnOpenLostConnectionPopup();
    OnClickMyClan();
}

void UIGameWindow::OnClickMapButton()
{
    SwitchTab(BottomMenu::Map);
    ShowHUD(false);
}

void UIGameWindow::OnClickLeaderboard()
{
    const auto leaderboard = Destination<UIPopupWindow>(LeaderboardWindow);
    if (!leaderboard)
        return;
    SwitchTab(BottomMenu::Leaderboard);
    // One opening starts one watcher. A tap while the window is still up only sets the tab again.
    if (leaderboard->IsWindowCompletelyClosed()) {
        leaderboard->OpenPopup();
        StartRoutine(ReturnToMapAfter(leaderboard, BottomMenu::Leaderboard));
    }
}

void UIGameWindow::OnClickBottomSettings()
{
    const Ref<UIBaseWindow> settings = FindDestination(UIConstants::WINDOW_SETTINGS);
    if (!settings)
        return;
    SwitchTab(BottomMenu::Settings);
    if (settings->IsWindowCompletelyClosed()) {
        settings->OpenWindow();
        StartRoutine(ReturnToMapAfter(settings, BottomMenu::Settings));
    }
}

// Opens the same window as the settings tab, but without moving the focus. The watcher therefore
// gets the current tab: opened from the map, it finds Map still active after the close and brings
// the HUD back through OnClickMapButton.
void UIGameWindow::OnSettingsButtonClick()
{
    const Ref<UIBaseWindow> settings = WindowOf(BottomMenu::Settings);
    if (!settings)
        return;
    settings->OpenWindow();
    HideHUD(true);
    StartRoutine(ReturnToMapAfter(settings, ActiveTab()));
}

void UIGameWindow::OnHeartsButtonClick()
{
    const Ref<GameController> game = GameController::Instance();
    // With a maximum of 5, for example, 4 hearts lead to the popup for more lives. Full hearts or
    // infinite lives lead to the requests instead, and only that way hides the HUD, which the
    // popup's callback shows again.
    if (game->GetHearts() < game->GameSettings()->maxHearts && !game->IsInfiniteLives()) {
        if (const auto moreLives = Destination<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES)) {
            moreLives->SwitchButtonFromMapScene();
            moreLives->OpenWindowInQueue();
        }
    } else if (const auto inbox = Destination<UIPopupWindow>(UIConstants::POPUP_REQUESTS)) {
        HideHUD(true);
        inbox->OpenPopup(ShowHudAgain(this), false);
    }
}

void UIGameWindow::OnCurrencyButtonClick(SoftCurrencyType type)
{
    const auto popup = Window<UIReceiveCurrencyPopup>(UIConstants::POPUP_RECEIVE_CURRENCY);
    if (!popup)
        return;
    // Set before opening, so the popup already knows its currency when it opens.
    popup->currencyType = type;
    popup->OpenWindow();
}

void UIGameWindow::OnStarsButtonClick()
{
    if (const Ref<UIBaseWindow> popup = UIMainController::Instance()->GetWindow(UIConstants::POPUP_RECEIVE_KEYS))
        popup->OpenWindow();
}

// When connected, the achievements open directly. Otherwise the services are set up first and then
// the player signs in; the outcome is passed on to GplayServices, and the achievements follow only
// on success.
void UIGameWindow::OnGpButtonClick()
{
    if (GplayServices::Connected()) {
        platform::GameServices::Current().ShowAchievements();
        return;
    }
    GplayServices::InitAndConnect(true, {});
    // Connecting asks for nothing by itself; the player who taps the medal signs in and then sees what it is for.
    platform::GameServices::Current().Authenticate([](bool success) {
        if (!success) {
            GplayServices::OnPlayerDisconnected();
            return;
        }
        GplayServices::OnPlayerConnected();
        platform::GameServices::Current().ShowAchievements();
    });
}

void UIGameWindow::OnShareButtonClick()
{
    const auto window = Destination<UIShareWindow>(UIConstants::WINDOW_SHARE);
    if (!window)
        return;
    const auto sharing = SharingManager::Instance();
    // Null if the manager, its settings or the item is missing. The share window is then not
    // opened and the HUD stays.
    const SharingItem* item = sharing && sharing->settings ? sharing->settings->GetItem(SharingType::Zoo) : nullptr;
    if (!item)
        return;
    const auto text = [](const std::string& key) {
        return Language::Get(key, KelpConstants::LOCALIZATION_SHEET_FACEBOOK);
    };
    window->SetData(text(item->title), text(item->subject), text(item->body), item->imagePath, nullptr);
    // Removing before adding keeps a single registration: if the share window was closed without a
    // screenshot, the handler from last time is still there.
    window->onCaptureScreenShot.Remove(this, &UIGameWindow::HideDialogueBubble);
    window->onCaptureScreenShot.Add(this, &UIGameWindow::HideDialogueBubble);
    SwitchChildWindow(UIConstants::WINDOW_SHARE);
    HideHUD(true);
}

// Runs on the share window's screenshot event and takes itself off at the end, so it serves one
// picture for each opening.
void UIGameWindow::HideDialogueBubble()
{
    dialogueBubble->Owner()->SetActive(false);
    // A picture taken right after the window opened would catch the HUD halfway out.
    FinishHidingHUD();
    if (const auto window = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_SHARE).As<UIShareWindow>())
        window->onCaptureScreenShot.Remove(this, &UIGameWindow::HideDialogueBubble);
}

void UIGameWindow::FinishHidingHUD()
{
    // While the HUD counts as shown, a moving group may be sliding in, and cutting that short
    // would hide what should stay.
    if (!GameController::Instance()->IsGameHudHided)
        return;
    // The top groups are finished together as soon as one of them moves. The groups below are
    // handled singly, and those at rest are left alone.
    if (std::ranges::any_of(std::array{topElementsAnimation, topLeftElementsAnimation, topRightElementsAnimation},
                            [](const Ref<UIElementBaseAnimation>& group) { return group->IsAnimationPlaying(); }))
        HideTopElementsImmediate();
    for (const auto& group :
         {topDailyQuestElementsAnimation, bottomElementsAnimation, bottomPlayButtonElementsAnimation,
          bottomLeftElementsAnimation, bottomRightElementsAnimation, eventIconsAnimation})
        if (group->IsAnimationPlaying())
            group->HideElement(UIAnimationMode::Immediate);
}

Routine UIGameWindow::CoinRewardsRoutine(int count)
{
    // Made before the first wait, so stopping the routine at any later point still pays the whole
    // sum.
    CoinPurse purse(count);
    const Vec3 target = SceneObjectExtensions::GetCoinsOnGameUI()->GetIconTransform()->WorldPosition();
    PlayUiSound(KelpConstants::UI_AUDIO_CLIP_COINAPPEAR);
    for (int coin = 0; coin < RewardCoins; ++coin) {
        const float dx = static_cast<float>(Random::Range(-1, 1));
        const float dy = static_cast<float>(Random::Range(-1, 1));
        const Vec3 offset{dx, dy, 0};
        const Ref<SceneObject> flying = Instantiate(Coinfab);
        flying->SetWorldPosition(CoinPos.at(0)->WorldPosition() + offset);
        flying->SetActive(true);
        // The start and the middle point share one offset while the target has none, so the coins
        // set out scattered and meet at the counter's icon.
        const std::vector<Vec3> path = UIAnimationAssistant::main->Bezier2Path(
            flying->WorldPosition(), CoinPos.at(1)->WorldPosition() + offset, target);
        Tweens::FollowPath(flying, path, RewardCoinFlight, {PathType::Linear});
        Destroy(flying, RewardCoinLife);
        // Fires when the coin lands, by which time this screen may be gone. It therefore holds
        // only the particle system and checks it before playing.
        InvokeHelper::Invoke(
            [fx = Fx] {
                if (fx)
                    fx->Play();
                PlayUiSound(KelpConstants::UI_AUDIO_CLIP_COINHIT);
            },
            RewardCoinFlight);
        co_await Seconds(RewardCoinInterval);
    }
    // Payment starts about a second after the first coin, when all ten are launched and the first
    // have landed. A count of 25 is paid as ten times 2 and then the remaining 5; a count of 7 as
    // ten empty portions and then 7.
    for (int portion = 0; portion < RewardPortions; ++portion) {
        purse.Pay(count / RewardPortions);
        co_await Seconds(RewardPortionInterval);
    }
    purse.Pay(count % RewardPortions);
}

Routine UIGameWindow::CollectedQuestAmount(int amount, int day)
{
    ShowHUD(false);
    questCollectedCount->SetText("+" + NumberTexts::Amount(amount));
    // A day without a picture keeps the sprite that was there before.
    if (day >= 0 && day < std::ssize(questCollectTargetTexture))
        questCollectTarget->SetSprite(questCollectTargetTexture[day]);
    dailyTaskCollectAnim->SetActive(true);
    PlayUiSound(KelpConstants::UI_AUDIO_CLIP_GETSINGLEREWARD);
    co_await Seconds(QuestBadgeSeconds);
    dailyTaskCollectAnim->SetActive(false);
}

void UIGameWindow::OnClickDailyQuestButton()
{
    if (const auto popup = Destination<UIDailyQuestPopup>(UIDailyQuestPopup::NameId)) {
        HideHUD(true);
        popup->SetData();
        popup->OpenPopup();
    }
}

void UIGameWindow::OnClickDailyRewardsWithWatchingAdsButton()
{
    if (const Ref<UIBaseWindow> window = FindDestination("DailyRewardsWithWatchingAds"))
        window->OpenWindowInQueue();
}

void UIGameWindow::OnBackGroundDownloadClick()
{
    // A missing popup is passed over silently here, with no notice to the player.
    if (const auto popup = Window<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId))
        popup->OpenPopup(false);
}

void UIGameWindow::OnClickAreaEpisode()
{
    const auto popup = Destination<UIAreaPopup>(UIAreaPopup::NameId);
    // A tap while the popup is up or still closing is dropped before the HUD or the popup's data
    // is touched.
    if (!popup || !popup->IsWindowCompletelyClosed())
        return;
    HideHUD(true);
    popup->SetData();
    popup->AreasSetting(AreaEpisodeImage::EpisodeIndex());
    popup->OpenPopup();
}

void UIGameWindow::OnClickZephyPass()
{
    const auto popup = Destination<UIZephyPassPopup>(UIZephyPassPopup::NameId);
    if (!popup || !popup->IsWindowCompletelyClosed())
        return;
    popup->SetData();
    popup->OpenPopup();
}

void UIGameWindow::UpdateZephyPassIcon()
{
    // The controller's existence is tested first; without one the icon is simply hidden.
    ZephyPass->SetActive(ZephyPassController::HasInstance() && ZephyPassController::Instance()->IsZephyPassOpen());
}

void UIGameWindow::OpenTurnplateWindow()
{
    // The wheel is played only when a level runs out of moves, which sets its prizes; opened from here it
    // would have none to pay. The window is only made ready, so nothing covers the HUD and it stays.
    FindDestination("Turnplate");
}

void UIGameWindow::ShowTurnplateBtn()
{
    turnplateBtn->SetActive(true);
}

void UIGameWindow::HideTurnplateBtn()
{
    turnplateBtn->SetActive(false);
}

void UIGameWindow::SetTurnplateHint(bool shown)
{
    turnplateHint->SetActive(shown);
}

void UIGameWindow::ForceOpenJournal()
{
    // The bottom elements are hidden only if there is a journal to cover for them.
    if (const auto journal = Window<UIBaseWindow>(UIConstants::WINDOW_JOURNAL)) {
        HideBottomElements(true);
        journal->OpenWindow();
    }
}

void UIGameWindow::OpenJournal()
{
    Log("OpenJournal: only ForceOpenJournal opens the journal");
}

void UIGameWindow::CheckHideOrShowTaskBtn()
{
    Log("CheckHideOrShowTaskBtn: the task button is switched off");
}

void UIGameWindow::OpenCutScene()
{
    if (const auto dialogue = Window<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE)) {
        dialogue->OpenCutScene();
        dialogue->skipButton->SetActive(true);
        HideHUD(true);
    }
    Log("20190630 OpenCutScene ");
}

PopupCallback UIGameWindow::ThenShowDefaultPanel(PopupCallback callback)
{
    // The caller's callback, which may be empty, runs first and the default panel comes after it,
    // so the panel has the last word on what is shown.
    return [self = Ref(this), callback = std::move(callback)](const PopupCallbackParameters& result) {
        if (callback)
            callback(result);
        self->ShowDefaultPanel();
    };
}

void UIGameWindow::OpenCustomizeBuildingWindow(std::shared_ptr<Building> building, PopupCallback callback,
                                               bool freeCustomization)
{
    const auto window = Window<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
    // The callback is still called, with an empty result, so a caller that waits for the window to
    // close can go on.
    if (!window)
        return EventHelper::SafeCall(callback, PopupCallbackParameters{});
    window->OpenCustomizeBuildingWindow(std::move(building), ThenShowDefaultPanel(std::move(callback)),
                                        freeCustomization);
    // Undone by the wrapped callback above, which shows the default panel when the window reports
    // back.
    HideBottomElements(true);
}

void UIGameWindow::OpenCustomizeShopBuildingWindow(std::shared_ptr<Building>, PopupCallback callback, bool)
{
    const auto window = Window<UICustomizeBuildingShopWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
    if (!window)
        return EventHelper::SafeCall(callback, PopupCallbackParameters{});
    // The callback is handed over before the window opens.
    window->OpenBuildingShopWindow(ThenShowDefaultPanel(std::move(callback)));
    window->OpenWindow();
    HideBottomElements(true);
}

// True says only that this level unlocks a booster, not that a popup is open: it is also returned
// when the gift was not granted now or the popup is missing. The callback is handed on only when
// the popup opens, so callers must not count on it after every true.
bool UIGameWindow::TryOpenUnlockBoosterPopup(PopupCallback callback)
{
    BoosterType kind{};
    // The check also fills in the kind, which is used further down only once it has succeeded.
    // Levels of other match types never unlock anything here.
    if (!GameController::Instance()->BoostersSettings()->IsNewBoosterUnlocked(GameController::GetProgress().Match3Level,
                                                                              kind) ||
        Match3Engine::LevelLoadController::Match3Type != Match3Type::Default)
        return false;

    // The gift is paid with its mark in one save as the popup opens, whose close only flies it in.
    if (!GameController::Instance()->GrantUnlockGift(kind))
        return true;
    // Reached only when the gift was granted by this very call, so repeating the level does not
    // report the achievement again.
    Achievements::BoosterUnlocked(kind);
    if (const auto popup = Window<UIBoosterUnlockedWindow>(UIConstants::WINDOW_BOOSTER_UNLOCKED)) {
        popup->SetData(kind);
        popup->OpenPopup(std::move(callback), false);
    }
    return true;
}
