#include "content/ResourceManager.h"
#include "game/GameController.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/rewards/Rewards.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailPopup.h"

namespace gametool {
namespace {

std::function<void(UIMailPopup&)> OpenMail(std::string key)
{
    return [key](UIMailPopup& popup) {
        StageTownScreen();
        popup.origin = ResourceManager::GetAllMails()->GetMail(key);
        popup.OpenWindow();
    };
}

void OpenMoreLives(UIMoreLivesPopUp& popup)
{
    StageTownScreen();
    GameController::Instance()->RemoveOneHeart();
    popup.SwitchButtonFromMapScene();
    popup.OpenPopup();
}

void OpenInfiniteLives(UILivesPopup& popup)
{
    StageTownScreen();
    UnlimitedLivesReward(2 * 3600 + 15 * 60).ReceiveReward();
    popup.OpenPopup();
}

const Registered<GalleryEntry> entries{
    WindowSample<UIMoreLivesPopUp>("GetMoreLives", OpenMoreLives),
    WindowSample<UILivesPopup>("LivesPopup",
                               [](UILivesPopup& popup) {
                                   StageTownScreen();
                                   popup.OpenPopup();
                               }),
    WindowSample<UILivesPopup>("LivesPopup-infinite", OpenInfiniteLives),
    WindowSample<UIMailPopup>("MailPopup", OpenMail("UpdateApp")),
    WindowSample<UIMailPopup>("MailPopup-text", OpenMail("BakerThanks")),
};

} // namespace
} // namespace gametool
