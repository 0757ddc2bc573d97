/*
 * Evaluates keyframe curves and converts them from and to JSON. The constructor sorts the keys and
 * works out one slope for each, and Evaluate relies on both, so the two lists must keep the same
 * length and order. The stretch between two keys follows the ease of the later key, or a cubic
 * built from the slopes when it has none.
 */
#include "engine/tween/Curve.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/tween/KeyList.h"

namespace engine {
namespace {

/// The harmonic mean of the slopes on both sides, and flat at a peak, keeps the curve between its keys.
float SlopeThrough(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after)
{
    // Keys at the same time form a jump, where the divisions below would be by zero.
    if (before.time == key.time || key.time == after.time)
        return 0;
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer to the gentler one.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> unsortedKeys) : keys(std::move(unsortedKeys)), slopes(keys.size())
{
    // Stable, so keys at the same time keep their given order and the later one holds from then
    // on. The first and last slopes stay 0.
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        slopes[i] = SlopeThrough(keys[i - 1], keys[i], keys[i + 1]);
}

Curve Curve::FromJson(const Json& json)
{
    if (json.IsString())
        return Curve(ReadEase(json));
    std::vector<Key> keys;
    for (const KeyList::Key& key : KeyList::Read(json).keys) {
        if (!key.value.IsNumber())
            throw Error("a curve's value must be a number, not {}", key.value.Dump());
        keys.push_back({key.time, key.value.AsFloat(), key.ease});
    }
    return Curve(std::move(keys));
}

Json Curve::ToJson() const
{
    Json json = Json::Array();
    for (const Key& key : keys) {
        Json item = Json::Array({key.time, key.value});
        if (key.ease)
            item.Add(EnumName(*key.ease));
        json.Add(std::move(item));
    }
    return json;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, ReadContext& context)
{
    try {
        curve = Curve::FromJson(json);
    } catch (const Error& error) {
        context.Fail(error.what());
    }
}

Json Codec<Curve>::Write(const Curve& curve)
{
    return curve.ToJson();
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Tested before the first key, so that among keys that all share one time the last wins.
    if (time >= keys.back().time)
        return keys.back().value;
    if (time <= keys.front().time)
        return keys.front().value;

    // Curves have a handful of keys, for which a scan beats a binary search.
    size_t next = 1;
    // Ends in bounds because the last key lies after the time. Stepping over equal times also
    // keeps the span above zero.
    while (keys[next].time <= time)
        ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (to.ease)
        return Mix(from.value, to.value, engine::Evaluate(*to.ease, t));

    // The slope part of a cubic Hermite curve; it vanishes at both keys, so their values are met
    // exactly.
    const float bend = span * t * (1 - t) * (slopes[next - 1] * (1 - t) - slopes[next] * t);
    return Mix(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

} // namespace engine
