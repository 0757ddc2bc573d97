#include "engine/scene/Scenes.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr float HeldProgress = 0.9f;

struct QueuedOperation {
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> work;
};

/// By id. Scene 0 holds what is made before any is loaded.
[[clang::no_destroy]] std::map<int, std::string> loaded{{0, ""}};
[[clang::no_destroy]] std::deque<QueuedOperation> queue;
int lastSceneId = 0;

std::optional<int> IdOf(std::string_view name)
{
    const auto found =
        std::ranges::find(loaded, name, [](const auto& scene) -> std::string_view { return scene.second; });
    return found != loaded.end() ? std::optional(found->first) : std::nullopt;
}

void UnloadById(int id)
{
    const auto belongs = [&](const Ref<SceneObject>& root) { return root && Lifecycle::SceneOf(*root) == id; };
    for (const Ref<SceneObject>& root : SceneObject::Roots())
        if (belongs(root))
            DestroyImmediately(root);
    const auto scene = loaded.extract(id);
    ReleaseTombstones();
    if (scene && !scene.mapped().empty())
        Guarded([&] { Scenes::SceneUnloaded().Raise(scene.mapped()); });
}

void AnnounceActiveScene(const std::string& previous)
{
    Guarded([&] { Scenes::ActiveSceneChanged().Raise(previous, Scenes::ActiveScene()); });
}

void Populate(int id, const SceneObject& contents)
{
    RefMap map;
    SceneObject& holder = Lifecycle::Clone(contents, map);
    const std::vector<Ref<SceneObject>> roots = holder.Children();
    for (const Ref<SceneObject>& root : roots)
        Lifecycle::Link(*root, nullptr, id);
    Lifecycle::DestroyNow(holder);
    for (const Ref<SceneObject>& root : roots)
        Lifecycle::FinishFields(*root);
    Lifecycle::Refresh(roots);
}

std::shared_ptr<SceneOperation> Enqueue(std::function<void()> work)
{
    return queue.emplace_back(std::make_shared<SceneOperation>(), std::move(work)).operation;
}

/// An operation takes two frames, so that its starter sees it at `HeldProgress` first.
void AdvanceQueue()
{
    if (queue.empty())
        return;
    const std::shared_ptr<SceneOperation> operation = queue.front().operation;
    if (std::exchange(operation->progress, HeldProgress) < HeldProgress || !operation->allowActivation)
        return;
    const std::function<void()> work = std::move(queue.front().work);
    queue.pop_front();
    Guarded(work);
    operation->progress = 1;
    operation->completed.Raise();
}

const FrameHook advanceHook(Phase::Input, AdvanceQueue, 1000);
const FrameHook shutdownHook(Phase::Shutdown, [] {
    queue.clear();
    loaded = {{0, ""}};
    Lifecycle::activeScene = 0;
});

} // namespace

void Scenes::Load(const std::string& name, SceneMode mode)
{
    const Asset<SceneTemplate> scene = Assets::BuiltIn().LoadByName<SceneTemplate>(name);
    if (!scene || !scene->Root())
        throw Error("there is no scene \"{}\"", name);

    const std::string previous = ActiveScene();
    const std::map<int, std::string> others = loaded;
    const int id = ++lastSceneId;
    loaded[id] = name;
    if (mode == SceneMode::Single) {
        Lifecycle::activeScene = id;
        for (const int other : std::views::keys(others))
            UnloadById(other);
    }
    Populate(id, *scene->Root());
    if (mode == SceneMode::Single)
        AnnounceActiveScene(previous);
    Guarded([&] { SceneLoaded().Raise(name); });
    Lifecycle::RunStarts();
}

void Scenes::Unload(const std::string& name)
{
    const std::optional<int> id = IdOf(name);
    if (!id)
        return;
    const bool wasActive = *id == Lifecycle::activeScene;
    if (wasActive) {
        if (loaded.size() == 1)
            loaded[++lastSceneId] = "";
        Lifecycle::activeScene =
            std::ranges::find_if(loaded, [&](const auto& scene) { return scene.first != *id; })->first;
    }
    UnloadById(*id);
    if (wasActive)
        AnnounceActiveScene(name);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(const std::string& name, SceneMode mode)
{
    return Enqueue([name, mode] { Load(name, mode); });
}
std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name)
{
    return Enqueue([name] { Unload(name); });
}
bool Scenes::IsLoaded(std::string_view name)
{
    return IdOf(name).has_value();
}
std::string Scenes::ActiveScene()
{
    return loaded.at(Lifecycle::activeScene);
}

void Scenes::SetActiveScene(std::string_view name)
{
    const std::optional<int> id = IdOf(name);
    if (!id)
        throw Error("the scene \"{}\" is not loaded", name);
    const std::string previous = ActiveScene();
    if (std::exchange(Lifecycle::activeScene, *id) != *id)
        AnnounceActiveScene(previous);
}

void Scenes::KeepAcrossScenes(Ref<SceneObject> object)
{
    if (object && !object->IsTemplate())
        Lifecycle::SetScene(*object->Root(), Lifecycle::KeptScene);
}

Event<const std::string&, const std::string&>& Scenes::ActiveSceneChanged()
{
    [[clang::no_destroy]] static Event<const std::string&, const std::string&> event;
    return event;
}

Event<const std::string&>& Scenes::SceneLoaded()
{
    [[clang::no_destroy]] static Event<const std::string&> event;
    return event;
}

Event<const std::string&>& Scenes::SceneUnloaded()
{
    [[clang::no_destroy]] static Event<const std::string&> event;
    return event;
}

} // namespace engine
