/*
 * Leaves the grouping of digits to the engine. Text that parses as a 64-bit whole number takes the
 * numeric route.
 */
#include "core/NumberTexts.h"

#include "engine/data/Format.h"

namespace NumberTexts {

std::string Amount(std::int64_t value)
{
    return engine::GroupedNumber(value);
}

std::string Amount(std::string_view amount)
{
    if (const auto number = engine::TryParseInt64(amount))
        return Amount(*number);
    return std::string(amount);
}

} // namespace NumberTexts
