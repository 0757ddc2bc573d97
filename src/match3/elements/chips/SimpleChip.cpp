/*
 * Gives a chip its look at creation and carries out its destruction as a timed routine. OnCreate
 * links the Chip component, caches this object with FieldAssistant and picks a sprite.
 * DestroyChipFunction marks the chip as matching, tells the cell, the bow tie and the daily
 * quests, then plays the ending that fits before it detaches and destroys the object. The matching
 * state is kept both here and in Chip, so changes must go through SetMatching.
 */
#include "match3/elements/chips/SimpleChip.h"

#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "events/daily/DailyQuestController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/chips/CollectItemData.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine {
namespace {

using namespace engine;

// A collected chip is removed after 0.06 s, an ordinary one after 0.01 + 0.24 = 0.25 s.
constexpr float CollectedSeconds = 0.06f;
constexpr float CrushDelay = 0.01f;
constexpr float CrushSeconds = 0.24f;

} // namespace

ENGINE_TYPE(SimpleChip, Collectible);

void SimpleChip::Describe(TypeBuilder<SimpleChip>& type)
{
    ENGINE_FIELDS(type, Sr, sprites);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void SimpleChip::OnCreate()
{
    if (!Sr)
        Sr = GetComponentInChildren<SpriteRenderer>();
    chip = GetComponent<Chip>();
    chip->chipType = Chip::GEM_CHIP_TYPE;
    // Must be set before ChooseArt, which looks up the sprite by it.
    cId = chip->id;
    FieldAssistant::CacheItem(this);
    ChooseArt();
}

void SimpleChip::OnDestroy()
{
    SetMatching(false);
    FieldAssistant::RemoveCachedItem(this);
}

void SimpleChip::ChooseArt()
{
    if (ResourceManager::GetGeneralSettings()->EnableSimpleChipSwitch()) {
        const auto plan = static_cast<SimpleChipPlan>(KeyValueStore::GetInt("SimpleChipPlan"));
        const auto art = ResourceManager::GetResource<SimpleChipResources>("Match3/SimpleChipResources");
        if (const Asset<Sprite> sprite = art->GetChipByIdAndPlan(plan, cId))
            Sr->sprite = sprite;
    }
    // Runs last, so the chip's own sprites win over the plan's.
    if (!sprites.empty())
        Sr->sprite = Random::Pick(sprites);
}

void SimpleChip::SetMatching(bool value)
{
    if (value == _matching)
        return;
    _matching = value;
    chip->matching = value;
}

Routine SimpleChip::DestroyChipFunction()
{
    // A locked chip drops its destroy mark and stays, before the cell or the quests are told.
    if (chip->LockDestroy()) {
        chip->destroing = false;
        co_return;
    }
    SetMatching(true);
    AnnounceDestruction();

    // Three ways out: a collected chip hides its art at once, an ordinary one plays its animation,
    // and one that collapses into a powerup skips both and is removed without a crush effect.
    if (SessionAssistant::logic->Collect({.id = cId, .item = Owner(), .bornPos = WorldPosition(), .upScale = 1})) {
        PlayCrush();
        chip->collapseToPowerup = false;
        chip->artRoot->SetActive(false);
        co_await Seconds(CollectedSeconds);
    } else if (!chip->collapseToPowerup) {
        chip->animations->PlayDestroyAnimation(chip->animController, false);
        co_await Seconds(CrushDelay);
        PlayCrush();
        co_await Seconds(CrushSeconds);
    }
    SetMatching(false);
    chip->ParentRemove();
    Destroy(Owner());
}

void SimpleChip::AnnounceDestruction() const
{
    if (const Ref<Slot> slot = chip->GetSlot()) {
        EventManager::NotifyChipDestroy(slot);
        if (const Ref<BowTie> bowTie = slot->GetBowTie(); bowTie && bowTie->Owner()->IsActive())
            bowTie->ProcessMatchIn();
    }
    // HasInstance is asked first, so a match without a quest controller does not touch Instance.
    const Ref<DailyQuestController> quests =
        DailyQuestController::HasInstance() ? DailyQuestController::Instance() : nullptr;
    if (quests && quests->IsQuestMatchSimpleChipEnabled(chip->id))
        quests->TryUpdateMatchSimpleChip(chip->id, 1);
}

void SimpleChip::PlayCrush() const
{
    // An id without an entry in the table still gets the sound.
    if (chip->id >= 0 && chip->id < std::ssize(Constants::SimpleChipCrushNames))
        SessionAssistant::ShowEffect(Constants::SimpleChipCrushNames[chip->id], WorldPosition());
    AudioAssistant::Shot(Constants::CHIP_CRUSH_SOUND);
}

} // namespace Match3Engine
