#pragma once

#include <string>

/// One Facebook friend, or the player.
struct FriendInfo {
    std::string FacebookID;
    std::string FirstName;
    std::string PictureUrl;
    bool PictureIsSilhouette = false;
    /// The friend's tag and name in the game, when they are known.
    std::string UserTag;
    std::string UserNick;
};
