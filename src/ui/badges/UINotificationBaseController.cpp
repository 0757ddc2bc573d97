/*
 * Holds the counters and pushes their values to the badges. A change is looked up by name and
 * special ID, carried from that counter up through its parents, and followed by a refresh of the
 * listed badges. The list owns the counters, and a counter also keeps its parent alive.
 */
#include "ui/badges/UINotificationBaseController.h"

#include "ui/badges/UINotification.h"

void UINotificationBaseController::Notifier::addValue(int amount)
{
    // Starts with this counter: adding 3 to a counter of 2 below one of 5 gives 5 and 8.
    for (Notifier* notifier = this; notifier; notifier = notifier->parent.get())
        notifier->value += amount;
}

void UINotificationBaseController::Notifier::removeValue(int amount)
{
    // Read before the loop, whose first step changes `value`. With 2 here and 5 above, an amount
    // of 0 takes 2 from both and leaves 0 and 3.
    const int taken = amount != 0 ? amount : value;
    for (Notifier* notifier = this; notifier; notifier = notifier->parent.get())
        notifier->value = std::max(notifier->value - taken, 0);
}

std::shared_ptr<UINotificationBaseController::Notifier>
UINotificationBaseController::Register(Names name, std::shared_ptr<Notifier> parent, std::string specialID)
{
    return _notificationsList.emplace_back(
        std::make_shared<Notifier>(Notifier{std::move(parent), name, std::move(specialID)}));
}

UINotificationBaseController::Notifier* UINotificationBaseController::Find(Names name,
                                                                           const std::string& specialID) const
{
    for (const std::shared_ptr<Notifier>& notifier : _notificationsList)
        if (notifier->name == name && notifier->specialID == specialID)
            return notifier.get();
    return nullptr;
}

void UINotificationBaseController::AddNotificationObject(Ref<UINotification> uiObject)
{
    if (std::ranges::find(_objectsList, uiObject) == _objectsList.end())
        _objectsList.push_back(uiObject);
}

void UINotificationBaseController::UpdateNotifications()
{
    // Badges destroyed since the last refresh drop out here, before they are used. The loop then
    // runs over a copy, so a badge that joins the list meanwhile can't invalidate it.
    std::erase_if(_objectsList, [](Ref<UINotification> badge) { return !badge; });
    for (const Ref<UINotification>& badge : std::vector(_objectsList))
        if (const Notifier* notifier = Find(badge->notificationName, badge->specialID))
            notifier->value < 1 ? badge->Disable() : badge->Activate(notifier->value);
}

void UINotificationBaseController::AddNotifier(Names name, int value, const std::string& specialID)
{
    Notifier* notifier = Find(name, specialID);
    if (!notifier)
        return engine::Log("UINotificationController notifier == null ");
    notifier->addValue(value);
    UpdateNotifications();
}

void UINotificationBaseController::RemoveNotifier(Names name, const std::string& specialID)
{
    if (Notifier* notifier = Find(name, specialID)) {
        // 0 stands for the counter's whole value.
        notifier->removeValue(0);
        UpdateNotifications();
    }
}
