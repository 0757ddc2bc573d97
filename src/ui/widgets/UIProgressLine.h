#pragma once

#include "ui/widgets/UIProgress.h"

class UIEventStateElement;
class UILineRendererLayout;

/// Shows progress as numbered steps along a line.
class UIProgressLine : public UIProgress {
public:
    static void Describe(TypeBuilder<UIProgressLine>& type);

    /// There is one step fewer than `maxValue`; it never animates.
    void SetData(int maxValue, int needValue, int oldValue, bool needAnimation) override;
    /// 2 for a step that is done, 1 for the current one, 0 for one ahead.
    static int State(int value, int needValue) { return value < needValue ? 2 : value == needValue ? 1 : 0; }

    std::vector<Ref<UIEventStateElement>> elements;

private:
    Ref<UILineRendererLayout> layout;
    Ref<UIEventStateElement> prefab;
    /// Colours the line with `keyColor` as far as the current step.
    bool useGradient = false;
    Color keyColor;
};
