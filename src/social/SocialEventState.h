#pragma once

#include "engine/base/Enum.h"

/// How far a tournament has come.
ENGINE_ENUM(SocialEventState, None, PreOpenCountDown, Opening, Finished);
