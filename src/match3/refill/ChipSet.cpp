/*
 * Keeps the one chip source and swaps the strategy behind it. The first access creates it with
 * `DynChipsetForRound`, and the two switches later replace that strategy. Reports of chips made
 * and destroyed go on only while `CountWeightChipset` is installed.
 */
#include "match3/refill/ChipSet.h"

#include "match3/level/LevelLoadController.h"
#include "match3/refill/chipsets/CountWeightChipset.h"
#include "match3/refill/chipsets/DynChipsetForRound.h"
#include "match3/refill/chipsets/WeightChipset.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

using engine::Log;

std::unique_ptr<ChipSet> ChipSet::_instance;

ChipSet::ChipSet()
{
    Install(std::make_unique<DynChipsetForRound>());
}

void ChipSet::Create()
{
    _instance.reset(new ChipSet);
}

void ChipSet::Install(std::unique_ptr<IChipset> strategy)
{
    _chipsetImpl = std::move(strategy);
    // Points into the object that `_chipsetImpl` owns, and is null for other strategies. Replace
    // the strategy only through this method, or the pointer would dangle.
    _offering = dynamic_cast<const DynChipsetForRound*>(_chipsetImpl.get());
}

std::optional<int> ChipSet::DrawExtraChip()
{
    const DynChipsetForRound* strategy = Instance()._offering;
    return strategy ? strategy->DrawExtraChip() : std::nullopt;
}

void ChipSet::Clear()
{
    Log("20181006-- ChipSet.cs Clear()");
    Strategy().Clear();
    // References taken earlier from `Instance()` are dead after this.
    _instance.reset();
}

void ChipSet::OnCreate(int num)
{
    // The strategy can change between calls, so its type is asked each time.
    if (auto* counting = dynamic_cast<CountWeightChipset*>(&Strategy()))
        counting->OnCreate(num);
}

void ChipSet::OnDestroy(int num)
{
    if (auto* counting = dynamic_cast<CountWeightChipset*>(&Strategy()))
        counting->OnDestroy(num);
}

void ChipSet::SwitchToDodMode()
{
    if (!SessionAssistant::main->enableUserMoveRound)
        return;
    Log("dda:: 切换至动态掉落列表");
    Strategy().Clear();
    // Nothing is carried over from the old strategy, so its chips must be added again.
    Instance().Install(std::make_unique<DynChipsetForRound>());
}

void ChipSet::SwitchCountWeightMode()
{
    Log("dda:: 切换至 Default 关卡默认值");
    ChipSet& chipSet = Instance();
    const int level = LevelLoadController::CurrentLevel;
    // The level's field data must be set before this call.
    switch (LevelLoadController::currFieldData->chipset) {
    case ChipsetVersion::DefaultUpgrade:
        chipSet.Install(std::make_unique<WeightChipset>());
        return Log("20181005 Level {0} ChipSet {1}...", level, "DefaultUpgrade");
    case ChipsetVersion::CountWeight:
        chipSet.Install(std::make_unique<CountWeightChipset>());
        return Log("20181005 Level {0} chanset {1}...", level, "CountWeight");
    default:
        chipSet.Install(std::make_unique<DynChipsetForRound>());
        return Log("Default 关卡默认值 20181005 Level {0} chanset {1}...", level, "Default");
    }
}

} // namespace Match3Engine
