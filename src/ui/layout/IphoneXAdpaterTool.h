#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class UITweenMoveAnimation;

/// On very tall screens, moves what stands at the top and the bottom clear of the notch and the home bar.
class IphoneXAdpaterTool : public Component {
public:
    static void Describe(TypeBuilder<IphoneXAdpaterTool>& type);

    void OnCreate() override;

private:
    std::vector<Ref<SceneObject>> listTopItems;
    std::vector<Ref<SceneObject>> listBottomItems;
    std::vector<Ref<UITweenMoveAnimation>> listTopItemsTween;
    std::vector<Ref<UITweenMoveAnimation>> listBottomItemsTween;
    std::vector<Ref<engine::RectTransform>> listScrollViewRectTransform;
};
