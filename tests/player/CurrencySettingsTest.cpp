/*
 * Checks how currency lookups combine two lists, and what they return when an entry, picture or
 * effect is missing. The first two tests run against a small wallet asset that the fixture builds
 * and loads, so their expected values follow from that JSON alone. The last one reads the shipped
 * settings through ResourceManager, so it fails when game data lacks a picture.
 */
#include "player/CurrencySettings.h"
#include "player/BagItemResource.h"

#include "content/ResourceManager.h"
#include "engine/graphics/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CurrencySettingsTest : public EngineTest {
protected:
    CurrencySettingsTest()
    {
        // Coins appears twice to show that the first entry wins (1000, not 5). Materials has no
        // sprite, Shield is in both lists with different pictures, and Hallowen is only in the
        // second.
        AddAsset("Wallet.asset", R"({"type": "CurrencySettings",
            "availableCurrency": [
                {"type": "Coins", "sprite": "ui/icons#coin", "startValue": 1000},
                {"type": "Coins", "sprite": "ui/icons#star", "startValue": 5},
                {"type": "Materials", "startValue": 7, "effect": "@effects/Pop"},
                {"type": "Shield", "sprite": "player/icons#Shield"}],
            "additionalCurrency": [
                {"type": "Shield", "sprite": "player/icons#Key", "effect": "@effects/Stars"},
                {"type": "Hallowen", "sprite": "player/icons#Hallowen", "effect": "@effects/SparkleBurst"}]})");
        settings = Assets::Load<CurrencySettings>("Wallet");
    }

    Asset<CurrencySettings> settings;
};

TEST_F(CurrencySettingsTest, TheWalletListWinsAndAnItemWithoutPictureCountsAsAbsent)
{
    EXPECT_EQ(settings->Find(SoftCurrencyType::Coins).startValue, 1000);
    EXPECT_TRUE(settings->HasItem(SoftCurrencyType::Coins));
    EXPECT_FALSE(settings->HasItem(SoftCurrencyType::Materials));
    EXPECT_EQ(settings->Find(SoftCurrencyType::Materials).startValue, 7);

    // Stars is not in the fixture either, so this result is a blank item and not a listed one; its
    // type alone doesn't prove a match.
    const CurrencySettingsItem unlisted = settings->Find(SoftCurrencyType::BarrelOfHoney);
    EXPECT_EQ(unlisted.type, SoftCurrencyType::Stars);
    EXPECT_FALSE(unlisted.sprite || unlisted.effect);
    EXPECT_EQ(unlisted.startValue, 0);
    // Hallowen does have a picture, but only in the second list, which HasItem ignores.
    EXPECT_FALSE(settings->HasItem(SoftCurrencyType::Hallowen));
}

TEST_F(CurrencySettingsTest, PicturesAndEffectsOfTheOtherCurrenciesComeFromTheSecondList)
{
    // Only the second list is asked for a picture; an effect comes from the wallet's list first.
    EXPECT_FALSE(settings->FindSprite(SoftCurrencyType::Coins));
    EXPECT_EQ(settings->FindSprite(SoftCurrencyType::Shield), Assets::Load<Sprite>("player/icons#Key"));
    // Shield's wallet entry has no effect, so the search goes on to the second list.
    EXPECT_EQ(settings->FindEffect(SoftCurrencyType::Shield)->Name(), "Stars");
    EXPECT_EQ(settings->FindEffect(SoftCurrencyType::Materials)->Name(), "Pop");
    EXPECT_EQ(settings->FindEffect(SoftCurrencyType::Hallowen)->Name(), "SparkleBurst");
    EXPECT_FALSE(settings->FindEffect(SoftCurrencyType::Coins));
}

TEST_F(CurrencySettingsTest, TheShippedListsHaveAPictureForEveryCurrencyAndBagItem)
{
    const auto shipped = ResourceManager::GetCurrencySettings();
    for (const SoftCurrencyType type : EnumValues<SoftCurrencyType>())
        EXPECT_TRUE(shipped->HasItem(type) || shipped->FindSprite(type)) << EnumName(type);
    // For these three a picture in the second list is not enough.
    for (const SoftCurrencyType type : {SoftCurrencyType::Stars, SoftCurrencyType::Coins, SoftCurrencyType::Materials})
        EXPECT_TRUE(shipped->HasItem(type)) << EnumName(type);

    const auto bag = ResourceManager::GetBagItemSettings();
    for (const auto& item : bag->bagData)
        EXPECT_TRUE(bag->GetSpriteByID(item.id)) << item.id;
    // An unknown id must yield no picture, otherwise a fallback sprite could satisfy the loop
    // above.
    EXPECT_FALSE(bag->GetSpriteByID(-1));
}

} // namespace
