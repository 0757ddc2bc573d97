/*
 * Carries the areas' levels and coins and the last opened index between the save and the running
 * game. Update merges into the existing records by key instead of rebuilding the list; Apply
 * writes them back to the areas the town knows and then refreshes the episode image. Without a
 * game both leave everything as it is.
 */
#include "player/save/sections/AreaData.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "quests/journal/JournalController.h"
#include "town/map/AnimalAreaController.h"
#include "town/map/AreaEpisodeImage.h"

#include <algorithm>

void AreaData::SAreaData::Describe(engine::TypeBuilder<SAreaData>& type)
{
    ENGINE_FIELDS(type, unlocked, key, currentLevel, currentCoins);
}

void AreaData::Describe(engine::TypeBuilder<AreaData>& type)
{
    ENGINE_FIELDS(type, areas, index);
}

void AreaData::Update()
{
    if (!GameController::HasInstance())
        return;
    const Ref<GameController> game = GameController::Instance();
    index = game->AreaUnlockedIndex;
    const auto& controller = game->AnimalAreaController();
    if (!controller)
        return;
    // Each area the town knows is written afresh; the record of an area that the story no longer has is kept, so
    // that its progress comes back should the area return.
    const auto journal = game->Journal();
    for (const auto& [key, area] : controller->animalAreas) {
        auto record = std::ranges::find(areas, key, &SAreaData::key);
        // Growing the list can invalidate older iterators, so the record is taken from what insert
        // returns.
        if (record == areas.end())
            record = areas.insert(areas.end(), SAreaData{.key = key});
        const auto listed = journal ? journal->GetAnimalArea(key) : nullptr;
        // An area the journal does not list is written as locked; Apply does not read this flag
        // back.
        record->unlocked = listed && listed->Unlocked;
        record->currentLevel = area->currentLevel;
        record->currentCoins = area->currentCoins;
    }
}

void AreaData::Apply()
{
    if (!GameController::HasInstance())
        return;
    const Ref<GameController> game = GameController::Instance();
    game->AreaUnlockedIndex = index;
    if (const auto& controller = game->AnimalAreaController()) {
        for (const SAreaData& record : areas) {
            // A record whose area the town lacks is passed over but stays in the list.
            if (const auto area = controller->GetData(record.key)) {
                area->currentLevel = record.currentLevel;
                area->currentCoins = record.currentCoins;
            }
        }
    }
    if (game->GameUI && game->GameUI->areaEpisodeImage)
        game->GameUI->areaEpisodeImage->SwitchEpisodeImage(index);
}
