/*
 * Registers gallery entries for the share cards, the invite and name windows, and the windows that
 * share a level or the zoo. StageAccount runs before each of them opens and puts a fixed account
 * and a new sharing manager in place. Card makes the variants of one popup, and Unlisted loads a
 * window from its template path. The zoo window is reached through the share button of the town
 * screen.
 */
#include "engine/assets/Template.h"
#include "engine/graphics/Sprite.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "social/invite/UIInputNameWindow.h"
#include "social/invite/UIInviteFriendsWithCodePopup.h"
#include "social/sharing/SharingManager.h"
#include "social/sharing/UIMatch3FBSharingWindow.h"
#include "social/sharing/UIMatch3ShareWindow.h"
#include "social/sharing/UISysSharePopup.h"
#include "social/sharing/UIZooShareWindow.h"

namespace gametool {
namespace {

using namespace engine;

void StageAccount()
{
    // The account is changed before the sharing manager is created, so the manager starts out with
    // the sample account. A fixed account also keeps what the windows take from it the same on
    // each run.
    GameServer::Instance().ChangeAccount(std::make_shared<GameServerAccount>("7KQ3M9TXC", ""));
    SharingManager::CreateInstance(true);
}

GalleryEntry Card(const std::string& variant, SysShareType type, int digit, int level)
{
    // An empty variant gives the plain name "SysSharePopup", while "ChainWin" gives
    // "SysSharePopup-ChainWin". The lambda captures by value because it runs after Card has
    // returned.
    return WindowSample<UISysSharePopup>(variant.empty() ? "SysSharePopup" : "SysSharePopup-" + variant,
                                         [=](UISysSharePopup& card) {
                                             StageTownScreen();
                                             StageAccount();
                                             // The type, digit and level go in before the popup
                                             // opens; the ChainWin card, for example, gets 7 and
                                             // 52.
                                             card.SetData(type, digit, level);
                                             card.OpenPopup();
                                         });
}

// T is written out at each call, because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
GalleryEntry Unlisted(const std::string& name, const std::string& path, std::function<void(T&)> open)
{
    // The path and the opener are copied into the entry, since the references passed in may be
    // gone when it runs.
    return {"windows/" + name, [=] {
                const Ref<UIMainController> manager = StageWindows();
                StageAccount();
                // The prefab is loaded as a UIBaseWindow and then converted, so T must match the
                // window that the template at this path holds.
                const Ref<T> window =
                    manager->LoadWindowByPrefab(LoadTemplate<UIBaseWindow>(path), true).template As<T>();
                open(*window);
                Wait(1);
            }};
}

void OpenZooShare(UIGameWindow& screen, bool snap)
{
    // The caller has already staged the town, so the account is in place before the share button
    // is pressed.
    StageAccount();
    // The town screen makes its child windows over its first frames.
    Wait(1);
    screen.OnShareButtonClick();
    Wait(0.5);
    // The wait above gives the button time to bring up the window, which must exist for this
    // lookup. Submitting then takes the sample one step further, with a longer wait for the
    // result.
    if (snap) {
        UIMainController::Instance()->GetWindow<UIZooShareWindow>("ZooShareWindow")->OnSubmitButtonAction();
        Wait(1.5);
    }
}

const Registered<GalleryEntry> samples{
    Card("", SysShareType::FromSettings, 0, 0),
    Card("CommonShare", SysShareType::CommonShare, 48250, 37),
    Card("NewHighCoins", SysShareType::NewHighCoins, 1250, 41),
    Card("ChainWin", SysShareType::ChainWin, 7, 52),
    Card("Milestone", SysShareType::Milestone, 100, 100),
    Card("TryTenTimes", SysShareType::TryTenTimes, 12, 64),
    Card("GotFirstPlace", SysShareType::GotFirstPlace, 0, 0),
    WindowSample<UIInviteFriendsWithCodePopup>("InviteFriendsWithCodePopup",
                                               [](UIInviteFriendsWithCodePopup& popup) {
                                                   StageTownScreen();
                                                   StageAccount();
                                                   popup.OpenPopup();
                                               }),
    WindowSample<UIMatch3FBSharingWindow>("Match3FBSharingWindow",
                                          [](UIMatch3FBSharingWindow& window) {
                                              StageAccount();
                                              window.SetLevelInfo("", Match3Type::Default, 42, false);
                                              window.OpenWindow();
                                          }),
    Unlisted<UIMatch3ShareWindow>("Match3ShareWindow", "social/Match3ShareWindow",
                                  [](UIMatch3ShareWindow& window) {
                                      // The title and picture are supplied directly, so no level
                                      // has to be played first.
                                      window.SetData("Level done!", "", "", "level_share.png",
                                                     Assets::Load<Sprite>("windows/social/cards#milestone"));
                                      window.OpenWindow();
                                  }),
    Unlisted<UIInputNameWindow>("InputNameWindow", "social/InputNameWindow",
                                [](UIInputNameWindow& window) { window.OpenPopup(); }),
    {"windows/ZooShareWindow", [] { OpenZooShare(*StageTownScreen(), false); }},
    {"windows/ZooShareWindow-picture", [] { OpenZooShare(*StageTownScreen(), true); }},
};

} // namespace
} // namespace gametool
