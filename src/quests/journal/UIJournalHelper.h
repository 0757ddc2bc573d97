#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class UIQuestJournalWindow;

namespace Business {
class AdsTimedActionBusiness;
}

/// A hint panel of the journal, which shows when the page in view has nothing left to do.
class UIBaseJournalHelper : public Component {
public:
    static void Describe(TypeBuilder<UIBaseJournalHelper>& type);

    /// Without a window of its own it belongs to the game's journal.
    void OnCreate() override;

    /// When the journal opens: what is there to do now.
    virtual void UpdateConditions() = 0;
    /// When a quest page is shown or gets its quests.
    virtual void UpdateHelper() = 0;
    virtual void Close() = 0;
    virtual void Open() = 0;

    Ref<UIQuestJournalWindow> journalWindow;
};

/// Tells why there is no quest on this page, and leads to a tab where there is something to do.
class UIJournalHelper : public UIBaseJournalHelper {
public:
    static void Describe(TypeBuilder<UIJournalHelper>& type);

    void UpdateConditions() override;
    void UpdateHelper() override;
    /// Hides the panel and its buttons.
    void Close() override;
    /// On top of its siblings.
    void Open() override;

    void OnStoryButtonClick();
    void OnAreasButtonClick();
    void OnTrainingButtonClick();

    Ref<engine::Text> description;
    Ref<SceneObject> buttonsPanel;
    Ref<SceneObject> storyButton;
    Ref<SceneObject> areasButton;
    Ref<SceneObject> trainingButton;
    /// Shown with the reason why the chosen area is locked; optional.
    Ref<SceneObject> lockIcon;
    // Keys of the "Journal" texts.
    std::string lockedAreaKey;
    /// Said instead of `lockedAreaKey` when the chosen area is locked: "{0}" is its name, "{1}" the story's task that
    /// opens it.
    std::string areaOpensWithKey;
    /// The same for a locked area that no task of the story is known to open: "{0}" is its name.
    std::string areaStillLockedKey;
    /// Said instead of `lockedAreaKey` while the journal has no animal area to show above.
    std::string noAreasKey;
    std::string areaFinishedKey;
    std::string areaFinishedAndAnyLockedKey;
    std::string storyFinishedKey;
    std::string allQuestsFinishedKey;

    bool storyIsAvailable = true;
    bool animalAreasIsAvailable = false;
    bool animalAreasAnyLocked = false;
    bool trainingIsAvailable = false;

private:
    void SetDescription(const std::string& key);
    /// Says what opens the area chosen in the strip when it is locked; false when no locked area is chosen.
    bool DescribeLockedArea();
};

/// Offers the advertisement business's reward on the quest pages while it is ready.
class UIJournalAdvertismentHelper : public UIBaseJournalHelper {
public:
    static void Describe(TypeBuilder<UIJournalAdvertismentHelper>& type);

    void UpdateConditions() override;
    void UpdateHelper() override { UpdateConditions(); }
    void Close() override;
    void Open() override;

    /// Plays the advertisement when it is ready and closes the journal; otherwise only the panel closes.
    void OnPlay();

private:
    bool IsReady() const;

    std::shared_ptr<Business::AdsTimedActionBusiness> adBuilding;
};

/// A tab's toggle and its page.
class UIJournalToggle : public Component {
public:
    static void Describe(TypeBuilder<UIJournalToggle>& type);

    void OnClick(bool /*open*/) {}

    Ref<engine::Toggle> toggle;
    Ref<SceneObject> page;
    bool isOn = false;
};
