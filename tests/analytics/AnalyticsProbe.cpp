/*
 * Registers AnalyticsProbe as an engine component under the name "TestAnalyticsProbe".
 */
#include "AnalyticsProbe.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE_NAMED(AnalyticsProbe, engine::Component, "TestAnalyticsProbe");
