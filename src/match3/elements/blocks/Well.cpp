/*
 * Runs a block on a countdown of levels. Initialize takes the cell and hides the markers, TryCrush
 * lowers the level, and the hit that brings it to zero starts the conversion and schedules
 * Restore, which sets the level back. The level stays below 1 in between, and that is what makes
 * hits during the refill do nothing.
 */
#include "match3/elements/blocks/Well.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/specials/combos/BoostManager.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int FullLevel = 3;
constexpr int ConvertedChips = 5;
constexpr float RefillSeconds = 0.8f;

} // namespace

ENGINE_TYPE(Well, Block);

void Well::Describe(TypeBuilder<Well>& type)
{
    ENGINE_REQUIRED(type, chipSlots, levelSprites);
}

void Well::Initialize()
{
    OccupyCell();
    for (const Ref<SceneObject>& marker : chipSlots) {
        marker->GetComponent<SpriteRenderer>()->sprite = sprites.at(0);
        marker->SetActive(false);
    }
    ShowWater(0);
}

void Well::TryCrush()
{
    if (!TakeEvent() || level < 1)
        return;
    ElementKit::ShowEffect(*this, Constants::LOCK_CRUSH_EFFECT);
    ElementKit::PlaySound(Constants::ROPE_CRUSH_SOUND);
    ShowWater(--level);
    if (level >= 1)
        return;

    // The markers become active here but are tinted transparent; Restore tints them white.
    TintMarkers(Color::Clear());
    Log("{}", chipSlots.size());
    BoostManager::ApplyChipConvertWell(chipSlots, slot->x, slot->y, id, ConvertedChips);
    CallLater(RefillSeconds, [this] { Restore(); });
}

void Well::Restore()
{
    level = FullLevel;
    // Passing the full sprite count enables all of them, whatever FullLevel is.
    ShowWater(static_cast<int>(levelSprites.size()));
    TintMarkers(Color::White());
}

void Well::ShowWater(int steps)
{
    // With 2 steps, sprites 0 and 1 are enabled and the rest disabled.
    for (int i = 0; i < std::ssize(levelSprites); ++i)
        levelSprites[i]->SetEnabled(i < steps);
}

void Well::TintMarkers(Color tint)
{
    for (const Ref<SceneObject>& marker : chipSlots) {
        marker->SetActive(true);
        marker->GetComponent<SpriteRenderer>()->color = tint;
    }
}

} // namespace Match3Engine
