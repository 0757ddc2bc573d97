#pragma once

#include "quests/journal/UIBaseJournalWindow.h"
#include "ui/UiFwd.h"

class AnimalArea;
class UIAnimalQuestsContainer;
class UIProgressBar;

/// The window of an animal area of the town: the quests of its pack, how many are done, and a button that starts a
/// level of the area's own track.
class UIAnimalAreaWindow : public UIBaseJournalWindow {
public:
    static void Describe(TypeBuilder<UIAnimalAreaWindow>& type);

    /// The scene's area that the window shows.
    void SetAnimalArea(Ref<::AnimalArea> area) { animalArea = std::move(area); }
    const Ref<::AnimalArea>& AnimalArea() const { return animalArea; }

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateQuests();
    void OnPlayButton();

    Ref<UIAnimalQuestsContainer> questsContainer;
    Ref<UIProgressBar> dailyQuestProgress;
    Ref<engine::Text> DayNumberText;

protected:
    void CreateWindow() override;

private:
    Ref<::AnimalArea> animalArea;
};
