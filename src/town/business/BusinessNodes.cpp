/*
 * Registers the node kinds for reflection and turns each settings record into a fresh business.
 * Describe lists the fields that a class adds to those of its base, and GetBuilding hands the
 * values to Init of the matching business class. The three timed action kinds share one template
 * for this, while the currency and daily kinds call their own Init. Upgrades are assigned after
 * Init has returned, so code that runs during Init finds that list still empty.
 */
#include "town/business/BusinessNodes.h"

#include "content/ResourceManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "town/business/DailyBusinessItems.h"
#include "town/business/TimedBusinessItems.h"
#include "town/upgrades/UpgradableItemWithConditions.h"

ENGINE_TYPE(BusinessNode, Node);
ENGINE_TYPE(TimedBusinessNode, BusinessNode);
ENGINE_TYPE(TimedActionBusinessNode, TimedBusinessNode);
ENGINE_TYPE(AdsTimedActionBusinessNode, TimedActionBusinessNode);
ENGINE_TYPE(LivesTimedActionBusinessNode, TimedActionBusinessNode);
ENGINE_TYPE(TimedCurrencyBusinessNode, TimedBusinessNode);
ENGINE_TYPE(DailyBusinessNode, BusinessNode);
ENGINE_TYPE(DailyActionBusinessNode, DailyBusinessNode);
ENGINE_TYPE(DailyCurrencyBusinessNode, DailyBusinessNode);

using namespace Business;

void BusinessNode::Describe(engine::TypeBuilder<BusinessNode>& type)
{
    ENGINE_FIELDS(type, businessName, maxLvl, level, price, buildType);
    // "type" names the kind of node in a settings file.
    type.Field("businessType", &BusinessNode::type);
    ENGINE_FIELDS(type, currencyType, state, upgrades);
}

void TimedBusinessNode::Describe(engine::TypeBuilder<TimedBusinessNode>& type)
{
    ENGINE_FIELDS(type, time);
}

void TimedActionBusinessNode::Describe(engine::TypeBuilder<TimedActionBusinessNode>& type)
{
    ENGINE_FIELDS(type, overrideSprite, overrideSpriteReference);
}

Asset<engine::Sprite> TimedActionBusinessNode::StoreIcon() const
{
    if (overrideSprite)
        return overrideSprite;
    // The reference is resolved only when no sprite is set directly; with neither, the business
    // gets a null icon.
    if (!overrideSpriteReference.empty())
        return ResourceManager::GetAssetByReference<engine::Sprite>(overrideSpriteReference);
    return nullptr;
}

// Kind must derive from BusinessItem and have an Init with exactly this parameter list. The body
// is in a source file, so a new kind's GetBuilding has to be defined here too in order to
// instantiate it.
template <class Kind>
std::shared_ptr<BusinessItem> TimedActionBusinessNode::Make() const
{
    const auto item = std::make_shared<Kind>();
    // The item copies the time list. When the ads kind overwrites its first entry, the node
    // therefore keeps the designer's value.
    item->Init(businessName, time, maxLvl, price, buildType, state, currencyType, type, StoreIcon());
    item->upgrades = upgrades;
    return item;
}

std::shared_ptr<BusinessItem> TimedActionBusinessNode::GetBuilding() const
{
    return Make<TimedActionBusiness>();
}

std::shared_ptr<BusinessItem> AdsTimedActionBusinessNode::GetBuilding() const
{
    return Make<AdsTimedActionBusiness>();
}

std::shared_ptr<BusinessItem> LivesTimedActionBusinessNode::GetBuilding() const
{
    return Make<LivesTimedActionBusiness>();
}

void TimedCurrencyBusinessNode::Describe(engine::TypeBuilder<TimedCurrencyBusinessNode>& type)
{
    ENGINE_FIELDS(type, incomeCurrencyType, income);
}

std::shared_ptr<BusinessItem> TimedCurrencyBusinessNode::GetBuilding() const
{
    const auto item = std::make_shared<TimedCurrencyBusiness>();
    // Several neighbours have the same type: income and time are both int lists, and the currency
    // of the price comes just before the currency of the income. Swapping either pair still
    // compiles.
    item->Init(businessName, income, time, maxLvl, price, buildType, state, currencyType, incomeCurrencyType, type);
    item->upgrades = upgrades;
    return item;
}

void DailyBusinessNode::Describe(engine::TypeBuilder<DailyBusinessNode>& type)
{
    ENGINE_FIELDS(type, maxCount);
}

std::shared_ptr<BusinessItem> DailyActionBusinessNode::GetBuilding() const
{
    const auto item = std::make_shared<DailyActionBusiness>();
    item->Init(businessName, maxLvl, price, maxCount, buildType, state, currencyType, type);
    item->upgrades = upgrades;
    return item;
}

void DailyCurrencyBusinessNode::Describe(engine::TypeBuilder<DailyCurrencyBusinessNode>& type)
{
    ENGINE_FIELDS(type, incomeCurrencyType, income);
}

std::shared_ptr<BusinessItem> DailyCurrencyBusinessNode::GetBuilding() const
{
    const auto item = std::make_shared<DailyCurrencyBusiness>();
    item->Init(businessName, income, maxLvl, price, maxCount, buildType, state, currencyType, incomeCurrencyType, type);
    item->upgrades = upgrades;
    return item;
}
