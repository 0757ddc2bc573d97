/*
 * Reads a gradient from JSON, samples it and writes it back. Reading puts every colour into both
 * key lists at the same time, while sampling treats the lists apart, so colour and alpha may have
 * keys at different times.
 */
#include "engine/animation/Gradient.h"

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/tween/KeyList.h"

namespace engine {

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::* value, float time)
{
    if (keys.empty())
        return Key().*value;
    // Finds the first key later than `time`, so `last` is at or before it. With keys at 0 and 0.8,
    // time 0.4 mixes them half and half; of several keys at the same time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().*value;
    const Key& last = *(next - 1);
    return next == keys.end() ? last.*value
                              : Mix(last.*value, (*next).*value, InverseLerp(last.time, next->time, time));
}

} // namespace

Gradient Gradient::FromJson(const Json& json)
{
    Gradient gradient;
    for (const KeyList::Key& key : KeyList::Read(json).keys) {
        const Color color = engine::FromJson<Color>(key.value);
        gradient.colorKeys.push_back({color, key.time});
        gradient.alphaKeys.push_back({color.a, key.time});
    }
    return gradient;
}

void Codec<Gradient>::Read(Gradient& value, const Json& json, ReadContext& context)
{
    try {
        value = Gradient::FromJson(json);
    } catch (const Error& error) {
        context.Fail(error.what());
    }
}

Json Codec<Gradient>::Write(const Gradient& value)
{
    // The set merges the times of both lists in order and without repeats, so a time that has only
    // an alpha key still gets an entry with the colour mixed there.
    std::set<float> times;
    for (const Gradient::ColorKey& key : value.colorKeys)
        times.insert(key.time);
    for (const Gradient::AlphaKey& key : value.alphaKeys)
        times.insert(key.time);
    Json json = Json::Array();
    for (const float time : times)
        json.Add(Json::Array({time, ToJson(value.Evaluate(time))}));
    return json;
}

Color Gradient::Evaluate(float time) const
{
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

} // namespace engine
