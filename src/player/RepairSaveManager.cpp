/*
 * Quests, bought building looks and training progress are brought into step with the loaded save,
 * and then at most one tutorial is queued. The constructor takes a snapshot of the story's
 * location and day, which the quest repair uses as the border between past and present. The
 * repairs write straight into the live objects of the quest, shop, town and training controllers,
 * and skip a controller that does not exist. Both public entry points run their steps inside one
 * guard, so an exception never reaches the caller.
 */
#include "player/RepairSaveManager.h"

#include "content/AssetBundlesLoader.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"
#include "social/sharing/SharingManager.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/shop/ShopController.h"
#include "ui/windows/UIMainController.h"

namespace {

// Nothing is rolled back: what was changed before the exception stays, and the steps after it are
// skipped.
void Protected(const Action& repairs)
{
    try {
        repairs();
    } catch (const std::exception& failure) {
        engine::LogError("The save could not be repaired: {}", failure.what());
    }
}

} // namespace

RepairSaveManager::RepairSaveManager()
{
    if (const auto database = AssetBundlesLoader::GetQuestsDatabase("", "QuestsDatabase")) {
        characterQuests = database->characterQuests;
        animalQuests = database->animalQuests;
    }
    // Without a current chapter both numbers stay 0, and no quest with a location and day of 0 or
    // more counts as left behind.
    if (const auto chapter = QuestSystem::HasInstance() ? QuestSystem::Instance()->GetCurrentChapter() : nullptr) {
        locationIndex = chapter->LocationIndex;
        currentDayId = chapter->CurrentDayId;
    }
}

void RepairSaveManager::RepairSave() const
{
    Protected([this] {
        RepairQuests();
        RepairShopItems();
        RepairTrainingItems();
    });
}

void RepairSaveManager::RepairFUE()
{
    Protected([this] {
        // The order is the priority: training, then shop, then sharing. A method that finds
        // nothing to show leaves `fueShown` false, so the next one gets its turn.
        for (const auto show : {&RepairSaveManager::ShowTrainingFUE, &RepairSaveManager::ShowShopFUE,
                                &RepairSaveManager::ShowSharingFUE}) {
            if (!fueShown)
                (this->*show)();
        }
    });
}

void RepairSaveManager::RepairQuests() const
{
    if (!QuestSystem::HasInstance())
        return;
    const auto story = QuestSystem::Instance();
    for (const auto& [id, quest] : story->AllQuests) {
        const auto day = quest->ParentDay.lock();
        const auto chapter = day ? day->ParentChapter.lock() : nullptr;
        // Pairs compare the location first and the day second. With the story at location 2, day
        // 3, a quest of location 1, day 9 is behind, one of location 2, day 3 is not. A quest
        // whose day or chapter is gone is left alone.
        const bool leftBehind =
            chapter && std::pair(chapter->LocationIndex, day->Id) < std::pair(locationIndex, currentDayId);
        if (quest->Status != Quest::State::Available || !leftBehind)
            continue;
        quest->Status = Quest::State::Complete;
        for (const std::string& name : quest->QuestsOnFinish) {
            const auto followUp = story->GetQuestByName(name);
            // A follow-up that is already complete must not be reopened.
            if (followUp && followUp->Status != Quest::State::Complete)
                followUp->Status = Quest::State::Available;
        }
    }
}

void RepairSaveManager::RepairShopItems()
{
    if (!ShopController::HasInstance())
        return;
    const auto& locations = GameController::Instance()->Locations();
    for (const auto& item : ShopController::Instance()->shopItems) {
        const auto skin = std::dynamic_pointer_cast<BuildingShopItem>(item);
        if (!skin || skin->status != Shop::Status::bought)
            continue;
        // Settings that no longer have the building or the look leave nothing to mark; the other items still count.
        const auto building = locations ? locations->GetBuildingByName(skin->buildingName) : nullptr;
        // Checked before `at`, which throws for a missing key and would end the remaining repairs
        // too.
        if (!building || !building->SkinOptions.contains(skin->skinName)) {
            engine::LogWarning("The shop item {} sells {} {}, which the town lacks", skin->key, skin->buildingName,
                               skin->skinName);
            continue;
        }
        BuildingSkinOption& option = building->SkinOptions.at(skin->skinName);
        option.status = Shop::Status::unlocked;
        option.Purchased = true;
    }
}

void RepairSaveManager::RepairTrainingItems()
{
    if (!TrainingController::HasInstance())
        return;
    for (const Asset<TrainingItem>& item : TrainingController::Instance()->trainingItems) {
        if (!item)
            continue;
        UpgradableItem& upgrade = item->upgrade.upgrade;
        // Levels count from 1 and progress from 0, so a track at level 4 gives progress 3. Without
        // a track the item keeps the progress it has.
        if (const auto* track = GameController::GetProgress().FindMatch3Data(upgrade.match3TypeKey, upgrade.match3Type))
            upgrade.currentProgress = track->level - 1;
    }
}

void RepairSaveManager::ShowTrainingFUE()
{
    const auto training = TrainingController::Instance();
    if (training && training->isAvailable && !training->isTrainingFUEWatched)
        Show(training->TrainingFUEName());
}

void RepairSaveManager::ShowShopFUE()
{
    const auto shop = ShopController::Instance();
    if (shop && shop->isAvailable && !shop->isShopFUEWatched)
        Show(shop->ShopFUEName());
}

void RepairSaveManager::ShowSharingFUE()
{
    const auto sharing = SharingManager::Instance();
    const std::string tutorial = sharing && sharing->settings ? sharing->settings->fueName : "";
    // `Data` throws until the save has been read; the guard in `RepairFUE` then logs it.
    FUEData& seen = StorageController::Instance()->Data().fueData;
    if (!GameController::Instance()->GameSettings()->sharingSettings.enableNativeShare || tutorial.empty() ||
        seen.IsFueCompleted(tutorial))
        return;
    Show(tutorial);
    // Unlike the other two, this tutorial is marked as seen here, once it is queued, so a later
    // repairer passes over it.
    seen.SaveFue(tutorial);
}

void RepairSaveManager::Show(const std::string& tutorial)
{
    const auto window = UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    window->OpenWindowInQueue();
    window->LoadFUE(tutorial);
    fueShown = true;
}
