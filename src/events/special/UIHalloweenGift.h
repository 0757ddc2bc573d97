#pragma once

#include "player/popups/UIAnimatedGift.h"

class GiftsPack;
class UIBaseGift;

/// A reward of the seasonal event popup as a wrapped present. Filled with the reward's pack, it shows every gift in
/// its own place; opened, the gifts fly to their counters on the town screen and are paid as they land.
class UIHalloweenGift : public UIAnimatedGift {
public:
    static void Describe(TypeBuilder<UIHalloweenGift>& type);

    /// Makes a view of each gift of the pack under its placement.
    void Init(const Asset<GiftsPack>& pack);
    /// Filled, it keeps its state.
    void Show();
    void Hide();

    std::vector<Ref<SceneObject>> placements;
    /// Optional: the event level of the reward.
    Ref<engine::Text> level;
    /// Raised with true when it is shown, false when hidden.
    Event<bool> OnStateChange;
    /// Raised as the gifts land, just before they are paid.
    Event<> OnLanding;

protected:
    /// Waits a frame.
    Routine SendGiftStart() override;
    /// Flies every view to its counter, then pays its gift.
    Routine SendGiftEnd() override;

private:
    void SetShown(bool shown);
    static Ref<SceneObject> TargetOf(const Asset<GiftNode>& node);

    bool m_init = false;
    std::vector<Ref<UIBaseGift>> m_gifts;
    std::vector<Asset<GiftNode>> list;
};
