// The journal over the town: the first day's story page, a build under way with its countdown and speed-up, the shop
// and training pages, the pages of what has not opened yet, the hint of a page with nothing to do, and the animal
// areas.
#include "engine/data/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/training/TrainingController.h"
#include "town/shop/ShopController.h"
#include "ui/windows/UIConstants.h"

namespace gametool {
namespace {

using Tabs = UIQuestJournalWindow::Tabs;

void ShowJournal(Tabs tab, const std::function<void()>& prepare = {})
{
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
    const Ref<GameController> game = GameController::Instance();
    // Each sample starts from the story's beginning, whatever the one before it did.
    static const std::string lastQuest = game->GameSettings()->maxQuest;
    game->GameSettings()->maxQuest = lastQuest;
    QuestSystem::Instance()->Initialize();
    game->AddCurrency(7, SoftCurrencyType::Stars);
    if (prepare)
        prepare();
    UIQuestJournalWindow::SetLastTab(tab);
    game->GameUI->ForceOpenJournal();
    Wait(1.5);
}

/// The town hall cleared, and its rebuild under way with twelve minutes to go.
void BuildUnderWay()
{
    const Ref<QuestSystem> quests = QuestSystem::Instance();
    quests->GetQuestByName("townhall_clear")->Start();
    const auto rebuild = quests->GetQuestByName("townhall_rebuild");
    rebuild->Start();
    rebuild->TimedBuilding = "TownHall";
    rebuild->StartTimer();
    engine::Clock::Jump(engine::TimeSpan::FromSeconds(rebuild->DurationTotal - 12 * 60));
}

/// The shop and the training as their tutorials leave them.
void OpenShopAndTraining()
{
    ShopController::Instance()->isAvailable = true;
    TrainingController::Instance()->isAvailable = true;
}

const Registered<GalleryEntry> entries{
    {"windows/Journal", [] { ShowJournal(Tabs::Quest); }},
    {"windows/Journal-build", [] { ShowJournal(Tabs::Quest, BuildUnderWay); }},
    {"windows/Journal-Shop", [] { ShowJournal(Tabs::Shop, OpenShopAndTraining); }},
    {"windows/Journal-Training", [] { ShowJournal(Tabs::Training, OpenShopAndTraining); }},
    // The town has no business yet, and the shop has not opened: their pages say so.
    {"windows/Journal-Business", [] { ShowJournal(Tabs::Business); }},
    {"windows/Journal-ShopLocked", [] { ShowJournal(Tabs::Shop); }},
    // The day's only quest is the story's last, so the page says that all is done.
    {"windows/Journal-done",
     [] { ShowJournal(Tabs::Quest, [] { GameController::Instance()->GameSettings()->maxQuest = "townhall_clear"; }); }},
    {"windows/Journal-Areas", [] { ShowJournal(Tabs::AnimalArea); }},
};

} // namespace
} // namespace gametool
