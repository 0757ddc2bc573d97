/*
 * Keeps each product once under its key, for lookups, and keeps the bank's products in a second
 * list that preserves their order and may repeat a key.
 */
#include "shop/iap/IAPProductsStorage.h"

#include "shop/iap/IAPProduct.h"

void IAPProductsStorage::AddNewProductItem(const std::shared_ptr<IAPProduct>& product)
{
    if (product)
        _dict.try_emplace(product->Key, product);
}

void IAPProductsStorage::AddBankProduct(const std::shared_ptr<IAPProduct>& product)
{
    if (!product)
        return;
    AddNewProductItem(product);
    // The list takes the very product passed in, even when the map kept an earlier one under that
    // key.
    _bankProducts.push_back(product);
}

void IAPProductsStorage::AddSpecialOfferProduct(const std::shared_ptr<IAPProduct>& product)
{
    AddNewProductItem(product);
}

std::shared_ptr<IAPProduct> IAPProductsStorage::GetItemByProductKey(const std::string& key) const
{
    const auto found = _dict.find(key);
    return found != _dict.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<IAPProduct>> IAPProductsStorage::GetProducts() const
{
    std::vector<std::shared_ptr<IAPProduct>> products;
    // The map yields products in key order, not in the bank's order.
    for (const auto& [key, product] : _dict)
        products.push_back(product);
    return products;
}

std::shared_ptr<FBProduct> IAPProductsStorage::GetFbProductByFBKey(const std::string& fbKey) const
{
    // Scans every product, skipping other kinds.
    for (const auto& [key, product] : _dict)
        if (auto facebook = std::dynamic_pointer_cast<FBProduct>(product); facebook && facebook->FBKey == fbKey)
            return facebook;
    return nullptr;
}
