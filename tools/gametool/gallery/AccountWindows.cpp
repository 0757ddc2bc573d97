/*
 * Gallery samples of the settings, account, terms and update windows. An entry may carry a
 * function that first puts the game or the popup into the state to be shown and then opens the
 * window itself; the other entries give only a name.
 */
#include "gametool/gallery/WindowSamples.h"
#include "platform/DesktopFacebook.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/screens/UIAccountSettingsPopup.h"
#include "server/screens/UIUpdatePopup.h"
#include "ui/popups/UIAlertWindowPopup.h"

namespace gametool {
namespace {

/// A player who has an account, as everyone has after the first start.
void OpenWithAccount(UIBaseWindow& window)
{
    GameServer::Instance().ChangeAccount(std::make_shared<GameServerAccount>("7KQ3M9TXC", ""));
    window.OpenWindow();
}

void OpenForcedUpdate(UIUpdatePopup& popup)
{
    // Set before opening, so that the popup opens as the forced variant.
    popup.updateType = UIUpdatePopup::UpdateType::HardUpdate;
    popup.OpenWindow();
}

void OpenAccount(UIAccountSettingsPopup& popup)
{
    // The result is ignored, as the sample needs only the login itself.
    platform::Facebook::Current().LogIn({}, [](const platform::FacebookResult&) {});
    // Waits a tenth of a second beyond DialogSeconds, so that the login dialogue has had its time
    // before the popup opens over it.
    Wait(platform::DesktopFacebook::DialogSeconds + 0.1);
    popup.SetData({.TitleText = "Your account",
                   .DescriptionText = "Your progress is saved with this Facebook account.",
                   .ShowButtonDenied = true,
                   .ShowButtonAccept = true});
    popup.OpenPopup(PopupCallback());
}

const Registered<GalleryEntry> samples{
    WindowSample<UIBaseWindow>("Settings", OpenWithAccount),
    WindowSample("AboutPopup"),
    WindowSample("AcceptTermsPopup"),
    WindowSample<UIBaseWindow>("CopyIDPopup", OpenWithAccount),
    WindowSample("DataRemovePopup"),
    WindowSample("FacebookSignIn"),
    WindowSample("BackForFb"),
    WindowSample("UpdatePopup"),
    WindowSample<UIUpdatePopup>("UpdatePopup-forced", OpenForcedUpdate),
    WindowSample<UIAccountSettingsPopup>("AccountSettingsWindow", OpenAccount),
};

} // namespace
} // namespace gametool
