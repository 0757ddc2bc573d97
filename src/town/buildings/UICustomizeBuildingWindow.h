#pragma once

#include "ui/containers/UIPool.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

class Building;
struct BuildingSkinOption;
class UIAdvancedLayoutGroup;
class UICustomizeBuildingElement;
class UICustomizeBuildingHint;

/// Lets the player choose a customizable building's look: a button for each look previews it on the building, with a
/// note of its name and price; accepting buys it, or in the story's free choice takes it for nothing, and declining
/// puts the building's own look back.
class UICustomizeBuildingWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UICustomizeBuildingWindow>& type);

    /// Fills the buttons from the building's looks; the one it shows is the one chosen at first. The callback hears
    /// `Accepted` when the window closes, however it closes.
    void OpenCustomizeBuildingWindow(std::shared_ptr<Building> building, PopupCallback callback,
                                     bool freeCustomization);
    /// Taps the button at that place.
    void SelectBuildingSkin(int index);
    void OnAcceptButtonClick();
    void OnDeclineButtonClick();
    /// Reports and closes; the back key does the same and leaves a preview on the building.
    void CloseCustomizeBuildingWindow();

    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;

    /// The buttons, in the order of the looks.
    const std::vector<Ref<UICustomizeBuildingElement>>& Elements() const { return _list; }
    BuildingSkinOption* SelectedSkin() const { return _selectedSkin; }

    Ref<UICustomizeBuildingElement> customizeBuildingTemplate;
    Ref<SceneObject> customizeBuildingsRoot;
    Ref<UIAdvancedLayoutGroup> advancedLayoutGroup;
    Ref<UICustomizeBuildingHint> hintElement;
    Ref<SceneObject> elementsPoolContainer;
    Ref<SceneObject> declineButton;
    /// Also lists the looks that are locked, as buttons that cannot be tapped.
    bool includeLockedSkins = false;

protected:
    void CreateWindow() override;

private:
    void OnElementClick(Ref<UICustomizeBuildingElement> element);

    PopupCallback _callback;
    std::shared_ptr<Building> _targetBuilding;
    BuildingSkinOption* _selectedSkin = nullptr;
    bool _freeCustomization = false;
    std::vector<Ref<UICustomizeBuildingElement>> _list;
    UIPool<UICustomizeBuildingElement> _elementsPool;
};
