#pragma once

#include "engine/base/Enum.h"

/// The kind of a level: the main track or one of the side tracks. The numbers are stored in saves.
ENGINE_ENUM(Match3Type, Default, TPL, Additional, Event, Training, Business, KT318, PL904, JD);
