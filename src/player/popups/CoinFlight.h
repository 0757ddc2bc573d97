#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class UICurrencyItem;

/// Shows coins passing from a reward to a counter. It pays nothing, and the counter ends on the true balance even when
/// the flight is stopped.
struct CoinFlight {
    /// The seconds that a coin, or the effect that goes with it, is under way.
    static constexpr float Duration = 0.6f;

    /// Ends shortly after the last coin has set off.
    static Routine Run(CoinFlight flight);
    /// A copy of `source` below `parent`, standing at a world position.
    static Ref<SceneObject> Copy(Ref<SceneObject> source, Ref<SceneObject> parent, Vec3 position);
    /// A copy of a reward's icon, where that stands, which looks like the counter's icon `target` at scale 1.
    static Ref<SceneObject> CopyAsCoin(Ref<SceneObject> icon, Ref<SceneObject> target);

    int count = 0;
    /// Where the counter starts.
    int oldBalance = 0;
    /// Seconds before the first coin.
    float delay = 0;
    Ref<UICurrencyItem> counter;
    /// The reward's amount, which counts down after `amountPrefix`.
    Ref<engine::Text> amount;
    std::string amountPrefix;
    /// Played as the flight begins, if set.
    std::string sound;
    /// The currency's effect flies from one to the other with each coin.
    Ref<SceneObject> from, to;
    Ref<SceneObject> hitEffect;
    /// Sends off one coin.
    Action launch;
};
