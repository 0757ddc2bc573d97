#include "player/save/sections/BuildingData.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/QuestSystem.h"
#include "town/buildings/LocationController.h"
#include "town/shop/BuildingShopItem.h"
#include "town/shop/ShopController.h"

namespace {

std::shared_ptr<LocationController> Locations()
{
    return GameController::HasInstance() ? GameController::Instance()->Locations() : nullptr;
}

/// The started story quest whose build the building carries, as the quests' section gave it back.
std::shared_ptr<Quest> TimedQuestOf(const std::string& buildingName)
{
    if (!QuestSystem::HasInstance())
        return nullptr;
    for (const auto& [id, quest] : QuestSystem::Instance()->AllQuests)
        if (quest->Status == Quest::State::Building && quest->TimedBuilding == buildingName)
            return quest;
    return nullptr;
}

/// A build under way comes back as it was left: its timer runs on toward its end (and, past it, the building waits for
/// its tap at once), or the building waits for its tap. True when the building's quest took it up.
bool ResumeBuild(const std::string& name, Building& building, Building::State state)
{
    const auto quest = TimedQuestOf(name);
    if (!quest || (state != Building::State::Building && state != Building::State::WaitingForButton))
        return false;
    if (quest->EndTime > 0) {
        quest->RestartTimer(quest->EndTime);
        return true;
    }
    building.StartTimedBuild(quest);
    building.SetInitialState(Building::State::WaitingForButton);
    quest->Duration = 0;
    quest->TimerActive = false;
    return true;
}

/// What a building that was on a timer stands as without it: finished, as the end of its build would leave it.
Building::State WithoutTimer(const Building& building, Building::State state)
{
    if (state != Building::State::Building && state != Building::State::WaitingForButton)
        return state;
    // A look chosen for the build shows only while the building is customizable.
    return building.SkinOptions.contains(building.CurrentSkin()) ? Building::State::Customizeable
                                                                 : Building::State::Built;
}

/// Whether the player owns the look: bought for the building, or recorded as bought by the shop, which pays for it
/// in the save that also records it and marks it on the building only afterwards.
bool Owns(const std::string& name, const Building& building, const std::string& skinName)
{
    const auto option = building.SkinOptions.find(skinName);
    if (option != building.SkinOptions.end() && option->second.Purchased)
        return true;
    if (!ShopController::HasInstance())
        return false;
    return std::ranges::any_of(ShopController::Instance()->shopItems, [&](const auto& item) {
        const auto look = std::dynamic_pointer_cast<BuildingShopItem>(item);
        return look && look->status == Shop::Status::bought && look->buildingName == name && look->skinName == skinName;
    });
}

} // namespace

void BuildingData::SBuilding::Describe(engine::TypeBuilder<SBuilding>& type)
{
    ENGINE_FIELDS(type, Name, CurrentSkin, State, Skins);
}

void BuildingData::Describe(engine::TypeBuilder<BuildingData>& type)
{
    ENGINE_FIELDS(type, buildings);
}

void BuildingData::Update()
{
    const auto locations = Locations();
    if (!locations)
        return;
    buildings.clear();
    for (const auto& [name, building] : locations->GetBuildings()) {
        // A look shown for approval is kept only once it is paid for.
        const auto& before = building->BeforePreview();
        const bool unpaid = before && !Owns(name, *building, building->CurrentSkin());
        SBuilding& record =
            buildings.emplace_back(SBuilding{.Name = name,
                                             .CurrentSkin = unpaid ? before->skin : building->CurrentSkin(),
                                             .State = unpaid ? before->state : building->CurrentState(),
                                             .Skins = {}});
        for (const auto& [skinName, option] : building->SkinOptions)
            if (option.Purchased)
                record.Skins.push_back(skinName);
    }
}

void BuildingData::Apply()
{
    const auto locations = Locations();
    if (!locations)
        return;
    for (const SBuilding& record : buildings) {
        const auto building = locations->GetBuildingByName(record.Name);
        if (!building)
            continue;
        building->SetInitialSkin(record.CurrentSkin);
        building->SetInitialState(WithoutTimer(*building, record.State));
        ResumeBuild(record.Name, *building, record.State);
        for (const std::string& skinName : record.Skins) {
            if (!building->SkinOptions.contains(skinName))
                continue;
            BuildingSkinOption& option = building->SkinOptions.at(skinName);
            option.Purchased = true;
            // A look the player owns can be chosen again.
            if (option.status == Shop::Status::locked)
                option.status = Shop::Status::unlocked;
        }
        // A town whose art is in already shows it at once; otherwise the link does.
        building->ForceUpdateGameObjectCurrentSkin(BuildingTransitionType::None);
    }
}
