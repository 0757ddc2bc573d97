/*
 * Puts a puddle on a cell that chip events and explosions mop up level by level. It resists at
 * first in two ways, by a timer and by the number of the event that created it. After that each
 * hit on its cell reaches SodaCrush, and the last level collects the goal, shows a score and
 * destroys the object.
 */
#include "match3/elements/layers/SodaWater.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float WarmUpSeconds = 1.5f;

}

ENGINE_TYPE(SodaWater, Immovable);

void SodaWater::Describe(TypeBuilder<SodaWater>& type)
{
    ENGINE_FIELDS(type, level);
    ENGINE_REQUIRED(type, sprites);
}

Ref<Chip> SodaWater::GetChip() const
{
    return slot->GetChip();
}

void SodaWater::OnCreate()
{
    sr = GetComponent<SpriteRenderer>();
    warmingup = true;
    // This is never updated, so it blocks only hits from the event of birth; later, several hits
    // in one event each take a level.
    _birth = SessionAssistant::EventCount();
    FieldAssistant::CacheItem(this);
    CallLater(WarmUpSeconds, [this] { warmingUp(); });
}

void SodaWater::OnDestroy()
{
    EventManager::RemoveHandler(this);
    FieldAssistant::RemoveCachedItem(this);
}

void SodaWater::Initialize()
{
    sr->sprite = ElementKit::ArtAt(sprites, level - 1);
    EventManager::AddHandler(this);
}

void SodaWater::OnChipDestroy(Ref<Slot> targetSlot)
{
    if (targetSlot == slot)
        SodaCrush();
}

bool SodaWater::ProcessExplodeIn()
{
    SodaCrush();
    return true;
}

void SodaWater::SodaCrush()
{
    if (_birth == SessionAssistant::EventCount())
        return Log("SodaWater初始化计数器一致");
    // Even in a new event, hits in the first 1.5 seconds do nothing.
    if (warmingup || level < 1)
        return;

    showCrushPaticle();
    // From level 2 the first hit shows sprites[0] and stops here; the second goes on to the goal.
    if (--level > 0) {
        sr->sprite = ElementKit::ArtAt(sprites, level - 1);
        return;
    }
    const bool taken = ElementKit::Collect(*this, {.id = ChipType::SodaWater, .mouldName = "SodaWater_collect"});
    // The score is 1000 if the goal took the puddle, else 10.
    ElementKit::ShowScore(WorldPosition() + Vec3(-0.5f, 0.5f, 0), ChipSet::GetRandomSimpleChipId(), taken ? 1000 : 10);
    Destroy(Owner());
}

void SodaWater::showCrushPaticle() const
{
    ElementKit::ShowEffect(*this, "SodaCrush_0");
    ElementKit::PlaySound(Constants::BLOCK_CRUSH_SOUND);
}

} // namespace Match3Engine
