/*
 * Registers the colours and line templates for drawing belts as fields that can be filled from
 * data; the component itself is reached through the static `Init`, set on creation.
 */
#include "match3/blockers/conveyors/TransporterLinesCore.h"

#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(TransporterLinesCore, Component);

void TransporterLinesCore::Describe(TypeBuilder<TransporterLinesCore>& type)
{
    ENGINE_FIELDS(type, LineIds, LineIdSteps, LineColors, LightLineColors, horLine, vertLine);
    ENGINE_FIELDS(type, horStartLRLine, horStartRLLine, horFinalLRLine, horFinalRLLine);
    ENGINE_FIELDS(type, vertStartTBLine, vertStartBTLine, vertFinalTBLine, vertFinalBTLine);
}

} // namespace Match3Engine
