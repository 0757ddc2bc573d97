#pragma once

#include "ui/windows/UIBaseWindow.h"

#include <map>

namespace engine {
class Text;
class RectTransform;
} // namespace engine

class UIFUEObject;

/// The window "GameFUE": shows a tutorial of the town, one step object at a time, made from the template of the
/// tutorial's name. Closing it records the tutorial as done; the back key does not close it.
class UIGameFUEWindow : public UIBaseWindow {
public:
    static constexpr char FUE_PREFABS_PATH[] = "FUEPrefabs";

    static void Describe(TypeBuilder<UIGameFUEWindow>& type);

    /// Freezes the town camera and shows the step object of that tutorial; closes again if there is none.
    void LoadFUE(const std::string& stageName);
    /// Destroys the step objects of that tutorial and closes.
    void UnloadFUE(const std::string& stageName);
    void CloseWindow() override;
    /// A tutorial ends only by its own control.
    void TryCloseWindowByEscapeButton() override {}
    /// Stays over the windows that its steps open, so that its cover and holes lie on them.
    void LateUpdate() override;

    /// Puts the guide's bubble at the text rect, if there is one, and shows the guide with that text of "FUE".
    void ShowTextBox(const std::string& localizationTextKey, Ref<engine::RectTransform> textTargetRect,
                     Ref<engine::RectTransform> wizTargetRect);
    void HideTextBox();

    /// The template of that name, if the content has one.
    static Ref<SceneObject> GetFUE(const std::string& fueObjectName);
    static bool HasFUE(const std::string& fueObjectName) { return static_cast<bool>(GetFUE(fueObjectName)); }

    /// The step objects that are alive, by tutorial name.
    const std::map<std::string, Ref<UIFUEObject>>& FUEObjects() const { return _fueObjects; }

    /// The step shown was completed.
    Event<> OnFUEComplete;

    Ref<SceneObject> fueObjectsRoot;
    Ref<SceneObject> WizContainer;
    Ref<engine::RectTransform> WizBubbleContainer;
    Ref<engine::Text> WizText;
    Ref<engine::RectTransform> BubbleImage;

private:
    Ref<UIFUEObject> GetFUEGO(const std::string& fueObjectName);
    Ref<UIFUEObject> CreateFUEGO(const std::string& fueObjectName);
    void ClearFUEObjects();
    void SetRootDirty();
    static void FreezeCamera(bool freeze);

    std::map<std::string, Ref<UIFUEObject>> _fueObjects;
};
