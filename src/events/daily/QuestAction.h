#pragma once

#include "engine/base/Enum.h"

/// What a daily quest asks the player to do with its chips.
ENGINE_ENUM(QuestAction, Match, Create);
