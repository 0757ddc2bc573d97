/*
 * Derives a level's difficulty mark and its ending in 7 from the digits of its number, without
 * reading any level data.
 */
#include "match3/level/LevelMapAssistant.h"

#include "engine/reflect/Describe.h"
#include "player/StorageController.h"

namespace Match3Engine {

ENGINE_TYPE(LevelMapAssistant, engine::Component);

int LevelMapAssistant::getkvLevelBalanceLevelDiffcult(int level)
{
    constexpr int FirstHardLevel = 39;
    constexpr int FirstHardestLevel = 59;
    const int lastDigit = level % 10;
    // 35 gives 0, being below 39; 39, 45 and 49 give 1; from 59 on a final 9 gives 2, while 65
    // still gives 1.
    if (level < FirstHardLevel || (lastDigit != 5 && lastDigit != 9))
        return 0;
    return level >= FirstHardestLevel && lastDigit == 9 ? 2 : 1;
}

bool LevelMapAssistant::GetIsLevel7()
{
    return StorageController::Instance()->Progress().Match3Level % 10 == 7;
}

} // namespace Match3Engine
