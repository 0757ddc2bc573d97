#include "events/daily/DailyQuestController.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(DailyQuestController, Component);

bool DailyQuestController::IsQuestMatchSimpleChipEnabled(int)
{
    Pending();
    return false;
}

void DailyQuestController::TryUpdateMatchSimpleChip(int, int)
{
    Pending();
}

void DailyQuestController::TryUpdateBombCreate(Match3Engine::BombType, int, int)
{
    Pending();
}

void DailyQuestController::TryUpdateMixBomb(Match3Engine::Constants::MixBombType, int)
{
    Pending();
}
