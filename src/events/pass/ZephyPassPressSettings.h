#pragma once

#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/WeightedGifts.h"

namespace engine {
class Sprite;
}

/// One step of one track of the season pass: the points it needs and what it gives.
struct ZephyPassStepsRewardItemData {
    static void Describe(engine::TypeBuilder<ZephyPassStepsRewardItemData>& type);

    int index = 0;
    int QuestGoal = 0;
    bool clain = false;
    int QuestCollected = 0;
    /// `None` gives the first gift of the list alone, as an item; any other size gives the whole list in a box.
    GiftBoxSize giftBoxSize = GiftBoxSize::None;
    std::vector<engine::Asset<WeightedGiftNode>> singleGiftNodeList;
};

/// A track of the season pass: its steps in order. Lookups by step wrap around the track.
class ZephyPassStepsConfigure : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<ZephyPassStepsConfigure>& type);

    int Count() const { return static_cast<int>(zephyPassStepsRewardItemDatas.size()); }
    /// The step at `index` modulo the count; null on an empty track.
    const ZephyPassStepsRewardItemData* Step(int index) const;
    int GetCurrentStepPassGoal(int index) const;
    GiftBoxSize GetCurrentStepPassAwardsGiftBox(int index) const;
    std::vector<engine::Asset<WeightedGiftNode>> GetCurrentStepPassAwards(int index) const;
    int GetCurrentStepPassCollected(int index) const;

    std::vector<ZephyPassStepsRewardItemData> zephyPassStepsRewardItemDatas;
};

/// The season pass's tracks: 0 the free one, 1 the paid one, from which goals, boxes and gifts of a step are read.
class ZephyPassPressSettings : public engine::Resource {
public:
    static constexpr int FreeTrack = 0;
    static constexpr int PaidTrack = 1;

    static void Describe(engine::TypeBuilder<ZephyPassPressSettings>& type);

    std::vector<std::shared_ptr<ZephyPassStepsConfigure>> zephyPassStepsConfigures;
};

/// The pictures of the season pass's rewards by level.
class ZephyPassSetting : public engine::Resource {
public:
    struct IconEntry {
        static void Describe(engine::TypeBuilder<IconEntry>& type);

        engine::Asset<engine::Sprite> FreeIcon, PassIcon;
        int RewardLevel = 0;
    };

    static void Describe(engine::TypeBuilder<ZephyPassSetting>& type);

    engine::Asset<engine::Sprite> GetFreeIconByID(int id) const;
    engine::Asset<engine::Sprite> GetPassIconByID(int id) const;

    std::vector<IconEntry> icons;

private:
    const IconEntry* Find(int id) const;
};
