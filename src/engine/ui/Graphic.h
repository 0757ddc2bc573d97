#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Something that a canvas draws and that pointers can land on. A subclass either fills a mesh in `BuildMesh`, which
/// the `MeshEffect`s on its object may then change, or overrides `Draw`. Both run whenever a picture is made, and only
/// then.
class Graphic : public UiComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// A material that only this graphic uses, copied from `material` when first asked for.
    Material& OwnMaterial();

    /// Its triangles in local space, after all effects.
    void MakeMesh(Mesh& mesh);
    /// What the mesh is textured with; null is plain white.
    virtual const Sprite* ShownSprite() const { return nullptr; }

    void Paint(DrawList& list, const Brush& inherited) final;
    bool IsHit(Vec3 worldPoint) const override;

    Color color;
    Asset<Material> material;
    bool grey = false;
    /// Whether pointers land on it, however transparent it is.
    bool catchesPointer = true;

protected:
    /// By default, one quad over the rectangle. Vertices stay white: `color` is applied afterwards.
    virtual void BuildMesh(Mesh& mesh);
    /// The brush holds the sprite, the material, and `color` multiplied by all that is inherited.
    virtual void Draw(DrawList& list, const Brush& brush);

private:
    /// Pointers pass through the round hole that its material may cut.
    bool InRoundHole(Vec3 worldPoint) const;

    std::weak_ptr<Material> ownMaterial;
};

} // namespace engine
