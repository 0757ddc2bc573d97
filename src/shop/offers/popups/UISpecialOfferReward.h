#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One reward of an offer popup: its picture and amount.
class UISpecialOfferReward : public Component {
public:
    static void Describe(TypeBuilder<UISpecialOfferReward>& type);

    /// "x3".
    virtual void SetAmount(int amount);
    /// A timed booster's minutes: "30m".
    virtual void SetAmountEnerygBooster(int amount);

    Ref<engine::Text> _rewardTextElement;
};

/// A period of unlimited lives, whose amount is shown as the time it lasts.
class UISpecialOfferLivesReward : public UISpecialOfferReward {
public:
    void SetAmount(int amount) override;
};
