/*
 * Sets up the clover supply after the base class; a level without an energyChips record supplies
 * nothing from here.
 */
#include "match3/blockers/drops/EnergyBallMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/level/records/FieldData.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(EnergyBallMiniLogic, Component);

void EnergyBallMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    if (fieldData.energyChips)
        Supply(*fieldData.energyChips);
}

} // namespace Match3Engine
