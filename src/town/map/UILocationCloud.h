#pragma once

#include "town/buildings/Building.h"
#include "town/map/UICloud.h"

namespace engine {
class Image;
}

/// A cloud over a building that shows exactly while the building is in one state. It waits, hidden, until the
/// building has its scene object; tapping it plays the building's scene with a town character.
class UILocationCloud : public UICloud {
public:
    static void Describe(TypeBuilder<UILocationCloud>& type);

    void Init(std::shared_ptr<Building> building, Vec3 offset, Building::State state);
    void UpdateCloud() override;
    void Action() override;

    Ref<engine::Image> Icon;

    std::shared_ptr<Building> building;
    Building::State state = Building::State::Default;
    bool isSet = false;
    /// Where it floats from the building's icon point, once the building is on the map.
    Vec3 offset{0};

private:
    void FollowCurrentBuilding();
    void ShowWhileInState();

    Ref<BuildingGameObject> followedObject;
};
