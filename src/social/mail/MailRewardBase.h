#pragma once

#include <string>

namespace engine {
struct XmlElement;
}

/// A reward that a designer's mail carries: it reads itself from the mails file, grants itself, and tells the reward
/// view which item template and count text to show.
class MailRewardBase {
public:
    virtual ~MailRewardBase() = default;

    virtual void ReceiveReward() = 0;
    /// Its template in "RewardPrefabs".
    virtual std::string GetUIPrefabName() const = 0;
    /// Its amount as a label; may be empty.
    virtual std::string GetUIText() const = 0;
    /// Reads the reward element; false when a value could not be read.
    virtual bool ReadXml(const engine::XmlElement& reward) = 0;
};
