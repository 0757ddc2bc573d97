#pragma once

#include "core/Basics.h"
#include "ui/windows/AskedBy.h"

#include <memory>

class SpecialOffer;
class UIBaseSpecialOfferPopup;

/// How an offer looks: its popup, its texts, its sale icon and the names of its reward elements. Its popup comes from
/// the UI bundle; the asset itself and the sale icon may also be built in.
class SpecialOfferSO : public engine::Resource {
public:
    static void Describe(TypeBuilder<SpecialOfferSO>& type);

    /// Opens the offer's popup over the town, hiding the town's counters meanwhile; does nothing without a popup.
    /// False when there is no popup to open.
    bool ShowPopup(const std::shared_ptr<SpecialOffer>& offer, AskedBy asker = AskedBy::Game);
    /// The offer's own popup, made on first use as a child popup of the town screen, or as a tab of the bank for a
    /// bank offer; none while the UI bundle is not there, and then the bundle is asked for. None too when the popup's
    /// file is damaged; a player who asked for it is told so.
    Ref<UIBaseSpecialOfferPopup> GetSpecialOfferPopup(const std::shared_ptr<SpecialOffer>& offer,
                                                      AskedBy asker = AskedBy::Game);
    /// Makes the popup, and so the bank's tab, without opening it.
    void AddToBank(const std::shared_ptr<SpecialOffer>& offer) { GetSpecialOfferPopup(offer); }
    /// Puts the offer's sale icon on the town screen.
    void ShowNotificationItem(const std::shared_ptr<SpecialOffer>& offer);
    /// The template of the sale icon, from the UI bundle or built in.
    Ref<SceneObject> GetNotificationElementPrefab() const;

    std::string GetLocalizedTitleText() const;
    /// Empty when it has no description.
    std::string GetLocalizedDescriptionText() const;
    std::string GetLocalizedButtonText() const;
    std::string GetLocalizedSoldOutButtonText() const;
    std::string GetLocalizedPercentText() const;
    std::string GetLocalizedSaleText() const;
    /// The name of a reward element's template: `rewardPrefabNameTemplate` filled with the reward's element name.
    std::string RewardPrefabName(const std::string& elementName) const;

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

/// The look of an offer of packs bought one by one: also the element that shows each pack.
class CombinedSpecialOfferSO : public SpecialOfferSO {
public:
    static void Describe(TypeBuilder<CombinedSpecialOfferSO>& type);

    /// From the UI bundle only.
    Ref<SceneObject> GetMiniPackElementPrefab() const;

    std::string miniPackElementName;
};
