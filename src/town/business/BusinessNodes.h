// The settings records from which the businesses are made.
#pragma once

#include "cutscenes/Node.h"
#include "town/business/BusinessItem.h"

/// Files a kind of business node under a group of an editor's menu.
struct BusinessNodeGroupAttribute {
    struct GroupConstants {
        static constexpr char TIMED_CURRECY[] = "TimedCurrecny";
        static constexpr char TIMED_ACTION[] = "TimedAction";
        static constexpr char DAILY_CURRENCY[] = "DailyCurrency";
        static constexpr char DAILY_ACTION[] = "DailyAction";
    };

    std::string groupName;
};

/// Holds nothing; it only gives items a common type.
class ItemContainer {};

/// One business as a designer sets it up. Each kind makes its business with `GetBuilding`.
class BusinessNode : public Node {
public:
    using BusinessItem = Business::BusinessItem;

    static void Describe(engine::TypeBuilder<BusinessNode>& type);

    /// A new business with this node's values; it shares the node's upgrades.
    virtual std::shared_ptr<BusinessItem> GetBuilding() const = 0;

    std::string businessName;
    int maxLvl = 0;
    int level = 0;
    int price = 0;
    BusinessItem::BuildType buildType = BusinessItem::BuildType::Big;
    BusinessItem::Type type = BusinessItem::Type::Food;
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    BusinessItem::State state = BusinessItem::State::Locked;
    std::vector<Asset<UpgradableItemWithConditions>> upgrades;
};

class TimedBusinessNode : public BusinessNode {
public:
    static void Describe(engine::TypeBuilder<TimedBusinessNode>& type);

    /// Seconds of a period, for each level.
    std::vector<int> time;
};

class TimedActionBusinessNode : public TimedBusinessNode {
public:
    static void Describe(engine::TypeBuilder<TimedActionBusinessNode>& type);

    std::shared_ptr<BusinessItem> GetBuilding() const override;
    /// `overrideSprite`, else the sprite that `overrideSpriteReference` names, else none.
    Asset<engine::Sprite> StoreIcon() const;

    Asset<engine::Sprite> overrideSprite;
    std::string overrideSpriteReference;

protected:
    template <class Kind>
    std::shared_ptr<BusinessItem> Make() const;
};

class AdsTimedActionBusinessNode : public TimedActionBusinessNode {
public:
    std::shared_ptr<BusinessItem> GetBuilding() const override;
};

class LivesTimedActionBusinessNode : public TimedActionBusinessNode {
public:
    std::shared_ptr<BusinessItem> GetBuilding() const override;
};

class TimedCurrencyBusinessNode : public TimedBusinessNode {
public:
    static void Describe(engine::TypeBuilder<TimedCurrencyBusinessNode>& type);

    std::shared_ptr<BusinessItem> GetBuilding() const override;

    SoftCurrencyType incomeCurrencyType = SoftCurrencyType::Stars;
    std::vector<int> income;
};

class DailyBusinessNode : public BusinessNode {
public:
    static void Describe(engine::TypeBuilder<DailyBusinessNode>& type);

    /// Uses a day.
    int maxCount = 0;
};

class DailyActionBusinessNode : public DailyBusinessNode {
public:
    std::shared_ptr<BusinessItem> GetBuilding() const override;
};

class DailyCurrencyBusinessNode : public DailyBusinessNode {
public:
    static void Describe(engine::TypeBuilder<DailyCurrencyBusinessNode>& type);

    std::shared_ptr<BusinessItem> GetBuilding() const override;

    SoftCurrencyType incomeCurrencyType = SoftCurrencyType::Stars;
    std::vector<int> income;
};
