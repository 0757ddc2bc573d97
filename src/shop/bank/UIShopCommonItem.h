#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

#include <memory>

class IAPProduct;
class ISpecialOfferProduct;
class UIPack;
class UIProduct;

namespace engine {
class LayoutElement;
}

/// A row of the bank: a booster pack, a coin product, the video reward or the button that shows the whole list.
class UIShopCommonItem : public Component {
public:
    static void Describe(TypeBuilder<UIShopCommonItem>& type);

    void UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& specialOfferProduct);
    void UpdateUIProduct1(const std::shared_ptr<IAPProduct>& product);
    /// False hides the whole row, while no row follows it. Once rows follow, the row keeps its place, so that none
    /// moves under a finger: false then shows its button greyed and out of use, and a hidden row stays hidden.
    void ShowWatchAdsItem(bool show);
    void ShowUIMore();
    void OnMoreButtonClick();

    Ref<UIPack> uiPack;
    Ref<UIProduct> uiProduct1;
    Ref<SceneObject> watchadsItem;
    Ref<SceneObject> MoreItem;
    Ref<engine::LayoutElement> layoutElement;
    float packsLayoutHeightSize = 320;
    float coinsLayoutHeightSize = 220;

private:
    void SetHeight(float height);
    /// Whether rows come after this one in its list.
    bool IsFollowed() const;
    /// The video's button and label, in use or greyed.
    void SetWatchable(bool watchable);
};
