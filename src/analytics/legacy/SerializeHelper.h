#pragma once

#include "analytics/legacy/EventParams.h"

#include <type_traits>

namespace Backoffice {

/// The JSON texts of records, and the scrambling of stored packs.
struct SerializeHelper {
    static std::string ToJson(const EventParams& record) { return record.ToJson(); }
    /// "[" the records joined by "," "]".
    static std::string ToJson(const std::vector<EventParamsPtr>& records);

    /// The attribute of that kind that the member's type carries; null when it has none.
    template <class Attribute, class Member>
    static const Attribute* GetCustomAttribute(const Member& member)
    {
        if constexpr (std::is_base_of_v<Attribute, Member>)
            return &member;
        else
            return nullptr;
    }

    /// Shifts every UTF-16 unit of the text and gives the units as little-endian bytes.
    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& bytes);
};

} // namespace Backoffice
