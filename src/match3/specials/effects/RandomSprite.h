#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

/// Gives its object one of several sprites, and then removes itself.
class RandomSprite : public Component {
public:
    static void Describe(TypeBuilder<RandomSprite>& type);

    void OnStart() override;

private:
    std::vector<Asset<engine::Sprite>> sprites;
};

} // namespace Match3Engine
