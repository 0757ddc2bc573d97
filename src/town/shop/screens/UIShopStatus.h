#pragma once

#include "core/Basics.h"
#include "town/shop/ShopStatus.h"
#include "ui/UiFwd.h"

/// One of a shop card's three faces: for a buyable, a locked or a bought item. It shows the item's picture, copied
/// from the item's icon object the first time.
class UIShopStatus : public Component {
public:
    static void Describe(TypeBuilder<UIShopStatus>& type);

    /// Shows the face; a copy of the icon goes under `position` unless the face has one already.
    void SetStatus(Shop::Status shown, Ref<SceneObject> iconTemplate);
    void Disable() { Owner()->SetActive(false); }

    /// Where the picture goes.
    Ref<SceneObject> position;
    Shop::Status status = Shop::Status::unlocked;
    Ref<engine::Image> back;
    /// The copy of the picture; made once.
    Ref<SceneObject> icon;
};
