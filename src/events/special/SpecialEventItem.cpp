/*
 * Runs a special event by passing its setup, start, update, end, load and save on to its parts, in
 * stored order and after the base class has done its share. Clone gives each live event its own
 * parts, and Init must hand them their owner before they can act on the event. The conditions
 * decide availability apart from the parts. The popup is built from a bundle prefab inside the
 * town's screen, so parts that ask for it get nothing while that screen is missing.
 */
#include "events/special/SpecialEventItem.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/AssetReferences.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"
#include "events/special/EventPart.h"
#include "events/special/UIEventNotificationController.h"
#include "events/special/UISpecialEventPopup.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(SpecialEventItem, EventItem);

namespace {

// Empty while there is no game controller, so callers must test the result.
Ref<UIGameWindow> TownScreen()
{
    return GameController::HasInstance() ? GameController::Instance()->GameUI : Ref<UIGameWindow>();
}

} // namespace

void SpecialEventItem::Describe(TypeBuilder<SpecialEventItem>& type)
{
    ENGINE_FIELDS(type, parts, conditions);
}

Asset<Node> SpecialEventItem::Clone() const
{
    const auto copy = std::static_pointer_cast<SpecialEventItem>(EventItem::Clone());
    // The clone starts with an empty list so that it holds only its own copies. Null entries are
    // left out, because Init, StartEvent and the other forwarding loops call each part unchecked.
    copy->parts.clear();
    for (const auto& part : parts)
        if (part)
            copy->parts.push_back(std::static_pointer_cast<EventPart>(part->Clone()));
    return copy;
}

void SpecialEventItem::Init()
{
    EventItem::Init();
    for (const auto& part : parts)
        part->Init(this);
}

void SpecialEventItem::ShowNotificationItem()
{
    if (const auto town = TownScreen(); town && town->eventNotificationController)
        town->eventNotificationController->ShowNotification(
            std::static_pointer_cast<SpecialEventItem>(shared_from_this()));
}

Ref<SceneObject> SpecialEventItem::GetNotificationPrefab() const
{
    return AssetBundlesLoader::GetNotificationElementPrefab(notificationName);
}

Ref<UISpecialEventPopup> SpecialEventItem::GetSpecialEventPopup(AskedBy asker)
{
    const Ref<SceneObject> prefab = AssetBundlesLoader::GetBundleUIPrefab(popupName, asker);
    const Ref<UISpecialEventPopup> prefabWindow = prefab ? prefab->GetComponent<UISpecialEventPopup>() : nullptr;
    const Ref<UIGameWindow> town = TownScreen();
    if (!prefabWindow || !town) {
        Log("SpecialEventItem: no popup \"{}\" for the event {}", popupName, id);
        return {};
    }
    const std::string ownName = prefabWindow->nameId;
    // A window named Popup for the event id ev1 becomes Popupev1.
    const std::string windowName = ownName + id;
    // The window manager makes one window per name, so each event gets a popup of its own.
    prefabWindow->nameId = windowName;
    Ref<UISpecialEventPopup> popup;
    try {
        town->AddChildPopup(prefabWindow);
        popup = UIMainController::Instance()->GetWindow(windowName).As<UISpecialEventPopup>();
        if (popup) {
            AssetReferenceUtils::LoadAssets(popup->Owner());
            popup->Init(std::static_pointer_cast<SpecialEventItem>(shared_from_this()));
        }
    } catch (...) {
        // The prefab outlives this call, so its name is restored on both ways out. Otherwise the
        // next call would append an id to an already extended name.
        prefabWindow->nameId = ownName;
        throw;
    }
    prefabWindow->nameId = ownName;
    return popup;
}

void SpecialEventItem::ShowPopup()
{
    // Without a popup nothing is queued, and the caller is not told.
    if (const auto popup = GetSpecialEventPopup())
        popup->OpenWindowInQueue();
}

void SpecialEventItem::StartEvent()
{
    if (IsStarted())
        return;
    // The base goes first because the parts depend on the started state:
    // CutscenePart::PlayCutScene turns back while IsStarted() is false.
    EventItem::StartEvent();
    for (const auto& part : parts)
        part->StartEvent();
}

void SpecialEventItem::UpdateEvent()
{
    EventItem::UpdateEvent();
    for (const auto& part : parts)
        part->UpdateEvent();
}

void SpecialEventItem::EndEvent()
{
    EventItem::EndEvent();
    for (const auto& part : parts)
        part->EndEvent();
}

const std::vector<std::shared_ptr<ActionConditionBase>>& SpecialEventItem::Conditions()
{
    // A flag marks the list as made, since an empty list is also a valid result. A null node stays
    // in the list as a null condition.
    if (!m_ConditionsMade) {
        m_ConditionsMade = true;
        for (const auto& node : conditions)
            m_Conditions.push_back(node ? node->GetCondition() : nullptr);
    }
    return m_Conditions;
}

bool SpecialEventItem::IsAvailable()
{
    const auto& list = Conditions();
    // An event without conditions is available at any time.
    if (list.empty())
        return true;
    // Every condition is looked at again, even after one has failed.
    bool available = true;
    for (const auto& condition : list) {
        if (!condition) {
            // A missing condition makes the event unavailable rather than being ignored.
            available = false;
            continue;
        }
        condition->Update();
        // GetState() stands on the left so that the short circuit cannot skip it. States of true,
        // false and true give false, yet all three are updated and read.
        available = condition->GetState() && available;
    }
    return available;
}

void SpecialEventItem::Load(const SEvent& sEventData)
{
    EventItem::Load(sEventData);
    for (const auto& part : parts)
        part->Load(sEventData);
}

void SpecialEventItem::Save(SEvent& sEventData) const
{
    EventItem::Save(sEventData);
    // All parts write into the same record, each to its own fields. Two parts of one type would
    // share those fields, and the later one would overwrite the earlier.
    for (const auto& part : parts)
        part->Save(sEventData);
}

bool SpecialEventItem::WaitsForTown() const
{
    return std::ranges::any_of(parts, [](const auto& part) { return part && part->WaitsForTown(); });
}
