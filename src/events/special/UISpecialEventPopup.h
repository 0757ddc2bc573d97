#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UISimpleWindow.h"

class LevelEventPart;
class RewardPart;
class SpecialEventItem;
class UIAdditionalMatch3Button;
class UIProgress;

/// The popup of a special event: the time left, how far the player has come along the event's levels, the button that
/// starts the next one, and the rewards reached, which it hands out as it opens.
class UISpecialEventPopup : public UISimpleWindow {
public:
    static void Describe(TypeBuilder<UISpecialEventPopup>& type);

    /// Called by the event that builds the popup.
    void Init(const std::shared_ptr<SpecialEventItem>& specialEvent);
    /// Brings the progress up to date and hands out a reward reached, then opens.
    void OpenWindow() override;
    void CloseWindow() override;

    const std::shared_ptr<SpecialEventItem>& SpecialEvent() const { return m_SpecialEvent; }

    Ref<UIAdditionalMatch3Button> match3Button;
    /// Carries an updater of its own.
    Ref<engine::Text> timerTextElement;
    Ref<UIProgress> progressBar;
    Ref<engine::Text> descriptionText;

protected:
    virtual void OnInit(const std::shared_ptr<SpecialEventItem>& specialEvent);
    /// Points the level button at the event's track and starts the timer of a timed event.
    virtual void InitElements();
    virtual void UpdateElements();
    /// Grants reward `index` of the event.
    virtual void ReceivReward(int index);

    /// The player's finished levels of the event's track.
    int FinishedLevels() const;
    void OnStartLevel();

    std::shared_ptr<SpecialEventItem> m_SpecialEvent;
    std::shared_ptr<LevelEventPart> m_LevelPart;
    std::shared_ptr<RewardPart> m_RewardPart;
    bool init = false;

private:
    void StartTimer();
    void WriteTimer();
};
