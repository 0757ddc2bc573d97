#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

struct Mesh;

/// Changes the mesh of the graphic on its object, each time that is drawn. Effects run in component order.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

} // namespace engine
