/*
 * Shows one letter at a time by instantiating the view of the letter in `origin` under
 * `window_base`; the view is destroyed when the window closes or opens again. The letter is either
 * set in `origin` by the opener or found through its queue key, and then `queuedMail` remembers
 * the key until the letter leaves the queue or the window closes. Reward letters are treated
 * apart: opening leaves them queued, and the escape button does not close them.
 */
#include "social/mail/UIMailPopup.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "player/ProgressData.h"
#include "player/popups/RewardScreens.h"
#include "social/mail/MailInfo.h"
#include "social/mail/MailManager.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailObject.h"

using namespace engine;

ENGINE_TYPE(UIMailPopup, UIPopupWindow);

void UIMailPopup::Describe(TypeBuilder<UIMailPopup>& type)
{
    ENGINE_REQUIRED(type, window_base);
}

namespace {

bool HasView(const Asset<MailInfo>& mail)
{
    return mail && mail->GetPrefab();
}

} // namespace

void UIMailPopup::OpenWindow()
{
    // The earlier view goes before the check below, so that a letter without a view leaves
    // `source` null, which OpenQueuedMail reads as a failed opening.
    if (source)
        Destroy(source->Owner());
    source = nullptr;
    // A letter without a view would open an empty window without a button.
    if (!HasView(origin)) {
        Log("MailPopup: no view for the mail");
        return;
    }
    UIBaseWindow::OpenWindow();
    source = Instantiate(origin->GetPrefab(), window_base);
    source->SetOrigin(origin);
}

void UIMailPopup::OpenQueuedMail(const std::string& key)
{
    const auto mails = ResourceManager::GetAllMails();
    if (!mails)
        return Log("MailPopup: there are no letters");
    std::string shown = key;
    origin = mails->GetMail(shown);
    // A key that names no letter, from a save of another version, leaves the queue, and the next letter opens.
    while (!HasView(origin) && MailManager::HasInstance()) {
        Log("MailPopup: the letter {} is not known", shown);
        const Ref<MailManager> queue = MailManager::Instance();
        queue->RemoveMail(shown);
        if (queue->mails.empty())
            return;
        // With A and B waiting and A unknown, A has just been removed, so B is now in front and is
        // tested next.
        shown = queue->mails.front();
        origin = mails->GetMail(shown);
    }
    // Set before anything can call LeaveQueue, which needs the key to know what to remove.
    queuedMail = shown;
    OpenWindow();
    if (!source)
        queuedMail.clear();
    else if (!dynamic_cast<UIMailWithRewards*>(source.Get()))
        LeaveQueue();
}

void UIMailPopup::LeaveQueue()
{
    GameController::GetProgress().LastSaveBuildNumber = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    if (!queuedMail.empty() && MailManager::HasInstance())
        MailManager::Instance()->RemoveMail(queuedMail);
    queuedMail.clear();
}

void UIMailPopup::CloseWindow()
{
    if (const Ref<UIGameWindow> town = RewardScreens::Town())
        town->UpdateCoinsCount();
    // Only the note of the key is dropped here: a reward letter that has not left the queue keeps
    // its place there.
    queuedMail.clear();
    GameController::GetProgress().LastSaveBuildNumber = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    UIPopupWindow::CloseWindow();
    if (source)
        Destroy(source->Owner());
    source = nullptr;
}

void UIMailPopup::TryCloseWindowByEscapeButton()
{
    if (!dynamic_cast<UIMailWithRewards*>(source.Get()))
        UIPopupWindow::TryCloseWindowByEscapeButton();
}
