/*
 * Connects an event's level and reward parts to the window's elements. Init caches the parts,
 * either of which may be null, and sets up the button and the timer; each OpenWindow then reads
 * the player's level, updates the progress bar and passes a reached reward to ReceivReward, which
 * a subclass can replace. OnClick is bound in OpenWindow and released in CloseWindow, so the two
 * have to stay paired.
 */
#include "events/special/UISpecialEventPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "events/special/EventTimerText.h"
#include "events/special/LevelEventPart.h"
#include "events/special/RewardPart.h"
#include "events/special/SpecialEventItem.h"
#include "game/GameController.h"
#include "quests/journal/UIAdditionalMatch3Button.h"
#include "ui/widgets/UIProgress.h"
#include "ui/widgets/UIUpdater.h"

using namespace engine;

ENGINE_TYPE(UISpecialEventPopup, UISimpleWindow);

namespace {

/// The timer is written once a minute while whole days are left, else every second.
constexpr float MinutePeriod = 60;
constexpr float SecondPeriod = 1;

} // namespace

void UISpecialEventPopup::Describe(TypeBuilder<UISpecialEventPopup>& type)
{
    ENGINE_FIELDS(type, match3Button, timerTextElement, progressBar, descriptionText);
    ENGINE_METHODS(type, OnStartLevel);
}

// The parts are cached before OnInit, because InitElements reads them.
void UISpecialEventPopup::Init(const std::shared_ptr<SpecialEventItem>& specialEvent)
{
    m_SpecialEvent = specialEvent;
    m_LevelPart = specialEvent ? specialEvent->GetPart<LevelEventPart>() : nullptr;
    m_RewardPart = specialEvent ? specialEvent->GetPart<RewardPart>() : nullptr;
    init = true;
    OnInit(specialEvent);
}

void UISpecialEventPopup::OnInit(const std::shared_ptr<SpecialEventItem>& /*specialEvent*/)
{
    InitElements();
}

void UISpecialEventPopup::InitElements()
{
    if (match3Button) {
        if (m_LevelPart) {
            match3Button->type = m_LevelPart->match3Data.type;
            match3Button->key = m_LevelPart->match3Data.key;
            // Enabling refreshes the number and the click.
            match3Button->Owner()->SetActive(false);
            match3Button->Owner()->SetActive(true);
        } else {
            match3Button->Owner()->SetActive(false);
        }
    }
    if (!timerTextElement)
        return;
    const bool timed = m_SpecialEvent && m_SpecialEvent->IsTimedEvent();
    timerTextElement->Owner()->SetActive(timed);
    if (timed)
        StartTimer();
}

// Needs timerTextElement and m_SpecialEvent to be set, which InitElements checks before calling;
// neither is tested here.
void UISpecialEventPopup::StartTimer()
{
    const Ref<UIUpdater> updater = timerTextElement->GetComponent<UIUpdater>();
    if (updater)
        updater->StopUpdater();
    WriteTimer();
    // The period is chosen once, from the time left at this call.
    if (updater)
        updater->StartUpdater(
            [self = Ref(this)] {
                if (self)
                    self->WriteTimer();
            },
            EventTimerText::HasWholeDay(m_SpecialEvent->GetSecondsLeft()) ? MinutePeriod : SecondPeriod);
}

void UISpecialEventPopup::WriteTimer()
{
    if (!m_SpecialEvent || !timerTextElement)
        return;
    if (const auto text = EventTimerText::Format(m_SpecialEvent->GetSecondsLeft()))
        timerTextElement->SetText(*text);
}

void UISpecialEventPopup::OpenWindow()
{
    // Runs before the base opens the window, so that the elements are current when it appears; in
    // UIHalloweenPopup this may also light a present.
    UpdateElements();
    UISimpleWindow::OpenWindow();
    if (match3Button)
        match3Button->OnClick.Add(this, &UISpecialEventPopup::OnStartLevel);
}

void UISpecialEventPopup::CloseWindow()
{
    UISimpleWindow::CloseWindow();
    if (match3Button)
        match3Button->OnClick.Remove(this, &UISpecialEventPopup::OnStartLevel);
}

void UISpecialEventPopup::OnStartLevel()
{
    CloseWindow();
}

// The player's current level is not finished yet, hence one less: level 4 gives 3. Without a
// GameController the result is -1, which reaches no reward of level 0 or more. m_LevelPart must be
// set.
int UISpecialEventPopup::FinishedLevels() const
{
    const auto game = GameController::HasInstance() ? GameController::Instance() : Ref<GameController>();
    const AdditionalMatch3Data& track = m_LevelPart->match3Data;
    return (game ? game->GetMatch3Level(track.key, track.type) : 0) - 1;
}

void UISpecialEventPopup::UpdateElements()
{
    if (!m_LevelPart)
        return;
    const int current = FinishedLevels();
    const int count = m_LevelPart->match3Data.level;
    // Progress still holds the count of the previous update here, so the bar receives both the old
    // and the new value; it is overwritten further down.
    if (progressBar)
        progressBar->SetData(count, current, m_LevelPart->Progress, true);
    if (m_RewardPart) {
        const auto& rewards = m_RewardPart->rewards;
        // The break limits an update to one reward, the first in list order. With 5 levels
        // finished and unreceived rewards at 3 and 5, in that order, this update hands out the one
        // at 3 and the other waits for a later update.
        for (size_t index = 0; index < rewards.size(); ++index)
            if (rewards[index].level <= current && !rewards[index].Received()) {
                ReceivReward(static_cast<int>(index));
                break;
            }
    }
    m_LevelPart->Progress = current;
    if (match3Button)
        match3Button->Owner()->SetActive(current + 1 < count);
}

void UISpecialEventPopup::ReceivReward(int index)
{
    if (m_RewardPart)
        m_RewardPart->ApplyReward(index);
}
