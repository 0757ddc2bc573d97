#include "game/PersistentManagers.h"

#include "analytics/AppTrackerController.h"
#include "audio/AudioManager.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "cutscenes/ActionManager.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/startup/StartUpSettings.h"
#include "game/startup/StartUpWindows.h"
#include "server/legacy/Server.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

template <class Manager>
void CreateFrom(const char* templatePath)
{
    if (!Manager::HasInstance())
        Scenes::KeepAcrossScenes(Instantiate(LoadTemplate(templatePath)));
}

} // namespace

void CreateStartUpManagers()
{
    // The settings are read once, so they are checked once. The tools play stand-ins for some files afterwards, such
    // as a sketched level in the place of a main level, which the lessons of that level were never made for.
    [[maybe_unused]] static const bool checked = (RequireStartUpSettings(), true);
    RequireStartUpWindows();
    AssetBundlesLoader::CreateInstance(true);
    // Reading the save hands the tracker its counters.
    AppTrackerController::CreateInstance(true);
    Server::CreateInstance(true);
    SceneLoader::CreateInstance(true);
    Language::CurrentLanguage();
    CreateFrom<AudioManager>("Audio/AudioManager");
    AudioManager::Instance()->UpdateAll();
    UIMainController::Instance();
}

void CreateGameController()
{
    CreateFrom<ActionManager>("cutscenes/ActionManager");
    CreateFrom<GameController>("game/GameController");
    if (!GameController::Instance()->GameStarted())
        GameController::Instance()->Reset();
}

void CreatePersistentManagers()
{
    CreateStartUpManagers();
    CreateGameController();
}
