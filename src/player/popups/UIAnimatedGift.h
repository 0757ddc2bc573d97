#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class GiftNode;
class UIBaseGift;

/// A wrapped present. Tapped, it opens, and its gift rises and flies to its counter. Its owner pays the gift.
class UIAnimatedGift : public Component {
public:
    static constexpr char OPEN_GIFT_ANIMATION[] = "GiftOpen";
    static constexpr char CLOSE_GIFT_ANIMATION[] = "GiftClose";
    static constexpr char OPENED_GIFT_ANIMATION[] = "GiftIdleOpened";
    static constexpr float START_TWEEN_DURATION = 1;
    static constexpr float FLY_TO_POINT_DURATION = 0.666f;
    static constexpr float FLY_TO_POINT_DELAY = 0.1f;

    static void Describe(TypeBuilder<UIAnimatedGift>& type);

    void OnGiftClick();
    virtual void CloseGift();
    /// Makes the gift's icon, unless it is there.
    virtual void Spawn();
    virtual void Clear();

    Ref<engine::Button> giftButton;
    /// Called at the tap.
    Action onPicked;
    /// Called as the icon starts its last flight.
    std::function<void(UIAnimatedGift&)> callback;
    Asset<GiftNode> Origin;
    Ref<UIBaseGift> gift;

protected:
    virtual Routine SendGiftStart();
    virtual Routine SendGiftEnd();
    virtual Routine OpenGift();

    Ref<engine::Animator> animController;
    Ref<SceneObject> showPosition, spawnPosition, unlock;
    Ref<engine::Image> rightDir, greenBg, blueBg;

private:
    Routine GiftRoutine();
    void ShowOpened(bool opened);

    RoutineHandle opening;
};
