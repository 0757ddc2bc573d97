/*
 * Keeps the enabled masks in a shared set and draws a renderer through those that apply to it. The
 * renderer's own commands are bracketed in the draw list, in a fixed order: begin, shapes, apply,
 * draw, pop.
 */
#include "engine/graphics/SpriteMask.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"

namespace engine {

ENGINE_TYPE(SpriteMask, Component);

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type)
{
    ENGINE_FIELDS(type, sprite, alphaCutoff, scope, minOrder, maxOrder);
}

void SpriteMask::DrawMasked(Renderer& renderer, DrawList& list)
{
    if (renderer.masking == MaskSide::None)
        return renderer.Draw(list);

    std::vector<const SpriteMask*> masks;
    std::ranges::copy_if(EnabledSet<SpriteMask>::All(), std::back_inserter(masks),
                         [&](const SpriteMask* mask) { return mask->AppliesTo(renderer); });
    // Without a mask everything lies outside: art that shows outside is drawn plainly, and art
    // that shows inside not at all.
    if (masks.empty()) {
        if (renderer.masking == MaskSide::Outside)
            renderer.Draw(list);
        return;
    }

    list.BeginMask();
    for (const SpriteMask* mask : masks) {
        Mesh shape;
        shape.AddQuad(mask->sprite->Bounds());
        list.AddMaskShape(shape, mask->Owner()->WorldMatrix(), mask->sprite.get(), mask->alphaCutoff);
    }
    list.ApplyMask(renderer.masking);
    renderer.Draw(list);
    list.PopMask();
}

bool SpriteMask::AppliesTo(const Renderer& renderer) const
{
    const int order = renderer.SortingOrder();
    // Both ends of the order range count. Masks without a sprite are refused here, which is why
    // DrawMasked can use the sprite unchecked.
    return sprite && order >= minOrder && order <= maxOrder && (!scope || renderer.Owner()->IsInside(scope));
}

void SpriteMask::OnEnable()
{
    EnabledSet<SpriteMask>::Add(*this);
}

void SpriteMask::OnDisable()
{
    EnabledSet<SpriteMask>::Remove(*this);
}

} // namespace engine
