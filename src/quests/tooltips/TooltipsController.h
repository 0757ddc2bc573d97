#pragma once

#include "analytics/LevelCondition.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// A prompt that the town shows once the player has come far enough.
struct TooltipData {
    virtual ~TooltipData() = default;

    LevelCondition levelInfo;
};

/// Asks the player to let the game send notifications.
struct TooltipPushEnable : TooltipData {};

/// Keeps the town's prompts and shows the first that is due.
class TooltipsController : public MonoSingleton<TooltipsController> {
public:
    /// The first prompt of exactly that kind; none while the prompts are closed.
    template <class T>
    std::shared_ptr<T> GetTooltip() const
    {
        Pending();
        return nullptr;
    }
};
