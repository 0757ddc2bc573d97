/*
 * Runs the countdown that bombs and ice packs share. Begin, through StartCounting, takes the
 * level's settings, starts the main routine for the kind that the level drops, and adds the supply
 * of new chips. TakeTurn then counts down the list from Bombs and leaves in ranOut and
 * bombToExplode what the subclasses go by in BeforeUnlock.
 */
#include "match3/blockers/countdown/CountdownLogic.h"

#include "match3/blockers/creatures/CreatureKit.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

std::optional<DroppedChips> CountdownLogic::StartCounting(const FieldData& fieldData, int ownId)
{
    AfterMoveLogic::Initialize(fieldData);
    const auto& settings = fieldData.countdownBombChips;
    if (!settings)
        return std::nullopt;
    _complete = true;
    // Comes before the bombs are set up, as their countdown starts from this number.
    if (SessionAssistant::logic)
        SessionAssistant::logic->CountdownBombDefaultMoves = settings->moves;
    // Both kinds read the same settings, so the one whose id differs from dropsId starts no
    // counting.
    if (settings->dropsId == ownId) {
        for (const Ref<CountdownBomb>& bomb : Bombs())
            bomb->SetupDefaultCountdownMoves(0);
        StartRoutine(MainRoutine());
    }
    return DroppedChips{.dropsId = settings->dropsId, .chance = settings->chance, .max = settings->max};
}

void CountdownLogic::ResetAll()
{
    AfterMoveLogic::ResetAll();
    if (supply)
        supply->ResetAll();
}

void CountdownLogic::OnDestroy()
{
    if (supply)
        Destroy(supply);
}

Routine CountdownLogic::TakeTurn()
{
    ranOut = false;
    for (const Ref<CountdownBomb>& bomb : Bombs()) {
        // OnZero can take several frames, and a bomb further down the list may vanish meanwhile.
        if (!bomb)
            continue;
        bomb->RecountCoundDownMoves();
        if (bomb->CountDownMoves > 0 || !CreatureKit::IsStanding(bomb->chip))
            continue;
        ranOut = true;
        bombToExplode = bomb;
        co_await OnZero(bomb);
    }
}

void CountdownLogic::AddCountdown(int count) const
{
    for (const Ref<CountdownBomb>& bomb : Bombs())
        bomb->AddExtraMoves(count);
}

} // namespace Match3Engine
