/*
 * Shows a popup with a text chosen by `blockType` or by a given key, and handles its buttons for
 * rating, following and playing a random level. Closing runs the stored callback before the base
 * window closes. The random level button closes the popup first, so the callback has run by the
 * time a level is picked.
 */
#include "match3/screens/UIMaxMatch3LevelPopup.h"

#include "analytics/AnalyticsController.h"
#include "content/localization/Language.h"
#include "core/EventHelper.h"
#include "core/KelpConstants.h"
#include "core/RandFuncs.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"

namespace {

/// The levels before it are too easy for one who has played them all.
constexpr int FirstRandomLevel = 51;

} // namespace

ENGINE_TYPE(UIMaxMatch3LevelPopup, UIPopupWindow);

void UIMaxMatch3LevelPopup::Describe(TypeBuilder<UIMaxMatch3LevelPopup>& type)
{
    ENGINE_REQUIRED(type, mainLabel);
    ENGINE_METHODS(type, RateUsAction, FollowButtonAction, OnClickRandLevelButton);
}

void UIMaxMatch3LevelPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    mainLabel->SetText(Language::Get(
        blockType == BlockProgressType::Level ? "MaxMatch3LevelPopup.Text" : "MaxMatch3QuestPopup.Text", "Common"));
}

void UIMaxMatch3LevelPopup::OpenWindow(const std::string& text)
{
    // This calls the base `OpenWindow`, because the override above would replace the text with
    // that of `blockType`.
    mainLabel->SetText(Language::Get(text, "Common"));
    UIPopupWindow::OpenWindow();
}

void UIMaxMatch3LevelPopup::CloseWindow()
{
    // The member is emptied before the call, so a callback that closes the window again does not
    // run a second time.
    EventHelper::SafeCall(std::exchange(callback, {}));
    UIPopupWindow::CloseWindow();
}

void UIMaxMatch3LevelPopup::RateUsAction()
{
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().LINK_RATE_US_GOOGLE_PLAY + AppUtils::GetpkgName() +
                               "&chn=" + AppUtils::GetCHN());
    if (AnalyticsController::HasInstance())
        AnalyticsController::TrackRateApp({"maxLevelPopup", "user"});
    // This records the click, whether or not a rating follows.
    GameController::GetProgress().EverRatedUs = true;
}

void UIMaxMatch3LevelPopup::FollowButtonAction()
{
    AppUtils::OpenLinkInNewTab(KelpConstants::Deployment().LINK_FACEBOOK);
    GameController::GetProgress().EverFollowUs = true;
}

void UIMaxMatch3LevelPopup::OnClickRandLevelButton()
{
    if (!IsWindowVisible())
        return;
    CloseWindow();
    const int last = GameController::Instance()->GameSettings()->GetMaxMatch3Level(Match3Type::Default, "");
    // With 200 levels the range is 51 to 200. With 51 or fewer it starts at 1, so its start does
    // not pass its end.
    Match3Engine::LevelLoadController::CurrentLevel =
        RandFuncs::RndRange(last > FirstRandomLevel ? FirstRandomLevel : 1, last);
    SceneLoader::Instance()->TryStartMatch3(false, false, false);
}
