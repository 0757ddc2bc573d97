/*
 * Ties the text block to the UI: its box is the object's rectangle, and changed text asks for a
 * new layout while the component is active.
 */
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/text/DescribeText.h"

namespace engine {

ENGINE_TYPE(Text, Graphic);

void Text::Describe(TypeBuilder<Text>& type)
{
    DescribeText(type);
}

SizeRequest Text::Measure(Axis axis)
{
    // Height depends on the width that the text wraps in, so it is measured with the present box;
    // the preferred width must not depend on that box.
    return {.preferred = PreferredSize(axis == AxisX ? 0 : TextBox().width)[axis]};
}

void Text::OnFieldsChanged()
{
    ForgetLayout();
    OnTextChanged();
}

void Text::Draw(DrawList& list, const Brush& brush)
{
    DrawText(list, glm::translate(Owner()->WorldMatrix(), Vec3(-scroll, 0, 0)), brush);
}

Rect Text::TextBox() const
{
    return Rectangle().LocalRect();
}

void Text::OnTextChanged()
{
    if (IsActiveAndEnabled())
        MarkLayoutDirty();
}

} // namespace engine
