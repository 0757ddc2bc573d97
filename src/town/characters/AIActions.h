#pragma once

#include "engine/data/OrderedMap.h"

#include <string>
#include <vector>

/// The idle scene sets that characters have loaded, by character, so that they can be loaded again.
class AIActions {
public:
    /// Adds the path once to the character's list.
    void AddActionsToPool(const std::string& characterName, const std::string& path);
    /// Loads every listed set again into the registered character of that name.
    void ReplayActions(const std::string& characterName) const;

    engine::OrderedMap<std::string, std::vector<std::string>> ActionsPool;
};
