#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "social/SocialEventState.h"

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

    SocialEventState StarTourEventState = SocialEventState::None;
    std::optional<ProfileInfo> MyProfileInfo;
};
