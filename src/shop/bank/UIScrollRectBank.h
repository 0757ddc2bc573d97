#pragma once

#include "ui/layout/UIScrollRect.h"

class UIBankShopPopup;
class UIPacksContainer;

/// The paged strip over the bank's list, whose tab highlights light up with the page in view.
class UIScrollRectBank : public UIScrollRect {
public:
    static void Describe(TypeBuilder<UIScrollRectBank>& type);

    void Init() override;
    void Update() override;
    /// Lights each highlight in use by how near its page is to the view.
    void ShadeTabs();
    /// The highlights in page order: offers, packs, coins, as far as each is shown.
    void RebuildActiveTabs(bool offers, bool packs, bool coins);
    /// Shows the tab buttons of the pages that the strip holds: packs where there are any, offers where there is a page
    /// beyond packs and coins, coins where there is more than one page. Any of them may be missing.
    static void UpdateTabs(Ref<UIScrollRectBank> strip, Ref<UIPacksContainer> packsContainer,
                           Ref<engine::Button> offersTabButton, Ref<engine::Button> packsTabButton,
                           Ref<engine::Button> coinsTabButton);

    Ref<UIBankShopPopup> bank;
    /// [0] coins, [1] packs, [2] offers.
    std::vector<Ref<engine::Image>> tabs;
    std::vector<Ref<engine::Image>> activeTabs;
    Color color{1, 1, 1, 1};
    /// What holds the strip, where it shares its room with more: there only while the strip has a page.
    Ref<SceneObject> frame;

private:
    bool Moving() const;
};
