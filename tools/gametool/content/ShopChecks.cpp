#include "content/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "gametool/content/ContentCheck.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"

namespace gametool {
namespace {

using namespace engine;

std::string ProductDataFile(const std::string& name)
{
    return fmt::format("SettingsBundles/{}.txt", name);
}

/// The bank's products are read from a text file when the shop starts, long after the game has started: a file that
/// it would refuse must not ship.
void CheckProductData(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    if (fileName.ends_with("StoreProductsData.txt"))
        IapController::ReadProductElements(*source.Load<TextAsset>(fileName),
                                           [](const Json& element) { IAPMobileProduct product(element); });
    // Without the file of its channel the game runs on and the bank only says that it cannot open: it would never sell
    // a pack there.
    if (EqualsIgnoreCase(fileName, "windows/shop/BankShopPopup.mould")) {
        const std::vector<std::string> files = source.FileNames();
        for (const std::string& name : ResourceManager::ProductDataNames())
            if (const std::string file = ProductDataFile(name);
                std::ranges::none_of(files, [&](const std::string& each) { return EqualsIgnoreCase(each, file); }))
                place.Report(fmt::format("{} is missing, so the bank would have no pack to sell", file));
    }
}

const Registered<ContentCheck> checks{{.name = "product data", .file = CheckProductData}};

} // namespace
} // namespace gametool
