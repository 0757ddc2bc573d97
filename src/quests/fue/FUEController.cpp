/*
 * Decides which tutorial comes due in the town and carries it from scheduled to shown to
 * completed. Each entry pairs a condition for joining the schedule with one for being shown.
 * TryScheduleNewFUE puts a due name on the list in the player's progress, TryShowScheduledFUE
 * takes a showable one off and makes it current, and SaveTutor records the current one as
 * completed, which the show conditions then read. Entries are tried in the order they were added,
 * so those from the game settings go before those from the tutorial storage.
 */
#include "quests/fue/FUEController.h"

#include "analytics/AnalyticsController.h"
#include "content/ResourceManager.h"
#include "core/CoreExtensions.h"
#include "engine/base/Log.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/tutorial/FueMatch3Storage.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// Returns the stored list itself, not a copy, so adding or erasing here changes the player's
// progress directly.
std::vector<std::string>& Scheduled()
{
    return StorageController::Instance()->Progress().ScheduledFUEs;
}

FUEData& Completed()
{
    return StorageController::Instance()->Data().fueData;
}

int MainLevel()
{
    return GameController::HasInstance() ? GameController::Instance()->GetMatch3Level() : 0;
}

/// A town without that building has nothing to customize.
bool IsBuildingCustomizable(const std::string& buildingName)
{
    if (!GameController::HasInstance())
        return false;
    const auto& locations = GameController::Instance()->Locations();
    const auto building = locations ? locations->GetBuildingByName(buildingName) : nullptr;
    return building && building->IsCustomizable();
}

} // namespace

SchedulableFUE::SchedulableFUE(std::string fueName, Condition shouldScheduleCondition, Condition shouldLoadCondition)
    : name(std::move(fueName)), _shouldSheduleCondition(std::move(shouldScheduleCondition)),
      _shouldLoadCondition(std::move(shouldLoadCondition))
{
}

FUEController::FUEController()
{
    InitSchedulableFUEs();
}

void FUEController::InitSchedulableFUEs()
{
    if (const auto settings = ResourceManager::GetGameSettings()) {
        // These come at the level after theirs; a player who loses that level comes back to the town at it again, and
        // a tutorial that is done must not show each time.
        if (!settings->fueRecustomizationName.empty()) {
            // The level has to match exactly: with 12 in the settings the tutorial comes due while
            // the main level is 13, and no longer at 14. The lambdas keep copies of these values,
            // but read the player's level and completed tutorials anew at each call.
            const int level = settings->fueRecustomizationMatch3Level + 1;
            const std::string name = settings->fueRecustomizationName;
            const std::string building = settings->fueRecustomizationBuildingName;
            // The building is checked when showing, not when scheduling, so a scheduled tutorial
            // waits on the list until its building can be customized.
            _schedulableFUEs.emplace_back(
                name, [level] { return MainLevel() == level; },
                [name, building] { return !Completed().IsFueCompleted(name) && IsBuildingCustomizable(building); });
        }
        if (!settings->fueHistoryPhotosName.empty()) {
            const int level = settings->fueHistoryPhotosMatch3Level + 1;
            const std::string name = settings->fueHistoryPhotosName;
            _schedulableFUEs.emplace_back(
                name, [level] { return MainLevel() == level; }, [name] { return !Completed().IsFueCompleted(name); });
        }
    }
    const auto storage = ResourceManager::GetGameFueStorage();
    if (!storage)
        return;
    for (const FUEMatch3Data& fue : storage->fues) {
        // An entry without a level never comes due.
        if (fue.conditions.empty())
            continue;
        // Only the first condition of an entry counts. It is copied because the lambda outlives
        // this loop.
        const FUEMatch3Condition condition = fue.conditions.front();
        const std::string name = fue.name;
        _schedulableFUEs.emplace_back(
            name,
            [condition] {
                return GameController::HasInstance() &&
                       GameController::Instance()->GetMatch3Level(condition.match3Key, condition.match3Type) ==
                           condition.level;
            },
            [name] { return !Completed().IsFueCompleted(name); });
    }
}

std::string FUEController::GetUnlockBoosterFUEKey(BoosterType type)
{
    // An enumerator whose name comes out as "Bomb" gives "unlock_booster_bomb".
    return "unlock_booster_" + engine::ToLower(engine::EnumName(type));
}

// A name that matches no entry of _schedulableFUEs can be put on the list, but FindShowable will
// not find it, since it walks the entries and not the list.
void FUEController::ScheduleFUE(const std::string& fueName)
{
    CoreExtensions::MergeList(Scheduled(), {fueName});
}

void FUEController::ClearScheduledFUE(const std::string& fueName)
{
    std::erase(Scheduled(), fueName);
}

bool FUEController::IsFUEScheduled(const std::string& fueName)
{
    return std::ranges::find(Scheduled(), fueName) != Scheduled().end();
}

// Schedules at most one tutorial per call and returns true when it did. Completion is not tested
// here: a finished tutorial can join the list again at its level, and its show condition then
// holds it back.
bool FUEController::TryScheduleNewFUE()
{
    for (const SchedulableFUE& fue : _schedulableFUEs) {
        const bool should = fue.ShouldScheduleFUE();
        Log("TryScedulenewFue: {}should :{}", fue.Name(), should);
        if (IsFUEScheduled(fue.Name()) || !should)
            continue;
        Log("TryScedulenewFue: {}", fue.Name());
        ScheduleFUE(fue.Name());
        if (UIMainController::HasInstance()) {
            const auto town = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
            if (town)
                town->ShowHUD(false);
        }
        return true;
    }
    return false;
}

// The pointer leads into _schedulableFUEs, so it is good only while that vector stays unchanged.
const SchedulableFUE* FUEController::FindShowable() const
{
    for (const SchedulableFUE& fue : _schedulableFUEs) {
        if (IsFUEScheduled(fue.Name()) && fue.ShouldShowFUE())
            return &fue;
    }
    return nullptr;
}

// Unlike IsFUEScheduled, which looks for one name on the list, this asks whether some scheduled
// tutorial could be shown right now.
bool FUEController::IsFueScheduled() const
{
    const SchedulableFUE* fue = FindShowable();
    if (fue)
        Log("schedulableFUE.Name = {}", fue->Name());
    return fue != nullptr;
}

bool FUEController::TryShowScheduledFUE()
{
    const SchedulableFUE* fue = FindShowable();
    if (!fue)
        return false;
    // Off the list before it opens: a tutorial left by quitting the game does not come back from it.
    const std::string name = fue->Name();
    ClearScheduledFUE(name);
    const auto window = UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    if (window)
        window->OpenWindow();
    // Set before LoadFUE, so that a SaveTutor call made during loading would already record this
    // tutorial.
    currentFUE = name;
    if (window)
        window->LoadFUE(name);
    return true;
}

void FUEController::SaveTutor()
{
    // Without a current tutorial there is no name to record or report.
    if (!currentFUE)
        return;
    Completed().SaveFue(*currentFUE);
    AnalyticsController::TutorialStep(fmt::format("GameFue_{}_finished", *currentFUE));
}
