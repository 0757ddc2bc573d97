/*
 * Keeps one badge in step with its counter. On start the badge hides itself, joins the
 * controller's list and asks for a refresh, which calls `Activate` or `Disable` back on it; each
 * later enabling asks for another refresh.
 */
#include "ui/badges/UINotification.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "ui/badges/UINotificationController.h"

namespace {

UINotificationController* Controller()
{
    return GameController::HasInstance() ? GameController::Instance()->UINotificationController().get() : nullptr;
}

} // namespace

ENGINE_TYPE(UINotification, Component);

void UINotification::Describe(TypeBuilder<UINotification>& type)
{
    ENGINE_REQUIRED(type, number);
    ENGINE_FIELDS(type, notifier, notificationName, specialID);
}

void UINotification::Activate(int value)
{
    if (notifier)
        notifier->SetActive(true);
    number->SetText(value == 1 ? "!" : NumberTexts::Amount(value));
}

void UINotification::Disable()
{
    if (notifier)
        notifier->SetActive(false);
}

void UINotification::OnStart()
{
    // Hidden first, because a refresh leaves a badge without a counter untouched, and it would
    // otherwise keep the template's look.
    Disable();
    if (UINotificationController* controller = Controller()) {
        controller->AddNotificationObject(this);
        controller->UpdateNotifications();
    }
}

void UINotification::OnEnable()
{
    // The refresh covers the badges in the list, so it skips this one until `OnStart` has added
    // it.
    if (UINotificationController* controller = Controller())
        controller->UpdateNotifications();
    else if (GameController::HasInstance())
        engine::Log("UINotificationController == null");
}
