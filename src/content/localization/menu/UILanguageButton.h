#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One row of the language menu.
class UILanguageButton : public Component {
public:
    static void Describe(TypeBuilder<UILanguageButton>& type);

    Ref<engine::Image> icon;
    /// The language's name.
    Ref<engine::Image> textImage;
    Ref<engine::Toggle> toggle;
};
