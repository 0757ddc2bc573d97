#include "player/conflict/SavesConflictResolver.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/EventHelper.h"
#include "engine/data/Format.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/conflict/UISavesResolver.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveMessages.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "server/accounts/GameServerAccount.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

LocalStorage& Local()
{
    return GlobalStorageController::Instance().LocalStorage;
}

void ReportRegistration(SaveUserData& save)
{
    if (!AnalyticsController::HasInstance() || save.adjustData.adjustStats.isRegistrated)
        return;
    AnalyticsController::TutorialStep(" first_loaded_passed");
    AppBackofficeAnalyticsController::Registration();
    AppTrackerController::TrackRegistrate();
    save.adjustData.adjustStats.isRegistrated = true;
}

/// A save lists only the quests that are not locked, so those of the discarded save would stay as they are.
void LockAllQuests()
{
    if (!QuestSystem::HasInstance())
        return;
    for (const auto& [id, quest] : QuestSystem::Instance()->AllQuests)
        quest->Status = Quest::State::Locked;
}

/// Reads the save that was just written into the running game.
void ApplyTakenSave()
{
    const auto storage = StorageController::Instance();
    storage->ReadAll();
    LockAllQuests();
    storage->Data().Apply();
}

/// While the splash scene is active, which the scenes name after its file, the game is starting and the town's entry
/// is still to come.
bool IsStarting()
{
    const std::string active = Scenes::ActiveScene();
    return active == SceneLoader::SplashFile || active == SceneLoader::Splash;
}

} // namespace

void SavesConflictResolver::ResolveSaveConflictOnStart(Account userAccount, Callback callback)
{
    Resolve({userAccount, callback, &OnStartResolverBehaviour, true});
}

void SavesConflictResolver::ResolveServerDeleteConflictOnStart(Account userAccount, Callback callback)
{
    Resolve({userAccount, callback, &OnServerDeleteResolver, true});
}

void SavesConflictResolver::ResolveSaveConflictOnMismatch(Account userAccount, Callback callback)
{
    Resolve({userAccount, callback, &OnMismatchResolverBehaviour});
}

void SavesConflictResolver::ResolveAccountConflictOnStart(Account userAccount, Account conflictAccount,
                                                          std::string reason, Callback callback)
{
    Resolve({userAccount, callback, &OnStartResolverBehaviour, false, conflictAccount, reason});
}

void SavesConflictResolver::ResolveAccountFBIDConflict(Account userAccount, Account conflictAccount, std::string reason,
                                                       Callback callback)
{
    Resolve({userAccount, callback, &OnFBIDResolverBehaviour, false, conflictAccount, reason});
}

bool SavesConflictResolver::IsSyncDataMatch(SaveUserData& localSaves, SaveUserData& serverSaves)
{
    const ProgressData& theirs = serverSaves.progressData;
    return !theirs.syncValue.empty() && theirs.syncValue == localSaves.progressData.syncValue &&
           !theirs.deviceid.empty() && theirs.deviceid == AppUtils::GetDeviceId();
}

bool SavesConflictResolver::IsSavesMainDataMatch(SaveUserData& local, SaveUserData& server)
{
    return server.progressData.MaxMatch3Level == local.progressData.MaxMatch3Level &&
           server.progressData.SavedCoins() == local.progressData.SavedCoins();
}

bool SavesConflictResolver::IsServerDataMoreHigher(SaveUserData& local, SaveUserData& server)
{
    return server.progressData.MaxMatch3Level >= local.progressData.MaxMatch3Level &&
           server.progressData.SavedCoins() >= local.progressData.SavedCoins();
}

bool SavesConflictResolver::IsLocalDataMoreHigher(SaveUserData& local, SaveUserData& server)
{
    return server.progressData.MaxMatch3Level < local.progressData.MaxMatch3Level &&
           server.progressData.SavedCoins() < local.progressData.SavedCoins();
}

void SavesConflictResolver::Resolve(ConflictCase conflict)
{
    conflict.settledBefore = settled;
    status = conflict.behaviour->GetResolvingStatus();
    server.LoadSave(conflict.GetSyncAccount(), std::bind_front(&SavesConflictResolver::OnServerAnswer, this, conflict));
}

void SavesConflictResolver::OnServerAnswer(ConflictCase conflict, std::shared_ptr<SaveResponce> answer)
{
    if (!conflict.conflictAccount && conflict.settledBefore != settled) {
        // Another resolution has settled the saves since this one asked, and may have renewed the device's sync value
        // and uploaded its save: the server's save in hand is older than the one it holds now.
        return EventHelper::SafeCall(conflict.callback, ResolveResult::KeepLocalSaves);
    }
    conflict.localState = Local().GetLocalSaves();
    if (answer && answer->Status() == GameServerResponseStatus::Ok)
        conflict.serverSave = std::move(answer);

    if (const auto result = DecideUnasked(conflict))
        Conclude(conflict, *result);
    else if (conflict.behaviour == &OnFBIDResolverBehaviour || !SceneLoader::IsInLevel())
        Ask(conflict);
}

std::optional<ResolveResult> SavesConflictResolver::DecideUnasked(const ConflictCase& conflict)
{
    using enum ResolveResult;
    if (!conflict.serverSave || !conflict.serverSave->data.state)
        return KeepLocalSaves;
    if (!conflict.localState)
        return GetServerSaves;
    if (conflict.behaviour == &OnFBIDResolverBehaviour)
        return {};

    SaveUserData& local = *conflict.localState;
    SaveUserData& remote = *conflict.serverSave->data.state;
    const bool sameDate = TryParseInt64(conflict.serverSave->data.date) == local.progressData.LastSaveDate;
    if (conflict.IsInitialConflictCase && sameDate && IsSyncDataMatch(local, remote))
        return KeepLocalSaves;
    if (conflict.behaviour->GetAutoMergeBehaviour() == AutoMergeBehaviour::KeepLocalSaves &&
        IsSavesMainDataMatch(local, remote))
        return KeepLocalSaves;
    if (conflict.behaviour == &OnServerDeleteResolver)
        return GetServerSaves;
    // The server holds a save that this device uploaded since the last resolution, under a date that the device never
    // heard because the answer was lost. The device's save has gone on from it, unless it stands at an earlier level.
    if (!conflict.conflictAccount && IsSyncDataMatch(local, remote) &&
        local.progressData.MaxMatch3Level >= remote.progressData.MaxMatch3Level)
        return KeepLocalSaves;
    // A tester always gets to choose.
    if (ResourceManager::GetGeneralSettings()->EnableBotUI())
        return {};
    if (IsServerDataMoreHigher(local, remote))
        return GetServerSaves;
    if (IsLocalDataMoreHigher(local, remote))
        return KeepLocalSaves;
    return {};
}

void SavesConflictResolver::Ask(const ConflictCase& conflict)
{
    const auto window = UIMainController::Instance()->GetWindow<UISavesResolver>(UIConstants::POPUP_SAVES_RESOLVER);
    window->OpenWindow();
    window->ShowSaves(conflict.localState->progressData, conflict.serverSave->data.state->progressData);
    window->SelectCallBack = [this, conflict](bool currentGame) {
        Conclude(conflict, currentGame ? ResolveResult::KeepLocalSaves : ResolveResult::GetServerSaves);
    };
}

void SavesConflictResolver::Conclude(const ConflictCase& conflict, ResolveResult result)
{
    status = ResolveStatus::Resolved;
    if (!conflict.conflictAccount)
        ++settled;
    if (conflict.serverSave) {
        const std::string& date = conflict.serverSave->data.date;
        conflict.GetSyncAccount()->SaveDate = date.empty() ? std::to_string(DateTimeUtils::GetCurrentTime()) : date;
    }
    result == ResolveResult::KeepLocalSaves ? KeepLocalSave(conflict) : TakeServerSave(conflict);
}

void SavesConflictResolver::KeepLocalSave(const ConflictCase& conflict)
{
    // What the server holds must not be replaced unseen, so after a failed load it is told nothing.
    if (conflict.conflictAccount) {
        if (conflict.serverSave)
            server.LinkService(conflict.conflictAccount, conflict.reason);
    } else if (!conflict.localState) {
        ReportRegistration(*Local().GetNewLocalSaves());
    } else if (conflict.serverSave) {
        conflict.localState->progressData.UpdateSyncValue();
        server.UploadSavePublic(conflict.account, conflict.localState, true);
    }
    EventHelper::SafeCall(conflict.callback, ResolveResult::KeepLocalSaves);
}

void SavesConflictResolver::TakeServerSave(const ConflictCase& conflict)
{
    const std::shared_ptr<SaveUserData>& save = conflict.serverSave->data.state;
    if (!conflict.conflictAccount)
        save->progressData.UpdateSyncValue();
    Local().SaveUserProgress(save);
    if (conflict.conflictAccount)
        server.ChangeAccount(conflict.conflictAccount);

    if (!GameController::HasInstance()) {
        EventHelper::SafeCall(conflict.callback, ResolveResult::GetServerSaves);
    } else if (IsStarting()) {
        // The start has read the save that this one replaces, but the town has not shown it yet.
        if (StorageController::Instance()->isReady())
            ApplyTakenSave();
        EventHelper::SafeCall(conflict.callback, ResolveResult::GetServerSaves);
    } else {
        ReloadTown(conflict);
    }
}

void SavesConflictResolver::ReloadTown(const ConflictCase& conflict)
{
    const auto storage = StorageController::Instance();
    ApplyTakenSave();

    const auto game = GameController::Instance();
    game->OnGardenLoaded = [callback = conflict.callback] {
        EventHelper::SafeCall(callback, ResolveResult::GetServerSaves);
    };
    game->RemoveEvent();
    if (conflict.conflictAccount) {
        storage->WaitForReapply = false;
        storage->SaveAll(false);
    }
    game->SceneManager_activeSceneChanged("SplashScene", "MapScene");
    // Later returns from a level must still find the town listening, or nothing would be saved after them.
    game->AddEvent();
}
