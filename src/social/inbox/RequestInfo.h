#pragma once

#include "engine/base/Enum.h"
#include "server/facebook/FriendInfo.h"

/// An entry of the inbox of lives and gifts.
struct RequestInfo {
    ENGINE_NESTED_ENUM(RequestType, FriendListAskMeForHelp, FriendListSendToMe, ClanRequest, ClanSendToMe, SysReward,
                       InviteGift);

    /// A gift of a pack that the game itself sends.
    static RequestInfo Gift(std::string pack, int index)
    {
        return {{}, RequestType::FriendListSendToMe, index, std::move(pack)};
    }

    std::optional<FriendInfo> Sender;
    RequestType Type{};
    int Index = 0;
    std::string Pack;
    bool FBCallbackRequest = false;
};
