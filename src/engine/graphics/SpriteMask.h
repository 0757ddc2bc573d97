#pragma once

#include "engine/graphics/Renderer.h"

#include <limits>

namespace engine {

/// An invisible shape that shows or hides the renderers whose `masking` asks for it.
class SpriteMask : public Component {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);

    /// Draws a renderer through the enabled masks that apply to it.
    static void DrawMasked(Renderer& renderer, DrawList& list);

    Asset<Sprite> sprite;
    /// The shape is solid wherever the sprite's alpha reaches this; 0 keeps the sprite's soft alpha.
    float alphaCutoff = 0;
    /// When set, only renderers on or under this object are masked.
    Ref<SceneObject> scope;
    /// The sorting orders that it applies to.
    int minOrder = std::numeric_limits<int>::min();
    int maxOrder = std::numeric_limits<int>::max();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool AppliesTo(const Renderer& renderer) const;
};

} // namespace engine
