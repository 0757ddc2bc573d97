/*
 * Puts a given picture on the fragment's image; the count and the badge are public for others to
 * set.
 */
#include "player/popups/UIDebrisItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(UIDebrisItem, Component);

void UIDebrisItem::Describe(TypeBuilder<UIDebrisItem>& type)
{
    ENGINE_FIELDS(type, img, count, notification);
}

void UIDebrisItem::SetImage(Asset<Sprite> sprite)
{
    img->SetSprite(std::move(sprite));
}
