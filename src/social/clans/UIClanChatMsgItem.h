#pragma once

#include "core/Basics.h"
#include "social/records/SocialRecords.h"

namespace engine {
class Text;
}

/// A written line of the clan chat: who wrote it, what, and how long ago.
class UIClanChatMsgItem : public Component {
public:
    static void Describe(TypeBuilder<UIClanChatMsgItem>& type);

    void UpdateRequstLifeItemUI(const ClanChatMsgCommon& message);
    void OnButtonClick() {}

    /// "now", or the minutes, hours or days since a time in milliseconds.
    static std::string AgeText(std::int64_t sentMilliseconds, std::int64_t nowMilliseconds);

private:
    std::optional<ClanChatMsgCommon> _clanChatMsgCommon;
    Ref<engine::Text> nickText, messageText, ageText;
};
