#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class MailRewardBase;

/// Shows the amount of one reward of a mail.
class UIRewardItem : public Component {
public:
    static void Describe(TypeBuilder<UIRewardItem>& type);

    void SetReward(const MailRewardBase& reward);

    Ref<engine::Text> textElement;
};
