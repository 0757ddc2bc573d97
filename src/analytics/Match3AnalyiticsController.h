#pragma once

#include "core/Pending.h"

/// Watches one level at a time, and reports how it went.
class Match3AnalyiticsController {
public:
    static void StartMatch3() { Pending(); }
    static void OnSpentMovesCount() { Pending(); }
    static void OnSwapFailedCount() { Pending(); }
    static void OnTutorialStarted() { Pending(); }
    /// `index` is a `BombType`.
    static void CreateBomb(int /*index*/) { Pending(); }
};
