/*
 * Each opening fills in the player's tag and starts a routine that closes the popup after a set
 * time.
 */
#include "game/screens/settings/UICopyIDPopup.h"

#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "server/GameServer.h"

ENGINE_TYPE(UICopyIDPopup, UIPopupWindow);

void UICopyIDPopup::Describe(TypeBuilder<UICopyIDPopup>& type)
{
    ENGINE_FIELDS(type, timeToClose);
    ENGINE_REQUIRED(type, text);
}

void UICopyIDPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    text->SetText(engine::Format(Language::Get("GetFacebookId"), GameServer::Instance().GetUserTag()));
    StartRoutine(CloseLater());
}

Routine UICopyIDPopup::CloseLater()
{
    // The wait comes from the described field: with 2 the popup closes two seconds after opening,
    // with the default 0 almost at once.
    co_await engine::Seconds(timeToClose);
    CloseWindow();
}
