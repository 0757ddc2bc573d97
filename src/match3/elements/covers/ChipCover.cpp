/*
 * Counts down a cover's power, at most one point in each board event, and takes the cover off its
 * chip when none is left. Hits end in `Attack`, which compares the event count with
 * `_eventCountBorn`, set on focus and by each hit that counts.
 */
#include "match3/elements/covers/ChipCover.h"

#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

bool ChipCover::OnMatch()
{
    Attack();
    return true;
}

bool ChipCover::OnMatchNear(int /*nearId*/)
{
    if (const Ref<Chip> chip = _root.As<Chip>(); chip && chip->friable)
        Attack();
    return true;
}

void ChipCover::OnFocused()
{
    _eventCountBorn = SessionAssistant::EventCount();
}

void ChipCover::SetPower(int power)
{
    if (power < 1)
        throw std::out_of_range("Power must be > 0!");
    _power = power;
}

void ChipCover::Attack()
{
    // With power 2 and focus at event 7, a hit in event 7 is ignored, the first in 8 leaves 1, and
    // one in 9 removes the cover.
    if (_power < 1 || _eventCountBorn >= SessionAssistant::EventCount() || !SessionAssistant::IsPlaying())
        return;
    --_power;
    // Stored before the callbacks, so that a further hit in this event is refused.
    _eventCountBorn = SessionAssistant::EventCount();
    ElementKit::ShowEffect(*this, Constants::ICE_CRUSH_EFFECT);
    OnPowerLost();
    if (_power > 0)
        return;
    _root->RemoveAbility(this);
    Destroy(Owner());
}

} // namespace Match3Engine
