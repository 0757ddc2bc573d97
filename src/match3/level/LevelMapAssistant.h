#pragma once

#include "core/MonoSingleton.h"

namespace Match3Engine {

/// Tells the screens what a level's number says about it.
class LevelMapAssistant : public MonoSingleton<LevelMapAssistant> {
public:
    /// 0 for an ordinary level, 1 for a hard one, 2 for the hardest.
    static int getkvLevelBalanceLevelDiffcult(int level);
    /// Whether the player's level ends in a 7.
    static bool GetIsLevel7();
};

} // namespace Match3Engine
