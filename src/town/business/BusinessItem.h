#pragma once

#include "core/Basics.h"
#include "player/SoftCurrencyType.h"

class BusinessBuilding;
class UpgradableItemWithConditions;
struct Price;

namespace engine {
class Sprite;
}

namespace Business {

/// A town object that the player builds once and then uses over and over. The kinds say when it is ready and what
/// a use gives; this base holds what they share: the price, the level, the upgrades and the building on the map.
class BusinessItem : public std::enable_shared_from_this<BusinessItem> {
public:
    ENGINE_NESTED_ENUM(State, Locked, Available, AvailableFree, Built, Gift);
    /// The size of the zone that it needs.
    ENGINE_NESTED_ENUM(BuildType, Big, Small);
    /// Its category, which is also the name of its type icon.
    ENGINE_NESTED_ENUM(Type, Food, Fun, Store);

    virtual ~BusinessItem() = default;

    /// A cloud over the building offers the use.
    virtual bool ActiveCloud() const { return m_activeCloud; }
    virtual void SetActiveCloud(bool value);
    /// The use offered by the store.
    virtual void Action();
    virtual bool Ready() = 0;
    /// The text of its cloud.
    virtual std::string GetCloudInfo() = 0;
    /// The use offered by a tapped cloud.
    virtual void CloudAction();
    /// What building it starts.
    virtual void OnBuildAction() {}

    /// Every initialisation ends with this.
    void LoadBuildingTemplate();
    /// Pays for it unless it is already bought, and marks it built; false when the wallet falls short.
    bool Build();
    bool IsBought() const;
    /// Takes it off its zone; it can be built again for free.
    void Remove();
    /// Tells the subscribers that the next level is reached; below the last level only.
    void Upgrade();
    void Unlock();
    /// The upgrade of the current level, or empty past the list.
    Asset<UpgradableItemWithConditions> GetCurrentUpgradeItem() const;
    /// Starts a level of the upgrade's track; winning it makes this the manager's current business.
    void IncreaseProgressByPlay();
    void IncreaseProgressByBuy(const Price& upgradePrice);

    std::string name;
    Ref<SceneObject> buildingTemplate;
    Ref<BusinessBuilding> businessBuilding;
    int maxLvl = 0;
    int level = 0;
    Asset<engine::Sprite> storeIcon;
    int price = 0;
    BuildType buildType = BuildType::Big;
    Type type = Type::Food;
    State state = State::Locked;
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    int buildZoneID = 0;
    /// One for each level.
    std::vector<Asset<UpgradableItemWithConditions>> upgrades;

    Event<> onBuyProgress;
    std::function<void()> onPlay;
    Event<> onUpgrade;

protected:
    /// Tells the analytics what happened to it.
    void Report(const std::string& actionId,
                std::optional<std::pair<SoftCurrencyType, int>> currencySpent = std::nullopt) const;
    /// Tells the milestone tracker of a use.
    void ReportUse();
    /// Tells the back office and the analytics of an income of a `kind` of business.
    static void ReportIncome(SoftCurrencyType currency, int amount, const std::string& kind);

    bool m_activeCloud = false;
};

} // namespace Business
