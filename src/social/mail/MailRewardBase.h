#pragma once

#include <string>

/// A reward that a mail carries.
class MailRewardBase {
public:
    virtual ~MailRewardBase() = default;

    /// Its template in "RewardPrefabs".
    virtual std::string GetUIPrefabName() const = 0;
    /// Its amount as a label; may be empty.
    virtual std::string GetUIText() const = 0;
};
