#pragma once

#include "core/Pending.h"

#include <string>

/// A snapshot of the player's identities on other services; each is empty without a login there.
struct UserAccountData {
    UserAccountData() { UpdateServicesData(); }

    void UpdateServicesData() { Pending(); }
    /// Compares the ids, not the token.
    bool IsChanged(const UserAccountData& other) const
    {
        return FacebookId != other.FacebookId || GooglePlayId != other.GooglePlayId ||
               GameCenterId != other.GameCenterId;
    }

    std::string FacebookId;
    std::string FacebookToken;
    std::string GooglePlayId;
    std::string GameCenterId;
};
