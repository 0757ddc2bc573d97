#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Ref.h"
#include "server/facebook/FriendInfo.h"

#include <functional>
#include <optional>
#include <string>

class UIRequestItem;

/// An entry of the inbox of lives and gifts: a mail of the player's mailbox, or a gift that the game itself granted.
struct RequestInfo {
    /// The same numbers as a mail's "msgtype".
    ENGINE_NESTED_ENUM(RequestType, FriendListAskMeForHelp, FriendListSendToMe, ClanRequest, ClanSendToMe, SysReward,
                       InviteGift);

    RequestInfo() = default;
    RequestInfo(std::optional<FriendInfo> sender, RequestType type) : Sender(std::move(sender)), Type(type) {}
    RequestInfo(std::optional<FriendInfo> sender, RequestType type, int index, std::string pack,
                int fbCallbackRequest = 0)
        : Sender(std::move(sender)), Type(type), Index(index), Pack(std::move(pack)),
          FBCallbackRequest(fbCallbackRequest)
    {
    }

    /// A gift of a pack that the game itself sends.
    static RequestInfo Gift(std::string pack, int index)
    {
        return {std::nullopt, RequestType::FriendListSendToMe, index, std::move(pack)};
    }

    /// None for system rewards and the game's own gifts.
    std::optional<FriendInfo> Sender;
    RequestType Type{};
    /// Set by the inbox screens; called with the row that shows the entry when it is clicked.
    std::function<void(engine::Ref<UIRequestItem>)> OnItemClick;
    /// A mail's number on the server, or the gift's index in its pack.
    int Index = 0;
    /// "FacebookGifts" for the lives of friends and clan members; a system mail's attachment type, ";" and amount; or
    /// the name of a gift pack.
    std::string Pack;
    /// Always 0 here.
    int FBCallbackRequest = 0;
};
