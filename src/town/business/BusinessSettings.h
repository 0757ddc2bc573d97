#pragma once

#include "engine/assets/Assets.h"

#include <memory>
#include <string>
#include <vector>

class BusinessNode;

namespace Business {
class BusinessItem;
}

/// The businesses of the town and the names that the tutorial of the first one uses.
class BusinessSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<BusinessSettings>& type);

    /// Appends a new business for each node, in order.
    void SetBusinessItems(std::vector<std::shared_ptr<Business::BusinessItem>>& list) const;

    std::string upgradeFUEKey = "upgrade_business";
    std::string buildingFUEName = "HotDogBus";
    std::string questIDToUnlockBusiness = "Tut7StartNewDay";
    std::vector<engine::Asset<BusinessNode>> businessList;
};
