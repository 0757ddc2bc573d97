#pragma once

#include "events/EventItem.h"

#include <vector>

class ActionConditionBase;
class ConditionNode;
class EventPart;

/// A special event made of parts, available while all its conditions hold. Its badge and popup come from the UI
/// bundle under the names that its template gives.
class SpecialEventItem : public EventItem {
public:
    static void Describe(engine::TypeBuilder<SpecialEventItem>& type);

    /// Also copies every part, so that each live event owns its parts; the stored conditions stay shared.
    engine::Asset<Node> Clone() const override;
    /// Hands itself to every part, each time it runs.
    void Init() override;
    void ShowNotificationItem() override;
    /// Made once per event from the popup template, with the event's id appended to the window's name. None when the
    /// template's file is damaged; a player who asked for it is told so.
    Ref<UISpecialEventPopup> GetSpecialEventPopup(AskedBy asker = AskedBy::Game) override;
    /// Queues the popup for opening.
    void ShowPopup() override;
    /// Runs once: the parts start with it.
    void StartEvent() override;
    void UpdateEvent() override;
    void EndEvent() override;
    /// Every condition is tested anew.
    bool IsAvailable() override;
    void Load(const SEvent& sEventData) override;
    void Save(SEvent& sEventData) const override;
    /// Whether one of its parts does.
    bool WaitsForTown() const override;

    /// The run-time conditions, made on first use in the stored order.
    const std::vector<std::shared_ptr<ActionConditionBase>>& Conditions();

    /// The first part that is a `T`, or null.
    template <class T>
    std::shared_ptr<T> GetPart() const
    {
        for (const auto& part : parts)
            if (auto found = std::dynamic_pointer_cast<T>(part))
                return found;
        return nullptr;
    }
    template <class T>
    bool HasPart() const
    {
        return GetPart<T>() != nullptr;
    }

    /// The badge's template: from the UI bundle, or else built in.
    Ref<SceneObject> GetNotificationPrefab() const;

    std::vector<engine::Asset<EventPart>> parts;
    std::vector<engine::Asset<ConditionNode>> conditions;

private:
    std::vector<std::shared_ptr<ActionConditionBase>> m_Conditions;
    bool m_ConditionsMade = false;
};
