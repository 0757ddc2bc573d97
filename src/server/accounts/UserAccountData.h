#pragma once

#include <string>

/// A snapshot of the player's identities on other services; each is empty without a login there.
struct UserAccountData {
    UserAccountData() { UpdateServicesData(); }

    void UpdateServicesData();
    /// Compares the ids, not the token.
    bool IsChanged(const UserAccountData& other) const
    {
        return FacebookUserID != other.FacebookUserID || GooglePlayId != other.GooglePlayId ||
               GameCenterId != other.GameCenterId;
    }

    std::string FacebookUserID;
    std::string FacebookToken;
    std::string GooglePlayId;
    std::string GameCenterId;
};
