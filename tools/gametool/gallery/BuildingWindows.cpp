// The buildings of the square in their states, with their map icons, and the windows that buildings open: the choice
// of a look over the town, the shop's question whether a look stays, and the offer to finish a build at once.
#include "core/DateTimeUtils.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "quests/Quest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/buildings/UISpeedUpPopup.h"
#include "ui/windows/UIConstants.h"

namespace gametool {
namespace {

using State = Building::State;

/// Seconds of a sample build, and those still to go.
constexpr long long BuildSeconds = 4 * 3600;
constexpr long long SecondsLeft = 2 * 3600 + 15 * 60;

/// The town with its buildings linked.
void StageTown()
{
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
}

std::shared_ptr<Building> BuildingNamed(const std::string& name)
{
    const auto building = GameController::Instance()->Locations()->GetBuildingByName(name);
    if (!building || !building->Object())
        throw Failure("the town has no building object for {}", name);
    return building;
}

/// A quest whose timer builds that building and has that long to go.
std::shared_ptr<Quest> TimerOf(const std::string& building)
{
    auto quest = std::make_shared<Quest>();
    quest->Id = "SampleQuest";
    quest->TimedBuilding = building;
    quest->DurationTotal = quest->Duration = BuildSeconds;
    quest->EndTime = DateTimeUtils::GetCurrentTime() + SecondsLeft;
    quest->TimerActive = true;
    return quest;
}

/// Kept for as long as the picture needs the timers.
std::vector<std::shared_ptr<Quest>> sampleQuests;

/// The hall on its timer, the bakery waiting for the tap, the windmill repaired and the fountain and the cottage in
/// looks of the player's choice.
void ShowBuildings()
{
    StageTown();
    const auto hall = BuildingNamed("TownHall");
    hall->ChangeProgressSkin("TownHall_Scaffold");
    sampleQuests = {TimerOf("TownHall"), TimerOf("Bakery")};
    hall->StartTimedBuild(sampleQuests[0]);
    hall->UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
    const auto bakery = BuildingNamed("Bakery");
    bakery->ChangeProgressSkin("Bakery_Repaired");
    bakery->StartTimedBuild(sampleQuests[1]);
    bakery->BuildTimerTimeout(false);
    BuildingNamed("Windmill")->StepProgress("Windmill_Repaired");
    for (const auto& [name, look] : {std::pair{"Fountain", "Fountain_Flowers"}, {"Cottage", "Cottage_Ivy"}}) {
        const auto building = BuildingNamed(name);
        building->MakeCustomizeable();
        building->ChangeCustomizeSkin(look, BuildingTransitionType::MakeCustomizable);
    }
    Wait(1.5);
}

/// Every look of every building, one after another, to look at each.
void ShowLooks()
{
    StageTown();
    for (const auto& [name, building] : GameController::Instance()->Locations()->GetBuildings()) {
        building->MakeCustomizeable();
        if (const auto first = building->GetDefaultCustomizeSkin())
            building->ChangeCustomizeSkin(first->Name, BuildingTransitionType::None);
    }
    Wait(1);
}

/// The town hall's looks, the second of them tapped and not the player's yet.
void ShowCustomizeBuilding()
{
    StageTown();
    const auto hall = BuildingNamed("TownHall");
    hall->MakeCustomizeable();
    hall->ChangeCustomizeSkin("TownHall_Classic", BuildingTransitionType::None);
    hall->SkinOptions.at("TownHall_Classic").Purchased = true;
    GameController::Instance()->GameUI->OpenCustomizeBuildingWindow(hall, {}, false);
    Wait(0.5);
    UIMainController::Instance()
        ->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING)
        ->SelectBuildingSkin(1);
    Wait(1);
}

void ShowCustomizeBuildingShop()
{
    StageTown();
    const auto fountain = BuildingNamed("Fountain");
    fountain->MakeCustomizeable();
    fountain->ChangeCustomizeSkin("Fountain_Golden", BuildingTransitionType::None);
    GameController::Instance()->GameUI->OpenCustomizeShopBuildingWindow(fountain, {}, false);
    Wait(1);
}

void OpenSpeedUp(UISpeedUpPopup& popup)
{
    sampleQuests = {TimerOf("TownHall")};
    sampleQuests[0]->SpeedupCharacter = "Mayor";
    popup.OpenPopup({}, sampleQuests[0]);
}

const Registered<GalleryEntry> entries{
    {"town/Buildings", ShowBuildings},
    {"town/BuildingLooks", ShowLooks},
    {"windows/CustomizeBuilding", ShowCustomizeBuilding},
    {"windows/CustomizeBuildingShop", ShowCustomizeBuildingShop},
    WindowSample<UISpeedUpPopup>("SpeedUpPopup", OpenSpeedUp),
};

} // namespace
} // namespace gametool
