#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// `Auto` is `Sliced` for a sprite with a border, else `Simple`.
ENGINE_ENUM(ImageMode, Auto, Simple, Sliced, Tiled, Filled);
/// The way in which a filled image grows. The radial ones start at twelve o'clock.
ENGINE_ENUM(ImageFill, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A sprite, or without one a plain colour, over a UI rectangle. If it has no size when it is created, it takes the
/// sprite's.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { SetForLayout(sprite, value); }
    const Sprite* ShownSprite() const override { return overrideSprite ? overrideSprite.get() : sprite.get(); }

    /// The sprite's size in UI units: one to a pixel at 100 pixels per unit.
    Vec2 NativeSize() const;
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    /// Limited to 0..1.
    void SetFillAmount(float amount);

    SizeRequest Measure(Axis axis) override;

    ImageMode mode = ImageMode::Auto;
    ImageFill fillDirection = ImageFill::Right;
    /// Simple and filled images shrink to the sprite's proportions.
    bool preserveAspect = false;
    /// Whether a sliced image has its middle.
    bool fillCenter = true;
    /// Enlarges the border of a sliced image and the tiles of a tiled one.
    float borderScale = 1;
    /// Shown instead of the sprite while it is set; controls use it for their states.
    Asset<Sprite> overrideSprite;

protected:
    void OnCreate() override;
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void BuildMesh(Mesh& mesh) override;

private:
    ImageMode ShownMode() const;

    Asset<Sprite> sprite;
    float fillAmount = 1;
};

} // namespace engine
