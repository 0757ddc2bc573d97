/*
 * Shows a sprite at its native size and moves the rectangle so that the sprite's own pivot lands
 * on the anchor.
 */
#include "ui/effects/UIImageWithAnchor.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

ENGINE_TYPE(UIImageWithAnchor, Component);

void UIImageWithAnchor::Describe(TypeBuilder<UIImageWithAnchor>& type)
{
    ENGINE_FIELDS(type, ignoreX, ignoreY);
}

void UIImageWithAnchor::SetSprite(Asset<Sprite> sprite)
{
    const Ref<Image> image = GetComponent<Image>();
    // The sprite goes in first, because the native size is taken from it.
    image->SetSprite(sprite);
    image->SetNativeSize();
    const Vec3 scale = Owner()->LocalScale();
    const Vec2 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1);
    // The pivot is converted from sprite pixels to UI units and negated. If both densities are
    // equal, a pivot of (30, 20) gives (-30, -20), or (30, -20) when x is mirrored.
    const Vec2 offset =
        -UIConstants::REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit * sign * sprite->PivotInPixels();
    const Vec2 before = image->Rectangle().AnchoredPosition();
    image->Rectangle().SetAnchoredPosition({ignoreX ? before.x : offset.x, ignoreY ? before.y : offset.y});
}
