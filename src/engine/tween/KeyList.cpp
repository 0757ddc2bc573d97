/*
 * Brings the JSON forms of keyframes, from a lone value to full keys, into one time-ordered list,
 * filling in times and eases that were left out.
 */
#include "engine/tween/KeyList.h"

#include "engine/base/Log.h"

namespace engine {

KeyList KeyList::Read(const Json& json)
{
    if (json.IsNull())
        return {};
    if (!json.IsArray())
        return {{{0, json}}};

    std::span<const Json> items = json.Items();
    // A leading string that names no ease stays in the list as an ordinary value.
    const auto commonEase = !items.empty() && items[0].IsString() ? ParseEnum<Ease>(items[0].AsString()) : std::nullopt;
    if (commonEase)
        items = items.subspan(1);

    KeyList list;
    // The first item decides for the whole list; in a spread list, later arrays count as values.
    list.spread = items.size() > 1 && !items[0].IsArray();
    for (const Json& item : items) {
        if (list.spread || (items.size() == 1 && !item.IsArray())) {
            // Three values get the times 0, 0.5 and 1. The minimum of 1 avoids 0 / 0 for a single
            // value.
            const auto gaps = static_cast<float>(std::max<size_t>(items.size() - 1, 1));
            list.keys.push_back({static_cast<float>(list.keys.size()) / gaps, item, commonEase});
            continue;
        }
        const std::vector<Json>& parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3 || !parts[0].IsNumber())
            throw Error("a key must be [time, value] or [time, value, ease], not {}", item.Dump());
        list.keys.push_back({parts[0].AsFloat(), parts[1], parts.size() == 3 ? ReadEase(parts[2]) : commonEase});
    }
    std::ranges::stable_sort(list.keys, {}, &Key::time);
    return list;
}

Ease ReadEase(const Json& name)
{
    if (const auto ease = ParseEnum<Ease>(name.AsString()))
        return *ease;
    throw Error("{} is no ease", name.Dump());
}

} // namespace engine
