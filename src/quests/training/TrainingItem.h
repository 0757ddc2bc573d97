#pragma once

#include "quests/training/CutsceneState.h"

#include <string>

/// One training of a town animal: a short series of levels that ends with a cutscene.
class TrainingItem {
public:
    std::string key;
    /// Whether its closing cutscene has played.
    CutsceneState cutsceneState = CutsceneState::NotOpen;
};
