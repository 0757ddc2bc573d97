#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace engine {

enum class SceneMode { Single, Additive };

/// A scene load or unload under way. A routine can await it.
struct SceneOperation {
    /// While false, a load waits at progress 0.9.
    bool allowActivation = true;
    float progress = 0;
    /// Set in the frame the scene comes in, before its top objects start.
    bool activated = false;
    /// Raised after the creation and start hooks of the scene.
    Event<> completed;

    bool IsDone() const { return progress >= 1; }
};

/// The loaded scenes. A scene is a file `NAME.scene` anywhere among the assets, written like a template whose
/// children become the scene's top objects.
namespace Scenes {

/// Loads inside the call. A single load first unloads all others, and becomes the active scene.
void Load(const std::string& name, SceneMode mode = SceneMode::Single);
/// Reads the file and makes the objects in the first frames, up to the held progress; after the activation, the
/// scene's top objects start one a frame, so that no frame does it all.
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, SceneMode mode = SceneMode::Single);
/// Lets a frame of `LoadAsync` go on with its next step while it has taken less than that many real seconds. Only a
/// game in real time sets it: on a virtual clock the steps of a load must fall on the same frames every time.
void SetSpreadBudget(double seconds);
void Unload(const std::string& name);
std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);
/// Once all its objects have started.
bool IsLoaded(std::string_view name);

/// The scene that new top objects go to; "" before any is loaded.
std::string ActiveScene();
void SetActiveScene(std::string_view name);
/// Lets the object's whole tree survive scene changes.
void KeepAcrossScenes(Ref<SceneObject> object);

/// (previous, new)
Event<const std::string&, const std::string&>& ActiveSceneChanged();
/// Raised when an asynchronous load is asked for, before its file is read.
Event<const std::string&>& LoadStarted();
/// Raised between the creation and the start hooks of the scene.
Event<const std::string&>& SceneLoaded();
Event<const std::string&>& SceneUnloaded();

} // namespace Scenes
} // namespace engine
