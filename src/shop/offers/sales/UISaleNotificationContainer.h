#pragma once

#include "shop/offers/sales/UISaleNotificationElement.h"
#include "ui/containers/UIContainer.h"

/// The sale icons of the town screen, one for each offer, newest first; a hidden icon is kept and shown again.
class UISaleNotificationContainer : public UIContainer<UISaleNotificationElement, std::shared_ptr<SpecialOffer>> {
public:
    static void Describe(TypeBuilder<UISaleNotificationContainer>& type);

    void ShowNotification(const std::shared_ptr<SpecialOffer>& offer);
    Ref<UISaleNotificationElement> Add(const std::shared_ptr<SpecialOffer>& offer) override;
    void HideNotification();
    std::string GetKey(const std::shared_ptr<SpecialOffer>& offer) const override;
    /// A copy of the icon that the offer's look names; none without a look or an icon.
    Ref<UISaleNotificationElement> GetInstance(const std::shared_ptr<SpecialOffer>& offer) override;
};
