/*
 * Sizes a backdrop and then scales it up by how far the screen's proportions differ from the
 * design's. The derived component chooses the size first and leaves the scaling to its base.
 */
#include "ui/layout/TextureScreentAdapter.h"

#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

ENGINE_TYPE(TextureScreentObject, Component);
ENGINE_TYPE(TextureScreentAdapter, TextureScreentObject);
ENGINE_TYPE(TextureScreentAdapter2, Component);
ENGINE_TYPE(TextureScreentAdapter3, Component);

void TextureScreentObject::OnCreate()
{
    constexpr float designRatio = UIConstants::DesignWidth / UIConstants::DesignHeight;
    const float ratio = Screen::Size().x / Screen::Size().y;
    // One of the two quotients is at least 1, so the backdrop isn't shrunk. For a 9:16 design, a
    // 1080 by 2400 screen has a ratio of 0.45, and 0.5625 / 0.45 gives a scale of 1.25.
    Owner()->SetLocalScale({Vec2(std::max(ratio / designRatio, designRatio / ratio)), 1});
}

void TextureScreentAdapter::Describe(TypeBuilder<TextureScreentAdapter>& type)
{
    ENGINE_FIELDS(type, enableSetSize, setSize);
}

void TextureScreentAdapter::OnCreate()
{
    if (enableSetSize) {
        RectTransform::Of(Owner()).SetSizeDelta(setSize);
    } else {
        // Either kind of image may be absent; its step is then skipped.
        if (const Ref<Image> image = GetComponent<Image>())
            image->SetNativeSize();
        if (const Ref<RawImage> image = GetComponent<RawImage>())
            image->SetNativeSize();
    }
    TextureScreentObject::OnCreate();
}
