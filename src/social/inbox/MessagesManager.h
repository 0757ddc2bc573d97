#pragma once

#include "core/Pending.h"

/// The count of unread messages that the town shows.
class MessagesManager {
public:
    static void UpdateMessagesCount(int /*count*/) { Pending(); }
};
