#pragma once

#include "player/rewards/RewardType.h"

#include <memory>

namespace engine {
struct XmlElement;
}

/// Something to grant, which also knows how it is shown. The kinds are in "Rewards.h".
class BaseReward {
public:
    /// A type that has no kind of its own gives coins.
    static std::shared_ptr<BaseReward> CreateRewardByType(RewardType rewardType, int amount);

    explicit BaseReward(int amount = 0) : _amount(amount) {}
    virtual ~BaseReward() = default;

    int GetAmount() const { return _amount; }

    virtual void ReceiveReward() = 0;
    /// The templates in "RewardPrefabs" of its icon and its glow, and its name among those of special offers.
    virtual std::string GetUIPrefabName() const = 0;
    virtual std::string GetUIPrefabNameLightEffect() const { return GetUIPrefabName(); }
    virtual std::string GetUIPrefabNameSpecialOffers() const { return GetUIPrefabName(); }
    /// The amount as a label.
    virtual std::string GetUIText() const;
    virtual bool ReadAdditionalParamsFromXml(const engine::XmlElement& /*subtree*/) { return true; }
    virtual bool IsReceivableFromDCh() const { return true; }

protected:
    int _amount;
};

struct RewardWithWeight {
    std::shared_ptr<BaseReward> reward;
    int weight = 0;
};
