/*
 * Answers what a step of the pass asks and gives, and which picture belongs to a reward level. The
 * step getters all go through `Step`, which wraps the index, and turn its null on an empty track
 * into a neutral value. The picture getters share `Find`, which does not wrap and logs a miss.
 */
#include "events/pass/ZephyPassPressSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

ENGINE_TYPE(ZephyPassStepsConfigure, engine::Resource);
ENGINE_TYPE(ZephyPassPressSettings, engine::Resource);
ENGINE_TYPE(ZephyPassSetting, engine::Resource);

void ZephyPassStepsRewardItemData::Describe(engine::TypeBuilder<ZephyPassStepsRewardItemData>& type)
{
    ENGINE_FIELDS(type, index, QuestGoal, clain, QuestCollected, giftBoxSize, singleGiftNodeList);
}

void ZephyPassStepsConfigure::Describe(engine::TypeBuilder<ZephyPassStepsConfigure>& type)
{
    ENGINE_FIELDS(type, zephyPassStepsRewardItemDatas);
}

const ZephyPassStepsRewardItemData* ZephyPassStepsConfigure::Step(int index) const
{
    const int count = Count();
    if (count == 0)
        return nullptr;
    // The second modulo brings negative indices into range, as C++ keeps the sign of the
    // remainder: with 30 steps, -1 gives -1, then 29, then 29, the last step. The pointer leads
    // into the vector and holds only until that changes.
    return &zephyPassStepsRewardItemDatas[static_cast<size_t>(((index % count) + count) % count)];
}

int ZephyPassStepsConfigure::GetCurrentStepPassGoal(int index) const
{
    const auto* step = Step(index);
    // The town's icon treats a goal of 0 as a step already full.
    return step ? step->QuestGoal : 0;
}

GiftBoxSize ZephyPassStepsConfigure::GetCurrentStepPassAwardsGiftBox(int index) const
{
    const auto* step = Step(index);
    return step ? step->giftBoxSize : GiftBoxSize::None;
}

std::vector<engine::Asset<WeightedGiftNode>> ZephyPassStepsConfigure::GetCurrentStepPassAwards(int index) const
{
    const auto* step = Step(index);
    // Returned as a copy, so a caller's list stays valid when the track changes.
    return step ? step->singleGiftNodeList : std::vector<engine::Asset<WeightedGiftNode>>{};
}

int ZephyPassStepsConfigure::GetCurrentStepPassCollected(int index) const
{
    const auto* step = Step(index);
    return step ? step->QuestCollected : 0;
}

void ZephyPassPressSettings::Describe(engine::TypeBuilder<ZephyPassPressSettings>& type)
{
    ENGINE_FIELDS(type, zephyPassStepsConfigures);
}

void ZephyPassSetting::IconEntry::Describe(engine::TypeBuilder<IconEntry>& type)
{
    ENGINE_FIELDS(type, FreeIcon, PassIcon, RewardLevel);
}

void ZephyPassSetting::Describe(engine::TypeBuilder<ZephyPassSetting>& type)
{
    ENGINE_FIELDS(type, icons);
}

const ZephyPassSetting::IconEntry* ZephyPassSetting::Find(int id) const
{
    // Searches in list order by `RewardLevel`, not by position; of two entries with the same level
    // the first wins.
    const auto found = std::ranges::find(icons, id, &IconEntry::RewardLevel);
    if (found == icons.end()) {
        engine::Log("td: tId is null,  id={}", id);
        return nullptr;
    }
    return &*found;
}

engine::Asset<engine::Sprite> ZephyPassSetting::GetFreeIconByID(int id) const
{
    const IconEntry* entry = Find(id);
    // An unknown level gives an empty picture, which the caller has to expect.
    return entry ? entry->FreeIcon : nullptr;
}

engine::Asset<engine::Sprite> ZephyPassSetting::GetPassIconByID(int id) const
{
    const IconEntry* entry = Find(id);
    return entry ? entry->PassIcon : nullptr;
}
