/*
 * Places a sprite's rectangle around its pivot and sends it to the draw list as a plain quad, a
 * tiled quad or a nine-sliced mesh. Flipping is a matrix applied before the object's own, so that
 * bounds and drawing mirror about the pivot alike.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/reflect/Describe.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ENGINE_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    ENGINE_FIELDS(type, sprite, color, flipX, flipY, grey, blend, size, tiled);
}

Rect SpriteRenderer::UnflippedBounds() const
{
    if (!sprite)
        return {};
    return size == Vec2(0) ? sprite->Bounds() : Rect::FromCorners(-sprite->pivot * size, (1.f - sprite->pivot) * size);
}

Mat4 SpriteRenderer::Flip() const
{
    return glm::scale(Mat4(1), Vec3(flipX ? -1 : 1, flipY ? -1 : 1, 1));
}

Rect SpriteRenderer::LocalBounds() const
{
    return BoxAround(UnflippedBounds(), Flip());
}

Rect SpriteRenderer::WorldBounds() const
{
    return BoxAround(LocalBounds(), Owner()->WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!sprite || color.a <= 0)
        return;
    const Rect rect = UnflippedBounds();
    const Mat4 toWorld = Owner()->WorldMatrix() * Flip();
    const Brush brush{sprite.get(), color, SharedMaterial().get(), blend, grey, tiled};
    // At its own size a sprite has nothing to repeat or slice, so the plain rectangle will do.
    if (size == Vec2(0) || !(tiled || sprite->HasBorder()))
        return list.Add(rect, toWorld, brush);

    Mesh mesh;
    // Tiling wins over a border. A size of 3 x 2 units with a sprite of one unit gives coordinates
    // up to (3, 2), hence six tiles.
    if (tiled)
        mesh.AddQuad(rect, Rect::FromCorners(Vec2(0), size / sprite->Bounds().Size()));
    else
        mesh.AddSliced(rect, *sprite, 1 / sprite->pixelsPerUnit);
    list.Add(mesh, toWorld, brush);
}

} // namespace engine
