#pragma once

#include "match3/board/Field.h"

namespace Match3Engine {

class CollectingTask;
class CollectLevelLogic;

/// Estimates the effort that a level's open goals still need, in points of about one match, and prices special chips.
class ECPUtils {
public:
    static float GetCurrentECP(const CollectLevelLogic& collectLogic);
    static float CalECPforTasks(const CollectingTask& task);
    /// Elements that are no goal are looked at, but add nothing.
    static float CalECPforNoneTasksCollectingLogic();

    static int CalECPforSimpleChip(int need) { return need / 3; }
    static int CalECPforPebble(int need);
    static int CalECPforGrass();
    static int CalECPforGround();
    static int CalECPforWoodenBox();
    static int CalECPforStone();
    static int CalECPforLock();
    static int CalECPforJamSpread();
    static float CalECPforTreasureMap();
    static float CalECPforColorBottle();
    static int CalECPforMultiSlotBlock();
    static int CalECPforMultiBlockIceSculpture();
    static int CalECPforMultiBlockClearBox();
    static int CalECPforMultiBlockSafebox();
    static int CalECPforToyDuckBox();
    static int CalECPforMilkShake();
    static int CalECPforFlowerBed();
    static float CalECPforEnergyBottle();
    static float CalECPforUnicorn();
    static float CalECPforLawnmower();

    /// The points of the special chips on the real board, but for its last column.
    static float GetBombECPs(const Field& field);
    static int GetBombTypeECPs(BombType bombType);
    static int GetSolutionBombECPs(const std::vector<Field::VirtualSolution>& solutions);
};

} // namespace Match3Engine
