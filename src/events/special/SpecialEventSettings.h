#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

class EventItem;

/// The settings asset "SpecialEventsSettings": one template event per id. Templates hold no dates; the save and the
/// server's events list give them.
class SpecialEventSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<SpecialEventSettings>& type);

    /// A fresh copy of the first template of that id; null when there is none.
    engine::Asset<EventItem> GetItem(const std::string& id) const;
    bool TryGetItem(const std::string& id, engine::Asset<EventItem>& item) const;

    std::vector<engine::Asset<EventItem>> items;
};
