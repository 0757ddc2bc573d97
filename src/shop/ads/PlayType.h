#pragma once

#include "engine/base/Enum.h"

/// The places where an advertisement may be shown. The numbers are stored in saves, the names in keys.
ENGINE_ENUM(PlayType, OnScene, OnOutOfMoves, OnTryAgainLevel, OnGetMoreLives, OnMatch3SceneAddMoves,
            OnLevelCompleteDoubleRewards, OnDailyQuestRefresh, OnMapSceneRandomRewards, OnForceShowAdAfterLevel,
            OnLevelCompleteCoinAd, OnLevelCompleteChestAd, OnLevelCompleteChestAdx2, OnTaskWindowFreeBooster,
            OnTaskPanelFreeMovesX3, OnMatch3SceneRandomBooster, OnCakeShop, OnForceShowAdAfterClosePopup,
            OnBuyBoosterPopup, OnForceShowAdAfterBackGame, End);
