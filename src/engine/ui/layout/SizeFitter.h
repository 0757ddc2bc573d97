#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Gives its object the width or height that its text, image or layout group prefers.
class SizeFitter : public LayoutComponent, public LayoutController {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    void FitSelf(Axis axis) override;

private:
    bool width = false;
    bool height = false;
};

} // namespace engine
