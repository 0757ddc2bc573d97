/*
 * Clones board templates by key and places them under the slot folder or a given parent, with two
 * small helpers for direction and colour.
 */
#include "match3/specials/effects/BoardEffects.h"

#include "match3/board/content/ContentAssistant.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine::BoardEffects {

using namespace engine;

Ref<SceneObject> Spawn(const std::string& key, Vec3 position, std::optional<float> lifetime)
{
    const Ref<SceneObject> effect = ContentAssistant::main->GetItem(key, position);
    effect->SetParent(FieldAssistant::main->slotFolder);
    // Without a lifetime no removal is scheduled here.
    if (lifetime)
        Destroy(effect, *lifetime);
    return effect;
}

Ref<SceneObject> Attach(const std::string& key, Ref<SceneObject> parent)
{
    const Ref<SceneObject> effect = ContentAssistant::main->GetItem(key);
    effect->SetParent(parent, Keep::Local);
    // Set after parenting, so that zero means the parent's origin.
    effect->SetLocalPosition(Vec3(0));
    return effect;
}

void PointUpAlong(SceneObject& object, Vec3 direction)
{
    // The angle is measured from the x axis, hence the 90 degrees off: direction (1, 0) gives -90.
    if (glm::length(Vec2(direction)) > PositionTolerance)
        object.SetWorldRotation(RotationZ(glm::degrees(std::atan2(direction.y, direction.x)) - 90));
}

Color InEightBits(Color color)
{
    // For example, 0.5 becomes 128/255, about 0.502.
    const auto channel = [](float value) { return std::round(Clamp01(value) * 255) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace Match3Engine::BoardEffects
