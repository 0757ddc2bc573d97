#pragma once

#include "core/spawning/RandomGameObject.h"

/// Treats `objects` as templates, and clones a random one instead of switching it on.
class InstantiateRandomObject : public RandomGameObject {
public:
    static void Describe(engine::TypeBuilder<InstantiateRandomObject>& type);

    void OnEnable() override;
    /// Earlier clones stay.
    void SetRandom() override;
    void HideAll() override;

    engine::Vec3 localOffset{0};

private:
    std::vector<engine::Ref<engine::SceneObject>> clones;
};
