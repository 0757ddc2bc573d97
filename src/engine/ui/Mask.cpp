/*
 * Clips the children of its object to the shape of the graphic there, or to the plain rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_TYPE(Mask, Component);

void Mask::BeginChildren(DrawList& list)
{
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    Mesh shape;
    // Takes the mesh alone, so the graphic's colour and opacity do not affect the shape.
    if (graphic)
        graphic->MakeMesh(shape);
    else
        shape.AddQuad(Rectangle().LocalRect());
    list.PushMask(shape, Owner()->WorldMatrix(), graphic ? graphic->ShownSprite() : nullptr);
}

void Mask::EndChildren(DrawList& list)
{
    list.PopMask();
}

bool Mask::AdmitsPointer(Vec3 worldPoint) const
{
    // Pointers are tested against the rectangle, not the graphic's shape.
    return Rectangle().ContainsWorldPoint(worldPoint);
}

} // namespace engine
