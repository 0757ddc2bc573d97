#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One goal's row of the plain start window.
class UIMatch3TaskElement : public Component {
public:
    static void Describe(TypeBuilder<UIMatch3TaskElement>& type);

    void SetTask(const std::string& /*imageName*/, const std::string& /*title*/) {}

    Ref<engine::Image> TaskImage;
    Ref<engine::Text> TaskTitle, TaskCounter;
};
