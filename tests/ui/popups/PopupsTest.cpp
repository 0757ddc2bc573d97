/*
 * Opens the common popups by name through the window manager, works their buttons with short Play
 * scripts and checks what the player sees. Popups that report a choice are given Recorder(), which
 * collects the answers in the fixture's reports, so the order and number of entries there show
 * that each opening was answered once.
 */
#include "support/WindowTest.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/popups/UIServiceDownloadPopup.h"

using gametool::Play;
using testing::ElementsAre;

namespace {

using PopupsTest = WindowTest;

TEST_F(PopupsTest, AnAlertShowsOnlyTheButtonsAskedForAndClosesTheClanPageWhenAccepted)
{
    // The page is built already in the Open state and must be added to the manager, through which
    // the alert can find it by its nameId.
    const auto clanPage =
        Build(R"({"UIBaseWindow": {"nameId": "ClanInfoPopup", "CurrentState": "Open"}})")->GetComponent<UIBaseWindow>();
    manager->AddWindow(clanPage);
    const auto alert = manager->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    AlertPopupParameters parameters;
    alert->SetData(parameters);
    alert->OpenPopup(Recorder());
    // The default label is present although neither button is asked for, so a label alone must not
    // make a button appear.
    EXPECT_EQ(parameters.ButtonDeniedText, "No");
    Play("expect not object Accept\nexpect not object Deny\nkey escape");
    EXPECT_TRUE(clanPage->IsWindowVisible());

    parameters.ShowButtonAccept = true;
    alert->SetData(parameters);
    alert->OpenPopup(Recorder());
    Play("wait 1\ntap text:Yes");
    // The tap has already accepted, so this second call must add no report; the list stays at one
    // Skip from the escape key and one Accepted.
    alert->OnAcceptButtonClick();
    EXPECT_THAT(reports, ElementsAre(PopupCallbackType::Skip, PopupCallbackType::Accepted));
    EXPECT_FALSE(clanPage->IsWindowVisible());
}

TEST_F(PopupsTest, EveryConnectionMessageHasItsTextAndPicture)
{
    using P = UILostConnectionPopup;
    const auto popup = manager->GetWindow<P>("LostConnection");
    // Each opener is a member function pointer, so one check serves them all. Tapping Accept
    // closes the popup and adds one report before the next message opens.
    const auto check = [&](auto open, const std::string& picture) {
        std::invoke(open, *popup, Recorder());
        Play("wait 0.5\nexpect not raw-key\nexpect not overflow\nexpect object Icon/" + picture +
             "\ntap Accept\nwait 0.5");
    };
    for (const auto open : {&P::OpenPopupCheckConnection, &P::OpenPopupCheckConnectionFB})
        check(open, "Network");
    for (const auto open :
         {&P::OpenPopupFirstLoad, &P::OpenServerError, &P::OpenPopupUserInvalid, &P::OpenHasInputUserCode,
          &P::OpenPopupUserSelf, &P::OpenPopupEmptyCode, &P::OpenPopupCoinsNotEnough, &P::OpenPopupConfirmStr,
          &P::OpenPopupReStartGameHint, &P::OpenPopupDownloadToContinueGame, &P::OpenPopupFailedToGetAd,
          &P::OpenPopupWaitForIAPInitialized, &P::OpenPopupSomethingWentWrong, &P::OpenPopupiAPNotAllowed,
          &P::OpenPopupMissingForNDaysTooltip, &P::OpenPopupDiskFullTooltip})
        check(open, "Information");
    // Two network messages and sixteen information messages make eighteen openings, each accepted
    // exactly once.
    EXPECT_EQ(reports, std::vector(18, PopupCallbackType::Accepted));
}

TEST_F(PopupsTest, ADownloadIsNotShownAsCompleteEarly)
{
    const auto popup = manager->GetWindow<UIServiceDownloadPopup>("ServiceDownloadPopup");
    popup->OpenPopup(Recorder(), "", "Cancel", "");
    // The percentage is cut and not rounded: 0.999 must read 99%, since rounding would show 100%
    // before the download is finished.
    popup->SetProgress([] { return 0.999f; });
    Play("wait 0.5\nexpect text 99%\nexpect not object Deny");
}

TEST_F(PopupsTest, AHintClosesByItself)
{
    const auto popup = manager->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    popup->SetData("Hello");
    popup->OpenWindow();
    // The hint must still be readable after 1 second and be gone at 2.1 seconds without any input.
    Play("wait 1\nexpect text Hello\nwait 1.1\nexpect closed InformationTextPopup");
}

} // namespace
