#pragma once

#include "shop/ads/UIAdvertisementPopup.h"

/// Welcomes back a player who was away, with a choice of wrapped gifts.
class UIMissingForNDaysPopup : public UIAdvertisementPopup {
public:
    std::string PackName() const override { return "MissingFor" + std::to_string(rewardDay) + "DaysGifts"; }
    void CloseWindow() override;

    /// The days that the pack is named after.
    int rewardDay = 0;
    double absenceTotalDays = 0;

protected:
    void TrackCoinsAnalytics(const GiftNode& node) override;
};
