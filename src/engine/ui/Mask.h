#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Cuts its children to the shape of the graphic on its object, whatever that graphic's colour; make it clear to see
/// only the children. Pointers are cut to the rectangle. A `RectMask` is much cheaper.
class Mask : public UiComponent {
public:
    void BeginChildren(DrawList& list) override;
    void EndChildren(DrawList& list) override;
    bool AdmitsPointer(Vec3 worldPoint) const override;
};

} // namespace engine
