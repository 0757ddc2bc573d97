#include "devtools/replay/ReplayController.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ReplayController, Component);

void ReplayController::ResetManualMoves()
{
    Pending();
}

void ReplayController::OnClickStopReplay()
{
    Pending();
}
