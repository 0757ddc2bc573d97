#include "match3/elements/layers/HoneyMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/board/ChipType.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/PanelCollectingTask.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(HoneyMiniLogic, Component);

void HoneyMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _complete = true;

    const auto honey = FieldAssistant::GetCachedItems<HoneyAbility>();
    const int breakable =
        static_cast<int>(std::ranges::count_if(honey, [](const auto& layer) { return !layer->isBase; }));
    const Ref<CollectLevelLogic> goals = GetComponent<CollectLevelLogic>();
    if (goals && breakable > 0 && fieldData.slimes && fieldData.slimes->count > 0)
        goals->AddTask(std::make_shared<PanelCollectingTask>(ChipType::Honey, breakable));
}

void HoneyMiniLogic::TryStartJoyEggHoneyBonusCorotine()
{
    ResetAll();
    _complete = true;
    if (FieldAssistant::HasCachedItems<HoneyAbility>())
        Log("honey 有蜂蜜，启动蜂蜜 minilogic");
}

} // namespace Match3Engine
