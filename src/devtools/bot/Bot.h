#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"

namespace engine {
class Text;
}

/// The designers' panel that plays levels by itself. It exists only while that panel is switched on.
class Bot : public MonoSingleton<Bot> {
public:
    void ChainSolution(int /*length*/) { Pending(); }
    void UpdateBotText();
    /// Counts a special chip of that `BombType` for its statistics.
    void CreateBomb(int /*index*/) { Pending(); }

    bool EnableDDA = true;
    Ref<engine::Text> TextCurrentP;
    Ref<engine::Text> levelDiffWinLost;
};
