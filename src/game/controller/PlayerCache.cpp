// The other players of the after-level ranking: their names, pictures and made-up scores, kept on disk.
#include "game/GameController.h"

#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpRequest.h"
#include "game/settings/DeploymentSettings.h"
#include "player/save/StringCipher.h"
#include "server/GameServer.h"
#include "server/records/FacebookRecords.h"

using namespace engine;

namespace {

constexpr char CacheFile[] = "playerInfo.json";
constexpr int PlayersAskedFor = 35;
constexpr size_t PlayersKept = 29;

/// Names come from other players, so whatever means something in a path is written as its code.
std::string PicturePath(std::string_view fileName)
{
    // The percent sign is reserved too, so that two different names cannot end in one path: "a/b"
    // becomes "a%2Fb", while a literal "a%2Fb" becomes "a%252Fb".
    constexpr std::string_view Reserved = "/\\:*?\"<>|%";
    std::string path = DataFolder() + "/Images/";
    for (const char letter : fileName) {
        // As a signed char, a byte of a UTF-8 letter would be negative and fail the comparison
        // with the space below; unsigned, it passes unchanged.
        const auto code = static_cast<unsigned char>(letter);
        // A dot is coded only as the first character, where the path still ends in a slash:
        // ".x.png" becomes "%2Ex.png".
        const bool plain =
            code >= ' ' && Reserved.find(letter) == std::string_view::npos && !(letter == '.' && path.back() == '/');
        path += plain ? std::string(1, letter) : fmt::format("%{:02X}", code);
    }
    return path;
}

} // namespace

void GameController::CheckIfNeedToGetFBPlayerDataFromServer()
{
    // The disk comes first; the server is asked only when no usable player list is found there.
    if (!CheckIfGetFBPlayerFromLocal())
        TryGetFBList();
}

bool GameController::CheckIfGetFBPlayerFromLocal()
{
    // True means that fbPlayerDataListFromLocal is set and holds at least one player, which
    // GetLevelDataFromLocal relies on before it dereferences the pointer.
    const std::string path = DataFolder() + "/" + CacheFile;
    if (!Files::Exists(path))
        return false;
    // Once the cache is in memory the file is not parsed again; only its existence is still
    // checked.
    if (fbPlayerDataListFromLocal)
        return !fbPlayerDataListFromLocal->fbPlayerData.empty();
    // An unreadable file makes value() throw, and it ends in the same handler as bad contents: the
    // cache counts as absent, and the caller may ask the server.
    try {
        const Json record =
            Json::Parse(StringCipher::Decrypt(Files::Read(path).value(), KelpConstants::Deployment().PPCake));
        if (record["fbPlayerData"].Items().empty()) {
            Log("FBPlayerLocalData:: fbPlayerData is null");
            return false;
        }
        fbPlayerDataListFromLocal =
            std::make_shared<FBPlayerLevelScoreLocalData>(FromJson<FBPlayerLevelScoreLocalData>(record));
        return true;
    } catch (const std::exception&) {
        LogError("Cant decrypt saves!");
        return false;
    }
}

void GameController::TryGetFBList()
{
    // A list that has arrived is not requested again. A failed or empty answer leaves it empty, so
    // a later call can retry.
    if (!fbPlayerDataListFromServer.empty())
        return;
    GameServer::Instance().GetRandomFacebookPlayerList(PlayersAskedFor,
                                                       [game = Ref(this)](const FacebookPlayerListResponse& response) {
                                                           // The answer comes later, so the reference is tested
                                                           // before the controller is used.
                                                           if (game)
                                                               game->OnGetFacebookPlayerList(response);
                                                       });
}

void GameController::OnGetFacebookPlayerList(const FacebookPlayerListResponse& response)
{
    if (!response.IsOk())
        return Log("Failed To Get FacebookPlayerList");
    if (!response.data || response.data->fbPlayerList.empty())
        return Log("FacebookPlayerList: the server's player data is empty");
    const auto& players = response.data->fbPlayerList;
    fbPlayerDataListFromServer.insert(fbPlayerDataListFromServer.end(), players.begin(), players.end());
    TryDownloadImageAndDataToLocal();
}

void GameController::TryDownloadImageAndDataToLocal()
{
    if (!fbPlayerDataListFromLocal)
        fbPlayerDataListFromLocal = std::make_shared<FBPlayerLevelScoreLocalData>();
    auto& kept = fbPlayerDataListFromLocal->fbPlayerData;
    // Only the players are replaced; the level records in levelDataList stay.
    kept.clear();
    for (const FacebookPlayerSimpleData& player : fbPlayerDataListFromServer) {
        // Each download runs as a routine of its own, so the save below does not wait for the
        // pictures.
        StartRoutine(DownloadImageProgress(player.fbpic, player.fbname + ".png"));
        if (kept.size() == PlayersKept)
            break;
        kept.push_back(player);
    }
    // A new cache has no level records yet, so their absence must not stop this save.
    SaveCacheDataToLocal(true);
}

Routine GameController::DownloadImageProgress(std::string url, std::string savePath)
{
    // Any other address, an empty one included, ends here without a request, and the player simply
    // has no picture on disk.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        co_return;
    const HttpRequest request = HttpRequest::Get(url).Send();
    co_await request;
    if (!request.Failed())
        SaveImage(savePath, request.Body());
}

Routine GameController::SaveImageProgress(std::string savePath, std::string imageBytes)
{
    const std::string path = PicturePath(savePath);
    // A picture already on disk is kept, so a new one under the same player name does not replace
    // it.
    if (Files::Exists(path))
        co_return;
    // A failed write is only logged; the list of players does not depend on it.
    if (const FileResult written = Files::Write(path, imageBytes); !written)
        Log("Failed To Save Data to: {}", written.error);
}

std::optional<std::string> GameController::LoadImage(const std::string& imageName)
{
    // The name comes without its extension. The ending and PicturePath must match what the
    // download used, or the saved picture is not found.
    const std::string path = PicturePath(imageName + ".png");
    std::optional<std::string> bytes = Files::Read(path);
    // A picture that was never saved is an ordinary case and gives an empty result quietly; only a
    // file that exists but cannot be read is logged.
    if (!bytes && Files::Exists(path))
        Log("Failed To Load Data from: {} Error: the file cannot be read", Replace(path, "/", "\\"));
    return bytes;
}

const FBPlayerLevelData* GameController::GetLevelDataFromLocal(int level)
{
    if (!CheckIfGetFBPlayerFromLocal())
        return nullptr;
    const auto& levels = fbPlayerDataListFromLocal->levelDataList;
    const auto found = std::ranges::find(levels, level, &FBPlayerLevelData::level);
    // The pointer leads into the vector itself, so it must not be kept across
    // SaveLevelDataToLocal, which can overwrite the record or move the whole list as it grows.
    return found != levels.end() ? &*found : nullptr;
}

void GameController::SaveLevelDataToLocal(const FBPlayerLevelData& levelData)
{
    // Without a cache in memory there are no players to go with the scores, and the record is
    // dropped.
    if (!fbPlayerDataListFromLocal)
        return;
    auto& levels = fbPlayerDataListFromLocal->levelDataList;
    // Replacing a record with the same level number keeps one per level, which the search in
    // GetLevelDataFromLocal counts on.
    if (const auto found = std::ranges::find(levels, levelData.level, &FBPlayerLevelData::level); found != levels.end())
        *found = levelData;
    else
        levels.push_back(levelData);
    SaveCacheDataToLocal(false);
}

void GameController::SaveCacheDataToLocal(bool ignoreLevelData)
{
    if (!fbPlayerDataListFromLocal)
        return;
    // A file without players would be refused on reading, so it is not written. Missing level
    // records block the save only when the caller has not waived them.
    if (fbPlayerDataListFromLocal->fbPlayerData.empty())
        Log("保存失败，没有fb玩家数据");
    else if (!ignoreLevelData && fbPlayerDataListFromLocal->levelDataList.empty())
        Log("保存失败，没有关卡数据");
    else
        WriteFBPlayerDataSaves(*fbPlayerDataListFromLocal);
}

void GameController::WriteFBPlayerDataSaves(const FBPlayerLevelScoreLocalData& localdata)
{
    // The key and the JSON form must match those in CheckIfGetFBPlayerFromLocal, or the next start
    // cannot read the file.
    WriteLocalSaves(StringCipher::Encrypt(ToJson(localdata).Dump(), KelpConstants::Deployment().PPCake), CacheFile);
}

void GameController::WriteLocalSaves(std::string_view bytes, const std::string& fileName)
{
    // Empty contents leave the existing file untouched. A failed write throws, up through
    // SaveCacheDataToLocal to its callers, unlike a failed picture.
    if (!bytes.empty())
        Files::Write(DataFolder() + "/" + fileName, bytes).OrThrow();
}
