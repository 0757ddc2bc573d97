#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "server/facebook/FriendInfo.h"
#include "social/SocialEventState.h"

enum class RemoteTriggerType;

/// A clan as the game server shows it.
struct ClanInfoS {
    int member = 0;
};

/// A player as the game server shows them to others.
struct ProfileInfo {
    std::string nick;
    std::string fbavatarurl;
};

/// Keeps what the game server knows about the player, the clan and the tournaments.
class KelpSocialController : public MonoSingleton<KelpSocialController> {
public:
    std::optional<std::string> MyClanTag() const
    {
        Pending();
        return std::nullopt;
    }

    std::optional<FriendInfo> GetFriendInfoByUserTag(const std::string& /*userTag*/) const
    {
        Pending();
        return std::nullopt;
    }
    bool MyProfileIsEmpty() const { return !MyProfileInfo; }
    void TryGetMyProfile(bool /*force*/) { Pending(); }
    static void EnrollInTour(RemoteTriggerType /*type*/) { Pending(); }

    SocialEventState StarTourEventState = SocialEventState::None;
    SocialEventState ClanTourEventState = SocialEventState::None;
    bool ClanTournamentEnrolledThisWeek = false;
    /// In Unix seconds.
    std::int64_t StarTournamentCountDownEndTime = 0;
    std::int64_t ClanTournamentCountDownEndTime = 0;
    std::string LastStarTourTagAndGroup;
    std::string LastClanTourTagAndGroup;
    std::optional<ClanInfoS> MyClanInfoS;
    std::optional<ProfileInfo> MyProfileInfo;
};
