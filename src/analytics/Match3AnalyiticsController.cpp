#include "analytics/Match3AnalyiticsController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(Match3AnalyiticsController, Component);
