/*
 * Passes levels and achievements to the device's game services and logs the outcome. Init starts
 * the sign-in, and HandleAuthenticated records its result. The reporting and display methods ask
 * the service itself whether a player is signed in, not the recorded state.
 */
#include "server/services/IOSGameCenter.h"

#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "platform/GameServices.h"

using namespace engine;
using platform::GameServices;

void IOSGameCenter::Init()
{
    // The bound shared pointer keeps this object alive until the sign-in answers. The object must
    // already be owned by a shared pointer, or shared_from_this throws std::bad_weak_ptr; for the
    // same reason, Init cannot be called from the constructor.
    GameServices::Current().Authenticate(std::bind_front(&IOSGameCenter::HandleAuthenticated, shared_from_this()));
}

void IOSGameCenter::HandleAuthenticated(bool success)
{
    // Stored before the player is looked up, so it can be true while userInfo is still empty.
    GameCenterState = success;
    Log("*** HandleAuthenticated: success = {}", success);
    const auto player = GameServices::Current().LocalPlayer();
    if (!success || !player)
        return;
    userInfo = Format("Username: {0}\nUser ID: {1}\nIsUnderage: {2}", player->name, player->id, player->underage);
    Log("{}", userInfo);
}

void IOSGameCenter::UploadLevel(int level)
{
    Log("UploadLevel:{}", level);
    // Without a signed-in player the level is logged and then dropped; nothing is queued for a
    // later sign-in.
    if (GameServices::Current().IsAuthenticated())
        GameServices::Current().ReportScore(
            level, "LevelRank", [](bool success) { Log("*** HandleScoreReported: success = {}", success); });
}

void IOSGameCenter::UploadCommon(const std::string&, const std::any&)
{
    // Callers working through IGameCenter must not expect this call to be ignored.
    throw Error("IOSGameCenter::UploadCommon is not implemented");
}

void IOSGameCenter::CompleteAchieve(const std::string& achieveId, double progress)
{
    Log("CompleteAchieve：{}:{}", achieveId, progress);
    // The progress is passed on unchanged, so 50.0 means half done.
    if (GameServices::Current().IsAuthenticated())
        GameServices::Current().ReportProgress(
            achieveId, progress, [](bool success) { Log("*** HandleProgressReported: success = {}", success); });
}

void IOSGameCenter::ShowAchievementsUI()
{
    if (GameServices::Current().IsAuthenticated())
        GameServices::Current().ShowAchievements();
}

void IOSGameCenter::ShowLeaderboardUI()
{
    if (GameServices::Current().IsAuthenticated())
        GameServices::Current().ShowLeaderboard();
}

void IOSGameCenter::HandleFriendsLoaded(bool success, const std::vector<std::string>& friends)
{
    // The list is logged whatever the success flag says.
    Log("*** HandleFriendsLoaded: success = {}", success);
    for (const std::string& entry : friends)
        Log("* friend = {}", entry);
}

void IOSGameCenter::HandleAchievementsLoaded(const std::vector<std::string>& achievements)
{
    Log("* HandleAchievementsLoaded");
    for (const std::string& entry : achievements)
        Log("* achievement = {}", entry);
}

void IOSGameCenter::HandleAchievementDescriptionsLoaded(const std::vector<std::string>& descriptions)
{
    Log("*** HandleAchievementDescriptionsLoaded");
    for (const std::string& entry : descriptions)
        Log("* achievementDescription = {}", entry);
}
