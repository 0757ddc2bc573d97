/*
 * Works out how many honey layers the level wants broken, from the honey already cached when
 * Initialize runs. Without a positive slimes count in the field data the need stays 0.
 */
#include "match3/elements/layers/HoneyMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(HoneyMiniLogic, Component);

void HoneyMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _complete = true;

    _needCount = 0;
    if (!fieldData.slimes || fieldData.slimes->count <= 0)
        return;
    const auto honey = FieldAssistant::GetCachedItems<HoneyAbility>();
    // Pots can't break and would make the goal unreachable: 5 layers with 1 pot give 4.
    _needCount = static_cast<int>(std::ranges::count_if(honey, [](const auto& layer) { return !layer->isBase; }));
}

void HoneyMiniLogic::TryStartJoyEggHoneyBonusCorotine()
{
    ResetAll();
    _complete = true;
    if (FieldAssistant::HasCachedItems<HoneyAbility>())
        Log("honey 有蜂蜜，启动蜂蜜 minilogic");
}

} // namespace Match3Engine
