/*
 * Each late update sets a uniform scale from the camera's size, floored at minSize: with the
 * defaults, size 8 gives 1.6 and size 3 gives 1.
 */
#include "match3/board/background/BackgroundScaler.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(BackgroundScaler, Component);

void BackgroundScaler::Describe(TypeBuilder<BackgroundScaler>& type)
{
    ENGINE_REQUIRED(type, targetCamera);
    ENGINE_FIELDS(type, minSize, multiplier);
}

void BackgroundScaler::LateUpdate()
{
    Owner()->SetLocalScale(Vec3(std::max(minSize, targetCamera->orthographicSize) * multiplier));
}

} // namespace Match3Engine
