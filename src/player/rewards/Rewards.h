// The kinds of reward.
#pragma once

#include "player/BoosterType.h"
#include "player/TimedPeriods.h"
#include "player/rewards/BaseReward.h"

/// An amount of coins.
class CoinsReward : public BaseReward {
public:
    using BaseReward::BaseReward;

    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "coins"; }
    std::string GetUIPrefabNameLightEffect() const override { return "effectcoins"; }
    std::string GetUIPrefabNameSpecialOffers() const override { return "Coins"; }
    // Replaces the inherited label to write "x" in place of "×".
    std::string GetUIText() const override;
};

/// Coins from a range; until a range is read, the amount.
class RandomCoinsReward : public BaseReward {
public:
    // Equal bounds make the payment fixed: with 50, `ReceiveReward` asks for the range from 50 to
    // 51, the upper end being the bound plus one.
    explicit RandomCoinsReward(int amount = 0) : BaseReward(amount), _minCoins(amount), _maxCoins(amount) {}

    void ReceiveReward() override;
    // The three names are taken from a temporary `CoinsReward`, so a change to the coin names
    // applies here too.
    std::string GetUIPrefabName() const override { return CoinsReward().GetUIPrefabName(); }
    std::string GetUIPrefabNameLightEffect() const override { return CoinsReward().GetUIPrefabNameLightEffect(); }
    std::string GetUIPrefabNameSpecialOffers() const override { return CoinsReward().GetUIPrefabNameSpecialOffers(); }
    // Changes the bounds but not `_amount`, so the inherited label goes on showing the amount
    // given at construction.
    bool ReadAdditionalParamsFromXml(const engine::XmlElement& subtree) override;

private:
    int _minCoins;
    int _maxCoins;
};

/// Boosters for the stock. Receiving them does not save.
class BoosterReward : public BaseReward {
public:
    BoosterReward(BoosterType boosterType, int amount) : BaseReward(amount), _boosterType(boosterType) {}

    BoosterType GetBoosterType() const { return _boosterType; }

    void ReceiveReward() override;
    std::string GetUIPrefabName() const override;
    // Built from the lower-case icon name: `Bomb_Square` has the icon "bomb_square" and the glow
    // "effectbomb_square". The name for special offers keeps the enumerator's own case.
    std::string GetUIPrefabNameLightEffect() const override { return "effect" + GetUIPrefabName(); }
    std::string GetUIPrefabNameSpecialOffers() const override { return engine::EnumName(_boosterType); }

private:
    BoosterType _boosterType;
};

/// Hearts; those that don't fit go to the lives inbox.
class LivesRefillReward : public BaseReward {
public:
    using BaseReward::BaseReward;

    void ReceiveReward() override;
    // The glow isn't overridden, so it uses this same name.
    std::string GetUIPrefabName() const override { return "lives_refill"; }
    std::string GetUIPrefabNameSpecialOffers() const override { return "Lives_Refill"; }
};

/// Like `LivesRefillReward`, but shown as a single heart.
class OneLiveRefillReward : public BaseReward {
public:
    using BaseReward::BaseReward;

    void ReceiveReward() override;
    // Also serves as the name for special offers, which isn't overridden here.
    std::string GetUIPrefabName() const override { return "oneliverefill"; }
    std::string GetUIPrefabNameLightEffect() const override { return "effectliverefill"; }
};

/// Shown as moves, paid as coins.
class MoveCountReward : public BaseReward {
public:
    using BaseReward::BaseReward;

    // The amount is used as a number of coins, with no conversion from moves.
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "movecount"; }
    std::string GetUIPrefabNameLightEffect() const override { return "effectmovecount"; }
    std::string GetUIPrefabNameSpecialOffers() const override { return "MoveCount"; }
};

/// A period of infinite lives; the amount is in seconds.
class UnlimitedLivesReward : public BaseReward {
public:
    using BaseReward::BaseReward;

    /// Seconds as whole hours, or below an hour as minutes; empty for a negative amount.
    static std::string GetLeftTime(int amount);

    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "unlimitedlives"; }
    std::string GetUIPrefabNameLightEffect() const override { return "EffectUnlimitedLives"; }
    std::string GetUIPrefabNameSpecialOffers() const override { return "UnlimitedLives"; }
    // The inherited label would show 3600 as a count; this one shows it as 1 hour.
    std::string GetUIText() const override { return GetLeftTime(_amount); }
};

/// A period in which every level starts with a booster; the amount is in minutes.
class TimedBoosterReward : public BaseReward {
public:
    // Takes seconds, unlike the amount that this class holds, so callers with minutes must
    // multiply by 60 first.
    static std::string GetLeftTime(int seconds) { return UnlimitedLivesReward::GetLeftTime(seconds); }

    void ReceiveReward() override;
    // This name and the glow's are built on the virtual name for special offers, so overriding
    // that one changes all three. For `Timed_FishFly` they are "Scrap_Timed_FishFly" and
    // "effect_Timed_FishFly".
    std::string GetUIPrefabName() const override { return "Scrap_" + GetUIPrefabNameSpecialOffers(); }
    std::string GetUIPrefabNameLightEffect() const override { return "effect_" + GetUIPrefabNameSpecialOffers(); }
    std::string GetUIPrefabNameSpecialOffers() const override { return engine::EnumName(rewardType); }
    // Converts to seconds first: 90 minutes become 5400 seconds, which read as 1 hour.
    std::string GetUIText() const override { return GetLeftTime(_amount * 60); }

protected:
    // Protected, so that only a derived kind picks the pair. `slot` decides which period starts
    // and `rewardType` only how it is shown; nothing checks that they agree, so each derived class
    // has to pass a matching pair.
    TimedBoosterReward(TimedBooster slot, RewardType rewardType, int minutes)
        : BaseReward(minutes), slot(slot), rewardType(rewardType)
    {
    }

private:
    // Passed to `UseInfinityTimed` when the reward is received.
    TimedBooster slot;
    // Used for names only; the payment doesn't read it.
    RewardType rewardType;
};

// Fixes the slot and the type, and leaves payment, names and label to the base class.
class TimedFishFlyReward : public TimedBoosterReward {
public:
    explicit TimedFishFlyReward(int minutes)
        : TimedBoosterReward(TimedBooster::FishFly, RewardType::Timed_FishFly, minutes)
    {
    }
};

class TimedRainbowReward : public TimedBoosterReward {
public:
    // `BaseReward::CreateRewardByType` passes its amount here unchanged, so that amount must
    // already be in minutes.
    explicit TimedRainbowReward(int minutes)
        : TimedBoosterReward(TimedBooster::Rainbow, RewardType::Timed_Rainbow, minutes)
    {
    }
};

// Its inherited icon name comes out as "Scrap_Timed_StrippedBomb", which `TimedSquareBombReward`
// also returns; renaming this enumerator would change the name here but not there.
class TimedStrippedBombReward : public TimedBoosterReward {
public:
    explicit TimedStrippedBombReward(int minutes)
        : TimedBoosterReward(TimedBooster::StrippedBomb, RewardType::Timed_StrippedBomb, minutes)
    {
    }
};

// Unlike the other timed kinds it spells out its icon and glow names. The name for special offers
// is still inherited and comes out as "Timed_SquareBomb".
class TimedSquareBombReward : public TimedBoosterReward {
public:
    explicit TimedSquareBombReward(int minutes)
        : TimedBoosterReward(TimedBooster::SquareBomb, RewardType::Timed_SquareBomb, minutes)
    {
    }

    // A literal, so it doesn't follow `rewardType` as the inherited name would.
    std::string GetUIPrefabName() const override { return "Scrap_Timed_StrippedBomb"; }
    std::string GetUIPrefabNameLightEffect() const override { return "effect_Timed_Square"; }
};
