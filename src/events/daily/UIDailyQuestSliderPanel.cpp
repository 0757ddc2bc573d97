#include "events/daily/UIDailyQuestSliderPanel.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIDailyQuestSliderPanel, engine::Component);
