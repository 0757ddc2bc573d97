#pragma once

#include "engine/scene/Component.h"

/// Shows one of its objects, chosen at random, and hides the others.
class RandomGameObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RandomGameObject>& type);

    void OnEnable() override;
    virtual void SetRandom();
    virtual void HideAll();

    /// Whether it chooses each time it is enabled.
    bool autoStart = true;
    std::vector<engine::Ref<engine::SceneObject>> objects;
};
