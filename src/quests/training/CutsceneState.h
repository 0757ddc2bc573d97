#pragma once

#include "engine/base/Enum.h"

/// Whether a training's cutscene has been played.
ENGINE_ENUM(CutsceneState, NotOpen, Finished);
