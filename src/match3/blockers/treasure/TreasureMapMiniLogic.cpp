/*
 * Watches the number of grass pieces and, when it changes, crushes and collects the maps that no
 * grass covers any longer. The cache of maps is the shared state: its size at the start gives the
 * goal, and the goal is met when it is empty.
 */
#include "match3/blockers/treasure/TreasureMapMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/elements/layers/Grass.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// So that each size arrives about as large as the goal's icon.
float FlightScale(int size)
{
    constexpr std::array Scales{0.5f, 0.5f, 0.25f, 0.15f};
    // Sizes 0 and 1 fly at half scale and size 3 at 0.15; a size outside the table keeps scale 1.
    return size >= 0 && size < std::ssize(Scales) ? Scales[size] : 1;
}

} // namespace

ENGINE_TYPE(TreasureMapMiniLogic, Component);

void TreasureMapMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _prevGrassCount = 0;
    // Counts what is cached now, so the maps must have been created before this runs. With none,
    // Update does nothing.
    _needCount = FieldAssistant::GetCachedItemsCount<TreasureMap>();
}

void TreasureMapMiniLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    _prevGrassCount = _needCount = 0;
}

bool TreasureMapMiniLogic::IsComplete() const
{
    return !FieldAssistant::HasCachedItems<TreasureMap>();
}

void TreasureMapMiniLogic::Update()
{
    if (!_playing || !SessionAssistant::IsPlaying() || _needCount == 0)
        return;
    const int grassCount = FieldAssistant::GetCachedItemsCount<Grass>();
    // Saves a scan of all maps in frames where the count stands still. The new count is stored
    // before any crushing, so grass lost to those blasts is noticed in the next update.
    if (std::exchange(_prevGrassCount, grassCount) == grassCount)
        return;
    for (const Ref<TreasureMap>& map : FieldAssistant::GetCachedItems<TreasureMap>()) {
        if (map->IsUnderGrass())
            continue;
        map->Crush(false);
        CollectTreasureMap(map);
    }
}

void TreasureMapMiniLogic::CollectTreasureMap(Ref<TreasureMap> treasureMap) const
{
    if (!treasureMap)
        return;
    // Leaving the cache at once keeps the next update from collecting the map again, and lets
    // IsComplete turn true without waiting for the flight.
    FieldAssistant::RemoveCachedItem(treasureMap);
    if (!ElementKit::Collect(*treasureMap, {.id = _debrisID, .upScale = FlightScale(treasureMap->size)}))
        Destroy(treasureMap->Owner());
}

} // namespace Match3Engine
