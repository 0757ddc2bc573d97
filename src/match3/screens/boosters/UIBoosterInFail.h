#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One booster of a deal for playing on.
class UIBoosterInFail : public Component {
public:
    static void Describe(TypeBuilder<UIBoosterInFail>& type);

    Ref<engine::Text> Label;
    Ref<engine::Image> Image;
};
