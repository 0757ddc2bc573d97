#pragma once

#include "content/localization/ILocalize.h"
#include "quests/training/TrainingType.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

class UITraingTypeContainer;

/// A species tab of the training page: locked while the town has no training of that species, selected while its
/// trainings are shown, and otherwise plain. Each look has its own picture; a locked tab cannot be tapped.
class UITrainingType : public UIObject<TrainingType>, public ILocalize {
public:
    static void Describe(TypeBuilder<UITrainingType>& type);

    /// The tab's button: chooses its species.
    void OnChoise();
    void OnLanguageSwitch() override;

    // Each look applies only while its flag is set.

    void SetLocked();
    void SetSelected();
    void SetDefault();

    // Setting one flag sets the other two to the opposite, then applies that flag's look.

    bool LockedState() const { return lockedState; }
    void SetLockedState(bool value);
    bool SelectedState() const { return selectedState; }
    void SetSelectedState(bool value);
    bool DefaultState() const { return defaultState; }
    void SetDefaultState(bool value);

    Ref<UITraingTypeContainer> parentContainer;
    Ref<engine::Image> panelImage;
    Ref<engine::Text> text;
    Ref<engine::Button> button;
    Asset<engine::Sprite> lockedSprite;
    Asset<engine::Sprite> selectedSprite;
    Asset<engine::Sprite> defaultSprite;
    bool lockedState = false;
    bool selectedState = false;
    bool defaultState = false;

protected:
    void OnOriginSet() override { OnLanguageSwitch(); }

private:
    void SetFlags(bool locked, bool selected, bool plain);
};
