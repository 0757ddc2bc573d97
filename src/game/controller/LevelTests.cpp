/*
 * Asks the server for a level test group, stores the group and writes the level files that come
 * with it. TryGetABTestGroup sends the versions of one block of levels, and
 * RequestLevelAbTestCallback handles the answer: first the group rule, then the files. Each
 * accepted file is written by a routine, and its completion step then reads a level back to
 * refresh the loaded balance, or logs a template. The group is kept in the save data, where the
 * two getters read it.
 */
#include "game/GameController.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"

#include <charconv>

using namespace engine;
using Match3Engine::FieldData;
using Match3Engine::LevelLoadController;
using Match3Engine::LevelPlace;

namespace {

/// The server tests levels in blocks of this many, from level 1, 26, 51 ...
constexpr int LevelsPerTest = 25;
// The slashes at both ends let DataFolder() and a file name be joined to it directly.
constexpr char LevelsFolder[] = "/MainLevels/";
constexpr char TemplatesFolder[] = "/MainTPLs/";

// Accepts text that is a number from first to last character: "12" gives 12, while "12a", " 12",
// an empty text or a value too large for an int gives nothing.
std::optional<int> ReadInt(const std::string& text)
{
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// A level file from the server goes before the shipped one, so one that cannot be read must not be written.
bool IsReadableLevel(const std::string& xml, const std::string& name, bool isTemplate)
{
    using Match3Engine::LevelFileKind;
    return static_cast<bool>(Match3Engine::LevelLoaderXML::TryParseLevel(
        xml, name, isTemplate ? LevelFileKind::Template : LevelFileKind::Level));
}

/// Creates the folder when it is missing; false when it still does not exist.
bool EnsureFolder(const std::string& folder, const char* missingLog, const char* presentLog)
{
    if (!Files::FolderExists(folder)) {
        Log("{}", missingLog);
        Files::CreateFolder(folder);
    }
    // The folder is looked for again because the result of creating it is not used; this second
    // look decides whether the caller may write.
    if (!Files::FolderExists(folder))
        return false;
    Log("{}", presentLog);
    return true;
}

} // namespace

void GameController::InitABTesting()
{
    const std::vector<std::string>& names = GameServer::Instance().GetABTestGroupNames();
    Log("ABTesting: {} groups", names.size());
    for (const std::string& name : names)
        Log("ABTesting: group {}", name);
}

// Called with the level just reached; sends a request only at the start of a block and otherwise
// returns at once.
void GameController::TryGetABTestGroup(int newlevel, const std::string& prevariant)
{
    int start = 0;
    // Levels 1 and 2 both ask for the block from 1 to 25: 2 by this test, 1 because 1 % 25 is 1.
    // Level 26 asks for 26 to 50, and level 27 asks for nothing.
    if (newlevel == 2)
        start = 1;
    else if (newlevel % LevelsPerTest == 1)
        start = newlevel;
    else
        return;

    // Holds one number per level in order, so the place in the list tells the level. For a block
    // from 26, a beginning of "3|0|1" means version 3 for level 26, 0 for 27 and 1 for 28.
    std::string versions;
    for (int level = start; level < start + LevelsPerTest; ++level) {
        // A level that does not exist yet has version 0.
        const std::shared_ptr<FieldData> data = LevelLoadController::GetFieldData(level, false);
        const int version = data && data->levelBalance ? data->levelBalance->levelVersion : 0;
        versions += (versions.empty() ? "" : "|") + std::to_string(version);
    }
    // The answer comes later, when this controller may be gone, so the callback holds a reference
    // that it tests before use.
    GameServer::Instance().RequestLevelABTest(
        [game = Ref(this)](const RequestLevelABTestResonse& response) {
            if (game)
                game->RequestLevelAbTestCallback(response);
        },
        start, versions, prevariant);
}

void GameController::RequestLevelAbTestCallback(const RequestLevelABTestResonse& response)
{
    // A failed request leaves the stored group and the level files as they were.
    if (!response.IsOk()) {
        Log("ABTesting: the server gave no group: {} {}", response.status, response.message);
        return;
    }
    if (StorageController::HasInstance() && response.abtestrule) {
        const LevelRuleDataItem& rule = *response.abtestrule;
        // Built from nothing and then moved in whole, so no value of an earlier group stays
        // behind.
        ABTestData group;
        group.groupname = rule.abgroupname;
        // The variant arrives in the message text of a successful answer; text that is not a
        // number gives variant 0.
        group.variant = ReadInt(response.message).value_or(0);
        group.levelstart = rule.levelstart;
        group.levelend = rule.levelend;
        group.ts = rule.ts;
        group.te = rule.te;
        group.reg = rule.reg;
        group.mbv = rule.mbv;
        group.maxppl = rule.maxppl;
        group.groupaver = rule.groupaver;
        group.groupbver = rule.groupbver;
        StorageController::Instance()->Data().abData = std::move(group);
        GameServer::Instance().SetABTestGroupNames(rule.abgroupname);
    }
    // The files do not depend on the rule above: an answer may bring either one without the other.
    if (!response.data)
        return;
    for (const LevelXMLItem& item : response.data->xmldatalist) {
        const std::optional<int> level = ReadInt(item.level);
        const bool isTemplate = item.leveltype.find("tpl") != std::string::npos;
        // The cheap tests come first, and parsing is tried last. A rejected item is skipped by
        // itself, so the others in the list are still written.
        if (!level || item.xml.empty() || !IsReadableLevel(item.xml, item.level, isTemplate)) {
            Log("{}", isTemplate ? " -- tpl 数据解析错误，不写入" : " -- 数据解析错误，不写入");
            continue;
        }
        if (isTemplate)
            SaveLevelXmlTP(*level, item.xml);
        else
            SaveLevelXml(*level, item.xml);
    }
}

void GameController::SaveLevelXml(int level, const std::string& xmlStr)
{
    StartRoutine(WriteProgress(LevelPlace::LevelName(level) + ".xml", xmlStr, [level] { OnWriteComplete(level); }));
}

void GameController::SaveLevelXmlTP(int tplevel, const std::string& tpxmlStr)
{
    StartRoutine(WriteProgressTP(LevelPlace::TemplateName(tplevel) + ".xml", tpxmlStr,
                                 [tplevel] { OnWriteCompleteTP(tplevel); }));
}

// The texts are taken by value because a routine can run on after its caller's strings are gone.
Routine GameController::WriteProgress(std::string levelFulllName, std::string xmlStr, Action onComplete)
{
    const std::string folder = DataFolder() + LevelsFolder;
    if (!EnsureFolder(folder, "MainLevels dir not exists NO", "MainLevels dir exists OK"))
        co_return;
    // The completion step runs after a successful write only, so OnWriteComplete does not take an
    // older file for the new one.
    if (Files::Write(folder + levelFulllName, xmlStr) && onComplete)
        onComplete();
}

Routine GameController::WriteProgressTP(std::string levelFulllName, std::string xmlStr, Action onComplete)
{
    const std::string folder = DataFolder() + TemplatesFolder;
    if (!EnsureFolder(folder, "tpl dir not exists NO", "tpl dir exists OK"))
        co_return;
    if (Files::Write(folder + levelFulllName, xmlStr) && onComplete)
        onComplete();
}

// Brings a new level's balance into the group that is already loaded, so it counts without loading
// the group again. The file is read back from disk, and any missing piece leaves the group
// unchanged.
void GameController::OnWriteComplete(int level)
{
    const std::string name = LevelPlace::LevelName(level);
    const std::string path = DataFolder() + LevelsFolder + name + ".xml";
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        return;
    const std::shared_ptr<FieldData> data = Match3Engine::LevelLoaderXML::TryParseLevel(*text, path);
    Match3Engine::LevelBalanceGroup* group = LevelLoadController::CurrLevelBalanceGroup();
    if (!data || !data->levelBalance || !group)
        return;
    // The entry stays where the group's lookups find it, as the level loader's own patch keeps it.
    if (Match3Engine::LevelBalance* entry = group->Find(name)) {
        *entry = *data->levelBalance;
        // The copy above replaced the id with the one from the file; this sets it back to the name
        // that Find was given.
        entry->levelId = name;
    }
}

// Unlike a level, a template has no balance entry to refresh here, so its file is only confirmed
// in the log.
void GameController::OnWriteCompleteTP(int level)
{
    const std::string path = DataFolder() + TemplatesFolder + LevelPlace::TemplateName(level) + ".xml";
    if (Files::Exists(path))
        Log("ABTesting: the template {} is written", path);
}

std::string GameController::GetABTestGroupName() const
{
    return StorageController::Instance()->Data().abData.groupname;
}

int GameController::GetABTestVariant() const
{
    return StorageController::Instance()->Data().abData.variant;
}
