#pragma once

#include "core/Basics.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

/// Gives its renderer one of its materials, chosen at random.
class RandomMaterial : public Component {
public:
    static void Describe(TypeBuilder<RandomMaterial>& type);

    void OnEnable() override;
    virtual void SetRandom();

    /// Whether it chooses each time it is enabled.
    bool autoStart = true;
    Ref<engine::Renderer> renderer;
    std::vector<Asset<engine::Material>> objects;
};

/// Marks a background that the town's scenes arrange; it has no behaviour of its own.
class RandowBg : public Component {
public:
    static void Describe(TypeBuilder<RandowBg>&) {}
};
