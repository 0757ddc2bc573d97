#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One step's row in the season pass's popup: its number, its fill, the highlight of the current step, and the
/// free (0) and the paid (1) column with their gift or box, claim button and tick.
class ZephyPassReward : public Component {
public:
    struct Reward {
        static void Describe(TypeBuilder<Reward>& type);

        Ref<SceneObject> reward;
        Ref<SceneObject> rewardBoxSpine;
        Ref<SceneObject> Button;
        Ref<SceneObject> toggle;
        /// Where claimed gifts appear before they fly.
        Ref<engine::RectTransform> pos;
    };

    struct RewardPanel {
        static void Describe(TypeBuilder<RewardPanel>& type);

        std::vector<Ref<engine::Image>> line;
        Ref<engine::Image> slider;
        Ref<engine::Text> level;
        std::vector<Reward> rewards;
    };

    static void Describe(TypeBuilder<ZephyPassReward>& type);

    RewardPanel rewardPanel;
};
