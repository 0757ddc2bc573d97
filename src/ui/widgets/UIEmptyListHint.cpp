#include "ui/widgets/UIEmptyListHint.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

ENGINE_TYPE(UIEmptyListHint, Component);

void UIEmptyListHint::Describe(TypeBuilder<UIEmptyListHint>& type)
{
    ENGINE_REQUIRED(type, rows, hint);
}

void UIEmptyListHint::Refresh()
{
    // Rows that are going at the end of this frame count as gone already.
    const auto& children = rows->Children();
    const bool empty = std::ranges::none_of(
        children, [](const Ref<SceneObject>& row) { return row && !row->IsDestroyed() && row->IsActiveSelf(); });
    hint->SetActive(empty);
}

void UIEmptyListHint::Hide()
{
    hint->SetActive(false);
}
