#pragma once

#include "quests/fue/journal/UIFUEObjectJournal.h"

/// Shows an animal area's quests in the journal, then leaves the player to it: the first tap, or the journal
/// closing, ends it.
class UIFUEObjectAnimalAreasMatch3 : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectAnimalAreasMatch3>& type);

    void Update() override;
    void OnJournalButtonClick();
    void CloseFue();
    void OnStartMatch3ButtonClick();

private:
    /// The journal's id of the area to show.
    std::string area;
    /// Without one, taps never count.
    Ref<engine::Canvas> _graphicRaycaster;
    std::vector<Ref<SceneObject>> _cachedList;
    bool lastStage = false;
};
