#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

class SpecialOffer;
class UIBaseSpecialOfferPopup;

/// How an offer looks: its popup, its texts, its sale icon and the names of its reward elements.
class SpecialOfferSO : public engine::Resource {
public:
    static void Describe(TypeBuilder<SpecialOfferSO>& type);

    /// Opens the offer's popup, or does nothing without one.
    void ShowPopup(const std::shared_ptr<SpecialOffer>&) { Pending(); }
    /// The offer's own popup, made on first use; none while its template cannot be had.
    Ref<UIBaseSpecialOfferPopup> GetSpecialOfferPopup(const std::shared_ptr<SpecialOffer>&)
    {
        Pending();
        return {};
    }
    /// Puts the offer's sale icon on the town screen.
    void ShowNotificationItem(const std::shared_ptr<SpecialOffer>&) { Pending(); }

    std::string popupName;
    std::string titleTextKey;
    std::string descriptionTextKey;
    std::string buttonTextKey;
    std::string soldOutButtonTextKey;
    std::string percentTextKey;
    std::string saleNotificationName;
    std::string saleTextKey;
    std::string rewardPrefabNameTemplate;
};
