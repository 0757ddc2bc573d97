/*
 * Runs the base setup first, then starts the supply from the level's joy egg data if there is any.
 */
#include "match3/elements/drops/JoyEggMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/rules/LevelMiniLogic.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(JoyEggMiniLogic, Component);

void JoyEggMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    if (fieldData.joyEggChips)
        Supply(*fieldData.joyEggChips);
}

} // namespace Match3Engine
