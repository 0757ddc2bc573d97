#pragma once

#include "ui/layout/UIScrollRect.h"

class UIBankShopPopup;

/// The paged strip over the bank's list, whose tab highlights light up with the page in view.
class UIScrollRectBank : public UIScrollRect {
public:
    static void Describe(TypeBuilder<UIScrollRectBank>& type);

    void Init() override;
    void Update() override;
    /// The highlights in page order: offers, packs, coins, as far as each is shown.
    void RebuildActiveTabs(bool offers, bool packs, bool coins);

    Ref<UIBankShopPopup> bank;
    /// [0] coins, [1] packs, [2] offers.
    std::vector<Ref<engine::Image>> tabs;
    std::vector<Ref<engine::Image>> activeTabs;
    Color color{1, 1, 1, 1};

private:
    bool Moving() const;
};
