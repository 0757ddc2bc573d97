/*
 * Turns a progress value into numbered step elements, lays them out and, if asked, colours the
 * line up to the current one.
 */
#include "ui/widgets/UIProgressLine.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/LineGraphic.h"
#include "ui/containers/InstantiateExtension.h"
#include "ui/layout/UILineRendererLayout.h"
#include "ui/widgets/UIEventStateElement.h"

ENGINE_TYPE(UIProgressLine, Component);

void UIProgressLine::Describe(TypeBuilder<UIProgressLine>& type)
{
    ENGINE_REQUIRED(type, layout, prefab);
    ENGINE_FIELDS(type, useGradient, keyColor);
}

void UIProgressLine::SetData(int maxValue, int needValue, int, bool)
{
    // Existing steps are reused and only missing ones cloned: with maxValue at 5 and two present,
    // two are added.
    while (std::ssize(elements) < maxValue - 1)
        elements.push_back(InstantiateExtension::InstantiateClone(prefab, layout->Owner(), Sibling::SetAsLastSibling));
    std::vector<Ref<SceneObject>> steps;
    for (int i = 0; i < std::ssize(elements); ++i) {
        // States go by the zero-based index, labels by one more: with needValue at 2, steps 1 and
        // 2 are done and step 3 is current.
        elements[i]->SetState(State(i, needValue), i + 1);
        steps.push_back(elements[i]->Owner());
    }
    layout->SetChildrens(std::move(steps));
    if (useGradient) {
        // The last index is maxValue - 2, so with maxValue at 5 and needValue at 1 the colour
        // reaches 1/3 of the line. The divisor is held at 1 for short lines.
        const float reached =
            engine::Clamp01(static_cast<float>(needValue) / static_cast<float>(std::max(maxValue - 2, 1)));
        layout->lineRenderer->gradient.colorKeys = {{keyColor, 0}, {keyColor, reached}, {Color::White(), 1}};
    }
}
