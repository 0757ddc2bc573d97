#pragma once

#include "quests/fue/UIFUEObject.h"

class UIDailyRewardsWithWatchingAdsPopup;
class UIGameWindow;

/// Leads from the town's daily rewards button to the popup's video button.
class UIFUEObjectOpenDailyRewards : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenDailyRewards>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnDailyRewardsIconClicked();
    void SwitchToFirstStage();
    void OnGetButtonClicked();
    void OnClickCloseButton();

private:
    /// Puts the second hole where the popup wants it.
    void FollowPopupMask();

    Ref<UIDailyRewardsWithWatchingAdsPopup> dailyRewardsWithWatchingAdsPopup;
    /// Where the holes of the first and the second stage go.
    Ref<SceneObject> st1Transform;
    Ref<SceneObject> st2Transform;
    Ref<UIGameWindow> gameui;
    Ref<UIGameFUEWindow> fueWindow;
    bool npcBookClickTrigger = false;
    float FueShowTime = 5;
    bool isBubbleFlip_st1 = false;
    bool isBubbleFlip_st2 = false;
};
