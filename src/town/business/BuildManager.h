#pragma once

#include "core/Basics.h"

namespace Business {

class BusinessItem;

/// Keeps the town's businesses, which are idle in ordinary play: nothing fills the list.
class BuildManager {
public:
    std::vector<std::shared_ptr<BusinessItem>> items;
};

} // namespace Business
