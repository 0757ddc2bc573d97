#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

/// Reads and writes one kind of value. Specialise it for a type with a JSON form of its own:
///
///     static void Read(T& value, const Json& json, ReadContext& context);
///     static Json Write(const T& value);
///     static void Copy(T& to, const T& from, const RefMap& map); // only if plain assignment won't do
template <class T>
struct Codec {};

template <class T>
concept Encodable =
    requires(T& value, const Json& json, ReadContext& context) { Codec<T>::Read(value, json, context); };

template <class T>
void CopyValue(T& to, const T& from, const RefMap& map)
{
    if constexpr (requires { Codec<T>::Copy(to, from, map); })
        Codec<T>::Copy(to, from, map);
    else
        to = from;
}

#define ENGINE_DECLARE_CODEC(T)                                                                                        \
    template <>                                                                                                        \
    struct Codec<T> {                                                                                                  \
        static void Read(T& value, const Json& json, ReadContext& context);                                            \
        static Json Write(const T& value);                                                                             \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
/// Vectors are arrays of numbers; missing ones keep their value, and a lone number fills all.
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);

namespace codecs {

/// Whether there is a number to read; null is none, and anything else fails.
bool ExpectNumber(const Json& json, ReadContext& context);
/// Tells the context of a value read as one of another kind, which it stands for.
void Converted(const Json& json, std::string_view kind, const Json& taken, ReadContext& context);
/// The whole part of a number, brought into `lowest` to `highest`; one that lay beyond is reported to the context.
std::int64_t ReadWhole(const Json& json, std::int64_t lowest, std::int64_t highest, ReadContext& context);
/// Whether our own content gives, where a whole number from `lowest` to `highest` belongs, anything else: a fraction,
/// a number beyond that range, a text or true or false. Such a value fails, and the field keeps what it had.
bool RefusedWhole(const Json& json, std::int64_t lowest, std::int64_t highest, ReadContext& context);
/// Whether a number fits a field that holds at most `highest` either way; one beyond it is reported to the context,
/// and the field keeps `kept`.
bool WithinReal(const Json& json, double highest, double kept, ReadContext& context);
bool ExpectArray(const Json& json, ReadContext& context);
bool ExpectObject(const Json& json, ReadContext& context);
int ReadEnum(int current, const EnumTable* names, const Json& json, ReadContext& context);
void ReadReference(ObjectRef& reference, const TypeFilter& filter, const Json& json, ReadContext& context);
void ReadBindings(EventBase& event, const Json& json, ReadContext& context);
void CopyBindings(EventBase& to, const EventBase& from, const RefMap& map);
std::shared_ptr<void> ReadAsset(const AssetKind& kind, const Json& path, ReadContext& context);
/// Makes a `declared`, or in an asset the type derived from it that the key "type" names.
std::shared_ptr<void> ReadShared(const TypeInfo& declared, const Json& json, ReadContext& context);
std::shared_ptr<void> CopyShared(const TypeInfo& declared, const TypeInfo& actual, const void* from, const RefMap& map);

/// The description of the record's own type, and the whole record.
template <class T>
std::pair<const TypeInfo*, const void*> WholeOf(const T& record)
{
    if constexpr (std::is_polymorphic_v<T>)
        if (const TypeInfo* actual = TypeInfo::Find(typeid(record)))
            return {actual, dynamic_cast<const void*>(&record)};
    return {&TypeOf<T>(), &record};
}

/// Whether a value is a described record, or a list, map, option or pointer that ends in one.
template <class T>
constexpr bool HoldsRecords()
{
    if constexpr (Described<T>)
        return true;
    else if constexpr (requires { typename T::mapped_type; })
        return HoldsRecords<typename T::mapped_type>();
    else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, Json>)
        return HoldsRecords<typename T::value_type>();
    else if constexpr (requires { typename T::element_type; })
        return HoldsRecords<typename T::element_type>();
    else
        return false;
}

template <class T>
void VisitRecords(const T& value, const RecordVisitor& visitor)
{
    if constexpr (Described<T>) {
        if constexpr (std::is_base_of_v<Resource, T>)
            if (!value.AssetPath().empty())
                return;
        const auto [type, whole] = WholeOf(value);
        visitor(*type, whole);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& entry : value)
            VisitRecords(entry.second, visitor);
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& item : value)
            VisitRecords(item, visitor);
    } else if (value) {
        VisitRecords(*value, visitor);
    }
}

} // namespace codecs

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext& context)
    {
        if (!codecs::ExpectNumber(json, context))
            return;
        if constexpr (std::is_integral_v<T>) {
            // A number too big for the field is its largest, never what is left of it after a cut to its width.
            using Limits = std::numeric_limits<T>;
            constexpr std::int64_t Highest = std::in_range<std::int64_t>(Limits::max())
                                                 ? static_cast<std::int64_t>(Limits::max())
                                                 : std::numeric_limits<std::int64_t>::max();
            if (codecs::RefusedWhole(json, Limits::min(), Highest, context))
                return;
            value = static_cast<T>(codecs::ReadWhole(json, Limits::min(), Highest, context));
        } else {
            if (!codecs::WithinReal(json, static_cast<double>(std::numeric_limits<T>::max()), value, context))
                return;
            value = static_cast<T>(json.AsDouble());
            if (!json.IsNumber())
                codecs::Converted(json, "a number", value, context);
        }
    }
    static Json Write(T value) { return value; }
};

/// Written as numbers; those made with `ENGINE_ENUM` are also read by name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext& context)
    {
        const EnumTable* names = nullptr;
        if constexpr (NamedEnum<T>)
            names = &EnumTableOf<T>();
        value = static_cast<T>(codecs::ReadEnum(static_cast<int>(value), names, json, context));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext& context) { TypeOf<T>().Read(&value, json, context); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const RefMap& map) { TypeOf<T>().Copy(&to, &from, map); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context)
    {
        if (!codecs::ExpectArray(json, context))
            return;
        list.clear();
        for (const Json& element : json.Items()) {
            const ReadContext::Scope scope(context, list.size());
            T item{};
            Codec<T>::Read(item, element, context);
            list.push_back(std::move(item));
        }
    }

    static Json Write(const std::vector<T>& list)
    {
        Json json = Json::Array();
        for (const T& item : list)
            json.Add(Codec<T>::Write(item));
        return json;
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const RefMap& map)
    {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.clear();
            for (const T& item : from)
                CopyValue(to.emplace_back(), item, map);
        }
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, ReadContext& context)
    {
        if (!codecs::ExpectArray(json, context))
            return;
        if (json.Size() != Size && context.NoticesMending())
            context.Tolerated(fmt::format("{} items where {} belong", json.Size(), Size));
        for (size_t i = 0; i < std::min(Size, json.Size()); ++i) {
            const ReadContext::Scope scope(context, i);
            Codec<T>::Read(list[i], json[i], context);
        }
    }

    static Json Write(const std::array<T, Size>& list)
    {
        return Codec<std::vector<T>>::Write({list.begin(), list.end()});
    }

    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const RefMap& map)
    {
        for (size_t i = 0; i < Size; ++i)
            CopyValue(to[i], from[i], map);
    }
};

/// Any map, as a JSON object; keys are texts, numbers or enumerators.
template <class Map>
    requires requires { typename Map::mapped_type; } && (!Described<Map>)
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(Map& map, const Json& json, ReadContext& context)
    {
        if (!codecs::ExpectObject(json, context))
            return;
        map.clear();
        for (const auto& [name, member] : json.Members()) {
            const ReadContext::Scope scope(context, name);
            Key key{};
            Codec<Key>::Read(key, name, context);
            Codec<Value>::Read(map[key], member, context);
        }
    }

    static Json Write(const Map& map)
    {
        Json json = Json::Object();
        for (const auto& [key, value] : map)
            json.Set(Codec<Key>::Write(key).AsString(), Codec<Value>::Write(value));
        return json;
    }

    static void Copy(Map& to, const Map& from, const RefMap& map)
    {
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(to[key], value, map);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context)
    {
        json.IsNull() ? value.reset() : Codec<T>::Read(value ? *value : value.emplace(), json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const RefMap& map)
    {
        from ? CopyValue(to.emplace(), *from, map) : to.reset();
    }
};

/// A record that may be absent or of a derived type; for a `Resource`, also the path of an asset.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool IsAsset = std::is_base_of_v<Resource, T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context)
    {
        if constexpr (IsAsset) {
            if (json.IsString()) {
                value = std::static_pointer_cast<T>(codecs::ReadAsset(AssetKind::Of<T>(), json, context));
                return;
            }
        }
        value = std::static_pointer_cast<T>(codecs::ReadShared(TypeOf<T>(), json, context));
    }

    static Json Write(const std::shared_ptr<T>& value)
    {
        if (!value)
            return {};
        const auto [type, whole] = codecs::WholeOf(*value);
        return type->Write(whole);
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const RefMap& map)
    {
        if (IsAsset || !from) {
            to = from;
            return;
        }
        const auto [type, whole] = codecs::WholeOf(*from);
        to = std::static_pointer_cast<T>(codecs::CopyShared(TypeOf<T>(), *type, whole, map));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context)
    {
        codecs::ReadReference(value, TypeFilter::Of<T>(), json, context);
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const RefMap& map) { to = Ref<T>::Unchecked(map(from)); }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(EventBase& event, const Json& json, ReadContext& context)
    {
        codecs::ReadBindings(event, json, context);
    }
    static Json Write(const EventBase&) { return {}; }
    static void Copy(EventBase& to, const EventBase& from, const RefMap& map) { codecs::CopyBindings(to, from, map); }
};

template <class T>
ValueType MakeValueType()
{
    static_assert(Encodable<T>, "a field's type needs a Describe function or a Codec");
    ValueType type{typeid(T),
                   [](void* value, const Json& json, ReadContext& context) {
                       Codec<T>::Read(*static_cast<T*>(value), json, context);
                   },
                   [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
                   [](void* to, const void* from, const RefMap& map) {
                       CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), map);
                   },
                   [](const void* value) {
                       [[maybe_unused]] const T& typed = *static_cast<const T*>(value);
                       if constexpr (requires { typed.empty(); })
                           return typed.empty();
                       else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>)
                           return !typed;
                       else
                           return false;
                   }};
    if constexpr (codecs::HoldsRecords<T>())
        type.visitRecords = [](const void* value, const RecordVisitor& visitor) {
            codecs::VisitRecords(*static_cast<const T*>(value), visitor);
        };
    if constexpr (std::is_arithmetic_v<T>) {
        type.channels = 1;
        type.toNumbers = [](const void* value) { return Vec4(*static_cast<const T*>(value), 0, 0, 0); };
        type.fromNumbers = [](void* value, Vec4 numbers) {
            *static_cast<T*>(value) = static_cast<T>(std::is_integral_v<T> ? std::round(numbers.x) : numbers.x);
        };
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                         std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
        type.channels = sizeof(T) / sizeof(float);
        type.toNumbers = [](const void* value) {
            Vec4 numbers(0);
            std::memcpy(static_cast<void*>(&numbers), value, sizeof(T));
            return numbers;
        };
        type.fromNumbers = [](void* value, Vec4 numbers) { std::memcpy(value, &numbers, sizeof(T)); };
    }
    return type;
}

template <class T>
const ValueType& ValueTypeOf()
{
    static const ValueType type = MakeValueType<T>();
    return type;
}

/// Typed JSON: fields in declaration order, enumerators as numbers. `ToJson(record).Dump()` gives the compact text.
template <class T>
Json ToJson(const T& value)
{
    return Codec<T>::Write(value);
}

/// Overwrites the fields that `json` has and ignores unknown keys. Throws an `Error` for a value of the wrong kind.
template <class T>
void ReadJson(T& value, const Json& json)
{
    ReadContext context;
    Codec<T>::Read(value, json, context);
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    ReadJson(value, json);
    return value;
}

/// Nothing for text that is malformed or doesn't fit the type.
template <class T>
std::optional<T> TryParseJson(std::string_view text)
{
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace engine
