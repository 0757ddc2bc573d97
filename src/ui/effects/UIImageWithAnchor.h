#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows sprites at their own size with their own pivot on the anchor. Its rectangle's pivot is the bottom-left.
class UIImageWithAnchor : public Component {
public:
    static void Describe(TypeBuilder<UIImageWithAnchor>& type);

    void SetSprite(Asset<engine::Sprite> sprite);

private:
    /// Leaves the position on that axis alone.
    bool ignoreX = false;
    bool ignoreY = false;
};
