/*
 * Builds, tracks and destroys badge copies, with the notifications map, keyed by event id, as the
 * record of what is on screen. ShowNotification adds an entry once the copy proves to carry a
 * UIEventNotification, and the two hide methods remove entries along with the badges' objects. A
 * second badge for an id needs a hide first.
 */
#include "events/special/UIEventNotificationController.h"

#include "content/references/AssetReferences.h"
#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/UIEventNotification.h"

using namespace engine;

ENGINE_TYPE(UIEventNotificationController, Component);

void UIEventNotificationController::Describe(TypeBuilder<UIEventNotificationController>& /*type*/) {}

void UIEventNotificationController::ShowNotification(const std::shared_ptr<SpecialEventItem>& item)
{
    if (!item)
        return;
    if (notifications.contains(item->id))
        throw Error("The event {} has a badge already", item->id);
    const Ref<SceneObject> prefab = item->GetNotificationPrefab();
    // An event without a prefab gets a log line and no map entry, so a HideNotification for it
    // would throw afterwards.
    if (!prefab) {
        Log("UIEventNotificationController: no badge \"{}\" for the event {}", item->notificationName, item->id);
        return;
    }
    const Ref<SceneObject> copy = Instantiate(prefab, Owner());
    copy->SetActive(true);
    AssetReferenceUtils::LoadAssets(copy);
    const Ref<UIEventNotification> badge = copy->GetComponent<UIEventNotification>();
    if (!badge) {
        // Nothing is in the map yet, so destroying the copy undoes the whole attempt before the
        // throw.
        Destroy(copy);
        throw Error("The badge \"{}\" has no event notification", item->notificationName);
    }
    notifications[item->id] = badge;
    badge->Init(item);
}

void UIEventNotificationController::HideNotification(const std::shared_ptr<SpecialEventItem>& item)
{
    if (!item || !notifications.contains(item->id))
        throw Error("The event {} has no badge", item ? item->id : std::string("(none)"));
    const Ref<UIEventNotification> badge = notifications.at(item->id);
    notifications.erase(item->id);
    // The Ref may be empty if the badge's object is already gone; the entry is erased either way.
    if (badge)
        Destroy(badge->Owner());
}

void UIEventNotificationController::HideAllNotifications()
{
    for (const auto& [id, badge] : notifications)
        if (badge)
            Destroy(badge->Owner());
    notifications.clear();
}
