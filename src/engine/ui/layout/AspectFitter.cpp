/*
 * Sizes its rectangle to a ratio, from its own other side or from its parent.
 */
#include "engine/ui/layout/AspectFitter.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(AspectFitter, Component);

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type)
{
    ENGINE_FIELDS(type, mode, ratio);
}

void AspectFitter::FitSelf(Axis)
{
    // Such a ratio has no meaning as a divisor, so the size is left alone.
    if (ratio <= 0)
        return;
    RectTransform& rectangle = Rectangle();
    if (mode == AspectMode::HeightFromWidth) {
        rectangle.SetSize(AxisY, rectangle.Width() / ratio);
    } else if (mode == AspectMode::WidthFromHeight) {
        rectangle.SetSize(AxisX, rectangle.Height() * ratio);
    } else if (const RectTransform* parent = rectangle.ParentRect()) {
        // In a parent of 300 by 100, a ratio of 2 offers heights of 100 and 150: 200 by 100 fits,
        // 300 by 150 covers. The braces make minmax return values, not references to temporaries.
        const auto [inside, over] = std::minmax({parent->Height(), parent->Width() / ratio});
        rectangle.SetSize(Vec2(ratio, 1) * (mode == AspectMode::FitParent ? inside : over));
    }
}

} // namespace engine
