/*
 * Describes the settings resource for loading and makes live businesses from its list of nodes.
 */
#include "town/business/BusinessSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "town/business/BusinessNodes.h"
#include "town/upgrades/UpgradableItemWithConditions.h"

ENGINE_TYPE(BusinessSettings, engine::Resource);

void BusinessSettings::Describe(engine::TypeBuilder<BusinessSettings>& type)
{
    ENGINE_FIELDS(type, upgradeFUEKey, buildingFUEName, questIDToUnlockBusiness, businessList);
}

// Entries already in the list stay, so a second call with the same list adds a second set of
// businesses.
void BusinessSettings::SetBusinessItems(std::vector<std::shared_ptr<Business::BusinessItem>>& list) const
{
    // An empty entry of a damaged list makes no business.
    for (const auto& node : businessList)
        if (node)
            list.push_back(node->GetBuilding());
}
