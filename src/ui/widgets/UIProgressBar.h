#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/UIProgress.h"

/// Shows progress on the slider of its object.
class UIProgressBar : public UIProgress {
public:
    void SetData(int maxValue, int needValue, int oldValue, bool needAnimation) override;

private:
    engine::Tween growth;
};
