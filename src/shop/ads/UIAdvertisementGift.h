#pragma once

#include "core/Basics.h"
#include "player/rewards/RewardType.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

class UIGameWindow;
class UIPopupWindow;

/// A gift in a popup that opens when tapped: its box plays "Open", a copy of its icon flies off, the box plays "Close"
/// and the popup closes. One gift at a time, across all popups.
class UIAdvertisementGift : public Component {
public:
    static constexpr float DURATION_PART_1 = 0.4f;
    static constexpr float DURATION_PART_2 = 0.4f;
    static constexpr float DURATION_DELAY = 0.1f;
    static constexpr float CloseGiftDelay = 1;
    static constexpr float ClosePopupDelay = 0.8f;

    static void Describe(TypeBuilder<UIAdvertisementGift>& type);

    void OnEnable() override;
    void OnDisable() override { onSend.clear(); }

    void OnGiftClick();
    /// Where a reward of that kind is counted on the town screen: the coins or the hearts.
    Vec3 GetEndPoint(RewardType rewardType) const;

    Ref<engine::Animator> animController;
    Ref<SceneObject> gift;
    Ref<engine::Image> giftIcon;
    Ref<engine::Text> giftText;
    std::vector<Action> onSend;
    Ref<UIGameWindow> gameUI;
    Ref<UIPopupWindow> popup;
    /// A gift was tapped and its popup has not closed yet.
    static inline bool wasUsed = false;

private:
    Routine SendAfterOpening();
    void ShowIcon();
    void FlyIcon();
    void CloseGift();
    void ClosePopup();
};
