/*
 * Forwards sign-in state, player id and scores straight to the device's game services.
 */
#include "server/services/TesselNativeSocialServicesPlatform.h"

#include "engine/base/Log.h"
#include "platform/GameServices.h"

using platform::GameServices;

bool TesselNativeSocialServicesPlatform::IsAuthenticated() const
{
    return GameServices::Current().IsAuthenticated();
}

std::string TesselNativeSocialServicesPlatform::GetLocalUserId() const
{
    // With nobody signed in, this gives the id of a default-constructed player instead of failing.
    return GameServices::Current().LocalPlayer().value_or(GameServices::Player()).id;
}

void TesselNativeSocialServicesPlatform::ReportScore(std::int64_t score, const std::string& board, Callback callback)
{
    GameServices::Current().ReportScore(score, board, std::move(callback));
}

void TesselNativeSocialServicesPlatform::ReportProgress(const AchievementData&, Callback)
{
    // Callers must ask IsAchievementsSupported first, as SocialServices does; it returns false for
    // this class.
    throw engine::Error("achievements are not supported");
}
