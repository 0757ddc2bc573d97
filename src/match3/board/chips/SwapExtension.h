#pragma once

namespace Match3Engine {

class Chip;
class IAbility;
class Slot;

/// Whether something may take part in a swap just now.
namespace SwapExtension {

bool SwapUnlocked(const Chip& chip);
bool SwapUnlocked(Slot& slot);
bool SwapUnlocked(const IAbility& ability);

} // namespace SwapExtension
} // namespace Match3Engine
