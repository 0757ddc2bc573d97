#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class BaseQuestPack;
class UIAdditionalMatch3Button;
class UIBaseJournalWindow;
class UIProgressBar;
class UIQuestElement;
class UIQuestsContainer;

/// The quest page of a journal window: the quests of one pack with the pack's title and progress, and the part that
/// plays a level. Its elements' buttons come here to start, speed up and finish quests.
class UIQuestJournal : public Component {
public:
    static void Describe(TypeBuilder<UIQuestJournal>& type);

    void OnEnable() override;

    virtual void Init(Ref<UIBaseJournalWindow> window);
    /// Shows or hides the play part; while shown, a level started from the page closes the window.
    virtual void SetActive(bool active);
    virtual void ClearAllQuests();
    /// Brings the list, the title and the progress up to the current pack.
    virtual void UpdateQuests();
    /// Whether the number of open quests changed since the last update; the first update never counts as a change.
    virtual bool PreviosQuestCompleted(int needQuests);
    /// The current day of the current chapter; null when there is none.
    virtual std::shared_ptr<BaseQuestPack> GetCurrentPack() const;
    /// The start button of an available quest: checks the price, then flies it in and starts the quest.
    virtual void OnButtonComplete(Ref<UIQuestElement> element);
    /// The coins button of a running timer.
    virtual void OnSpeedUpButton(Ref<UIQuestElement> element);
    /// The button of a quest that waits for the player.
    virtual void OnButtonFinish(Ref<UIQuestElement> element);
    virtual void OnPlayButtonClick();

    Ref<UIBaseJournalWindow> parentWindow;
    Ref<UIQuestsContainer> questsContainer;
    Ref<UIProgressBar> dailyQuestProgress;
    Ref<engine::Text> DayNumberText;
    Ref<SceneObject> playButtonPart;
    std::vector<Ref<UIAdditionalMatch3Button>> match3Buttons;

protected:
    std::shared_ptr<BaseQuestPack> _lastPack;
    int _prevQuestsDifference = 0;

private:
    /// The start animation is over: the window closes, the quest starts and its price is taken.
    void StartQuest(Ref<UIQuestElement> element);
};
