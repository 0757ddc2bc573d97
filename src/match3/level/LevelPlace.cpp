/*
 * Turns a level or template number into a folder, file name, key and kind, and reads the file
 * found there. The track and key come from the static state of `LevelLoadController`, so a place
 * describes the track that was current when it was built and doesn't follow later changes.
 * `OfLevel` and `OfTemplate` start from the same side-track place and then set their own folder
 * and file name. The readers return parsed data and leave the controller's current level alone.
 */
#include "match3/level/LevelPlace.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "town/map/AnimalAreaController.h"

namespace Match3Engine {
namespace {

using namespace engine;

LevelPlace SideTrackPlace(int levelNum)
{
    const Match3Type type = LevelLoadController::Match3Type;
    const std::string& key = LevelLoadController::LevelKey;
    if (!LevelPlace::IsSideTrack(type) || key.empty())
        return {"", levelNum};
    // Key "Abc" on the Additional track gives the folder "abc/"; the other side tracks put their
    // type name in front. Only the folder is lowercased, `key` keeps its case.
    const std::string kindFolder = type == Match3Type::Additional ? "" : EnumName(type) + "/";
    return {ToLower(kindFolder + key + "/"), LevelLoadController::GetCurrentLevelNum(levelNum), "", key};
}

} // namespace

LevelPlace LevelPlace::OfLevel(int levelNum)
{
    LevelPlace place = SideTrackPlace(levelNum);
    // On the TPL track the active area replaces the whole place, number included: a `currentLevel`
    // of 4 reads "st005", whatever `levelNum` was.
    if (LevelLoadController::Match3Type == Match3Type::Default)
        place.folder = "mainlevels/";
    else if (const auto area = ActiveAreaLevel(); area && LevelLoadController::Match3Type == Match3Type::TPL)
        place = {area->key + "/", area->level, "", area->key};
    place.fileName = LevelName(place.number);
    return place;
}

LevelPlace LevelPlace::OfTemplate(int levelNum)
{
    LevelPlace place = SideTrackPlace(levelNum);
    // The main and TPL tracks share one template folder; a side track keeps the folder made from
    // its key.
    if (LevelLoadController::Match3Type == Match3Type::Default || LevelLoadController::Match3Type == Match3Type::TPL)
        place.folder = "maintpls/";
    place.fileName = TemplateName(place.number);
    place.kind = LevelFileKind::Template;
    return place;
}

std::string LevelPlace::LevelName(int levelNum)
{
    // Three digits are a minimum, so 1234 gives "st1234".
    return fmt::format("st{:03}", levelNum);
}

std::string LevelPlace::TemplateName(int levelNum)
{
    return fmt::format("tp{:03}", levelNum);
}

bool LevelPlace::IsSideTrack(Match3Type type)
{
    // Relies on the order of the enum: Additional, Event, Training and Business must stay next to
    // each other.
    return type >= Match3Type::Additional && type <= Match3Type::Business;
}

std::optional<AdditionalMatch3Data> LevelPlace::ActiveAreaLevel()
{
    const Ref<GameController> game = GameController::Instance();
    const auto area = game && game->AnimalAreaController() ? game->AnimalAreaController()->activeData : nullptr;
    if (!area)
        return {};
    return AdditionalMatch3Data{Match3Type::TPL, area->key, area->currentLevel + 1};
}

bool LevelPlace::IsSafe() const
{
    // An empty folder passes. The file name isn't looked at, as it is built from a number.
    return !folder.starts_with('/') && !Contains(folder, "..");
}

std::shared_ptr<FieldData> LevelPlace::ReadFile(const std::string& path, LevelFileKind kind)
{
    const std::optional<std::string> document = Files::Read(path);
    return document ? LevelLoaderXML::TryParseLevel(*document, path, kind) : nullptr;
}

std::shared_ptr<FieldData> LevelPlace::ReadBuiltIn() const
{
    const std::string path = DesignFolder + folder + fileName;
    const Asset<TextAsset> document = IsSafe() ? ResourceManager::GetResource<TextAsset>(path) : nullptr;
    if (!document)
        return nullptr;
    return LevelLoaderXML::TryParseLevel(document->text,
                                         (document->AssetPath().empty() ? path : document->AssetPath()) + ".xml", kind);
}

std::shared_ptr<FieldData> LevelPlace::ReadDesigned() const
{
    Log("092411.TESSEL_IOS xmlfullLevelPath = {}{}{}", DesignFolder, folder, fileName);
    const std::string path = DataFolder() + "/" + fileName + ".xml";
    // The designer's file lies directly in the data folder, so one "st007.xml" there stands in for
    // level 7 of every track. If it exists but can't be parsed, the result is null and the
    // built-in file isn't tried.
    return Files::Exists(path) ? ReadFile(path, kind) : ReadBuiltIn();
}

std::shared_ptr<FieldData> LevelPlace::ReadDownloaded(const std::string& path, LevelFileKind kind)
{
    Log("remotefile  File.Exist  {}", path);
    Log("remotefile GetFieldDataFromApplicationPersistentDataPath File.Exists strLevelAssetPath{}", path);
    const std::shared_ptr<FieldData> level = ReadFile(path, kind);
    Log("remotefile  GetFieldDataFromApplicationPersistentDataPath 更新 currFieldData");
    return level;
}

} // namespace Match3Engine
