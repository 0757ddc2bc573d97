#pragma once

#include "core/collections/WeightedCollection.h"
#include "match3/board/chips/Chip.h"

namespace engine {
class ParticleSystem;
class Skeleton;
} // namespace engine

namespace Match3Engine {

struct CellData;
class Slot;

/// A kind of chip that a riddle box may throw.
struct ChipSetItem : IWeightObject {
    ChipSetItem(int chip, float weight) : Chip(chip), weight(weight) {}
    float Weight() const override { return weight; }

    int Chip;
    float weight;
};

using BoxChipSet = WeightedCollection<ChipSetItem>;

/// A surprise box that never breaks. Every few hits it throws a batch of one kind of item onto plain chips.
class RiddleBox : public Chip {
public:
    static void Describe(TypeBuilder<RiddleBox>& type);

    /// Throws for a cell without items.
    void Initialize(const CellData& cell);
    /// Counts a hit.
    void SpawnItem();

    bool DoMatch() override { return true; }
    bool DoExplode() override;
    bool DoMatchNear(int) override { return DoExplode(); }
    bool DoClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Target {
        Ref<Slot> slot;
        Ref<Chip> chip;
    };

    Routine SpawnRoutine();
    Routine PlayOpening();
    Routine PickTargets(int kind);
    /// Returns the longest flight's seconds.
    float ThrowItems();
    void PlaceItems();

    Ref<SceneObject> openingArt;
    Ref<engine::Skeleton> openingLayer1, openingLayer2, openingLayer3;
    Ref<engine::ParticleSystem> processParticles;
    int _matchSpawn = 0;
    int _matchSpawnCounter = 0;
    BoxChipSet _chipSet;
    int _eventCountBorn = 0;
    int _spawnItemCount = 0;
    std::vector<Target> _targetsTable;
};

} // namespace Match3Engine
