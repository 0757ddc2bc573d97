#pragma once

#include "core/Pending.h"
#include "core/SimpleMonoSingleton.h"

/// The count of unread messages that the town shows.
class MessagesManager : public SimpleMonoSingleton<MessagesManager> {
public:
    /// Takes the Facebook token when the player is logged in, else waits for the login.
    void Init() { Pending(); }
    static void UpdateMessagesCount(int /*count*/) { Pending(); }
};
