#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows the build's version, in debug mode only.
class UIGameVersionText : public Component {
public:
    static void Describe(TypeBuilder<UIGameVersionText>& type);

    void OnStart() override;

private:
    Ref<engine::Text> text;
};
