#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"
#include "town/shop/ShopStatus.h"

class BuildingGameObject;
class Quest;

namespace BuildingSettingsSpace {
struct BuildingData;
}

/// How a building's change of look is animated by its scene object.
ENGINE_ENUM(BuildingTransitionType, None, Progress, FreeCustomization, MakeCustomizable, FromCustomize, InCustomize);

/// One look of one building, made from a step of the buildings settings. The customization window and the decoration
/// shop change `Purchased` and `status` in place.
struct BuildingSkinOption {
    /// The building's name.
    std::string BuildingId;
    /// The look's name: that of the scene object or skin component that shows it.
    std::string Name;
    /// The product id that the back office knows the look by.
    int BackofficeId = 0;
    /// In coins.
    int Price = 0;
    /// Whether the player owns the look.
    bool Purchased = false;
    /// The picture in the customization window.
    std::string UISprite;
    /// A picture of the look in the town; no settings fill it.
    std::string GameworldSprite;
    /// Whether the customization window offers the look.
    Shop::Status status = Shop::Status::locked;
};

/// A building action as the main character's stage reader sees it: where to stand and which way to look.
struct BuildingActionData {
    std::string Name;
    std::string NavigationPointName;
    int DirectionToLook = 0;
};

/// The state of one town building: where it stands in the story, which look it shows, which looks the player owns and
/// which quest runs its build timer. The location controller owns it; the story, the quest timer, the player's taps and
/// the customization window drive it. Each change of state or look is passed to its scene object, when it has one.
/// The save keeps its state, its look and the looks the player owns, but not its timer or its quest.
class Building : public std::enable_shared_from_this<Building> {
public:
    ENGINE_NESTED_ENUM(State, Default, Progress, Building, WaitingForButton, Built, Customizeable);

    explicit Building(std::string buildingName);

    /// Takes the looks from the settings; a `Default` step becomes `DefaultSkin`, `Progress` steps go to
    /// `SkinProgress` and `Final` steps to `SkinOptions`, none of them purchased. Shows the default look without a
    /// transition; leaves the state and the current look alone. Always true.
    bool ReadFromBuildingData(const BuildingSettingsSpace::BuildingData& data);

    // The look. Every change copies the old current look into `LastSkin` first.

    const std::string& CurrentSkin() const { return _currentSkin; }
    void SetCurrentSkin(const std::string& name);
    void SetInitialSkin(const std::string& name) { SetCurrentSkin(name); }
    /// The look shown in the present state: the current look if the state's maps hold it, else the default.
    const BuildingSkinOption& GetCurrentBuildingSkin() const;
    BuildingSkinOption& GetCurrentBuildingSkin()
    {
        return const_cast<BuildingSkinOption&>(std::as_const(*this).GetCurrentBuildingSkin());
    }
    /// The first look of `SkinOptions`; null when there is none.
    BuildingSkinOption* GetDefaultCustomizeSkin();

    /// The look and state a building had before it was made to show a look that the player is asked to pay for.
    struct LookBeforePreview {
        std::string skin;
        State state = State::Default;
    };
    /// Kept while the offered look shows: until the player owns that look, the save records these instead, so that a
    /// look on approval never outlives its window. The next change of look drops them.
    void KeepLookBeforePreview(LookBeforePreview before) { _beforePreview = std::move(before); }
    const std::optional<LookBeforePreview>& BeforePreview() const { return _beforePreview; }
    /// Back on that look in that state, drawn at once without a transition: a customization look as itself, any
    /// other look (a construction stage, or none yet) as the state shows it. The kept look is dropped.
    void RestoreLook(LookBeforePreview look);

    // The state.

    State CurrentState() const { return _currentState; }
    /// Sets the state and does nothing else.
    void SetInitialState(State state) { _currentState = state; }
    bool IsDefaultState() const { return _currentState == State::Default; }
    bool IsBuilded() const { return _currentState == State::Built; }
    bool IsCustomizable() const { return _currentState == State::Customizeable; }
    /// Built, or customizable.
    bool IsBuilt() const { return IsBuilded() || IsCustomizable(); }
    /// On the build timer, or waiting for the player's tap after it.
    bool InBuilding() const { return _currentState == State::Building || _currentState == State::WaitingForButton; }

    // The story's progress. None of these saves; a name that the building lacks changes nothing.

    /// Built, showing that construction stage with the `Progress` transition.
    void StepProgress(const std::string& progressSkin);
    /// Shows that construction stage with the `Progress` transition; the state stays.
    void ChangeProgressSkin(const std::string& progressSkin);
    /// Shows a craft stage; state and look stay.
    void StepCraftStage(const std::string& craftStage);
    void ChangeCraftStage(const std::string& craftStage) { StepCraftStage(craftStage); }

    // Timed builds, run by a quest's timer.

    /// On the timer of that quest; nothing is shown.
    void StartTimedBuild(std::shared_ptr<Quest> quest);
    /// The timer has run out, or was paid off: waits for the player's tap, shows the current look with the `Progress`
    /// transition and brings the camera to the building.
    void BuildTimerTimeout(bool timerSkipped);
    /// Customizable when the current look is a customization look, else built. The caller shows the change.
    void FinishTimedBuild();
    /// Built; the caller shows the change.
    void Build();
    /// Customizable; the caller shows the change.
    void MakeCustomizeable();

    // Customization.

    /// Shows that customization look with the transition; the state stays.
    void ChangeCustomizeSkin(const std::string& skinName, BuildingTransitionType transition);
    /// Customizable again, back on the look before the last change if that is a customization look.
    void ChangeToLastSkin();
    /// The story's free choice: when customizable, the look becomes the player's and is shown. Saves.
    void GetFreeCustomization(BuildingSkinOption& option);
    /// When customizable, pays the look's price in coins and makes it the player's without showing it. Saves. False
    /// when not customizable or the coins are too few; nothing changes then.
    bool BuyCustomiazation(BuildingSkinOption& option);
    /// When customizable and the look is the player's, shows it. Saves. False otherwise.
    bool TryUpdateCustomization(BuildingSkinOption& option);

    // The player.

    /// A tap on the building or its map icon: on the timer it offers to pay it off; waiting for the tap, it completes
    /// the quest, whose finish actions end the build. Otherwise, or without a quest, nothing.
    void OnBuildingClick();
    /// A long press: opens the customization window when the building is customizable.
    void StartBuildingCustomize();

    // The scene object.

    /// Links the scene object and shows the current look on it at once.
    void SetGameObject(Ref<BuildingGameObject> object);
    Ref<BuildingGameObject> Object() const { return _object; }
    /// The quest whose timer runs the build; null when none.
    std::shared_ptr<Quest> Parent() const { return _parent.lock(); }

    /// Animated change of look on the scene object; nothing without one or without a name.
    void UpdateGameObjectSkin(const std::string& skinName, BuildingTransitionType transition);
    /// Immediate change of look, under the same conditions.
    void ForceUpdateGameObjectSkin(const std::string& skinName, BuildingTransitionType transition);
    void UpdateGameObjectCurrentSkin(BuildingTransitionType transition);
    void ForceUpdateGameObjectCurrentSkin(BuildingTransitionType transition);
    void UpdateGameObjectCraftStage(const std::string& craftStage);

    const std::string buildingName;
    /// The looks the player may choose (`Final` steps), in settings order.
    engine::OrderedMap<std::string, BuildingSkinOption> SkinOptions;
    /// The construction and repair stages (`Progress` steps).
    engine::OrderedMap<std::string, BuildingSkinOption> SkinProgress;
    /// The first look (the `Default` step).
    BuildingSkinOption DefaultSkin;
    /// The look before the last change.
    std::string LastSkin;

private:
    State _currentState = State::Default;
    std::string _currentSkin;
    std::optional<LookBeforePreview> _beforePreview;
    Ref<BuildingGameObject> _object;
    std::weak_ptr<Quest> _parent;
};
