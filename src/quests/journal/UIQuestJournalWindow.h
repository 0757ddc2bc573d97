#pragma once

#include "content/localization/ILocalize.h"
#include "engine/base/Enum.h"
#include "quests/journal/UIBaseJournalWindow.h"
#include "ui/UiFwd.h"

class UIAnimalAreaContainer;
class UIBaseJournalHelper;
class UIQuestAnimalJournal;
class UIShopTypeContainer;
class UITraingTypeContainer;
class UITrainingItemContainer;

namespace engine {
class RectTransform;
}

/// The journal, "Journal": the quests of the day and of the running events, the animal areas, the businesses, the
/// decoration shop and the trainings, each on a tab of one toggle group. It opens on the tab that was last shown
/// while the game runs.
class UIQuestJournalWindow : public UIBaseJournalWindow, public ILocalize {
public:
    ENGINE_NESTED_ENUM(Tabs, Quest, AnimalArea, Business, Shop, Training);

    static void Describe(TypeBuilder<UIQuestJournalWindow>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void OnLanguageSwitch() override;

    // The tabs' handlers, which the toggles' changes call; others call them to switch tabs.
    void OpenQuestTab(bool open);
    void OpenAnimalAreaTab(bool open);
    void OpenBusinessTab(bool open);
    void OpenShopTab(bool open);
    void OpenTrainingTab(bool open);

    /// True when it changed the toggle, whose own change then calls its handler.
    static bool SwitchToggle(Ref<engine::Toggle> toggle, bool value);

    void UpdateQuests();
    void UpdateShop();
    void UpdateTraining();
    void UpdateAnimalArea();
    void OpenLastTab();

    static Tabs LastTab() { return lastTab; }
    static void SetLastTab(Tabs tab) { lastTab = tab; }
    /// Where tutorials point at the business tab.
    Ref<engine::RectTransform> JournalBusinessTab() const;

    Ref<UIQuestAnimalJournal> animalJournal;
    Ref<UIAnimalAreaContainer> animalAreaContainer;
    Ref<UIShopTypeContainer> shopTypeContainer;
    Ref<UITraingTypeContainer> trainingTypeContainer;
    Ref<UITrainingItemContainer> trainingContainer;
    Ref<engine::Toggle> _journalQuestsTab, _journalShopTab, _journalAnimalAreaTab, _journalBusinessTab,
        _journalTrainingTab;
    Ref<SceneObject> _journal, _areas, _business, _shop, _training;
    /// The page that a tab shows while its feature has not opened, and its text.
    Ref<SceneObject> lockedPage;
    Ref<engine::Text> lockedText;
    std::vector<Ref<UIBaseJournalHelper>> _questsHelpers;

protected:
    void CreateWindow() override;

private:
    /// One tab's handler: the toggle first, then the work once per change of the tab's flag.
    bool TakesTurn(Ref<engine::Toggle> toggle, bool open, bool& flag, Tabs tab);
    void UpdateHelpers() const;
    /// Shows the tab's page, or while its feature has not opened the locked page with the text that says why.
    void ShowPage(const Ref<SceneObject>& page, bool open, bool available, const char* lockedKey);
    static bool IsBusinessOpen();
    static bool IsShopOpen();
    static bool IsTrainingOpen();

    static inline Tabs lastTab = Tabs::Quest;

    bool _journalToggleIsOn = true;
    bool _areasToggleIsOn = false;
    bool _businessToggleIsOn = false;
    bool _shopToggleIsOn = false;
    bool _trainingToggleIsOn = false;
    bool init = false;
};
