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

void UIMailPopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    if (source)
        Destroy(source->Owner());
    source = nullptr;
    if (!origin || !origin->GetPrefab()) {
        Log("MailPopup: no view for the mail");
        return;
    }
    source = Instantiate(origin->GetPrefab(), window_base);
    source->SetOrigin(origin);
}

void UIMailPopup::OpenQueuedMail(const std::string& key)
{
    const auto mails = ResourceManager::GetAllMails();
    origin = mails ? mails->GetMail(key) : nullptr;
    queuedMail = key;
    OpenWindow();
    if (!dynamic_cast<UIMailWithRewards*>(source.Get()))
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
