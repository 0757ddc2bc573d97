#include "events/daily/DailyBonusController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(DailyBonusController, engine::Component);
