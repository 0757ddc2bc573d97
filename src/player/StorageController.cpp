#include "player/StorageController.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/Files.h"
#include "engine/reflect/Describe.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "town/characters/BaseCharacter.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <array>

using namespace engine;

ENGINE_TYPE(StorageController, Component);

void StorageController::Init()
{
    Scenes::KeepAcrossScenes(Owner());
    ready = false;
}

SaveUserData& StorageController::Data() const
{
    if (!data)
        throw Error("the save has not been read yet");
    return *data;
}

ProgressData& StorageController::Progress() const
{
    return Data().progressData;
}

IAPHistory& StorageController::IAPHistory() const
{
    return Data().iapData.IAPHistory;
}

SessionsData& StorageController::SessionsHistory() const
{
    return Data().SHBlock;
}

bool StorageController::SaveExists()
{
    return Files::Exists(LocalStorage::SavePath());
}

void StorageController::ReadAll()
{
    LocalStorage& storage = GlobalStorageController::Instance().LocalStorage;
    data = storage.GetLocalSaves();
    if (!data)
        data = storage.GetNewLocalSaves();

    if (GameServer::Instance().IsOnline()) {
        AppBackofficeAnalyticsController::Disconnect();
        AppBackofficeAnalyticsController::Connect();
    }
    AppBackofficeAnalyticsController::Login();
    OnUserProgressLoaded.Raise();
    ready = true;
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        Log("DEVICE ID: {}", AppUtils::GetDeviceId());
}

bool StorageController::SaveAll(bool fromMatch3)
{
    const char* obstacle = !fromMatch3 && SceneLoader::IsInLevel() ? "!fromMatch3"
                           : WaitForReapply                        ? "WaitForReapply"
                           : ActionManager::IsRunning()            ? "ActionManager.Instance.IsRunning"
                                                                   : nullptr;
    if (obstacle)
        Log("StorageController1129 {} -- 中断", obstacle);
    if (obstacle || !data)
        return false;
    data->Update();
    const bool written = GlobalStorageController::Instance().LocalStorage.SaveUserProgress(data);
    if (written) {
        if (data == GlobalStorageController::Instance().LocalStorage.CachedUserProgress)
            AppTrackerController::MarksWritten();
        toldUnwritten = false;
        // A notice still waiting for its turn would no longer be true.
        StopRoutine(TellUnwrittenName);
    } else if (!toldUnwritten) {
        toldUnwritten = TellUnwritten();
    }
    GameServer::Instance().UploadSave(data, false);
    return written;
}

namespace {

Ref<UIAlertWindowPopup> SharedAlert()
{
    return UIMainController::HasInstance()
               ? UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId)
               : Ref<UIAlertWindowPopup>();
}

/// The screens that the notice may stand over: the town's, and a level's, which lies over the town's while it is
/// played.
constexpr std::array<const char*, 2> Screens{UIConstants::WINDOW_GAMEUI, "Match3Window"};

/// True when no window but the screens holds the queue.
bool OnlyScreensOpen()
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    const auto open = std::ranges::count_if(Screens, [&](const char* screen) { return windows->HoldsQueue(screen); });
    return windows->WindowsHoldingQueue() <= std::max<std::ptrdiff_t>(open, 1);
}

} // namespace

bool StorageController::TellUnwritten()
{
    if (!SharedAlert())
        return false;
    StartRoutine(TellUnwrittenRoutine(), TellUnwrittenName);
    return true;
}

Routine StorageController::TellUnwrittenRoutine()
{
    // The player plays on with what is in memory; the next save tries again, and the server may keep a copy. The
    // alert is shared: one that is up keeps its words and its answer, and this notice waits its turn as a window of
    // the queue does, until only the screens under it are open. In a level that is the level's own screen over the
    // town's, so the player is told while they play, not only once back in the town.
    co_await Until([] {
        const Ref<UIAlertWindowPopup> alert = SharedAlert();
        return !alert || (alert->IsWindowCompletelyClosed() && OnlyScreensOpen());
    });
    const Ref<UIAlertWindowPopup> alert = SharedAlert();
    if (!alert)
        co_return;
    AlertPopupParameters parameters;
    parameters.TitleText = Language::Get("Save.CannotWriteTitle");
    parameters.DescriptionText = Language::Get("Save.CannotWrite");
    parameters.ButtonAcceptText = Language::Get("Save.CannotWriteOK");
    parameters.ShowButtonAccept = true;
    alert->SetData(parameters);
    alert->OpenPopup([](const PopupCallbackParameters&) {});
}

int StorageController::GetLastSessionTime() const
{
    return Progress().SaveTime > 0 ? Progress().SaveTime : DateTimeUtils::GetCurrentTime();
}

void StorageController::AddCharactersInCache(Ref<BaseCharacter> chr)
{
    auto& characters = Data().characterData.characters;
    const auto found = std::ranges::find(characters, chr->characterName, &CharacterData::SCharacter::CharacterName);
    CharacterData::SCharacter& entry = found != characters.end() ? *found : characters.emplace_back();
    entry.CharacterName = chr->characterName;
    entry.PrefabName = chr->Name();
    entry.IdleEnabled = chr->IsIdleEnabled();
    entry.Position = SavedVector::Of(chr->GetPosition());
    entry.Rotation = SavedVector::Of(chr->GetRotation());
    entry.skin = chr->skinManager.currentSkin;
}

void StorageController::RecordCharacterSkin(Ref<BaseCharacter> chr)
{
    auto& characters = Data().characterData.characters;
    const auto found = std::ranges::find(characters, chr->characterName, &CharacterData::SCharacter::CharacterName);
    if (found != characters.end())
        found->skin = chr->skinManager.currentSkin;
}

void StorageController::RemoveCharacterFromCache(Ref<BaseCharacter> chr)
{
    auto& characters = Data().characterData.characters;
    const auto found = std::ranges::find(characters, chr->characterName, &CharacterData::SCharacter::CharacterName);
    if (found != characters.end())
        characters.erase(found);
}
