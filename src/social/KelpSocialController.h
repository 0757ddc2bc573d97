#pragma once

#include "core/MonoSingleton.h"
#include "social/SocialEventState.h"

/// Keeps what the game server knows about the player, the clan and the tournaments.
class KelpSocialController : public MonoSingleton<KelpSocialController> {
public:
    SocialEventState StarTourEventState = SocialEventState::None;
};
