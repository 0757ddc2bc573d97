#pragma once

#include "quests/fue/journal/UIFUEObjectJournal.h"

/// Opens the journal to show its old photos, and ends by its close button; its back key waits for that.
class UIFUEObjectHistoryPhotos : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectHistoryPhotos>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnCloseButtonClick();
};
