/*
 * Writes the combined preferred size of the object's sources into its rectangle; an axis switched
 * off stays untouched.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(SizeFitter, Component);

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type)
{
    ENGINE_FIELDS(type, width, height);
}

void SizeFitter::FitSelf(Axis axis)
{
    if (axis == AxisX ? width : height)
        Rectangle().SetSize(axis, Layout::Measure(*Owner(), axis).preferred);
}

} // namespace engine
