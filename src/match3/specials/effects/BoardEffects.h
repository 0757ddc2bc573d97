#pragma once

#include "core/Basics.h"

/// Clones of board templates that go when the board goes.

namespace Match3Engine::BoardEffects {

/// With a `lifetime` it is destroyed that many seconds later.
Ref<SceneObject> Spawn(const std::string& key, Vec3 position, std::optional<float> lifetime = {});
/// At the origin of `parent`.
Ref<SceneObject> Attach(const std::string& key, Ref<SceneObject> parent);

/// Turns an object so that its y axis points along `direction`, unless that is too short to have one.
void PointUpAlong(SceneObject& object, Vec3 direction);

/// The colour as a particle holds it, with eight bits to a channel.
Color InEightBits(Color color);

} // namespace Match3Engine::BoardEffects
