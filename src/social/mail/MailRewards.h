#pragma once

#include "player/BoosterType.h"
#include "social/mail/MailRewardBase.h"

/// Coins that a mail grants as reward coins.
class CoinsMailReward : public MailRewardBase {
public:
    CoinsMailReward() = default;
    explicit CoinsMailReward(int coins) : Coins(coins) {}

    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "coins"; }
    std::string GetUIText() const override { return std::to_string(Coins); }
    /// Reads the child element "coins".
    bool ReadXml(const engine::XmlElement& reward) override;

    int Coins = 0;
};

/// Boosters of one kind that a mail grants; the count shows from two on.
class BoosterMailReward : public MailRewardBase {
public:
    BoosterMailReward() = default;
    BoosterMailReward(BoosterType type, int amount) : Amount(amount), Type(type) {}

    void ReceiveReward() override;
    std::string GetUIPrefabName() const override;
    std::string GetUIText() const override { return Amount < 2 ? "" : std::to_string(Amount); }
    /// Reads the child elements "amount" and "type" (a booster's name, or its number).
    bool ReadXml(const engine::XmlElement& reward) override;

    int Amount = 0;
    BoosterType Type{};
};
