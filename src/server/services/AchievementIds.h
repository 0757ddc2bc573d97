#pragma once

#include "engine/base/Enum.h"

/// The achievements that are reported to the platform's game service. The numbers are stored in saves.
ENGINE_ENUM(AchievementIds, CompleteTutorial, Complete3LevelWithOutFail, Complete5LevelWithOutFail,
            Complete10LevelWithOutFail, Complete15LevelWithOutFail, UseAnyPowerOutsideTutorial, UnlockBooster0,
            UnlockBooster1, UnlockBooster2, UnlockBooster3, UnlockBooster4, UnlockBooster5, UnlockBooster6,
            UnlockBooster7, UnlockBooster8, UnlockBooster9, UnlockBooster10, UnlockBooster11, RestoreLocation1,
            RestoreLocation2, RestoreLocation3);
