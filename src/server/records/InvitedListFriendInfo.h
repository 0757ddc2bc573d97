#pragma once

#include "core/Basics.h"

/// A friend who joined on the player's invitation.
struct InvitedListFriendInfo {
    static void Describe(engine::TypeBuilder<InvitedListFriendInfo>& type);

    std::string userTag;
    std::string facebookID;
    std::string facebookFirstName;
    std::string facebookIconUrl;
    std::string gameName;
};
