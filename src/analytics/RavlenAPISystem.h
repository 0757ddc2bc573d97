#pragma once

#include "core/Pending.h"

#include <string>

/// The client of the revenue-prediction service.
class RavlenAPISystem {
public:
    static std::string GetRavlenPostUrl()
    {
        Pending();
        return {};
    }
};
