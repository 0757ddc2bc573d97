#pragma once

#include "quests/fue/UIFUEObject.h"

class UIGameWindow;
class UIMyClanPopup;

/// Leads from the town's clan button to joining the first clan that the clan screen recommends. Without a clan
/// screen to show, it ends as soon as the button has been pressed.
class UIFUEObjectOpenClan : public UIFUEObject {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenClan>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void LateUpdate() override;
    void OnOpenClanButtonClick();
    void OnJoinClanButtonClick();
    void OnClickCloseButton();

private:
    Routine SwitchToFirstStage();
    bool ClanPopupOpening() const;

    Ref<UIGameWindow> uiGameWindow;
    Ref<UIMyClanPopup> uOpenMyClanPopup;
    /// The bottom menu's clan button, which the first stage's hole follows.
    Ref<SceneObject> clanButton;
    bool npcBookClickTrigger = false;
    float FueShowTime = 5;
    /// While the clan screen is on its way in.
    engine::Wait time;
    float clanListwaitTim = 5;
};
