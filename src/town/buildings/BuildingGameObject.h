#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

class Building;
class BuildingInteract;
enum class BuildingTransitionType;

/// A building on the town map: the scene object that shows the looks of the `Building` named `buildingName`.
class BuildingGameObject : public Component {
public:
    static void Describe(TypeBuilder<BuildingGameObject>& type);

    /// Shows that look at once.
    virtual void ForceUpdateSkin(const std::string& /*skinName*/, BuildingTransitionType /*transitionType*/)
    {
        Pending();
    }
    /// Changes to that look with the transition's animations.
    virtual void UpdateSkin(const std::string& /*skinName*/, BuildingTransitionType /*transitionType*/) { Pending(); }
    /// Shows that craft stage.
    virtual void UpdateCraft(const std::string& /*craftStageName*/) { Pending(); }

    /// The linked building; null until the location links it.
    std::shared_ptr<Building> Parent() const { return _parent.lock(); }
    void SetParent(const std::shared_ptr<Building>& building) { _parent = building; }
    /// Where the map icon and the camera aim; may be empty.
    Ref<SceneObject> GetIconAttachPoint() const { return iconAttachPoint; }
    /// Brings the town camera over the icon attach point; without one it says so and the camera stays.
    void AimCamera();

    std::string buildingName;
    /// The building's touch component.
    Ref<BuildingInteract> buildingInteract;

private:
    Ref<SceneObject> iconAttachPoint;
    std::weak_ptr<Building> _parent;
};
