#pragma once

#include "shop/bank/ProductViews.h"
#include "ui/containers/UIContainer.h"

/// The booster packs that the offers sell at the bank, filled once.
class UIPacksContainer : public UIContainer<UIPack, std::shared_ptr<IAPProduct>> {
public:
    static void Describe(TypeBuilder<UIPacksContainer>& type);

    std::string GetKey(const std::shared_ptr<IAPProduct>& origin) const override;
    void UpdateContainer();

private:
    bool _initialized = false;
};

/// The bank's coin products, filled once.
class UIProductsContainer : public UIContainer<UIProduct, std::shared_ptr<IAPProduct>> {
public:
    static void Describe(TypeBuilder<UIProductsContainer>& type);

    std::string GetKey(const std::shared_ptr<IAPProduct>& origin) const override;
    void UpdateContainer();

private:
    bool _initialized = false;
};
