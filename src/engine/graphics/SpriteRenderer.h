#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Draw(DrawList& list) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// The rectangle it covers in the object's space, and the box around that in the world.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    Blend blend = Blend::Normal;
    /// In units; zero is the sprite's own size. A sprite with a border is nine-sliced to it.
    Vec2 size{0};
    /// Fills `size` by repeating the sprite.
    bool tiled = false;

private:
    Rect UnflippedBounds() const;
    Mat4 Flip() const;
};

} // namespace engine
