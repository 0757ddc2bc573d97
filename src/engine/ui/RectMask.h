#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Cuts its children to its rectangle, for the eye and for pointers. It is free to draw, but does not turn with its
/// object.
class RectMask : public UiComponent {
public:
    static void Describe(TypeBuilder<RectMask>& type);

    void BeginChildren(DrawList& list) override;
    void EndChildren(DrawList& list) override;
    bool AdmitsPointer(Vec3 worldPoint) const override;

    Padding padding;
};

} // namespace engine
