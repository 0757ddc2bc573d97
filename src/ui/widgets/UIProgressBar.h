#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/UIProgress.h"

/// Shows progress on the slider of its object, and a mark once the slider is full.
class UIProgressBar : public UIProgress {
public:
    static void Describe(TypeBuilder<UIProgressBar>& type);

    void SetData(int maxValue, int needValue, int oldValue, bool needAnimation) override;

    /// Shown only while the goal is reached; none to show nothing.
    Ref<SceneObject> completeMark;

private:
    void ShowCompleteMark(bool complete) const;

    engine::Tween growth;
};
