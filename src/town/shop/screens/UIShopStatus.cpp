/*
 * Shows one face of a card and gives it a picture, copied from the item's icon object, the first
 * time one is available.
 */
#include "town/shop/screens/UIShopStatus.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(UIShopStatus, Component);

void UIShopStatus::Describe(TypeBuilder<UIShopStatus>& type)
{
    ENGINE_REQUIRED(type, position, back);
    ENGINE_FIELDS(type, status);
}

void UIShopStatus::SetStatus(Shop::Status shown, Ref<SceneObject> iconTemplate)
{
    Owner()->SetActive(true);
    // A face that has its copy ignores later templates. When the template is missing, the face
    // shows without a picture and the next call tries again.
    if (!icon && iconTemplate) {
        icon = engine::Instantiate(iconTemplate, position);
        icon->SetLocalPosition(Vec3(0));
        icon->SetLocalScale(Vec3(1));
        icon->SetAsLastSibling();
        icon->SetActive(true);
    }
    status = shown;
}
