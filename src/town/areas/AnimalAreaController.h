#pragma once

#include "core/Pending.h"
#include "town/areas/AnimalAreaData.h"

#include <memory>

/// Keeps the town's animal areas.
class AnimalAreaController {
public:
    /// The area that the player is in, or null.
    std::shared_ptr<AnimalAreaData> activeData;
    /// Null for an unknown key.
    AnimalAreaData* TryGetData(const std::string& /*key*/)
    {
        Pending();
        return nullptr;
    }
};
