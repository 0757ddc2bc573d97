#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// A collected fragment, with its count and a badge.
class UIDebrisItem : public Component {
public:
    static void Describe(TypeBuilder<UIDebrisItem>& type);

    void SetImage(Asset<engine::Sprite> sprite);

    Ref<engine::Image> img;
    Ref<engine::Text> count;
    Ref<SceneObject> notification;
};
