#pragma once

#include "core/Basics.h"
#include "events/daily/UIDailyBonusGiftBox.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class GiftsInBoxPack;
class UIAnimatedGift;
class UIOpenGiftBoxPopup;
class UIServicePopup;
class WeightedGiftNode;

/// The calendar of gifts for coming back day after day: today's box is handed to the box popup, then torn off to
/// show tomorrow's, over the list of the days to come.
class UIDailyBonusPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIDailyBonusPopup>& type);

    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override;
    void Init();
    void ApplyRewardToday();
    void OnClickButtonOpen() { ApplyRewardToday(); }
    void OnClickCloseWindow();
    void ShowTooltip();
    void ShowCheckConnectionTooltip();
    void SetData(bool) { OpenTodayBoxCallback = true; }
    void SetCallback(Action action) { callback = std::move(action); }
    /// False when there is no box window to hand today's box to.
    bool ShowGiftBoxPopup();
    const std::vector<Ref<UIAnimatedGift>>& Gifts();

    /// Set while the popup comes back after today's box was opened, to play the torn calendar.
    bool OpenTodayBoxCallback = false;
    Action callback;
    std::vector<Asset<WeightedGiftNode>> nodes;
    Ref<UIDailyBonusGiftBox> giftBoxToday;
    Ref<UIDailyBonusGiftBox> giftTomorrow;
    Ref<UIDailyBonusGiftBoxItem> giftBoxItem;
    Ref<SceneObject> giftListRoot;
    int rewardDay = 0;
    int index = 0;
    Ref<UIServicePopup> m_tooltipPopup;
    Ref<SceneObject> layout;
    std::vector<Ref<UIAnimatedGift>> gifts;
    Ref<engine::CanvasGroup> buttonClose;
    Ref<UIOpenGiftBoxPopup> giftBoxwindow;

private:
    /// The pack of a day's box, from 1 to 7; the very first bonus has a pack of its own.
    static Asset<GiftsInBoxPack> GetPack(int n);
    /// Whether today's bonus waits to be handed over, when closing would lose it.
    static bool IsHandOverDue();
    UIDailyBonusGiftBox::GiftBoxConfigure TodayConfigure() const;
    Routine LiveSequence();
    Routine OpenedSequence();
    Ref<UIServicePopup> TooltipPopup();

    bool giftsFound = false;
};
