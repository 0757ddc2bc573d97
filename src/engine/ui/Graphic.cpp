/*
 * Turns a graphic into a mesh and a brush for the draw list, and decides whether a pointer lands
 * on it. `Paint` combines the inherited brush with the graphic's own settings and passes it to
 * `Draw`, which builds the mesh anew each time.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

ENGINE_TYPE(Graphic, Component);

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    ENGINE_FIELDS(type, color, material, grey, catchesPointer);
}

Material& Graphic::OwnMaterial()
{
    // If `material` has been replaced since the last copy, the two differ and the new one is
    // copied. The weak pointer keeps no discarded copy alive.
    if (!material || material != ownMaterial.lock()) {
        material = material ? material->Copy() : std::make_shared<Material>();
        ownMaterial = material;
    }
    return *material;
}

void Graphic::MakeMesh(Mesh& mesh)
{
    mesh.Clear();
    BuildMesh(mesh);
    if (!mesh.vertices.empty())
        ForEachEnabled<MeshEffect>(*Owner(), [&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
}

void Graphic::Paint(DrawList& list, const Brush& inherited)
{
    Brush brush = inherited;
    brush.tint = inherited.tint * color;
    if (brush.tint.a <= 0)
        return;
    brush.sprite = ShownSprite();
    brush.material = material.get();
    // Grey from above cannot be switched off further down.
    brush.grey |= grey;
    Draw(list, brush);
}

bool Graphic::IsHit(Vec3 worldPoint) const
{
    return catchesPointer && Rectangle().ContainsWorldPoint(worldPoint) && !InRoundHole(worldPoint);
}

bool Graphic::InRoundHole(Vec3 worldPoint) const
{
    const float radius = material ? material->Float("_CircleRadius") : 0;
    const Canvas* canvas = radius > 0 ? Canvas::RootOf(*Owner()) : nullptr;
    if (!canvas)
        return false;
    const Vec2 center(material->Float("_CircleCenterX"), material->Float("_CircleCenterY"));
    // Centre and radius are compared in screen pixels, so the hole does not scale with the canvas.
    return glm::distance(canvas->WorldToScreen(worldPoint), center) < radius;
}

void Graphic::BuildMesh(Mesh& mesh)
{
    mesh.AddQuad(Rectangle().LocalRect());
}

void Graphic::Draw(DrawList& list, const Brush& brush)
{
    // Shared by all graphics, so that drawing allocates nothing.
    static Mesh mesh;
    // `MakeMesh` clears what the previous graphic left. An effect must not draw another graphic
    // meanwhile, as that would overwrite this mesh.
    MakeMesh(mesh);
    list.Add(mesh, Owner()->WorldMatrix(), brush);
}

} // namespace engine
