/*
 * Feeds the countdown bombs to the shared counting and stops the level when one has run out. After
 * a turn with ranOut set, BeforeUnlock waits for the session, picks a bomb that still stands at
 * zero and passes its chip to ForceFailLevel. That starts the level logic's routine for a bomb
 * without moves.
 */
#include "match3/blockers/countdown/CountdownBombMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/creatures/CreatureKit.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(CountdownBombMiniLogic, Component);

void CountdownBombMiniLogic::Initialize(const FieldData& fieldData)
{
    Begin<CountdownBomb, ChipType::CountdownBomb>(fieldData);
}

std::vector<Ref<CountdownBomb>> CountdownBombMiniLogic::Bombs() const
{
    return FieldAssistant::GetCachedItems<CountdownBomb>();
}

Routine CountdownBombMiniLogic::BeforeUnlock()
{
    if (!ranOut)
        co_return;
    co_await Until([] { return SessionAssistant::main->CanIWait(); });
    // Giving up sets off this bomb, so it must be one that the wait has not cleared away.
    bombToExplode = nullptr;
    // With several bombs at zero the last in the list is taken; with none left the level goes on.
    for (const Ref<CountdownBomb>& bomb : Bombs())
        if (bomb->CountDownMoves <= 0 && CreatureKit::IsStanding(bomb->chip))
            bombToExplode = bomb;
    if (!bombToExplode)
        co_return;
    Log("//todo 计步器炸弹结束，停止关卡");
    ForceFailLevel(bombToExplode->chip);
}

void CountdownBombMiniLogic::ForceFailLevel(Ref<Chip> chip)
{
    // While _failed stays set, further calls start nothing.
    if (!std::exchange(_failed, true))
        StartRoutine(SessionAssistant::logic->CountdownBombNoMovesRoutine(chip));
}

} // namespace Match3Engine
