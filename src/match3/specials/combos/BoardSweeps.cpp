// The combos of rainbows and splashes, which sweep the whole board.

#include "core/Pending.h"
#include "match3/board/chips/Chip.h"
#include "match3/specials/combos/BoostManager.h"

namespace Match3Engine {

Routine BoostManager::DoubleRainbowMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    Pending();
    swappedChip->HideChip();
    targetChip->HideChip();
    co_return;
}

Routine BoostManager::DoubleSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    Pending();
    return DoubleRainbowMixExposionRoutine(swappedChip, targetChip);
}

Routine BoostManager::RainbowAndSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip)
{
    Pending();
    return DoubleRainbowMixExposionRoutine(swappedChip, targetChip);
}

} // namespace Match3Engine
