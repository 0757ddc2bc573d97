#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One award stage of the winning streak: lit while it is the current one, marked once it is reached.
class UIWinningStreakItem : public Component {
public:
    static void Describe(TypeBuilder<UIWinningStreakItem>& type);

    void SetState(bool isOpened, bool isCurrent);

    Ref<engine::Image> EffectImage, NormalImage, DirImage;
};
