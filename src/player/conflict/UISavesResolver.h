#pragma once

#include "analytics/TrackData.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class ProgressData;
class UIAskForSavesResolvePopup;

/// Shows the device's save beside the server's, and has the player choose one and confirm it.
class UISavesResolver : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UISavesResolver>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void ShowSaves(ProgressData& current, ProgressData& server);
    void SelectCurrentGame();
    void SelectServerSaves();

    /// With true for the device's save.
    std::function<void(bool)> SelectCallBack;

private:
    void Confirm(bool currentGame);

    Ref<engine::Text> currentLevelText;
    Ref<engine::Text> currentCoinsText;
    Ref<engine::Text> serverLevelText;
    Ref<engine::Text> serverCoinsText;
    Ref<UIAskForSavesResolvePopup> askForSavesResolvePopup;
    TrackUnsyncData report;
};
