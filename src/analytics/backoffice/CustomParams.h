#pragma once

#include "engine/data/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KelpGamesBackOfficeSDK {

/// The parameters of one back-office event: reals, texts and integers (booleans as 0 and 1) by key, each map in the
/// order its keys were first put. While the event waits to be sent, the three texts carry the maps: `Serialize`
/// writes them and `DeSerialize` reads them back. Nothing is escaped in them, so keys and values must keep clear of
/// the separators "@@", "@;" and ";".
class CustomParams {
public:
    using DoubleMapType = engine::OrderedMap<std::string, double>;
    /// A value may be absent (null); it is written as the empty text.
    using StringMapType = engine::OrderedMap<std::string, std::optional<std::string>>;
    using LongMapType = engine::OrderedMap<std::string, std::int64_t>;

    void PutInt(const std::string& key, int value) { mapLong[key] = value; }
    void PutLong(const std::string& key, std::int64_t value) { mapLong[key] = value; }
    void PutBool(const std::string& key, bool value) { mapLong[key] = value ? 1 : 0; }
    void PutDouble(const std::string& key, double value) { mapDouble[key] = value; }
    void PutString(const std::string& key, std::optional<std::string> value) { mapString[key] = std::move(value); }

    /// The low 32 bits of the integer.
    int GetInt(const std::string& key) const { return static_cast<int>(static_cast<std::uint32_t>(GetLong(key))); }
    std::int64_t GetLong(const std::string& key) const { return mapLong.Get(key, 0); }
    /// Only an integer of exactly 1 is true.
    bool GetBool(const std::string& key) const { return mapLong.Get(key, 0) == 1; }
    std::optional<std::string> GetString(const std::string& key) const;
    double GetDouble(const std::string& key) const { return mapDouble.Get(key, 0.0); }

    // Integers and booleans share one map.
    bool ContainsInt(const std::string& key) const { return mapLong.contains(key); }
    bool ContainsLong(const std::string& key) const { return mapLong.contains(key); }
    bool ContainsBool(const std::string& key) const { return mapLong.contains(key); }
    bool ContainsString(const std::string& key) const { return mapString.contains(key); }
    bool ContainsDouble(const std::string& key) const { return mapDouble.contains(key); }

    const DoubleMapType& DoubleMap() const { return mapDouble; }
    const LongMapType& LongMap() const { return mapLong; }
    const StringMapType& StringMap() const { return mapString; }
    int Size() const { return static_cast<int>(mapDouble.size() + mapString.size() + mapLong.size()); }

    /// Rewrites the three texts from the maps.
    void Serialize();
    /// Adds the pairs of the three texts to the maps. Throws `std::runtime_error` on a key that is already there, a
    /// piece without its separator or a number that does not read; what was read before stays.
    void DeSerialize();

    /// A real as it is written in the texts and on the wire: at most 15 significant digits, whatever the locale.
    static std::string FormatReal(double value);

    // The texts of the three maps; unset until the first `Serialize`.
    std::optional<std::string> strMapDuble;
    std::optional<std::string> strMapString;
    std::optional<std::string> strMapLong;

private:
    DoubleMapType mapDouble;
    StringMapType mapString;
    LongMapType mapLong;
};

} // namespace KelpGamesBackOfficeSDK
