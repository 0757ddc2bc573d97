#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "events/daily/DailyBonusSettings.h"
#include "events/daily/UIDailyBonusGiftBox.h"
#include "player/gifts/GiftsInBoxPack.h"

#include <optional>

class UIDailyBonusPopup;

/// Hands out a gift box on each calendar day that the player comes back, along a circle of days: a missed day, or
/// the end of the circle, starts it again at day 1. Day starts are local midnights counted as if local time were UTC.
class DailyBonusController : public MonoSingleton<DailyBonusController> {
public:
    void Init() override;
    void OnCreate() override;

    /// The older return bonus; this game has none, so it does nothing.
    void CheckForReturnBonus() {}
    /// Whether today's bonus is still due.
    bool IsDailyBonusGiftBoxAvaiable();
    /// Starts the hand-out when a bonus is due; false only while the feature is closed.
    bool RefreshDailyBonusSystem();
    void RestartCircle();
    Routine ReceiveBonus();
    void ShowPopup();
    void GiftBoxOpenedCallBack();
    void ApplyReward();
    /// The gifts of a box: its pack's own list when that has any, else as many coins, boosters and hours of lives as
    /// the pack's amounts draw from its lists, and its first lives gift for each life it gives. The list is built
    /// again by the next call, so keep a copy.
    const std::vector<Asset<WeightedGiftNode>>& InitBoxGiftList(const UIDailyBonusGiftBox::GiftBoxConfigure& configure);
    Asset<WeightedLivesNode> GetOneLive(int index) const;
    /// Whether the game server's clock can be trusted; its time then goes to `serverTime`.
    bool CheckServer(int& serverTime) const;

    /// Empty: nothing pending today; false: today's bonus is pending; true: it has been applied in this run.
    std::optional<bool> Received() const { return received; }
    int Days() const { return days; }
    const Asset<DailyBonusSettings>& Settings();
    Ref<UIDailyBonusPopup> Popup();

    bool isDailyBonusOpen = false;
    bool IsFueShown = false;
    bool IsFueShownStarReward = false;
    bool IsFueShownMapReward = false;
    bool IsFueShownRndLevelReward = false;
    /// The circle day of the next bonus, from 1; 0 before the very first one.
    int day = 0;
    /// The day start of the last bonus applied; 0 for never.
    int lastTime = 0;
    /// One entry per bonus of the current circle.
    std::vector<int> index;
    Event<> onBonusReceived;

private:
    /// Opens the feature once the highest level has passed the opening level; whether it is open.
    bool CheckOpen();
    /// Today's day start into `m_newTime`; `Days` from `lastTime`, which `firstTime` may set first when it is 0.
    void ComputeDays(int firstTimeOffset);

    std::optional<bool> received;
    int days = 0;
    int m_newTime = 0;
    Asset<DailyBonusSettings> m_settings;
    Ref<UIDailyBonusPopup> m_popup;
    UIDailyBonusGiftBox::GiftBoxConfigure currentboxConfigure;
    GiftsInBoxPack::List<WeightedCurrencyGift> _currencyLists;
    GiftsInBoxPack::List<WeightedLivesNode> _liveLists;
    GiftsInBoxPack::List<WeightedInfinityLivesGift> _unlimitedLivesLists;
    std::vector<Asset<WeightedGiftNode>> weightedGiftNodesLists;
};
