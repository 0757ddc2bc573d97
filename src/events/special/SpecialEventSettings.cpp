/*
 * Finds an event template by its id and hands out a clone, so that a live event can change without
 * touching the stored template.
 */
#include "events/special/SpecialEventSettings.h"

#include "engine/reflect/Describe.h"
#include "events/EventItem.h"

#include <algorithm>

ENGINE_TYPE(SpecialEventSettings, engine::Resource);

void SpecialEventSettings::Describe(engine::TypeBuilder<SpecialEventSettings>& type)
{
    ENGINE_FIELDS(type, items);
}

engine::Asset<EventItem> SpecialEventSettings::GetItem(const std::string& id) const
{
    // Null entries are passed over, and the first of several items with the same id wins.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->id == id; });
    return found != items.end() ? std::static_pointer_cast<EventItem>((*found)->Clone()) : nullptr;
}

bool SpecialEventSettings::TryGetItem(const std::string& id, engine::Asset<EventItem>& item) const
{
    // The output is overwritten even on failure, and is then null.
    item = GetItem(id);
    return item != nullptr;
}
