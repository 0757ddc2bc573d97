#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class IAPProduct;
class FBProduct;

/// Every product by its key, and the bank's products in the order of the product data.
class IAPProductsStorage {
public:
    /// Keeps the first product stored under a key.
    void AddNewProductItem(const std::shared_ptr<IAPProduct>& product);
    /// Listed in the bank even when its key was taken, so the bank then shows the stored product twice.
    void AddBankProduct(const std::shared_ptr<IAPProduct>& product);
    void AddSpecialOfferProduct(const std::shared_ptr<IAPProduct>& product);

    std::shared_ptr<IAPProduct> GetItemByProductKey(const std::string& key) const;
    const std::vector<std::shared_ptr<IAPProduct>>& GetBankProducts() const { return _bankProducts; }
    /// Bank and offer products alike.
    std::vector<std::shared_ptr<IAPProduct>> GetProducts() const;
    std::shared_ptr<FBProduct> GetFbProductByFBKey(const std::string& fbKey) const;

private:
    std::map<std::string, std::shared_ptr<IAPProduct>> _dict;
    std::vector<std::shared_ptr<IAPProduct>> _bankProducts;
};
