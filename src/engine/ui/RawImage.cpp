/*
 * Draws `picture`, or the part of it that `uvRect` selects, as one quad over the rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(RawImage, Graphic);

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    ENGINE_FIELDS(type, picture, uvRect);
}

void RawImage::SetNativeSize()
{
    if (!picture)
        return;
    // Anchors that coincide leave no space between them, so the size delta set next is the whole
    // size.
    Rectangle().SetAnchorMax(Rectangle().AnchorMin());
    Rectangle().SetSizeDelta(picture->Size() * uvRect.Size());
}

void RawImage::BuildMesh(Mesh& mesh)
{
    mesh.AddQuad(Rectangle().LocalRect(), uvRect);
}

} // namespace engine
