#pragma once

#include "core/Basics.h"

class Building;
class BuildingInteract;
class BuildingSkinComponent;
class UIBuildingIconsContainer;
enum class BuildingTransitionType;

namespace engine {
struct PointerEvent;
}

/// A building on the town map: the scene object that shows the looks of the `Building` named `buildingName`. This kind
/// shows one child object for each look, each named after it, and plays the transitions of its holders.
class BuildingGameObject : public Component {
public:
    static void Describe(TypeBuilder<BuildingGameObject>& type);

    /// Joins its building when the location linked its buildings before this object was there.
    void OnStart() override;

    /// Shows that look at once.
    virtual void ForceUpdateSkin(const std::string& skinName, BuildingTransitionType transitionType);
    /// Changes to that look with the transition's animations.
    virtual void UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType);
    /// Shows that craft stage and hides the others.
    virtual void UpdateCraft(const std::string& craftStageName);

    /// The linked building; null until the location links it.
    std::shared_ptr<Building> Parent() const { return _parent.lock(); }
    /// Links the building; the map icons show only with an icon attach point.
    void SetParent(const std::shared_ptr<Building>& building);
    /// Where the map icon and the camera aim; may be empty.
    Ref<SceneObject> GetIconAttachPoint() const { return iconAttachPoint; }
    /// The town screen's container of building icons; empty without a town screen.
    static Ref<UIBuildingIconsContainer> IconsContainer();
    /// Brings the town camera over the icon attach point; without one it says so and the camera stays.
    void AimCamera();
    /// Shows the map icon of the building's state: a progress icon on the timer, a waiting icon after it, else none.
    void UpdateIcon();

    /// A long press (bound in the scene): opens the customization of a customizable building.
    void OnBuildingPress(const engine::PointerEvent& pointer);
    /// A tap (bound in the scene): the building's own answer.
    void OnBuildingClick(const engine::PointerEvent& pointer);

    std::string buildingName;
    /// One for each look, named after it.
    std::vector<Ref<SceneObject>> buildingSkins;
    /// One for each craft stage, named after it.
    std::vector<Ref<SceneObject>> buildingCraftStages;
    /// Holders of transition animations and of moving and scaling parts.
    std::vector<Ref<SceneObject>> goTransitions;
    /// The building's touch component.
    Ref<BuildingInteract> buildingInteract;

protected:
    /// Plays every transition animation of the holders that is meant for this change.
    void PlayTransitions(const std::string& skinName, BuildingTransitionType transitionType);
    /// The state variant of the look on that object, if it has them.
    void ShowStateVariant(const SceneObject& skin) const;
    void UpdateIconIfShown();

    Ref<SceneObject> iconAttachPoint;
    bool _showIcons = false;
    std::weak_ptr<Building> _parent;
};

/// A building whose looks are skin components, each with its own effects, named after its look.
class BuildingSmartGameObject : public BuildingGameObject {
public:
    static void Describe(TypeBuilder<BuildingSmartGameObject>& type);

    /// Every skin component at once; nothing else.
    void ForceUpdateSkin(const std::string& skinName, BuildingTransitionType transitionType) override;
    void UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType) override;

    std::vector<Ref<BuildingSkinComponent>> buildingSkinComponents;
};

/// A smart building that remembers the look it showed last: asking for it again changes nothing, except for a free
/// choice; the look it leaves hides with its own effect, while all others go at once.
class BuildingSmartCustomizableGameObject : public BuildingSmartGameObject {
public:
    static void Describe(TypeBuilder<BuildingSmartCustomizableGameObject>& type);

    void UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType) override;

    std::string lastSkinName;
};
