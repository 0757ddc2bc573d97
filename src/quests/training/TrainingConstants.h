#pragma once

#include "core/KelpConstants.h"

namespace Training {

/// Names that the training's screens share.
struct TrainingConstants {
    /// The text sheet of the trainings' names and descriptions.
    static constexpr const char* TRAINING_ITEM = KelpConstants::LOCALIZATION_SHEET_TRAINING;
};

} // namespace Training
