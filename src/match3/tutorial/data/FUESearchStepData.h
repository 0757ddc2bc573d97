#pragma once

#include "match3/tutorial/data/FUEStepData.h"

namespace Match3Engine {

/// A step that finds every board item of one sort when it runs.
struct FUESearchStepData : FUEWithAdditionalItemsStepData {
    static void Describe(TypeBuilder<FUESearchStepData>& type);

    /// Finds the items afresh. What it answers is in the board camera's screen space taken as a world position, so
    /// that the camera's world-to-screen conversion of each point puts a pointer on its item.
    virtual std::vector<Vec2> GetPositions() const;

    Vec2 arrowPivot{0.5f};
    Vec3 arrowRotation{0};
    /// The world positions that the last search found, in the board's order.
    mutable std::vector<Vec2> positions;

protected:
    /// Keeps what was found, and answers it converted.
    std::vector<Vec2> Found(std::vector<Vec2> points) const;
};

/// The nuggets.
struct FUESearchBushesStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchBushesStepData>&) {}
    std::vector<Vec2> GetPositions() const override;
};

struct FUESearchByChipStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchByChipStepData>& type);
    std::vector<Vec2> GetPositions() const override;

    int idChip = 0;
};

struct FUESearchColorBottleStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchColorBottleStepData>&) {}
    std::vector<Vec2> GetPositions() const override;
};

/// Layers that share a place count once.
struct FUESearchItemsImmovableStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchItemsImmovableStepData>& type);
    std::vector<Vec2> GetPositions() const override;

    int immovableId = 0;
};

struct FUESearchLawnmoverStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchLawnmoverStepData>&) {}
    std::vector<Vec2> GetPositions() const override;
};

struct FUESearchPortalsStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchPortalsStepData>& type);
    std::vector<Vec2> GetPositions() const override;

    bool isInput = false;
};

struct FUESearchShellStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchShellStepData>& type);
    std::vector<Vec2> GetPositions() const override;

    int power = 0;
};

struct FUESearchStonesStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchStonesStepData>&) {}
    std::vector<Vec2> GetPositions() const override;
};

/// The cells with exactly these walls.
struct FUESearchWallsStepData : FUESearchStepData {
    static void Describe(TypeBuilder<FUESearchWallsStepData>& type);
    std::vector<Vec2> GetPositions() const override;

    bool rightWall = false, leftWall = false, topWall = false, bottomWall = false;
};

} // namespace Match3Engine
