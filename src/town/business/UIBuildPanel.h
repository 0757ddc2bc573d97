#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class BuildZone;

namespace Business {
class BuildManager;
}

/// The bar at the bottom of the town while a business is placed: confirm, cancel, remove, and steps through the
/// free zones of its size. A tap on a zone on the map places it there too.
class UIBuildPanel : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIBuildPanel>& type);

    /// Only from completely closed: hides the town's bottom bar and shows the building's zone.
    void OpenWindow() override;
    void CloseWindow() override { UIBaseWindow::CloseWindow(); }
    /// As cancel.
    void TryCloseWindowByEscapeButton() override { Cancel(); }

    void Confirm();
    void Cancel();
    void Remove();
    void ConfirmSetInteractable(bool value);
    void ConfirmSetActive(bool value);
    void CancelSetInteractable(bool value);
    void CancelSetActive(bool value);
    void RemoveSetInteractable(bool value);
    void RemoveSetActive(bool value);
    void NextZone();
    void PreviousZone();

    /// Places the building on a tapped zone.
    void Update() override;

    Ref<SceneObject> buildPanelRoot;
    Ref<engine::Button> confirmBtn;
    Ref<engine::Button> cancelBtn;
    Ref<engine::Button> removeBtn;
    /// The next and previous buttons.
    Ref<SceneObject> moveButtons;

private:
    void BuildMoveList();
    /// A zone that is taken or of the other size is ignored.
    void SelectZone(Ref<BuildZone> zone, bool moveCamera);
    void StepZone(int step);
    static void ShowHud();

    std::shared_ptr<Business::BuildManager> buildManager;
    std::vector<Ref<BuildZone>> m_zonesOfType;
    int currentIndex = -1;
};
