/*
 * Builds a Clip from a JSON record. A first pass over the members gathers the events and the raw
 * key lists, from which the clip's length follows. A second pass turns each list into curves, if
 * its values are numeric, or into timed steps. Faults are caught key by key and go to the read
 * context, so that one bad track does not cost the others.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Log.h"
#include "engine/tween/KeyList.h"

namespace engine {
namespace {

/// The length of a clip whose tracks give values but no times.
constexpr float DefaultLength = 1;

// One malformed event throws before the list is handed over, so the clip then gets no events at
// all.
std::vector<Clip::Call> ReadEvents(const Json& json)
{
    std::vector<Clip::Call> events;
    for (const Json& event : json.Items()) {
        const std::vector<Json>& parts = event.Items();
        if (parts.size() < 2 || !parts[0].IsNumber() || !parts[1].IsString())
            throw Error("an event must be [time, method] or [time, method, argument], not {}", event.Dump());
        events.push_back({parts[0].AsFloat(), parts[1].AsString(), event[2]});
    }
    // Playback walks the events with a rising index and Seek searches them by bisection, so both
    // need this order. Events at the same time keep their order in the file.
    std::ranges::stable_sort(events, {}, &Clip::Call::time);
    return events;
}

// Makes one curve per channel. Single numbers may stand among wider values, but two wider ones
// must agree: counts of 1, 3, 1 give three curves, while 3 followed by 4 throws.
std::vector<Curve> CurvesOf(const KeyList& list, float timeScale)
{
    std::vector<AnimatedValue> values;
    int channels = 1;
    for (const KeyList::Key& key : list.keys) {
        const auto value = AnimatedValue::Read(key.value);
        if (!value || (value->count > 1 && channels > 1 && value->count != channels))
            throw Error("{} is not of the same kind as the values before it", key.value.Dump());
        channels = std::max(channels, value->count);
        values.push_back(*value);
    }

    std::vector<Curve> curves;
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<Curve::Key> keys;
        for (size_t i = 0; i < values.size(); ++i)
            keys.push_back({list.keys[i].time * timeScale, values[i].numbers[channel], list.keys[i].ease});
        curves.emplace_back(std::move(keys));
    }
    return curves;
}

// If four spread keys stand at 0, 1/3, 2/3 and 1 in a clip of one second, the scale of 0.75 moves
// them to 0, 0.25, 0.5 and 0.75, and each shows for a quarter second.
std::vector<Clip::Track::Step> StepsOf(const KeyList& list, float timeScale, const ReadContext& context)
{
    // Spread steps are the frames of a flip book, so the last needs its share of the time too.
    if (list.spread)
        timeScale *= 1 - 1 / static_cast<float>(list.keys.size());
    std::vector<Clip::Track::Step> steps;
    for (const KeyList::Key& key : list.keys)
        steps.push_back({key.time * timeScale,
                         key.value.IsString() ? Json(context.ResolveAssetPath(key.value.AsString())) : key.value});
    return steps;
}

using TrackKeys = std::vector<std::pair<std::string_view, KeyList>>;

// Takes the latest event or last timed key. Spread lists have no times of their own, so they count
// only when nothing else gives a length: an event at 0.5 beside a spread track gives 0.5, a spread
// track alone gives the default. The lists must not be empty.
float NaturalLength(const TrackKeys& tracks, const std::vector<Clip::Call>& events)
{
    float length = events.empty() ? 0 : events.back().time;
    bool anySpread = false;
    for (const auto& [name, list] : tracks) {
        anySpread |= list.spread;
        if (!list.spread)
            length = std::max(length, list.keys.back().time);
    }
    return length == 0 && anySpread ? DefaultLength : length;
}

template <class Action>
void ReadKey(ReadContext& context, std::string_view key, Action action)
{
    const ReadContext::Scope scope(context, key);
    try {
        action();
    } catch (const Error& error) {
        context.Fail(error.what());
    }
}

} // namespace

// Needs a track with curves. A lone channel fills all four components but still counts as one, so
// it can drive a property of several channels.
AnimatedValue Clip::Track::ValueAt(float time) const
{
    if (curves.size() == 1)
        return {Vec4(curves[0].Evaluate(time)), 1};
    AnimatedValue value;
    for (const Curve& curve : curves)
        value.numbers[value.count++] = curve.Evaluate(time);
    return value;
}

Asset<Clip> Clip::Read(std::string name, const Json& json, ReadContext& context)
{
    if (!json.IsObject())
        context.Fail("a clip must be a record of tracks");
    const auto clip = std::make_shared<Clip>();
    clip->SetName(std::move(name));
    clip->loop = json["loop"].AsBool();

    TrackKeys tracks;
    for (const Json::Member& member : json.Members()) {
        ReadKey(context, member.key, [&] {
            if (member.key == "events")
                clip->events = ReadEvents(member.value);
            else if (member.key != "loop" && member.key != "length")
                if (KeyList list = KeyList::Read(member.value); !list.keys.empty())
                    tracks.emplace_back(member.key, std::move(list));
        });
    }
    // A length in the record wins over the natural one, and a negative length becomes 0. It must
    // be settled before the second pass, which stretches spread keys over it.
    clip->length = std::max(json["length"].AsFloat(NaturalLength(tracks, clip->events)), 0.f);

    for (const auto& [property, list] : tracks) {
        ReadKey(context, property, [&] {
            // Spread keys hold fractions of the clip, others hold seconds.
            const float timeScale = list.spread ? clip->length : 1;
            Track track{AnimatedProperty::Parse(property)};
            // The first value decides the kind of the whole track; a later value that is not
            // numeric then makes CurvesOf throw.
            if (AnimatedValue::Read(list.keys[0].value))
                track.curves = CurvesOf(list, timeScale);
            else
                track.steps = StepsOf(list, timeScale, context);
            // Reached only if nothing above threw, so a half-read track is never added.
            clip->tracks.push_back(std::move(track));
        });
    }
    return clip;
}

} // namespace engine
