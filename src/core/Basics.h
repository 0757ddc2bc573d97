// The engine's everyday vocabulary, under its short names.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Asset;
using engine::Color;
using engine::Component;
using engine::Event;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::TypeBuilder;
using engine::Vec2;
using engine::Vec3;

using Action = std::function<void()>;
