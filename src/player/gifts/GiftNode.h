#pragma once

#include "content/ResourceManager.h"
#include "cutscenes/Node.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"
#include "player/TimedPeriods.h"
#include "player/rewards/RewardType.h"

class UIBaseGift;

/// A gift that holds one kind of something.
template <class Kind>
class ITypedGift {
public:
    virtual ~ITypedGift() = default;
    virtual Kind ValueType() const = 0;
};

// What screens ask a gift about, whether it is plain or weighted.
using ICurrencyGift = ITypedGift<SoftCurrencyType>;
using IBoosterGift = ITypedGift<BoosterType>;
using IInfinityCollect = ITypedGift<CollectType>;
class ILivesGift {};
class IInfinityLivesGift {};

/// Files a kind of gift under a group of an editor's menu.
struct GiftNodeAttribute {
    struct GroupConstants {
        static constexpr char DEFAULT_CURRENCY_GIFT[] = "Default/Currency";
        static constexpr char DEFAULT_BOOSTER_GIFT[] = "Default/Booster";
        static constexpr char DEFAULT_LIVES_GIFT[] = "Default/Lives";
        static constexpr char DEFAULT_LIVES_BUSINESS[] = "Default/Business";
        static constexpr char WEIGHTED_CURRENCY_GIFT[] = "Weighted/Currency";
        static constexpr char WEIGHTED_BOOSTER_GIFT[] = "Weighted/Booster";
        static constexpr char WEIGHTED_LIVES_GIFT[] = "Weighted/Lives";
    };

    std::string groupName;
};

/// One thing that a designer gives away. The kinds are in "PlainGifts.h" and "WeightedGifts.h".
class GiftNode : public Node {
public:
    static void Describe(engine::TypeBuilder<GiftNode>& type);

    virtual int Value() const { return value; }
    virtual void SetValue(int amount) { value = amount; }
    virtual void ApplyGift() = 0;

    /// Names that an asset leaves out follow from `rewardType`: "Coins" and "Scrap_Coins".
    void OnAfterRead();

    /// The template of its icon, or empty.
    template <class View = UIBaseGift>
    engine::Ref<View> GetPrefab() const
    {
        return ResourceManager::GetResource<View>("RewardPrefabs", prefabName);
    }

    /// Its text is "Gift." and this name.
    std::string giftName;
    int value = 0;
    std::string prefabName;
    /// Tells screens how to show and fly it.
    RewardType rewardType = RewardType::None;
};
