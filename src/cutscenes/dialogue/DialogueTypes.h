#pragma once

#include "engine/base/Enum.h"

/// Which plate of the dialogue panel carries the speaker's name.
ENGINE_ENUM(DialogueNamePosition, Left, Right);

/// The moves of a dialogue object: slide in, slide out, step forward to speak, step back to listen.
ENGINE_ENUM(DialogueObjectActionType, Show, Hide, MakeActive, MakePassive);

/// Which portrait of a dialogue object a picture replaces.
ENGINE_ENUM(DialogueGameObjectSpriteType, Default, BackSprite);
