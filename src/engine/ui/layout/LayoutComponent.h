#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// A component whose presence and fields bear on layout.
class LayoutComponent : public UiComponent {
public:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnFieldsChanged() override { MarkLayoutDirty(); }
};

} // namespace engine
