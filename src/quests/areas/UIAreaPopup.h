#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class AreaSettings;
class Episoder;

namespace engine {
class Material;
}

/// The episodes of the town, the chapters of the map, as a tall column of illustrated rows: those reached in colour,
/// later ones veiled in grey, and a slider under the current one with the levels played towards the next. At map entry
/// it also hands out the gift box of a newly reached episode.
class UIAreaPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "AreaPopup";

    static void Describe(TypeBuilder<UIAreaPopup>& type);

    /// Fills every row with its episode's picture, number, name and description.
    void SetData();
    /// Shows episodes before `index`, counted from 1, as reached, puts the slider under the last of them and scrolls
    /// it into view.
    void AreasSetting(int index);
    using UIPopupWindow::OpenPopup;
    /// Keeps the result callback that it has, and draws over the town's camera while it shows.
    void OpenPopup() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// Runs once, when the popup next closes.
    void SetCallback(Action value) { callback = std::move(value); }
    void OnClickAreaButton() {}
    /// The gift box of the episode that starts at the player's highest level; none when that level starts none.
    void OnOpenAreaGiftBox();

    /// Veils row `index` when `state` is locked, and greys its labels and pictures; a reached row shows in colour.
    void UnLock(int index, bool state);

    /// Row k shows the episode count - 1 - k, so the first episode is the top row.
    const std::vector<Ref<Episoder>>& Rows() const { return episoders; }

protected:
    void CreateWindow() override;
    void OnDestroy() override;

private:
    Ref<Episoder> RowOf(int episode) const;
    void ShowProgress(int current);
    void ScrollTo(int episode);
    void MakeRows();
    /// Lowers the button on a very tall screen, and puts it back on any other, also when the screen changes shape.
    void FitToScreen();

    Action callback;
    Ref<SceneObject> episoder;
    Ref<SceneObject> button;
    Ref<engine::RectTransform> content;
    std::vector<Ref<Episoder>> episoders;
    /// The panel's and the list's measures as the template gives them, for a screen that is not very tall.
    Vec2 panelSize;
    Vec2 panelPosition;
    Vec2 listSize;
    Asset<AreaSettings> setting;
    Asset<engine::Material> grayMat;
    Asset<engine::Material> grayMatForJPGwithMask;
};
