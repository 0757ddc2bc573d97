#pragma once

#include "match3/session/SessionAssistant.h"

#include <map>

namespace Match3Engine {

/// Decides where flying fish go. It scores every cell, and hands out the best ones so that fish spread over them.
class FlyFishTargeting {
public:
    using KeySlot = SessionAssistant::FlyFishKeySlot;
    using KeySlots = std::vector<KeySlot>;

    explicit FlyFishTargeting(BombType carried) : carried(carried) {}

    int RewardsOf(Ref<Slot> slot) const;
    /// Scans the board into the two raw lists.
    void MostValuedTaskTargetChipCheck();
    void updateList();
    /// One raw list, best first, without the cells that have all the fish they can use.
    KeySlots GetOrderedPotentialKeySlots(bool isTaskTarget);
    /// Fills the two ordered lists.
    void OrderCandidates();
    /// How many fish the goal cells can use.
    int TaskCapacity() const;

    /// The first of the least aimed-at entries. Its cell's `focusedByUFO` is raised.
    static std::optional<KeySlot> GetUFOTargetSlot(const KeySlots& list);
    /// As above, else any cell without an obstacle, raised alike. Without one the record is empty.
    static KeySlot PickTarget(const KeySlots& list);
    /// Appends picks that are drawn by worth from the ten least aimed-at cells.
    static void SetRocketDestinationList(KeySlots& destList, const KeySlots& sourceList, int rocketAmount);
    static std::vector<Ref<Slot>> GetRandomTable(const std::map<int, std::vector<Ref<Slot>>>& table);

    // These add the cells that serve one kind of goal to the raw lists.
    using SlotCondition = std::function<bool(Ref<Slot>)>;
    void FindKeySlotWithLockForFlyfish();
    void FindKeySlotForGrassCollectForFlyfish();
    void FindKeyChipForColorBottleForFlyfish();
    void FindKeyChipForSimpleChipForFlyfish(int collectingTaskID);
    void FindKeyChipForTaskIDForFlyfish(int collectingTaskID);
    void FindKeySlotForEnergyCollectForFlyfish();
    void FindKeySlotForTreasureMapCollectForFlyfish();
    void FindKeySlotForLampCollectForFlyfish();
    void findFishFlyTargetsBelowLamp(Ref<Slot> slot);
    void FindKeySlotForGroundCollectForFlyfish();
    void FindKeySlotForLizardCollectForFlyfish();
    void FindKeySlotForSodaWaterCollectForFlyfish();
    void FindKeySlotForHoneyAbilityCollectForFlyfish();
    void FindKeySlotForSpreadJamForFlyfish();
    void FindKeySlotForSimpleBlockDestroyForFlyfish(const SlotCondition& cond, int potencial);
    void FindKeySlotForBubbleAbilityForFlyfish();

    /// The cells that serve a goal and the other useful ones: as found, and ordered.
    KeySlots TaskTargetSlotListForFlyfish, NoneTaskTargetSlotListForFlyfish;
    KeySlots taskTargetList, noneTaskTargetList;

private:
    static std::vector<Ref<Slot>> CellsByColumn();

    void AddTasks(const std::vector<Ref<Slot>>& slots);
    void AddTask(Ref<Slot> slot, int potencial);
    void AddTasksWhere(const SlotCondition& condition, int potencial);

    BombType carried;
};

} // namespace Match3Engine
