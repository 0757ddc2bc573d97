/*
 * Checks that a map tip counts as new until the player's level has passed the tip's own, and that
 * a level without a tip has nothing new.
 */
#include "cutscenes/bubbles/MapTipsSettings.h"

#include "content/AssetBundlesLoader.h"
#include "support/TownTest.h"

namespace {

using MapTipsSettingsTest = TownTest;

TEST_F(MapTipsSettingsTest, ATipIsNewAtItsLevelUntilThePlayerHasGonePast)
{
    const Asset<MapTipsSettings> tips = AssetBundlesLoader::GetMapTipsSettings();
    ASSERT_TRUE(tips);
    const MapTipsItem* item = tips->GetMapTipsItem(20);
    ASSERT_TRUE(item);
    EXPECT_FALSE(tips->GetMapTipsItem(21));

    struct Case {
        int reached, level;
        bool unlocked;
    };
    for (const Case c : {Case{12, 20, true}, {20, 20, true}, {21, 20, false}, {12, 21, false}}) {
        ReachLevel(c.reached);
        // The icon starts out filled, so a null afterwards proves that the call cleared it.
        Asset<engine::Sprite> icon = item->IconSp;
        EXPECT_EQ(tips->IsNewMapTipsUnlocked(c.level, icon), c.unlocked) << c.reached << " " << c.level;
        EXPECT_EQ(icon, c.unlocked ? item->IconSp : nullptr);
    }
}

} // namespace
