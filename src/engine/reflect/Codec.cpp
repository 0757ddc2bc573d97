/*
 * Turns JSON into engine values and back, mending what it can. The readers pass their input
 * through `Expect` or a check built on it, which tells the context of a misfit; plain values then
 * keep what they had, while references and bindings are emptied. Whole numbers go through
 * `RefusedWhole`, which is strict for assets, and then `ReadWhole`, which clamps. Shared records
 * and assets come back as untyped pointers that the templates in the header cast to the declared
 * type.
 */
#include "engine/reflect/Codec.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// A lone 2 sets every number to 2, while `[1, 2]` read into a `Vec3` leaves z as it was. Each
// element goes through the float codec, so null inside the array also keeps the old number.
void ReadNumbers(std::initializer_list<float*> numbers, const Json& json, ReadContext& context)
{
    if (!json.IsNumber() && !codecs::ExpectArray(json, context))
        return;
    if (json.Size() > numbers.size())
        context.Fail(fmt::format("expected at most {} numbers", numbers.size()));
    size_t index = 0;
    for (float* number : numbers)
        Codec<float>::Read(*number, json.IsNumber() ? json : json[index++], context);
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // Doubles each digit of the short form. The text grows with every insertion, so a step of two
    // lands on the next single digit: "f80" becomes "ff80", "ff880" and at last "ff8800".
    if (digits.size() == 3 || digits.size() == 4)
        for (size_t i = 0; i < digits.size(); i += 2)
            digits.insert(i, 1, digits[i]);
    // Without alpha the colour is opaque.
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits, so overflow cannot occur; a stray character stops the
    // parser before `end` and is refused.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Red is in the highest byte: "#ff8800" gives 0xff8800ff, thus 255, 136, 0 and 255.
    return Color::FromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

// Null is no failure, only a note for a context that wants one; any other misfit fails. Callers
// must still heed the result, since null gets past without a value to take.
bool Expect(bool fits, std::string_view kind, const Json& json, ReadContext& context)
{
    if (json.IsNull()) {
        if (context.NoticesMending())
            context.Tolerated(fmt::format("null where {} belongs", kind));
    } else if (!fits) {
        context.Fail(fmt::format("expected {}", kind));
    }
    return fits;
}

} // namespace

void Codec<bool>::Read(bool& value, const Json& json, ReadContext& context)
{
    // Asks with both fallbacks: the answers agree only if the JSON itself decides, not the
    // fallback.
    if (Expect(json.AsBool(true) == json.AsBool(false), "true or false", json, context)) {
        value = json.AsBool();
        if (!json.IsBool())
            codecs::Converted(json, "true or false", value, context);
    }
}

void Codec<std::string>::Read(std::string& value, const Json& json, ReadContext& context)
{
    // Numbers and booleans are taken as their text, and the context is told.
    if (Expect(json.IsString() || json.IsNumber() || json.IsBool(), "a text", json, context)) {
        value = json.AsString();
        if (!json.IsString())
            codecs::Converted(json, "a text", value, context);
    }
}

void Codec<Json>::Read(Json& value, const Json& json, ReadContext&)
{
    value = json;
}
void Codec<Vec2>::Read(Vec2& value, const Json& json, ReadContext& context)
{
    ReadNumbers({&value.x, &value.y}, json, context);
}
void Codec<Vec3>::Read(Vec3& value, const Json& json, ReadContext& context)
{
    ReadNumbers({&value.x, &value.y, &value.z}, json, context);
}
void Codec<Vec4>::Read(Vec4& value, const Json& json, ReadContext& context)
{
    ReadNumbers({&value.x, &value.y, &value.z, &value.w}, json, context);
}
void Codec<Rect>::Read(Rect& value, const Json& json, ReadContext& context)
{
    ReadNumbers({&value.x, &value.y, &value.width, &value.height}, json, context);
}

void Codec<Color>::Read(Color& value, const Json& json, ReadContext& context)
{
    // An array of three keeps the old alpha. Unlike for vectors, a lone number fails, because its
    // text has no `#`.
    if (json.IsArray())
        return ReadNumbers({&value.r, &value.g, &value.b, &value.a}, json, context);
    const auto color = ParseHexColor(json.AsString());
    if (Expect(color.has_value(), "a colour such as \"#ff8800\"", json, context))
        value = *color;
}

Json Codec<bool>::Write(const bool& value)
{
    return value;
}
Json Codec<std::string>::Write(const std::string& value)
{
    return value;
}
Json Codec<Json>::Write(const Json& value)
{
    return value;
}
Json Codec<Vec2>::Write(const Vec2& value)
{
    return Json::Array({value.x, value.y});
}
Json Codec<Vec3>::Write(const Vec3& value)
{
    return Json::Array({value.x, value.y, value.z});
}
Json Codec<Vec4>::Write(const Vec4& value)
{
    return Json::Array({value.x, value.y, value.z, value.w});
}
Json Codec<Color>::Write(const Color& value)
{
    // Written as numbers, not as hex, so components aren't rounded to bytes.
    return Json::Array({value.r, value.g, value.b, value.a});
}
Json Codec<Rect>::Write(const Rect& value)
{
    return Json::Array({value.x, value.y, value.width, value.height});
}

void codecs::Converted(const Json& json, std::string_view kind, const Json& taken, ReadContext& context)
{
    // `Dump` keeps the quotes of a text, so the message tells "5" from 5. The check saves building
    // a message that nobody wants.
    if (context.NoticesMending())
        context.Tolerated(fmt::format("{} is not {}, and {} is taken", json.Dump(), kind, taken.Dump()));
}

bool codecs::ExpectNumber(const Json& json, ReadContext& context)
{
    // NaN comes back only where no number can be had, so a text that reads as a number passes too.
    return Expect(!std::isnan(json.AsDouble(NAN)), "a number", json, context);
}
// For a range of 0 to 255, 300 gives 255 and is reported as out of range; 2.7 gives 2 and is
// reported as converted.
std::int64_t codecs::ReadWhole(const Json& json, std::int64_t lowest, std::int64_t highest, ReadContext& context)
{
    using Limits = std::numeric_limits<std::int64_t>;
    const double real = json.AsDouble();
    std::int64_t whole = json.AsInt64();
    // What holds no 64-bit whole number stands at the end that it passed.
    const bool beyond = !json.IsInteger() && (real >= 0x1p63 || real < -0x1p63);
    // 2^63 is the first value too big for 64 bits, whereas -2^63 still fits, hence `>=` above but
    // `<` below.
    if (beyond)
        whole = real > 0 ? Limits::max() : Limits::min();
    const std::int64_t nearest = std::clamp(whole, lowest, highest);
    // For a 64-bit field the clamp changes nothing after this replacement, so `beyond` has to
    // trigger the report itself.
    if (nearest != whole || beyond)
        context.OutOfRange(fmt::format("{} is out of range, and {} is taken", json.AsString(), nearest));
    else if (!json.IsInteger())
        Converted(json, "a whole number", nearest, context);
    return nearest;
}

bool codecs::RefusedWhole(const Json& json, std::int64_t lowest, std::int64_t highest, ReadContext& context)
{
    // Outside assets nothing is refused here; `ReadWhole` mends the value instead.
    if (!context.IsAsset())
        return false;
    bool whole = false;
    if (json.IsInteger()) {
        whole = json.AsInt64() >= lowest && json.AsInt64() <= highest;
    } else if (json.IsNumber()) {
        // A whole number written as a real, such as 2.0, is one. The highest bound plus one is exact as a double.
        const double real = json.AsDouble();
        // With the largest 64-bit bound, the cast rounds up to 2^63 and adding one leaves it
        // there; `<` shuts out 2^63, which `<=` would let in. For 0 to 255, 255.0 passes and 256.0
        // does not.
        whole = real == std::trunc(real) && real >= static_cast<double>(lowest) &&
                real < static_cast<double>(highest) + 1.0;
    }
    if (!whole)
        context.Fail(fmt::format("{} is not a whole number from {} to {}", json.Dump(), lowest, highest));
    return !whole;
}

bool codecs::WithinReal(const Json& json, double highest, double kept, ReadContext& context)
{
    const double real = json.AsDouble();
    // NaN fails every comparison, so it needs a test of its own to pass. A float field stops 1e39
    // here, before the caller's cast, which would be undefined for it.
    if (std::isnan(real) || std::abs(real) <= highest)
        return true;
    context.OutOfRange(fmt::format("{} is out of range, and {} is kept", json.AsString(), kept));
    return false;
}

bool codecs::ExpectArray(const Json& json, ReadContext& context)
{
    return Expect(json.IsArray(), "an array", json, context);
}
bool codecs::ExpectObject(const Json& json, ReadContext& context)
{
    return Expect(json.IsObject(), "an object", json, context);
}

int codecs::ReadEnum(int current, const EnumTable* names, const Json& json, ReadContext& context)
{
    constexpr std::int64_t Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    // A text that reads as a number, such as "2", is treated as that number and not looked up as a
    // name. Null or a refused value keeps `current`.
    if (!names || !json.IsString() || !std::isnan(json.AsDouble(NAN)))
        return ExpectNumber(json, context) && !RefusedWhole(json, Least, Most, context)
                   ? static_cast<int>(ReadWhole(json, Least, Most, context))
                   : current;
    if (const auto value = names->ValueOf(json.AsString())) {
        Converted(json, "a number", *value, context);
        return *value;
    }
    // Each name brings its own space, so the message ends like "is none of None Path Ribbon Beam".
    std::string choices;
    for (const auto& entry : names->Entries())
        choices += " " + entry.name;
    context.Fail(fmt::format("\"{}\" is none of{}", json.AsString(), choices));
    return current;
}

void codecs::ReadReference(ObjectRef& reference, const TypeFilter& filter, const Json& json, ReadContext& context)
{
    // Null or a misfit clears the reference instead of keeping the old one.
    reference = Expect(json.IsString(), "the path of an object", json, context)
                    ? context.ResolveReference(json.AsString(), filter)
                    : ObjectRef();
}

void codecs::ReadBindings(EventBase& event, const Json& json, ReadContext& context)
{
    event.bindings.clear();
    // A lone text counts as a list of one. Null also becomes one element, which `Expect` passes
    // over, so it leaves the event without bindings.
    for (const Json& call : json.IsArray() ? json.Items() : std::vector{json})
        if (Expect(call.IsString(), "the name of a method", call, context))
            if (EventBinding binding = context.ResolveBinding(call.AsString()); binding.method)
                event.bindings.push_back(std::move(binding));
}

void codecs::CopyBindings(EventBase& to, const EventBase& from, const RefMap& map)
{
    to.bindings = from.bindings;
    // The copied targets still point at the source's objects until `map` translates them.
    for (EventBinding& binding : to.bindings)
        binding.target = map(binding.target);
}

std::shared_ptr<void> codecs::ReadAsset(const AssetKind& kind, const Json& path, ReadContext& context)
{
    if (!context.IsAsset()) {
        context.Fail("an asset cannot be named here");
        return nullptr;
    }
    const Asset<Resource> asset = Assets::Load(kind, context.ResolveAssetPath(path.AsString()));
    if (!asset) {
        context.Fail(fmt::format("there is no {} \"{}\"", TypeInfo::NameOf(kind.type), path.AsString()));
        return nullptr;
    }
    // Shares ownership with the asset but points at what `cast` returns, because the header casts
    // this `void` pointer straight to the declared type.
    return {asset, kind.cast(*asset)};
}

std::shared_ptr<void> codecs::ReadShared(const TypeInfo& declared, const Json& json, ReadContext& context)
{
    // Null is how an absent record is written.
    if (json.IsNull())
        return nullptr;
    if (!ExpectObject(json, context))
        return nullptr;
    // Only our own assets choose a type; a save or a server answer never does.
    const TypeInfo* named = context.IsAsset() ? TypeInfo::Find(json["type"].AsString()) : nullptr;
    // The named type goes first. If it is unknown, cannot be created or does not derive from
    // `declared`, the declared type is tried; only when that cannot be made either does the read
    // fail.
    for (const TypeInfo* type : {named, &declared}) {
        const std::shared_ptr<void> record = type && type->traits.createShared ? type->traits.createShared() : nullptr;
        if (void* asDeclared = record ? type->Upcast(record.get(), declared) : nullptr) {
            type->Read(record.get(), json, context);
            // The pointer owns the whole record but points at its `declared` part, which may lie
            // at another address in a derived type.
            return {record, asDeclared};
        }
    }
    context.Fail(fmt::format("\"type\" must name a kind of {}", declared.Name()));
    return nullptr;
}

// `from` must be the start of a whole `actual` record, as `WholeOf` gives it, not a pointer to its
// `declared` part. A type that cannot be created throws rather than being copied only in part.
std::shared_ptr<void> codecs::CopyShared(const TypeInfo& declared, const TypeInfo& actual, const void* from,
                                         const RefMap& map)
{
    if (!actual.traits.createShared)
        throw Error("a {} cannot be cloned", actual.Name());
    const std::shared_ptr<void> record = actual.traits.createShared();
    actual.Copy(record.get(), from, map);
    return {record, actual.Upcast(record.get(), declared)};
}

} // namespace engine
