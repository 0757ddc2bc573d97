#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// The journal: the quests of the day, the animal areas, the photos and friends, the shop and the trainings.
class UIQuestJournalWindow : public UIBaseWindow {
public:
    void OpenQuestTab(bool /*on*/) { Pending(); }
    void OpenAnimalAreaTab(bool /*on*/) { Pending(); }
};
