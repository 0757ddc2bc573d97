#pragma once

#include "core/Pending.h"
#include "ui/UiFwd.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UISimpleWindow.h"

class UICurrencyController;
class UINotificationsPanel;
enum class Match3Type;
enum class SoftCurrencyType;

/// The town's main screen, "GameUI": the base of the active list and the parent of the popups made on demand.
class UIGameWindow : public UISimpleWindow {
public:
    void HideHUDElements() { Pending(); }
    void ShowHUDElements() { Pending(); }
    void OnStarTourPreWarmPopupClosed(PopupCallbackParameters /*result*/) { Pending(); }
    static void Describe(TypeBuilder<UIGameWindow>& type);

    void TryCloseWindowByEscapeButton() override;
    /// Makes a popup a child of this screen.
    void AddUIBaseWindowToDict(Ref<UIBaseWindow> window);
    /// A window whose template lives in a loaded content bundle; empty if there is none.
    Ref<UIBaseWindow> LoadBundleUI(const std::string& windowId);

    void SetupLevelButton() { Pending(); }
    void OnStartMatch3ButtonClick();
    void OnStartMatch3ButtonClick(Match3Type type, const std::string& key = "");
    void OnCurrencyButtonClick(SoftCurrencyType type);

    Ref<UICurrencyController> currencyController;
    Ref<UINotificationsPanel> notificationsPanel;
    Ref<engine::Image> infinityLivesIcon;
    Ref<SceneObject> LevelButtonHitPoint;
    Ref<SceneObject> RewardItemStartPointObj;
    Ref<SceneObject> UIStarContainer;
};
