/*
 * Drives what a town building looks like on the map. A building is linked through SetParent and
 * held weakly, and its current state is read afresh on each update. The update methods take the
 * name of a look, switch the matching object or component on and the others off, let the shown
 * look pick its state variant, then play transitions and refresh the map icon where that version
 * does so. The state must therefore be set on the building before a look is updated. The two smart
 * types replace the plain object switching with skin components, and the last one also keeps the
 * name of its previous look.
 */
#include "town/buildings/BuildingGameObject.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingInteract.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/icons/UIBuildingIconsContainer.h"
#include "town/buildings/skins/BuildingSkinChildItems.h"
#include "town/buildings/skins/BuildingSkinComponent.h"
#include "town/buildings/skins/BuildingSkinGameObject.h"
#include "town/buildings/skins/BuildingTransitionAnimation.h"
#include "town/map/CameraController.h"

using State = Building::State;

ENGINE_TYPE(BuildingGameObject, Component);
ENGINE_TYPE(BuildingSmartGameObject, BuildingGameObject);
ENGINE_TYPE(BuildingSmartCustomizableGameObject, BuildingSmartGameObject);

void BuildingGameObject::Describe(TypeBuilder<BuildingGameObject>& type)
{
    ENGINE_FIELDS(type, buildingName, buildingSkins, buildingCraftStages, iconAttachPoint, goTransitions,
                  buildingInteract);
    ENGINE_METHODS(type, OnBuildingPress, OnBuildingClick);
}

void BuildingSmartGameObject::Describe(TypeBuilder<BuildingSmartGameObject>& type)
{
    ENGINE_FIELDS(type, buildingSkinComponents);
}

void BuildingSmartCustomizableGameObject::Describe(TypeBuilder<BuildingSmartCustomizableGameObject>& type)
{
    ENGINE_FIELDS(type, lastSkinName);
}

void BuildingGameObject::OnStart()
{
    // Without a game controller or its locations the object stays unlinked, and Parent() returns
    // null until SetParent is called.
    if (GameController::HasInstance())
        if (const auto& locations = GameController::Instance()->Locations())
            locations->LinkLateObject(Ref<BuildingGameObject>(this));
}

void BuildingGameObject::SetParent(const std::shared_ptr<Building>& building)
{
    // Held weakly, so this object does not keep the building alive; every use goes through
    // Parent() and has to cope with null.
    _parent = building;
    // Decided once, at linking. Until then the flag is false and UpdateIconIfShown does nothing.
    _showIcons = static_cast<bool>(iconAttachPoint);
}

Ref<UIBuildingIconsContainer> BuildingGameObject::IconsContainer()
{
    if (!GameController::HasInstance())
        return {};
    const auto screen = GameController::Instance()->GameUI;
    if (!screen || !screen->iconsContainer)
        return {};
    return screen->iconsContainer->GetComponent<UIBuildingIconsContainer>();
}

void BuildingGameObject::AimCamera()
{
    // Tested before the camera, so a missing attach point is logged even when there is no camera
    // to move.
    if (!iconAttachPoint) {
        const auto building = Parent();
        engine::Log("IconAttachPoint is null in building object: {}", building ? building->buildingName : buildingName);
        return;
    }
    if (!CameraController::HasInstance())
        return;
    const auto camera = CameraController::Instance();
    camera->MoveCameraToPosition(Vec2(iconAttachPoint->WorldPosition()), camera->defaultLerpValue);
}

void BuildingGameObject::UpdateIcon()
{
    const auto building = Parent();
    const auto icons = IconsContainer();
    // An unlinked building or a missing container leaves the icons as they are.
    if (!building || !icons)
        return;
    switch (building->CurrentState()) {
    case State::Building: icons->AddBuildingIcon(building, BuildingIconType::BuildingState); break;
    case State::WaitingForButton: icons->AddBuildingIcon(building, BuildingIconType::WaitingForButton); break;
    // Every state but the two above takes the icon away, so one added for an earlier state does
    // not outlive it.
    default: icons->RemoveBuildingIcon(building); break;
    }
}

void BuildingGameObject::UpdateIconIfShown()
{
    if (_showIcons)
        UpdateIcon();
}

void BuildingGameObject::OnBuildingPress(const engine::PointerEvent& /*pointer*/)
{
    if (const auto building = Parent())
        building->StartBuildingCustomize();
}

void BuildingGameObject::OnBuildingClick(const engine::PointerEvent& /*pointer*/)
{
    if (const auto building = Parent())
        building->OnBuildingClick();
}

void BuildingGameObject::ShowStateVariant(const SceneObject& skin) const
{
    // A look without this component has no variants and is left alone; an unlinked building counts
    // as being in the default state.
    const auto variants = skin.GetComponent<BuildingSkinGameObject>();
    const auto building = Parent();
    if (variants)
        variants->UpdateByState(building ? building->CurrentState() : State::Default);
}

// Ignores the transition type and plays no transitions. All looks are visited, so a name that
// matches none of them hides them all.
void BuildingGameObject::ForceUpdateSkin(const std::string& skinName, BuildingTransitionType /*transitionType*/)
{
    for (const Ref<SceneObject>& skin : buildingSkins) {
        if (!skin)
            continue;
        const bool shown = skin->Name() == skinName;
        skin->SetActive(shown);
        // A build that comes back with the save shows its builders at work, or its finish, at once.
        if (shown)
            ShowStateVariant(*skin);
    }
    UpdateIconIfShown();
}

// Switches the objects first, then starts the transitions, so these play with the new look already
// active.
void BuildingGameObject::UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType)
{
    for (const Ref<SceneObject>& skin : buildingSkins) {
        if (!skin)
            continue;
        const bool shown = skin->Name() == skinName;
        skin->SetActive(shown);
        if (shown)
            ShowStateVariant(*skin);
    }
    PlayTransitions(skinName, transitionType);
    UpdateIconIfShown();
}

void BuildingGameObject::UpdateCraft(const std::string& craftStageName)
{
    // A name that matches no stage hides them all.
    for (const Ref<SceneObject>& stage : buildingCraftStages)
        if (stage)
            stage->SetActive(stage->Name() == craftStageName);
}

void BuildingGameObject::PlayTransitions(const std::string& skinName, BuildingTransitionType transitionType)
{
    // None stands for a change without animation, so callers can pass it on without testing it
    // themselves.
    if (transitionType == BuildingTransitionType::None)
        return;
    const auto building = Parent();
    const State state = building ? building->CurrentState() : State::Default;
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        engine::Log("ANIMATE BUILDING TRANSITION {} {} {} {}", building ? building->buildingName : buildingName,
                    engine::EnumName(state), skinName, engine::EnumName(transitionType));
    // A holder may carry several animations and each decides for itself from type, state and look,
    // so one change can start more than one of them.
    for (const Ref<SceneObject>& holder : goTransitions) {
        if (!holder)
            continue;
        for (const Ref<BuildingTransitionAnimation>& animation : holder->GetComponents<BuildingTransitionAnimation>())
            if (animation->ShouldPlay(transitionType, state, skinName))
                animation->PlayAnimation();
    }
}

// Sets the components without a transition and leaves both the transition holders and the map icon
// alone; UpdateSkin is the one that refreshes the icon.
void BuildingSmartGameObject::ForceUpdateSkin(const std::string& skinName, BuildingTransitionType /*transitionType*/)
{
    for (const Ref<BuildingSkinComponent>& skin : buildingSkinComponents) {
        if (!skin)
            continue;
        const bool shown = skin->Name() == skinName;
        skin->ForceSetSkin(shown);
        // A build that comes back with the save shows its builders at work, or its finish, at once.
        if (shown)
            ShowStateVariant(*skin->Owner());
    }
}

void BuildingSmartGameObject::UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType)
{
    for (const Ref<BuildingSkinComponent>& skin : buildingSkinComponents) {
        if (!skin)
            continue;
        const bool value = skin->Name() == skinName;
        // Components that are not chosen are told as well, with false, so that the look being left
        // gets its part of the transition.
        if (transitionType != BuildingTransitionType::None)
            skin->SetSkin(value, transitionType);
        else
            skin->ForceSetSkin(value);
        if (value)
            ShowStateVariant(*skin->Owner());
    }
    PlayTransitions(skinName, transitionType);
    UpdateIconIfShown();
}

void BuildingSmartCustomizableGameObject::UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType)
{
    // With lastSkinName "a", a request for "a" ends in this branch, without touching tweens, skins
    // or transitions. The same request as FreeCustomization runs the whole change again, and so
    // does a request for "b" of any type.
    if (transitionType != BuildingTransitionType::FreeCustomization && skinName == lastSkinName) {
        // The look stays as it is; what shows the state follows it, or a building whose timer ran out on the look it
        // had would never show that it waits for the player.
        for (const Ref<BuildingSkinComponent>& skin : buildingSkinComponents)
            if (skin && skin->Name() == skinName)
                ShowStateVariant(*skin->Owner());
        UpdateIconIfShown();
        return;
    }
    // Parts still moving from the last change reach their end first.
    for (const Ref<SceneObject>& holder : goTransitions) {
        if (!holder)
            continue;
        // Items without a tween, or with a finished one, are skipped. This has to come before
        // SetSkin and PlayTransitions, which may set things moving again.
        for (const Ref<BuildingSkinChildItem>& item : holder->GetComponents<BuildingSkinChildItem>())
            if (item->tween && !item->tween.IsComplete())
                item->tween.Complete();
    }
    for (const Ref<BuildingSkinComponent>& skin : buildingSkinComponents) {
        if (!skin)
            continue;
        const bool value = skin->Name() == skinName;
        skin->SetSkin(value, transitionType);
        if (value)
            ShowStateVariant(*skin->Owner());
        else if (skin->Name() != lastSkinName)
            skin->Owner()->SetActive(false);
    }
    PlayTransitions(skinName, transitionType);
    UpdateIconIfShown();
    // Stored last because the loop above still compares with the old name; set earlier, the look
    // being left would be deactivated at once, before its effect could show.
    lastSkinName = skinName;
}
