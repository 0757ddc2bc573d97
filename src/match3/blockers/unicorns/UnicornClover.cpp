/*
 * Destroys a clover chip by sending it to its goal first, if the goal will have it. The chip stays
 * in the item cache from creation until that routine takes it off, whether or not it was
 * collected.
 */
#include "match3/blockers/unicorns/UnicornClover.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UnicornClover, SimpleChip);

void UnicornClover::Describe(TypeBuilder<UnicornClover>& type)
{
    ENGINE_REQUIRED(type, m_text);
}

void UnicornClover::OnCreate()
{
    chip = GetComponent<Chip>();
    chip->chipType = "UnicornClover";
    chip->bonus = Chip::BonusType::TashWColor;
    cId = ChipType::UnicornClover;
    FieldAssistant::CacheItem(this);
}

void UnicornClover::Initialize()
{
    Sr->sprite = ElementKit::ArtAt(sprites, chip->id);
    // A clover worth one or less leaves the text untouched.
    if (CloverCount > 1)
        m_text->SetNumber(CloverCount);
}

Routine UnicornClover::DestroyChipFunction()
{
    if (chip->LockDestroy()) {
        // A locked chip survives, so its mark is cleared for a later try. This comes before
        // SetMatching(true), so there is nothing to undo.
        chip->destroing = false;
        co_return;
    }
    // After the level is complete the chip is just removed, with no flight and no notice.
    if (!CellKit::IsLevelComplete()) {
        SetMatching(true);
        EventManager::NotifyChipDestroy(chip->GetSlot());
        // Ids beyond the colours are pulled into range, so the name always ends in a valid colour
        // index.
        const std::string trail = fmt::format("ScratchesTrail{}", std::clamp(chip->id, 0, ColorCount - 1));
        if (ElementKit::Collect(*this, {.id = cId, .upScale = 1, .mouldName = trail})) {
            Log("unicorn : Collect = ");
            ElementKit::PlaySound("marshmellow");
            chip->collapseToPowerup = false;
            chip->artRoot->SetActive(false);
            // The chip is taken off only after its clip. If Collect fails, removal follows at
            // once.
            co_await CellKit::AwaitDestroyClip(chip);
        }
    }
    FieldAssistant::RemoveCachedItem(this);
    SetMatching(false);
    CellKit::TakeOff(chip);
}

} // namespace Match3Engine
