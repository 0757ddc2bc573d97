/*
 * Sends levels and achievements to whichever platform wrapper has been set, and does nothing
 * without one. Init loads the table that links achievement names to platform ids, so it has to run
 * before the first CompleteAchievement.
 */
#include "server/services/SocialServices.h"

#include "content/ResourceManager.h"
#include "content/TextFiles.h"
#include "core/KelpConstants.h"
#include "engine/data/Json.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "player/StorageController.h"

using namespace engine;

const std::string& ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID()
{
    return KelpConstants::Deployment().androidLevelsLeaderboardId;
}

void SocialServices::Init()
{
    // The flag is raised before loading, so a missing asset is not looked for again on a later
    // call.
    if (std::exchange(_isInit, true))
        return;
    const auto asset = ResourceManager::GetResource<TextAsset>("achievementsData");
    if (!asset)
        return;
    const Json table = Json::Parse(asset->text, TextFileName(*asset, "json", "achievementsData"));
    // The values follow the member order of AchievementData: Uid, GplayId, IosId.
    for (const Json& row : table.Items())
        _achievementsData.push_back({row["uid"].AsString(), row["gplayId"].AsString(), row["iosId"].AsString()});
}

void SocialServices::PostLevelToLeaderBoard(int level)
{
    Log("todo");
    if (!_socialServicesPlatform || !_socialServicesPlatform->IsAuthenticated())
        return;
    const std::string system = AppUtils::GetPlatformType();
    const std::string board = system == "android" ? ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID()
                              : system == "ios"   ? ConstantsSocial::LEADERBOARD_LEVELS_ID_IOS
                                                  : "";
    _socialServicesPlatform->ReportScore(level, board, [](bool) { Log("report level to social-succes"); });
}

void SocialServices::CompleteAchievement(AchievementIds id)
{
    if (!_socialServicesPlatform || !_socialServicesPlatform->IsAchievementsSupported())
        return;
    // The id is captured by value because the platform may answer after CompleteAchievement has
    // returned.
    const auto record = [id](bool accepted) {
        GameController::GetProgress().CompletedAchievements.push_back({id, accepted});
    };
    // Signed out, the achievement is still recorded, marked as not accepted; on a platform without
    // achievements nothing is recorded at all.
    if (!_socialServicesPlatform->IsAuthenticated())
        return record(false);
    // Matches by enum name: UnlockBooster3 finds the row whose uid is "UnlockBooster3". Without a
    // match, an AchievementData with empty ids is passed on.
    const auto row = std::ranges::find(_achievementsData, EnumName(id), &AchievementData::Uid);
    _socialServicesPlatform->ReportProgress(row != _achievementsData.end() ? *row : AchievementData(), record);
}
