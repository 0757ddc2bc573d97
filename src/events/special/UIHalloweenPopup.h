#pragma once

#include "events/special/UISpecialEventPopup.h"

class FUECircleMask;
class UIAnimatedGift;
class UIHalloweenGift;

/// The seasonal event popup, in which each reward is a present. A reward reached lights its present under a dark
/// cover; the window stays open and the level button waits until the player has opened it.
class UIHalloweenPopup : public UISpecialEventPopup {
public:
    /// As long as the gifts' last step waits and flies together.
    static constexpr float GiftLandingSeconds = 0.766f;

    static void Describe(TypeBuilder<UIHalloweenPopup>& type);

    /// Ignored while a present waits to be opened.
    void CloseWindow() override;
    /// The cover's hole stays on the lit present as the window moves.
    void LateUpdate() override;
    /// The cover's tap: opens the lit present.
    void OnGiftClick();

    std::vector<Ref<UIHalloweenGift>> gifts;
    Ref<FUECircleMask> fueMask;

protected:
    void UpdateElements() override;
    /// Lights the present of reward `index`; the reward is paid by its opening.
    void ReceivReward(int index) override;
    virtual void OnGiftCallback(UIAnimatedGift& gift);

private:
    Routine MarkReceivedRoutine();
    /// The lit present's reward counts as taken: as its gifts land, so that the saves of their payment keep it.
    void MarkReceived();
    void SetLevelButtonInteractable(bool value);
    void FollowCurrentGift();

    Ref<UIHalloweenGift> m_currentGift;
    int m_currentGiftIndex = -1;
    bool _preventWindowClose = false;
};
