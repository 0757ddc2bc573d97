#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Camera;

/// The place of a sorting layer, back to front: "BackGround" (-1), "Default" (0), "Particles", "UI",
/// "ParticlesOnUI". Other names count as "Default".
int SortingLayerRank(std::string_view name);

/// A component that draws while it is enabled: by sorting layer, then order, then far to near, then age.
/// Subclasses that override `OnEnable` or `OnDisable` call these too.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The enabled renderers that a camera sees, in drawing order; null asks for the overlay.
    static std::vector<Renderer*> SeenBy(const Camera* camera);

    /// Adds its triangles. Called only when a picture is made, so it must not change the game's state.
    virtual void Draw(DrawList& list) = 0;
    /// By default, whether the camera shows the object's layer. A null camera is the overlay, which is drawn after
    /// all cameras with world space being screen pixels.
    virtual bool IsSeenBy(const Camera* camera) const;

    /// True for a canvas: it draws the renderers below it in hierarchy order, except those that name a sorting layer.
    virtual bool HostsRenderers() const { return false; }
    bool NamesSortingLayer() const { return sortingLayer != "Default"; }

    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetSorting(std::string layer, int order);

    /// The material as it is shared with other renderers; may be null.
    const Asset<Material>& SharedMaterial() const { return material; }
    void SetMaterial(Asset<Material> shared);
    /// A material that only this renderer uses, copied from the shared one when first asked for.
    Material& OwnMaterial();

    /// Whether the `SpriteMask`s in range show or hide it.
    MaskSide masking = MaskSide::None;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Asset<Material> material;
    Asset<Material> ownMaterial;
};

} // namespace engine
