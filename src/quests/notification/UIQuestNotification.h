#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

class Quest;

/// The banner on the town screen that announces a new quest and slides away again.
class UIQuestNotification : public engine::Component {
public:
    /// Slides in from the right when `right`, else from the left, for `duration` seconds.
    void ShowNotification(std::shared_ptr<Quest> /*quest*/, float /*duration*/, bool /*right*/) { Pending(); }
};
