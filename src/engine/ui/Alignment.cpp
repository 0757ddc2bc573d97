/*
 * Reads and writes padding by way of the `Vec4` codec.
 */
#include "engine/ui/Alignment.h"

#include "engine/reflect/Codec.h"

namespace engine {

void Codec<Padding>::Read(Padding& padding, const Json& json, ReadContext& context)
{
    Vec4 sides(0);
    Codec<Vec4>::Read(sides, json, context);
    // A pair repeats for the opposite sides: [10, 4] gives left 10, bottom 4, right 10, top 4.
    padding =
        json.Size() == 2 ? Padding{sides.x, sides.y, sides.x, sides.y} : Padding{sides.x, sides.y, sides.z, sides.w};
}

Json Codec<Padding>::Write(const Padding& padding)
{
    return Codec<Vec4>::Write({padding.left, padding.bottom, padding.right, padding.top});
}

} // namespace engine
