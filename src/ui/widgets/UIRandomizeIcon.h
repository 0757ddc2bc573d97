#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Gives the image on its object one of several sprites, at random.
class UIRandomizeIcon : public Component {
public:
    static void Describe(TypeBuilder<UIRandomizeIcon>& type);

    void OnStart() override;

private:
    std::vector<Asset<engine::Sprite>> sprites;
};
