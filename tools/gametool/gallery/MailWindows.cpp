#include "content/ResourceManager.h"
#include "gametool/gallery/WindowSamples.h"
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

const Registered<GalleryEntry> entries{
    WindowSample<UIMailPopup>("MailPopup", OpenMail("UpdateApp")),
    WindowSample<UIMailPopup>("MailPopup-text", OpenMail("BakerThanks")),
};

} // namespace
} // namespace gametool
