/*
 * Shows the popups and small widgets that many parts of the game share, such as alerts, download
 * progress, badges and the coin flight. Popup samples get their window handed to them and only
 * fill and open it, while the widget samples build their own stage from templates and then let
 * time run. Samples that touch the town's counters or tab bar stage the town screen first, because
 * they look up objects on it.
 */
#include "content/localization/Language.h"
#include "game/GameController.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Targets.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/badges/UINotification.h"
#include "ui/badges/UINotificationController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/popups/UIReceiveCurrencyPopup.h"
#include "ui/popups/UIServiceDownloadPopup.h"
#include "ui/widgets/UIProgressLine.h"

namespace gametool {
namespace {

// The text box is asked for only once the window is open, and by a text key instead of the words
// themselves.
void OpenTutorial(UIGameFUEWindow& tutorial)
{
    tutorial.OpenWindow();
    tutorial.ShowTextBox("fue.town_welcome", {}, {});
}

void OpenService(UIServicePopup& popup)
{
    popup.OpenPopup({}, "A new part of the town is ready. Download it now?", "Download", "Later");
}

// Takes its texts from the language table, unlike the service popup above, which is given plain
// English.
void OpenDownload(UIServiceDownloadPopup& popup)
{
    popup.OpenPopup({}, Language::Get("DownloadLanguagePackContent"), Language::Get("Button.Cancel"), "");
    // Progress is handed over as a function, not a number. This one returns the same value at
    // every call, so the bar stands at 62.5% whenever the picture is taken.
    popup.SetProgress([] { return 0.625f; });
}

void OpenAlert(UIAlertWindowPopup& popup)
{
    // Both button flags are set, so the question can be refused as well as accepted. Fields not
    // named here keep their defaults, and C++ wants the named ones in the order of their
    // declaration.
    AlertPopupParameters question{.TitleText = "Leave clan",
                                  .DescriptionText = "Do you really want to leave the Sunny Bakers?",
                                  .ShowButtonDenied = true,
                                  .ShowButtonAccept = true};
    popup.SetData(question);
    popup.OpenPopup();
}

void OpenInformation(UIInformationWindowPopup& popup)
{
    popup.SetData("Your lives are already full!");
    popup.OpenWindow();
}

void OpenReceiveCurrency(UIReceiveCurrencyPopup& popup)
{
    StageTownScreen();
    // Chosen before the window opens, so that opening it already finds the currency to show.
    popup.currencyType = SoftCurrencyType::Materials;
    popup.OpenWindow();
}

void ShowLanguageMenu()
{
    Instantiate(RequireTemplate("windows/settings/LanguageMenu"), StageWindows()->windowsRoot);
    Wait(1);
}

void ShowCoinFlight()
{
    StageTownScreen();
    // Needs the town screen from the line above, as the coin counter is part of it. The flight
    // starts at the counter's own depth, so the coins move only across the screen and not towards
    // or away from the camera.
    const Vec3 counter = SceneObjectExtensions::GetCoinsOnGameUI()->GetIconTransform()->WorldPosition();
    UIAnimationAssistant::main->TryShowFlyCoinRewards(120, {0, -3, counter.z}, counter);
    Wait(1.1);
}

/// Badges on the tab bar: a count of 1 shows "!", more show the number, none hides the badge.
void ShowBadges()
{
    using enum UINotificationNames::Names;
    StageTownScreen();
    // The three places cover the three cases: the shop tab gets a count of 1 and shows "!", the
    // clan tab gets 12 and shows the number, and the rank tab is never given a count, so its badge
    // stays hidden.
    const std::pair<const char*, UINotificationNames::Names> places[] = {{"TabBar/Tabs/ShopTab/Icon", WatchAdIcon},
                                                                         {"TabBar/Tabs/ClanTab/Icon", NPCIcon},
                                                                         {"TabBar/Tabs/RankTab/Icon", DailyQuestIcon}};
    for (const auto& [icon, name] : places)
        Instantiate(RequireTemplate("ui/widgets#Notification"), RequireObject(icon))
            ->GetComponent<UINotification>()
            ->notificationName = name;
    // Lets the new badges run once under their assigned names before any count arrives. The second
    // step, after the counts, lets the badges take them up.
    Step();
    const auto& badges = GameController::Instance()->UINotificationController();
    badges->AddNotifier(WatchAdIcon, 1);
    badges->AddNotifier(NPCIcon, 12);
    Step();
}

void ShowProgressLine()
{
    const Ref<SceneObject> line = Instantiate(RequireTemplate("ui/widgets#ProgressLine"), StageWindows()->windowsRoot);
    line->GetComponent<UIProgressLine>()->SetData(7, 2, 0, false);
    Step();
}

// Plain entries run a function that does all its own staging. Window samples name a window, some
// with an opener and some with a time as well, and the three LostConnection samples share one
// popup class and differ only in the method that opens it.
const Registered<GalleryEntry> entries{
    {"widgets/Badges", ShowBadges},
    {"widgets/CoinFlight", ShowCoinFlight},
    {"widgets/ProgressLine", ShowProgressLine},
    {"windows/LanguageMenu", ShowLanguageMenu},
    WindowSample<UIAlertWindowPopup>("AlertWindowPopup", OpenAlert),
    WindowSample<UIInformationWindowPopup>("InformationTextPopup", OpenInformation),
    WindowSample<UIReceiveCurrencyPopup>("ReceiveCurrencyPopup", OpenReceiveCurrency, 1.2),
    WindowSample("ReceiveKeys"),
    WindowSample("WaitBackground"),
    WindowSample("AnswerWait"),
    WindowSample("QuitGamePopup"),
    WindowSample<UIGameFUEWindow>("GameFUE", OpenTutorial),
    WindowSample<UIServicePopup>("ServicePopup", OpenService),
    WindowSample<UIServiceDownloadPopup>("ServiceDownloadPopup", OpenDownload),
    WindowSample<UILostConnectionPopup>("LostConnection", [](auto& popup) { popup.OpenPopupCheckConnection({}); }),
    WindowSample<UILostConnectionPopup>("LostConnection-video", [](auto& popup) { popup.OpenPopupFailedToGetAd({}); }),
    WindowSample<UILostConnectionPopup>("LostConnection-missing",
                                        [](auto& popup) { popup.OpenPopupMissingForNDaysTooltip({}); }),
};

} // namespace
} // namespace gametool
