/*
 * Hands the level's soda bottle settings to the endless supply after the base setup, and skips
 * that step when the level has none.
 */
#include "match3/elements/drops/SodaBottleMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/rules/LevelMiniLogic.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(SodaBottleMiniLogic, Component);

void SodaBottleMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    if (fieldData.sodaBottleChips)
        Supply(*fieldData.sodaBottleChips);
}

} // namespace Match3Engine
