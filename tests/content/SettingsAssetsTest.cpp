/*
 * Empties one settings asset after another and expects the first use of each to throw an exception
 * that names the file. All rows run in a single test and an emptied asset stays empty for the rows
 * after it, so the order of the table matters.
 */
#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "content/localization/LocalizationSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/content/ChipIndexDataBase.h"
#include "match3/level/Match3Settings.h"
#include "match3/session/rules/TaskDataBase.h"
#include "player/CurrencySettings.h"
#include "player/boosters/BoostersSettings.h"
#include "support/EngineTest.h"
#include "ui/windows/PopupsPrefabSettings.h"

namespace {

using testing::HasSubstr;

using SettingsAssetsTest = EngineTest;

TEST_F(SettingsAssetsTest, AnEmptySettingsAssetIsAnErrorThatNamesItsFileInPlaceOfACrash)
{
    const std::pair<const char*, std::function<void()>> settings[] = {
        {"SettingsBundles/GameSettings.asset", [] { ResourceManager::GetGameSettings(); }},
        {"SettingsBundles/LocalizationSettings.asset", [] { Language::Settings(); }},
        {"CurrencySettings.asset", [] { ResourceManager::GetCurrencySettings(); }},
        {"Match3Settings.asset", [] { ResourceManager::GetMatch3Settings(); }},
        {"PopupsPrefabSettings.asset", [] { ResourceManager::GetPopupPrefabIndexSettings(); }},
        {"Match3/ChipIndexDataBase.asset", [] { ResourceManager::GetChipIndexSettings(); }},
        {"Match3/TaskDataBase.asset", [] { ResourceManager::GetTaskSettings(); }},
        // The others look here first, so it goes last.
        {"GeneralSettings.asset", [] { ResourceManager::GetGeneralSettings()->DebugMode(); }},
    };
    for (const auto& [file, use] : settings) {
        AddAsset(file, "");
        // Clearing comes between the replacement and the use: settings kept from an earlier load
        // would hide the emptied file.
        ResourceManager::ClearCache();
        // The matcher calls the function itself, so it is handed over uncalled.
        EXPECT_THAT(use,
                    testing::ThrowsMessage<std::exception>(HasSubstr(std::string(file) + ": the game cannot go on")));
        // Errors left by this row are dropped so that they do not carry over to the next.
        engine::TakeErrors();
    }
}

} // namespace
