/*
 * Pushes its padded rectangle as a clip before the children are drawn and pops it after them, so
 * the two hooks must stay paired; pointers are tested against the same padded rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/graphics/DrawList.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(RectMask, Component);

void RectMask::Describe(TypeBuilder<RectMask>& type)
{
    ENGINE_FIELDS(type, padding);
}

void RectMask::BeginChildren(DrawList& list)
{
    list.PushClip(padding.Shrink(Rectangle().LocalRect()), Owner()->WorldMatrix());
}

void RectMask::EndChildren(DrawList& list)
{
    list.PopClip();
}

bool RectMask::AdmitsPointer(Vec3 worldPoint) const
{
    return Rectangle().ContainsWorldPoint(worldPoint, padding);
}

} // namespace engine
