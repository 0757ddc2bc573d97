/*
 * Enlarges an object's units under a canvas, where 0.5 units become 50 pixels; elsewhere its
 * matrix stands.
 */
#include "engine/ui/Units.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Canvas.h"

namespace engine {

Mat4 UnitsToWorld(const SceneObject& object)
{
    return Canvas::RootOf(object) ? glm::scale(object.WorldMatrix(), Vec3(CanvasPixelsPerUnit)) : object.WorldMatrix();
}

} // namespace engine
