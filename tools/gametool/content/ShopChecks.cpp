#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "gametool/content/ContentCheck.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"

namespace gametool {
namespace {

using namespace engine;

/// The bank's products are read from a text file when the shop starts, long after the game has started: a file that
/// it would refuse must not ship.
void CheckProductData(const ContentPlace&, AssetSource& source, const std::string& fileName)
{
    if (fileName.ends_with("StoreProductsData.txt"))
        IapController::ReadProductElements(*source.Load<TextAsset>(fileName),
                                           [](const Json& element) { IAPMobileProduct product(element); });
}

const Registered<ContentCheck> checks{{.name = "product data", .file = CheckProductData}};

} // namespace
} // namespace gametool
