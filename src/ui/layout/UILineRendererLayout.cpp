/*
 * Spreads a list of objects along a line, in list order.
 */
#include "ui/layout/UILineRendererLayout.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/LineGraphic.h"

ENGINE_TYPE(UILineRendererLayout, Component);

void UILineRendererLayout::Describe(TypeBuilder<UILineRendererLayout>& type)
{
    ENGINE_REQUIRED(type, lineRenderer);
}

void UILineRendererLayout::SetChildrens(std::vector<Ref<SceneObject>> children)
{
    m_childrens = std::move(children);
    // Asks for as many points as there are objects. They are used as local positions, so the
    // objects follow the drawn line if their parent shares its local space.
    const std::vector<Vec2> points = lineRenderer->EvaluatePoints(static_cast<int>(m_childrens.size()));
    for (size_t i = 0; i < m_childrens.size(); ++i)
        m_childrens[i]->SetLocalPosition({points.at(i), 0});
}
