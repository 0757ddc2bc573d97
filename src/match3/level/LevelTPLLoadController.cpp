/*
 * Reads the board template with a given number, builds the field's template from it and prepares
 * the rainbow templates. `LoadLevelTPL` drives the sequence, and `GetFieldTPLData` chooses between
 * designer, built-in, downloaded and bundled files. The static `currFieldTPLData` holds the last
 * template read and also serves as the fallback answer, so the order of reads matters.
 */
#include "match3/level/LevelTPLLoadController.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/FieldTPLAssistant.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/records/FieldData.h"
#include "match3/refill/DodController.h"

namespace Match3Engine {
namespace {

using namespace engine;

// The three numbers are 90001 to 90003, with file names "tp90001" to "tp90003".
constexpr int FirstRainbowTemplate = 90001;
constexpr int RainbowTemplateCount = 3;

std::shared_ptr<FieldData> FromBundles(const LevelPlace& place, bool cached)
{
    Log("092411. levelFilePathAndName = {}{}.xml", place.folder, place.fileName);
    if (const auto& last = LevelTPLLoadController::currFieldTPLData; cached && last && last->LevelId == place.fileName)
        return last;
    Log("092411. assetName = {}{}", place.folder, place.fileName);
    Log("xml 20181003.01 【Match3Type.Default】关卡生产模式，返回AB包 [{}] 中的 levelData 数据. -- 非缓存",
        place.fileName);
    const auto document = AssetBundlesLoader::Instance()->GetMatch3LevelTPLData(place.number, place.fileName);
    return document ? document->fieldData : nullptr;
}

} // namespace

ENGINE_TYPE(LevelTPLLoadController, Component);

void LevelTPLLoadController::LoadLevelTPL(int number)
{
    FieldTPLAssistant::main->chipsInFuePresetTplRowLists.clear();
    Log("lvltpl:  [调用GetFieldData]LoadLevel  - levelNum = {} cached = false", number);
    // Cleared first, because `GetFieldTPLData` falls back on this value: without it, a level that
    // has no template would get that of an earlier level.
    currFieldTPLData = nullptr;
    tplNum = number;
    const std::shared_ptr<FieldData> data = GetFieldTPLData(number);
    // Reads more templates through the same function and so can replace `currFieldTPLData`. The
    // board's own template is therefore held in `data`.
    InitRainbowFartTPL();

    DodController::Instance()->usingTPL = data != nullptr;
    if (data)
        FieldTPLAssistant::main->CreateFieldTPL({data->width(), data->height()}, data);
}

std::shared_ptr<FieldData> LevelTPLLoadController::GetFieldTPLData(int levelNum, bool cached)
{
    const Asset<GeneralSettings> settings = ResourceManager::GetGeneralSettings();
    LevelPlace place{"maintpls/", levelNum, LevelPlace::TemplateName(levelNum), "", LevelFileKind::Template};
    const std::string downloaded = fmt::format("{}/MainTPLs/{}.xml", DataFolder(), place.fileName);

    std::shared_ptr<FieldData> found;
    if (settings->EnableLevelDesignMode()) {
        Log("remotefile  EnableLevelDesignMode ");
        // Design mode alone follows the current track's folder and key; the other sources use
        // "maintpls/" names.
        place = LevelPlace::OfTemplate(levelNum);
        LevelTPLKey = place.key;
        // Assigned even when null, so in design mode a missing template gives null and not the
        // last one read.
        found = currFieldTPLData = place.ReadDesigned();
    } else if (settings->UseLocalResourcesLevels()) {
        found = place.ReadBuiltIn();
    } else {
        found = Files::Exists(downloaded) ? LevelPlace::ReadDownloaded(downloaded, LevelFileKind::Template)
                                          : FromBundles(place, cached);
    }
    if (found) {
        found->LevelId = place.fileName;
        currFieldTPLData = found;
    }
    return currFieldTPLData;
}

void LevelTPLLoadController::InitRainbowFartTPL()
{
    RainbowFartTPLs.clear();
    // An entry is added for each number, with or without rows, so index 0 belongs to 90001 and
    // index 2 to 90003.
    for (int i = 0; i < RainbowTemplateCount; ++i)
        RainbowFartTPLs.push_back({LoadRaibowFartTPL(GetFieldTPLData(FirstRainbowTemplate + i).get())});
}

std::vector<chipsInRow> LevelTPLLoadController::LoadRaibowFartTPL(const FieldData* data)
{
    if (!data)
        return {};
    const FieldTPL size(data->width(), data->height());
    return FieldTPLAssistant::CreateRainbowFartTPLs(&size, data);
}

} // namespace Match3Engine
