#pragma once

#include "core/Basics.h"

namespace engine {
class LineGraphic;
}

/// Spreads objects evenly along a line.
class UILineRendererLayout : public Component {
public:
    static void Describe(TypeBuilder<UILineRendererLayout>& type);

    const std::vector<Ref<SceneObject>>& Childrens() const { return m_childrens; }
    /// Places them at once.
    void SetChildrens(std::vector<Ref<SceneObject>> children);

    Ref<engine::LineGraphic> lineRenderer;

private:
    std::vector<Ref<SceneObject>> m_childrens;
};
