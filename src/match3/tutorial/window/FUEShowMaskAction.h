#pragma once

#include "match3/tutorial/data/FUEMaskProperties.h"

namespace engine {
class RectTransform;
}

namespace Match3Engine {

class AdditionalItem;
class UIFUEMaskController;

/// Closes a hole in on `root` as soon as it starts, without a tutorial running.
class FUEShowMaskAction : public Component {
public:
    static void Describe(TypeBuilder<FUEShowMaskAction>& type);

    void OnStart() override;

    Event<> onComplete;
    /// Marks the hole; steps that point at a control found at run time move it there before the stage shows.
    Ref<engine::RectTransform> root;

private:
    Routine FinishRoutine();

    Ref<UIFUEMaskController> mask;
    FUEMaskProperties data;
    float fromScale = 2;
    float toScale = 1;
    float fromOpacity = 0;
    float toOpacity = 1;
    float duration = 1;
    Ref<engine::RectTransform> rootAdditionItem;
    Ref<AdditionalItem> additionalItemTemplate;
};

} // namespace Match3Engine
