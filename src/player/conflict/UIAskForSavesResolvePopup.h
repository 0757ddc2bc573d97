#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Asks once more before one of two saves is given up, over the save that was chosen.
class UIAskForSavesResolvePopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIAskForSavesResolvePopup>& type);

    void ActivateSavePanelLocal(bool state, const std::string& coinsText, const std::string& levelText);
    void ActivateSavePanelServer(bool state, const std::string& coinsText, const std::string& levelText);
    void CloseWindow() override;

    Ref<engine::Button> selectButton;

private:
    Ref<SceneObject> SavePanelServer;
    Ref<SceneObject> SavePanelLocal;
    Ref<engine::Text> askedQuestion;
    Ref<engine::Text> localLevelText;
    Ref<engine::Text> localCoinsText;
    Ref<engine::Text> serverLevelText;
    Ref<engine::Text> serverCoinsText;
    Ref<SceneObject> window_base;
    Ref<SceneObject> posLocal;
    Ref<SceneObject> posServer;
};
