#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows and hides a group of controls by its transparency.
class UICanvasGroupAlpha : public Component {
public:
    static void Describe(TypeBuilder<UICanvasGroupAlpha>& type);

    void Show(bool visible);
    void Hide(bool visible) { Show(!visible); }
    /// Shown and interactable, or neither.
    void SetActive(bool value);
    void SetInteractable(bool value);

    /// By default, the group on its own object.
    Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::CanvasGroup& Group() const;
};
