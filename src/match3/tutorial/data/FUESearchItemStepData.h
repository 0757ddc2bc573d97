#pragma once

#include "match3/tutorial/data/FUEStepData.h"

namespace Match3Engine {

/// A step that finds one point when it runs: a world position, unless the kind says otherwise.
struct FUESearchItemStepData : FUEWithAdditionalItemsStepData {
    virtual Vec2 GetPosition() const = 0;
};

struct FUESearchBoosterPanelStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchBoosterPanelStepData>&) {}
    Vec2 GetPosition() const override;
};

struct FUESearchEnergyBarStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchEnergyBarStepData>&) {}
    Vec2 GetPosition() const override;
};

struct FUESearchMovesCountStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchMovesCountStepData>&) {}
    Vec2 GetPosition() const override;
};

struct FUESearchRandomBoosterData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchRandomBoosterData>&) {}
    Vec2 GetPosition() const override { return Vec2(0); }
};

/// The energy bar's slot for one kind of chip.
struct FUESearchSkillBarData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchSkillBarData>& type);
    Vec2 GetPosition() const override;

    int skillCollectChipType = 0;
};

/// A cell, by column and row.
struct FUESearchSlotItemStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchSlotItemStepData>& type);
    Vec2 GetPosition() const override { return slotPosition; }

    Vec2 slotPosition{0};
};

/// The goal panel as a whole.
struct FUESearchTaskPanelData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchTaskPanelData>& type);
    Vec2 GetPosition() const override;

    int id = 0;
};

/// The slot of one goal.
struct FUESearchTaskPanelStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUESearchTaskPanelStepData>& type);
    Vec2 GetPosition() const override;

    int id = 0;
};

/// The play button of the out-of-moves window.
struct FUERefillMovesStepData : FUESearchItemStepData {
    static void Describe(TypeBuilder<FUERefillMovesStepData>&) {}
    Vec2 GetPosition() const override;
};

} // namespace Match3Engine
