#pragma once

#include "quests/fue/journal/UIFUEObjectJournal.h"

namespace engine {
class RectTransform;
}
class UIQuestElement;

/// Leads from the town through the journal's animal areas to starting one area's quest.
class UIFUEObjectAnimalAreas : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectAnimalAreas>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnJournalButtonClick();
    void OnAnimalAreaTabClick();
    void OnChoiseAreaClick();
    void OnStartQuestButtonClick();

private:
    /// Counts as done as soon as it shows.
    std::string nameId;
    /// The journal's id of the area to choose.
    std::string area;
    /// The quest whose start button it points at last.
    std::string questId;
    /// The last stage's hole.
    Ref<engine::RectTransform> lastButtonAnchor;
    Ref<UIQuestElement> questElement;
};
