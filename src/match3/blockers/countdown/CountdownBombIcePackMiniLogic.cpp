/*
 * Feeds the ice packs on the board to the shared countdown and bursts those that reach zero.
 * OnZero is awaited within the turn, so packs are set off one after another. After a turn in which
 * one ran out, BeforeUnlock sets _failed if _type is 0, and does nothing for other types.
 */
#include "match3/blockers/countdown/CountdownBombIcePackMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/countdown/CountdownBombIcePack.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(CountdownBombIcePackMiniLogic, Component);

void CountdownBombIcePackMiniLogic::Initialize(const FieldData& fieldData)
{
    _type = fieldData.countdownBombChips ? fieldData.countdownBombChips->type : 0;
    Begin<CountdownBombIcePack, ChipType::CountdownBombIcePack>(fieldData);
}

std::vector<Ref<CountdownBomb>> CountdownBombIcePackMiniLogic::Bombs() const
{
    const auto packs = FieldAssistant::GetCachedItems<CountdownBombIcePack>();
    return {packs.begin(), packs.end()};
}

Routine CountdownBombIcePackMiniLogic::OnZero(Ref<CountdownBomb> pack)
{
    // A chip cannot be destroyed while it falls.
    while (pack && pack->chip->pathing)
        co_await NextFrame();
    // The pack may have been removed during the wait, so it is checked again.
    if (pack)
        pack->chip->DestroyChip();
}

Routine CountdownBombIcePackMiniLogic::BeforeUnlock()
{
    if (!ranOut || _type != 0)
        co_return;
    co_await Until([] { return SessionAssistant::main->CanIWait(); });
    Log("//todo 计步器炸弹结束 ");
    _failed = true;
}

} // namespace Match3Engine
