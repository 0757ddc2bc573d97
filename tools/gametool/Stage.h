// Showing things outside the scene they belong to, and taking pictures of them.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace gametool {

/// The root of a template; throws without one.
engine::Ref<engine::SceneObject> RequireTemplate(const std::string& path);
/// The main camera, made if there is none.
engine::Ref<engine::Camera> StageCamera();
/// Instantiates a template where it can be seen: before a camera and, if it is part of the UI, on a canvas.
engine::Ref<engine::SceneObject> PutOnStage(engine::Ref<engine::SceneObject> source);

/// The screen, laid out afresh.
engine::Picture Photograph();
/// Pictures of one size in rows, shrunk if need be to fit a monitor. With 0 columns it chooses them.
engine::Picture Tile(const std::vector<engine::Picture>& pictures, int columns = 0);

} // namespace gametool
