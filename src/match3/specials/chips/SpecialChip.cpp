/*
 * Caches the chip component and the creation event of a special chip, and passes its matching flag
 * to the chip on each change.
 */
#include "match3/specials/chips/SpecialChip.h"

#include "match3/board/chips/Chip.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

void SpecialChip::OnCreate()
{
    birth = SessionAssistant::EventCount();
    chip = GetComponent<Chip>();
}

void SpecialChip::SetMatching(bool value)
{
    if (value == matching())
        return;
    _matching = value;
    chip->matching = value;
}

} // namespace Match3Engine
