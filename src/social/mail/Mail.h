#pragma once

#include "social/mail/MailRewardBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct XmlElement;
}

/// A reward mail that a designer writes in the mails file: the names of its art, the text keys of its title, body
/// lines and button, and its rewards in file order.
class Mail {
public:
    using RewardList = std::vector<std::shared_ptr<MailRewardBase>>;

    explicit Mail(std::string id) : id(std::move(id)) {}

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    /// The popup template meant for the mail.
    const std::string& PrefabName() const { return prefabName; }
    void SetPrefabName(std::string value) { prefabName = std::move(value); }
    const std::string& IconName() const { return iconName; }
    void SetIconName(std::string value) { iconName = std::move(value); }
    /// The popup's picture in the folder "MailSprites".
    const std::string& UISpriteName() const { return uiSpriteName; }
    void SetUISpriteName(std::string value) { uiSpriteName = std::move(value); }
    const std::string& TitleTextKey() const { return titleTextKey; }
    void SetTitleTextKey(std::string value) { titleTextKey = std::move(value); }
    /// The stem of the body lines' keys: stem.0, stem.1 and so on.
    const std::string& MailTextKey() const { return mailTextKey; }
    void SetMailTextKey(std::string value) { mailTextKey = std::move(value); }
    const std::string& ButtonTextKey() const { return buttonTextKey; }
    void SetButtonTextKey(std::string value) { buttonTextKey = std::move(value); }
    const RewardList& Rewards() const { return rewards; }
    void SetRewards(RewardList value) { rewards = std::move(value); }

    /// Reads one "mail" element, its rewards anew. False when reading stopped at a reward of an unknown type.
    bool ReadXml(const engine::XmlElement& mail);
    /// Grants every reward in order.
    void ReceiveAllRewards() const;

private:
    std::string id;
    std::string prefabName;
    std::string iconName;
    std::string uiSpriteName;
    std::string titleTextKey;
    std::string mailTextKey;
    std::string buttonTextKey;
    RewardList rewards;
};
