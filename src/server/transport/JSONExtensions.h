#pragma once

#include "engine/data/Json.h"

/// Members that a request's body has only when they say something.
namespace JSONExtensions {

template <class Number>
void AddFieldIfNotZero(engine::Json& json, std::string_view name, Number number)
{
    if (number != 0)
        json.Set(name, number);
}

inline void AddFieldIfTrue(engine::Json& json, std::string_view name, bool flag)
{
    AddFieldIfNotZero(json, name, flag);
}

inline void AddFieldIfNotNullAndNotEmpty(engine::Json& json, std::string_view name, const std::string& text)
{
    if (!text.empty())
        json.Set(name, text);
}

} // namespace JSONExtensions
