#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class UIDailyQuestSliderPanel;

/// Warns, on a failure window, of the chef's gift and the quest's gain that giving up would cost.
class GiftFail : public Component {
public:
    static void Describe(TypeBuilder<GiftFail>& type);

    /// The level of every such warning, at most 3.
    static void LostGift(int level);
    /// The level of the gift when the level was entered.
    static int FailLevel() { return Level; }

    void OnEnable() override;

private:
    static inline int Level = 0;

    /// One for each level, from 0.
    std::vector<Ref<engine::Image>> gift;
    Ref<engine::Text> text;
    /// Names what the player collected.
    Ref<engine::Text> collecct;
    Ref<SceneObject> giftobj;
    Ref<engine::Text> heart;
    Ref<engine::Image> CollectItemSp;
    Ref<UIDailyQuestSliderPanel> UIDailyQuestSliderPanel;
};
