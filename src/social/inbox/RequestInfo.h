#pragma once

#include "server/facebook/FriendInfo.h"
#include <optional>

enum class RequestType { FriendListSendToMe = 1 };

/// One entry of the lives inbox.
struct RequestInfo {
    std::optional<FriendInfo> Sender;
    RequestType Type = RequestType::FriendListSendToMe;
    /// Which gift of the pack.
    int Index = 0;
    std::string Pack;
};
