#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "quests/QuestSystem.h"
#include "quests/areas/UIAreaPopup.h"
#include "quests/areas/UIAreaRewardPopup.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "town/map/AnimalArea.h"
#include "town/map/AnimalAreaController.h"
#include "town/map/AreaEpisodeImage.h"
#include "town/map/UIEpisodePopup.h"

namespace gametool {
namespace {

/// The popup of the harbour, which the sixteenth level opens.
void OpenHarbour(UIEpisodePopup& popup)
{
    StageTownScreen();
    popup.IsNewEpisodeUnlocked(16);
    popup.OpenPopup();
}

/// The town screen of a player who has reached the woods.
void ShowWoodsPicture()
{
    const Ref<UIGameWindow> screen = StageTownScreen();
    screen->areaEpisodeImage->SwitchEpisodeImage(2);
    Wait(0.5);
}

/// A player in the woods, seven levels on from their start.
void OpenEpisodes(UIAreaPopup& popup)
{
    StageTownScreen();
    // GameController::GetProgress().MaxMatch3Level = 38;
    popup.SetData();
    popup.AreasSetting(3);
    popup.OpenPopup();
}

/// The farm joins the journal with a reward of coins.
void OpenFarmReward(UIAreaRewardPopup& popup)
{
    StageTownScreen();
    popup.SetData("farm", 250, SoftCurrencyType::Coins);
    popup.OpenPopup();
}

Ref<GameController> EnterTown()
{
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
    // The story with a farm of three quests, of which the player has done the first.
    const auto story = engine::Assets::Load<engine::TextAsset>("SettingsBundles/quests");
    const size_t end = story->text.rfind("</");
    story->text.insert(end, R"(<animalareas><animalarea id="farm"><quests>
        <quest id="farm_fence" icon="hammer" priceStars="1" questsOnStart="" questsOnFinish=""/>
        <quest id="farm_barn" icon="brush" priceStars="2" questsOnStart="" questsOnFinish=""/>
        <quest id="farm_hay" icon="broom" questsOnStart="" questsOnFinish=""/></quests></animalarea></animalareas>)");
    const Ref<QuestSystem> quests = QuestSystem::Instance();
    quests->Initialize();
    quests->GetQuestByName("farm_fence")->Status = Quest::State::Complete;
    for (const char* open : {"farm_barn", "farm_hay"})
        quests->GetQuestByName(open)->Status = Quest::State::Available;
    const Ref<GameController> game = GameController::Instance();
    auto areas = std::make_shared<AnimalAreaController>();
    areas->LoadFromQuestSystem(*quests);
    game->SetAnimalAreaController(areas);
    return game;
}

/// A tap on the farm in the town.
void ShowFarm()
{
    EnterTown();
    const Ref<AnimalArea> farm = SceneObject::Create("Farm")->AddComponent<AnimalArea>();
    farm->key = "farm";
    farm->OnPointerClick({});
    Wait(1.5);
}

/// The journal's areas: the farm open with its quest, the pond still closed.
void ShowAreasTab()
{
    const Ref<GameController> game = EnterTown();
    game->Journal()->ReadXml(
        R"(<journal><animalareas><area id="farm" unlocked="true"/><area id="pond"/></animalareas></journal>)");
    UIQuestJournalWindow::SetLastTab(UIQuestJournalWindow::Tabs::AnimalArea);
    game->GameUI->ForceOpenJournal();
    Wait(1.5);
}

const Registered<GalleryEntry> entries{
    {"windows/AnimalArea", ShowFarm},
    {"windows/Journal-AreaList", ShowAreasTab},
    WindowSample<UIAreaPopup>(UIAreaPopup::NameId, OpenEpisodes),
    WindowSample<UIAreaRewardPopup>(UIAreaRewardPopup::NameId, OpenFarmReward),
    WindowSample<UIEpisodePopup>(UIEpisodePopup::NameId, OpenHarbour),
    {"town/EpisodePicture", ShowWoodsPicture},
};

} // namespace
} // namespace gametool
