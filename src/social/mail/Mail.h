#pragma once

#include "social/mail/MailRewardBase.h"

#include <memory>
#include <vector>

/// A letter with rewards, written by a designer.
struct Mail {
    std::vector<std::shared_ptr<MailRewardBase>> Rewards;
};
