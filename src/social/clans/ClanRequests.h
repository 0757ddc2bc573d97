#pragma once

// The clan record and member list requests that the clan screen and the clan page both make. Neither asks anything
// while offline or without a clan tag; the answer goes to a screen only while that screen still exists.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "social/records/SocialRecords.h"

#include <functional>
#include <string>

namespace ClanRequests {

using ClanInfoAnswer = std::function<void(const ClanInfoResponse&)>;
using MemberListAnswer = std::function<void(const KelpGamesClanMemberListResponse&)>;

/// Asks for the clan's record and shows the wait block until it answers; false, asking nothing, while offline, without
/// a session or without a tag.
bool TryGetClanInfo(const std::string& clanTag, const Ref<SceneObject>& waitBlock, ClanInfoAnswer answer);
/// Asks for the clan's members; false, asking nothing, while offline or without a tag.
bool TryGetMemberList(const std::string& clanTag, MemberListAnswer answer);

using JoinAnswer = std::function<void(const KelpGamesUserProfileResponse&)>;
/// Asks to join the clan, unless a join of the player's is still on its way: a second tap on any Join button would
/// only be refused, or land the player in the clan that answers last. The wait sign shows until the answer. False when
/// nothing went out.
bool TryPostJoin(const std::string& clanTag, JoinAnswer answer);
/// Whether the answer brings a profile of a player: an `Ok` whose profile names nobody, as a garbled answer gives, is
/// none, and the profile held stays.
bool BringsProfile(const KelpGamesUserProfileResponse& answer);
/// Whether the answer of a join brings the player's profile in a clan: an `Ok` whose profile names none, as a garbled
/// answer gives, is no join.
bool Joined(const KelpGamesUserProfileResponse& answer);
/// Asks to leave the clan, unless a leave of the player's is still on its way: a second tap would only be refused, or
/// open the lost connection over a leave that went through. The wait sign shows until the answer. False when nothing
/// went out.
bool TryPostLeave(const std::string& clanTag, JoinAnswer answer);

/// Calls `handler` on `owner` with the answer, unless the owner has been destroyed by then.
template <class Owner, class Response>
std::function<void(const Response&)> To(Owner* owner, void (Owner::*handler)(const Response&))
{
    return [self = Ref<Owner>(owner), handler](const Response& answer) {
        if (Owner* live = self.Get())
            (live->*handler)(answer);
    };
}

} // namespace ClanRequests
