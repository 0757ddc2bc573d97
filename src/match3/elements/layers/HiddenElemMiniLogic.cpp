/*
 * Watches the lawn and collects hidden gnomes as it vanishes. Initialize counts the cached gnomes,
 * so they must be cached before it runs. Update looks at them again only when the number of grass
 * objects has changed, and CollectGnome takes each uncovered one out of the cache, which is also
 * what IsComplete reads.
 */
#include "match3/elements/layers/HiddenElemMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/treasure/Gnome.h"
#include "match3/board/ChipType.h"
#include "match3/elements/layers/Grass.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

// Both ends of the gnome's area are included, and a single cell with grass is enough to hide it.
bool LiesUnderGrass(const Gnome& gnome)
{
    for (int x = gnome.startX; x <= gnome.endX; ++x)
        for (int y = gnome.startY; y <= gnome.endY; ++y)
            if (FieldAssistant::main->GetGrass(x, y))
                return true;
    return false;
}

float FlightScale(int size)
{
    constexpr std::array bySize{0.48f, 0.24f, 0.16f, 0.13f};
    // Size 1 gives 0.24 and size 3 gives 0.13; 0, 4 or a negative size falls back to 0.48, so the
    // index stays in range.
    return size >= 1 && size <= 3 ? bySize[size] : bySize[0];
}

} // namespace

ENGINE_TYPE(HiddenElemMiniLogic, Component);

bool HiddenElemMiniLogic::IsComplete() const
{
    return !FieldAssistant::HasCachedItems<Gnome>();
}

void HiddenElemMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _needCount = FieldAssistant::GetCachedItemsCount<Gnome>();
    _collectedCount = _prevJelliesCount = 0;
}

void HiddenElemMiniLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    _prevMovesCount = -1;
    _prevJelliesCount = _collectedCount = _needCount = 0;
}

void HiddenElemMiniLogic::Update()
{
    if (!IsPlaying() || !SessionAssistant::IsPlaying())
        return;
    _prevMovesCount = SessionAssistant::MovesCount();
    const int grassCount = FieldAssistant::GetCachedItemsCount<Grass>();
    // The exchange stores the new count while comparing the old one: going from 12 to 11 starts a
    // search, a second 11 does not.
    if (_collectedCount >= _needCount || std::exchange(_prevJelliesCount, grassCount) == grassCount)
        return;

    for (const Ref<Gnome>& gnome : FieldAssistant::GetCachedItems<Gnome>()) {
        if (LiesUnderGrass(*gnome))
            continue;
        gnome->Crush(false);
        CollectGnome(gnome);
        ++_collectedCount;
    }
}

void HiddenElemMiniLogic::CollectGnome(Ref<Gnome> gnome)
{
    if (!gnome)
        return;
    // Leaving the cache first makes the gnome count as found at once, without waiting for its
    // object to go. The object is destroyed here only if Collect doesn't take it.
    FieldAssistant::RemoveCachedItem(gnome);
    // Gnomes count under the id of the golems.
    if (!ElementKit::Collect({.id = ChipType::StoneGolem, .item = gnome->Owner(), .upScale = FlightScale(gnome->size)}))
        Destroy(gnome->Owner());
}

Routine HiddenElemMiniLogic::FinishRoutine()
{
    _playing = false;
    co_await Until([this] { return IsComplete(); });
}

} // namespace Match3Engine
