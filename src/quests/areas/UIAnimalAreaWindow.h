#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

class AnimalArea;

/// The window of an animal area of the town: its quests and its own track of levels.
class UIAnimalAreaWindow : public UIBaseWindow {
public:
    /// The scene's area that the window shows.
    void SetAnimalArea(Ref<::AnimalArea> area)
    {
        Pending();
        animalArea = std::move(area);
    }
    const Ref<::AnimalArea>& AnimalArea() const { return animalArea; }

private:
    Ref<::AnimalArea> animalArea;
};
