#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class SpecialEventItem;
class UIUpdater;

/// The badge of a special event on the town screen: the event's picture and, for a timed event, the time left. A tap
/// opens the event's popup.
class UIEventNotification : public Component {
public:
    static void Describe(TypeBuilder<UIEventNotification>& type);

    /// Keeps the event and starts the timer of a timed one.
    virtual void Init(const std::shared_ptr<SpecialEventItem>& item);
    /// Runs the timer while the event lasts, and switches it off once it has ended.
    void UpdateTimerElemets();
    /// Shows the timer and writes it every frame.
    void StartTimer();
    void OffTimer();
    /// Days and hours, or hours and minutes; unchanged once the time is over.
    void UpdateTimerText();
    /// Opens the event's popup at once, past the window queue.
    void OnSelect();

    const std::shared_ptr<SpecialEventItem>& Item() const { return m_Item; }

    Ref<UIUpdater> timerUpdater;
    Ref<engine::Text> timerTextElement;

protected:
    std::shared_ptr<SpecialEventItem> m_Item;
};
