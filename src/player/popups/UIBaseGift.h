#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// The view of one reward.
class UIBaseGift : public Component {
public:
    static void Describe(TypeBuilder<UIBaseGift>& type);

    Ref<engine::Image> icon;
    Ref<engine::Image> ribbon;
    /// The amount.
    Ref<engine::Text> TMPText;
};
