/*
 * Reads a range through the `Vec2` codec and puts its ends in order.
 */
#include "engine/particles/Range.h"

#include "engine/reflect/Codec.h"

namespace engine {

void Codec<Range>::Read(Range& value, const Json& json, ReadContext& context)
{
    // Starts from the present ends, which null leaves alone.
    Vec2 ends(value.min, value.max);
    Codec<Vec2>::Read(ends, json, context);
    // `[3, 1]` becomes 1 to 3.
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Json Codec<Range>::Write(const Range& value)
{
    return Json::Array({value.min, value.max});
}

} // namespace engine
