#pragma once

#include "cutscenes/Node.h"
#include "player/save/sections/EventData.h"
#include "ui/windows/AskedBy.h"

#include <memory>
#include <string>

class UISpecialEventPopup;

/// A live event of the town: a private copy of a template of the special-events settings, with the dates that the
/// save or the server gave it and whether it has started. The event controller drives it: it is set up while it is
/// available, started once, updated on each return to the town and ended once its time is over.
class EventItem : public Node, public std::enable_shared_from_this<EventItem> {
public:
    using SEvent = EventData::SEvent;

    static void Describe(engine::TypeBuilder<EventItem>& type);

    /// Marks it set up.
    virtual void Init();
    virtual void ShowNotificationItem() {}
    /// None for the base.
    virtual Ref<UISpecialEventPopup> GetSpecialEventPopup(AskedBy /*asker*/ = AskedBy::Game) { return {}; }
    virtual void ShowPopup() {}
    /// Sets it up if needed, then marks it started.
    virtual void StartEvent();
    virtual void UpdateEvent();
    virtual void EndEvent();
    virtual bool IsStarted() const { return m_Started; }
    virtual bool IsAvailable() { return true; }
    virtual bool IsAvailableAndInited() { return m_Inited && IsAvailable(); }
    virtual std::shared_ptr<SEvent> CreateNewSaveData() const { return std::make_shared<SEvent>(); }
    /// Takes the saved dates that are set, and always the started flag.
    virtual void Load(const SEvent& sEventData);
    virtual void Save(SEvent& sEventData) const;
    /// Whether it holds back something for the next return to the town, such as a cutscene asked for at the start.
    virtual bool WaitsForTown() const { return false; }

    /// It has an end date.
    bool IsTimedEvent() const { return m_EndDate > 0; }
    /// The end date minus the current Unix time; negative once it is over, or when it has no end date.
    int GetSecondsLeft() const;
    bool IsEventEnd() const { return GetSecondsLeft() < 0; }
    /// The record that saves write into; made on first use and kept.
    std::shared_ptr<SEvent> GetSaveData();

    bool Inited() const { return m_Inited; }
    bool Started() const { return m_Started; }
    int StartDate() const { return m_StartDate; }
    void SetStartDate(int value) { m_StartDate = value; }
    int EndDate() const { return m_EndDate; }
    void SetEndDate(int value) { m_EndDate = value; }

    /// The key of the event in the controller and in the save.
    std::string id;
    /// The popup's template in the UI bundle.
    std::string popupName;
    /// The badge's template on the town screen.
    std::string notificationName;

protected:
    void SetStarted(bool value) { m_Started = value; }

private:
    bool m_Inited = false;
    bool m_Started = false;
    int m_StartDate = 0;
    int m_EndDate = 0;
    std::shared_ptr<SEvent> m_SaveEventData;
};
