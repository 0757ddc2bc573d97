/*
 * Puts an event's remaining time on its badge and passes a tap on to the event's popup. Init
 * stores the event and picks between a running and a stopped timer; from then on timerUpdater
 * drives UpdateTimerText, which asks the event afresh for its seconds left on each call. The
 * event, the updater and the text element may be null, so the methods check them before use.
 */
#include "events/special/UIEventNotification.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "events/special/EventTimerText.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/UISpecialEventPopup.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;

ENGINE_TYPE(UIEventNotification, Component);

void UIEventNotification::Describe(TypeBuilder<UIEventNotification>& type)
{
    ENGINE_FIELDS(type, timerUpdater, timerTextElement);
    ENGINE_METHODS(type, OnSelect);
}

void UIEventNotification::Init(const std::shared_ptr<SpecialEventItem>& item)
{
    m_Item = item;
    if (m_Item && m_Item->IsTimedEvent())
        UpdateTimerElemets();
    else
        OffTimer();
}

void UIEventNotification::UpdateTimerElemets()
{
    if (!timerTextElement && !timerUpdater)
        return;
    if (!m_Item || m_Item->IsEventEnd())
        OffTimer();
    else
        StartTimer();
}

void UIEventNotification::StartTimer()
{
    if (timerTextElement)
        timerTextElement->Owner()->SetActive(true);
    // The updater holds on to this callback, so it captures a Ref and tests it, in case the badge
    // is destroyed first.
    if (timerUpdater)
        timerUpdater->StartUpdater(
            [self = Ref(this)] {
                if (self)
                    self->UpdateTimerText();
            },
            0);
    // Written at once, so that the element just activated does not show an old text until the
    // updater's first tick.
    UpdateTimerText();
}

void UIEventNotification::OffTimer()
{
    if (!timerTextElement || !timerUpdater)
        return;
    timerUpdater->StopUpdater();
    timerTextElement->Owner()->SetActive(false);
}

void UIEventNotification::UpdateTimerText()
{
    if (!m_Item || !timerTextElement)
        return;
    if (const auto text = EventTimerText::Format(m_Item->GetSecondsLeft()))
        timerTextElement->SetText(*text);
}

void UIEventNotification::OnSelect()
{
    if (!m_Item)
        return;
    if (const auto popup = m_Item->GetSpecialEventPopup(AskedBy::Player))
        popup->OpenWindow();
}
