/*
 * Runs a building's state machine and keeps its scene object in step with it. A change of look is
 * recorded by SetCurrentSkin, resolved by GetCurrentBuildingSkin against the maps that the present
 * state allows, and passed to the scene object if one is linked. The state therefore has to be set
 * before the look is drawn. A timed build goes from StartTimedBuild through BuildTimerTimeout to
 * the player's tap in OnBuildingClick, which completes the quest. Buying, receiving or choosing a
 * look saves at the end; the story's steps do not save.
 */
#include "town/buildings/Building.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/TrackData.h"
#include "cutscenes/ActionManager.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "quests/Quest.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingsSettings.h"
#include "town/buildings/UISpeedUpPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace BuildingSettingsSpace;
using BackOffice = AppBackofficeAnalyticsController;

namespace {

/// Where the back office hears that a look was bought or given.
constexpr char MovementSource[] = "Location";
constexpr char CoinsCategory[] = "building";

void SaveAll()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
}

BuildingSkinOption OptionOf(const std::string& buildingName, const StepData& step)
{
    return {.BuildingId = buildingName,
            .Name = step.name,
            .BackofficeId = step.backofficeId,
            .Price = step.customizationData.price,
            .Purchased = false,
            .UISprite = step.customizationData.sprite,
            .status = step.status};
}

} // namespace

Building::Building(std::string buildingName) : buildingName(std::move(buildingName)) {}

bool Building::ReadFromBuildingData(const BuildingData& data)
{
    // Looks from an earlier read go together with their purchase marks, so ownership has to be
    // restored after this call. References to the old options in the maps end here too.
    SkinOptions.clear();
    SkinProgress.clear();
    for (const StepData& step : data.steps) {
        BuildingSkinOption option = OptionOf(buildingName, step);
        switch (step.stepType) {
        case StepType::Default: DefaultSkin = std::move(option); break;
        case StepType::Progress: SkinProgress[step.name] = std::move(option); break;
        // Within one map, a later step with the same name replaces the earlier one.
        case StepType::Final: SkinOptions[step.name] = std::move(option); break;
        }
    }
    UpdateGameObjectSkin(DefaultSkin.Name, BuildingTransitionType::None);
    return true;
}

void Building::SetCurrentSkin(const std::string& name)
{
    // Setting the same look twice loses the way back: from "a", setting "b" leaves "a" in
    // `LastSkin`, and setting "b" again leaves "b".
    LastSkin = _currentSkin;
    _currentSkin = name;
    // Because of this reset, KeepLookBeforePreview has to be called after the offered look is set,
    // not before.
    _beforePreview.reset();
}

// The reference points into one of the maps or at `DefaultSkin`, so it must not be kept across
// another read of the settings.
const BuildingSkinOption& Building::GetCurrentBuildingSkin() const
{
    const auto in = [this](const engine::OrderedMap<std::string, BuildingSkinOption>& skins) {
        const auto found = skins.find(_currentSkin);
        return found != skins.end() ? &found->second : nullptr;
    };
    const BuildingSkinOption* shown = nullptr;
    switch (_currentState) {
    case State::Default: break;
    case State::Progress:
    case State::Built: shown = in(SkinProgress); break;
    // A timed build may show either kind of look, so both maps are searched, and a construction
    // stage wins if both hold the name. A look held only by `SkinOptions` thus shows while waiting
    // for the tap, but would fall back to the default in `Built`.
    case State::Building:
    case State::WaitingForButton:
        shown = in(SkinProgress);
        if (!shown)
            shown = in(SkinOptions);
        break;
    case State::Customizeable: shown = in(SkinOptions); break;
    }
    return shown ? *shown : DefaultSkin;
}

BuildingSkinOption* Building::GetDefaultCustomizeSkin()
{
    return SkinOptions.empty() ? nullptr : &SkinOptions.begin()->second;
}

void Building::StepProgress(const std::string& progressSkin)
{
    if (!SkinProgress.contains(progressSkin))
        return;
    // Set before drawing: in the `Default` state the new stage would resolve to the default look.
    // An unknown name has already returned, leaving the state untouched.
    _currentState = State::Built;
    SetCurrentSkin(progressSkin);
    UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
}

void Building::ChangeProgressSkin(const std::string& progressSkin)
{
    if (!SkinProgress.contains(progressSkin))
        return;
    SetCurrentSkin(progressSkin);
    UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
}

void Building::StepCraftStage(const std::string& craftStage)
{
    UpdateGameObjectCraftStage(craftStage);
}

void Building::StartTimedBuild(std::shared_ptr<Quest> quest)
{
    _currentState = State::Building;
    // Held weakly, so the building does not keep the quest alive; Parent() gives null once the
    // quest is gone.
    _parent = quest;
}

void Building::BuildTimerTimeout(bool /*timerSkipped*/)
{
    _currentState = State::WaitingForButton;
    UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
    if (_object)
        _object->AimCamera();
}

void Building::FinishTimedBuild()
{
    // The choice follows the map that holds the look, so that the new state can still resolve it.
    _currentState = SkinOptions.contains(_currentSkin) ? State::Customizeable : State::Built;
}

void Building::Build()
{
    _currentState = State::Built;
}

void Building::MakeCustomizeable()
{
    _currentState = State::Customizeable;
}

void Building::ChangeCustomizeSkin(const std::string& skinName, BuildingTransitionType transition)
{
    if (!SkinOptions.contains(skinName))
        return;
    SetCurrentSkin(skinName);
    UpdateGameObjectCurrentSkin(transition);
}

// The look is taken by value, because SetCurrentSkin clears `_beforePreview`, from which the
// caller may have got it.
void Building::RestoreLook(LookBeforePreview look)
{
    // A building made customizable to show the offer would otherwise show its first look, and one on its build timer
    // would have left it.
    _currentState = look.state;
    // A customization look passes through SetCurrentSkin again below, so `LastSkin` ends up as the
    // restored look. In the other branch `LastSkin` is the look that was showing until now.
    SetCurrentSkin(look.skin);
    if (SkinOptions.contains(look.skin))
        ChangeCustomizeSkin(look.skin, BuildingTransitionType::None);
    else
        UpdateGameObjectCurrentSkin(BuildingTransitionType::None);
}

void Building::ChangeToLastSkin()
{
    // This holds even if the last look is not a customization look; then only the state changes
    // and nothing is redrawn. Otherwise two calls in a row swap between the same two looks.
    _currentState = State::Customizeable;
    // Copied, since the change overwrites it.
    const std::string last = LastSkin;
    ChangeCustomizeSkin(last, BuildingTransitionType::None);
}

void Building::GetFreeCustomization(BuildingSkinOption& option)
{
    if (!IsCustomizable())
        return;
    // Marked before the look is shown and saved, so the save at the end holds both the ownership
    // and the new current look.
    option.Purchased = true;
    const std::string name = option.Name;
    ChangeCustomizeSkin(name, BuildingTransitionType::FreeCustomization);
    BackOffice::ProductMovements(option.BackofficeId, option.Name, BackOffice::InTown, BackOffice::Used, 1, 0, "",
                                 MovementSource);
    SaveAll();
}

bool Building::BuyCustomiazation(BuildingSkinOption& option)
{
    // Both controllers are checked before anything is touched, since the payment and the held
    // saves need them.
    if (!IsCustomizable() || !GameController::HasInstance() || !StorageController::HasInstance())
        return false;
    {
        // The coins go and the look is owned in one save, so a game ended in between keeps both or neither.
        const HeldSaves held(*StorageController::Instance());
        // With too few coins this leaves before the look is marked, so the option stays as it was.
        if (!GameController::Instance()->TrySpendCoins(option.Price))
            return false;
        option.Purchased = true;
    }
    BackOffice::ProductMovements(option.BackofficeId, option.Name, BackOffice::InTown, BackOffice::Bought, 1,
                                 option.Price, "", MovementSource);
    // The purchase is named by building and look: "fountain" and "Stone" give "fountain.Stone".
    AnalyticsController::TrackCoinsSpent(option.Price,
                                         TrackCoinsData(option.BuildingId + "." + option.Name, CoinsCategory));
    SaveAll();
    return true;
}

bool Building::TryUpdateCustomization(BuildingSkinOption& option)
{
    // A look that is not owned is refused, so BuyCustomiazation or GetFreeCustomization has to
    // come first.
    if (!IsCustomizable() || !option.Purchased)
        return false;
    const std::string name = option.Name;
    ChangeCustomizeSkin(name, BuildingTransitionType::FromCustomize);
    SaveAll();
    return true;
}

void Building::OnBuildingClick()
{
    // Parent() returns a shared pointer, which keeps the quest alive until this method ends, even
    // if completing it makes its other owners let go.
    const auto quest = Parent();
    if (!quest)
        return;
    // A playing cutscene keeps the building waiting: completing its quest now would replace that cutscene's
    // stages with the quest's own, and the steps that the player already paid for would never play.
    if (ActionManager::IsRunning())
        return;
    if (_currentState == State::Building) {
        if (!UIMainController::HasInstance())
            return;
        if (const auto popup = UIMainController::Instance()->GetWindow<UISpeedUpPopup>(UIConstants::POPUP_SPEED_UP))
            popup->OpenPopup([](const PopupCallbackParameters&) {}, quest);
    } else if (_currentState == State::WaitingForButton) {
        quest->Complete();
    }
}

void Building::StartBuildingCustomize()
{
    if (!IsCustomizable() || !GameController::HasInstance() || !GameController::Instance()->GameUI)
        return;
    GameController::Instance()->GameUI->OpenCustomizeBuildingWindow(
        shared_from_this(), [](const PopupCallbackParameters&) {}, false);
}

void Building::SetGameObject(Ref<BuildingGameObject> object)
{
    _object = std::move(object);
    // shared_from_this needs a building that a shared pointer already owns, so an object cannot be
    // linked from the constructor.
    if (_object)
        _object->SetParent(shared_from_this());
    // An object linked late catches up here with changes of look made while there was none.
    // Passing null unlinks the object, and this call then does nothing.
    ForceUpdateGameObjectCurrentSkin(BuildingTransitionType::None);
}

void Building::UpdateGameObjectSkin(const std::string& skinName, BuildingTransitionType transition)
{
    // The name is empty when the settings gave no `Default` step and the state falls back to
    // `DefaultSkin`; the object then keeps what it shows.
    if (_object && !skinName.empty())
        _object->UpdateSkin(skinName, transition);
}

void Building::ForceUpdateGameObjectSkin(const std::string& skinName, BuildingTransitionType transition)
{
    if (_object && !skinName.empty())
        _object->ForceUpdateSkin(skinName, transition);
}

void Building::UpdateGameObjectCurrentSkin(BuildingTransitionType transition)
{
    // Copied, since the object may change the building while it shows the look.
    const std::string shown = GetCurrentBuildingSkin().Name;
    UpdateGameObjectSkin(shown, transition);
}

void Building::ForceUpdateGameObjectCurrentSkin(BuildingTransitionType transition)
{
    const std::string shown = GetCurrentBuildingSkin().Name;
    ForceUpdateGameObjectSkin(shown, transition);
}

void Building::UpdateGameObjectCraftStage(const std::string& craftStage)
{
    if (_object && !craftStage.empty())
        _object->UpdateCraft(craftStage);
}
