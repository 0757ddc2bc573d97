#pragma once

#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"

class UIElementPlacement;
class UISpecialOfferElement;

/// The popup of packs that are bought one by one: an element for each pack.
class UICombinedSpecialOfferPopup : public UIBaseSpecialOfferPopup {
public:
    static void Describe(TypeBuilder<UICombinedSpecialOfferPopup>& type);

    using UIBaseSpecialOfferPopup::OpenWindow;
    void OpenWindow(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;
    void Init(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;

    /// One place for each pack.
    Ref<UIElementPlacement> _childOffersPlacement;
    std::vector<Ref<UISpecialOfferElement>> _elements;

private:
    void UpdateChildElements();
};
