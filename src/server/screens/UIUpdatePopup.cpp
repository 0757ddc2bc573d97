/*
 * Presents an update as optional or forced and carries out the player's choice: open the download
 * page, skip, quit or mail a report. The updateType field decides the form and is read in
 * OpenWindow, so it has to be set before the window opens.
 */
#include "server/screens/UIUpdatePopup.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/app/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"

using Match3Engine::LevelLoadController;

ENGINE_TYPE(UIUpdatePopup, UIPopupWindow);

void UIUpdatePopup::Describe(TypeBuilder<UIUpdatePopup>& type)
{
    ENGINE_REQUIRED(type, updateText, skipButton, exitButton);
    ENGINE_METHODS(type, UpdateButtonAction, ExitButtonAction, SkipButtonAction, OnReportIssueButtonClick);
}

void UIUpdatePopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    const bool forced = updateType == UpdateType::HardUpdate;
    // Exactly one way out is shown: skip for an optional update, exit for a forced one.
    skipButton->Owner()->SetActive(!forced);
    exitButton->Owner()->SetActive(forced);
    updateText->SetText(Language::Get(forced ? "ForcedUpdatePopup.CriticalText" : "ForcedUpdatePopup.Text"));
}

void UIUpdatePopup::UpdateButtonAction()
{
    const DeploymentSettings& settings = KelpConstants::Deployment();
    // The popup stays open behind the link, so a forced update still blocks the game when the
    // player comes back.
    AppUtils::OpenLinkInNewTab(AppUtils::LinkFor(settings.downloadPageUrl, settings.appWord, AppUtils::GetCHN()));
}

void UIUpdatePopup::ExitButtonAction()
{
    engine::Application::Quit();
}

void UIUpdatePopup::OnReportIssueButtonClick()
{
    // During start-up there is no save yet.
    const bool loaded = GameController::HasInstance() && GameController::IsProgressLoaded();
    const int coins = loaded ? GameController::Instance()->GetCoins() : -1;
    // Coins and level are chosen separately. With a level controller, its current type, key and
    // level go into the mail. Without one, 250 coins and a last completed level of 41 give 250 and
    // 41; before progress is loaded, both numbers are -1.
    const std::string body =
        LevelLoadController::HasInstance()
            ? AppUtils::GetReportIssueMail(coins, LevelLoadController::Match3Type, LevelLoadController::LevelKey,
                                           LevelLoadController::CurrentLevel)
            : AppUtils::GetReportIssueMail(coins, Match3Type::Default, "",
                                           loaded ? GameController::GetProgress().LastLevelCompleted : -1);
    AppUtils::SendEmail(KelpConstants::Deployment().MAIL_ISSUE_REPORT,
                        Language::Get("ForcedUpdatePopup.ReportIssueMail.Subject"), body);
}
