#pragma once

#include "town/shop/ShopItem.h"

class UICustomizeBuildingShopWindow;

/// A new look for a building. Buying it previews the look on its building in a shop cutscene, whose confirmation
/// window pays for it and hands the look over to the building.
class BuildingShopItem : public ShopItem {
public:
    static void Describe(TypeBuilder<BuildingShopItem>& type);
    static inline const ShopItemAttribute attribute{ShopItemAttribute::BUILDING_SHOP_ITEM};

    void ShowCutsene() override;
    void ShowPopup() override;
    void TrackItem() override;
    void OnChoise(PopupCallbackType type) override;
    void Complete() override;

    std::string LocalizedShopItemDescription() const override { return DescriptionText(); }
    std::string LocalizedBoughtText() const override;

    std::string buildingName;
    std::string skinName;

private:
    static Ref<UICustomizeBuildingShopWindow> ConfirmationWindow();
    /// After a payment that failed: the look and state before the preview, shown at once, as a decline leaves them.
    void TakeBackPreview() const;
    /// Tells the back office and the analytics of the bought look, and gives it to the building, when the building
    /// has it among its looks.
    void UnlockSkin() const;
};
