#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// The dot that stands for one page of a `UIScrollRect`.
class UIScrollRectPageDot : public Component {
public:
    static void Describe(TypeBuilder<UIScrollRectPageDot>& type);

    void SetActive(bool value) { Owner()->SetActive(value); }
    /// 1 while its page is in view.
    void SetValue(float value);

    Ref<engine::Image> background;
    Ref<engine::Image> dot;
    Ref<engine::Button> button;
    Color color;
};
