#include "engine/scene/Scenes.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"

#include <chrono>

namespace engine {
namespace {

constexpr float HeldProgress = 0.9f;
/// In seconds of a frame; 0 for a step a frame.
double spreadBudget = 0;
/// Reading the scene's file is the first half of the way to activation.
constexpr float ReadProgress = HeldProgress / 2;

/// One step of a queued operation each frame; true once it is done.
using Step = std::function<bool(SceneOperation& operation)>;

struct QueuedOperation {
    std::shared_ptr<SceneOperation> operation;
    Step step;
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

Asset<SceneTemplate> ReadScene(const std::string& name)
{
    const Asset<SceneTemplate> scene = Assets::BuiltIn().LoadByName<SceneTemplate>(name);
    if (!scene || !scene->Root())
        throw Error("there is no scene \"{}\"", name);
    return scene;
}

/// The scene's top objects, made but dormant: no hook has run on them.
std::vector<Ref<SceneObject>> MakeDormant(const SceneObject& contents)
{
    RefMap map;
    SceneObject& holder = Lifecycle::Clone(contents, map);
    std::vector<Ref<SceneObject>> roots = holder.Children();
    for (const Ref<SceneObject>& root : roots)
        Lifecycle::Link(*root, nullptr, Lifecycle::DormantScene);
    Lifecycle::DestroyNow(holder);
    return roots;
}

/// Gives the scene an id, unloading the others for a single load, and runs the creation hooks of its objects.
int Activate(const std::string& name, SceneMode mode, const std::vector<Ref<SceneObject>>& roots)
{
    const std::string previous = Scenes::ActiveScene();
    const std::map<int, std::string> others = loaded;
    const int id = ++lastSceneId;
    loaded[id] = name;
    if (mode == SceneMode::Single) {
        Lifecycle::activeScene = id;
        for (const int other : std::views::keys(others))
            UnloadById(other);
    }
    for (const Ref<SceneObject>& root : roots)
        Lifecycle::Link(*root, nullptr, id);
    for (const Ref<SceneObject>& root : roots)
        Lifecycle::FinishFields(*root);
    Lifecycle::Refresh(roots);
    if (mode == SceneMode::Single)
        AnnounceActiveScene(previous);
    Guarded([&] { Scenes::SceneLoaded().Raise(name); });
    return id;
}

/// A load over several frames: the file is read and the objects are made dormant, then, after the activation, the top
/// objects start in their order. Until the last has started, nothing of the scene is updated, so no object of it
/// sees another that has not started yet. Without a budget each of these steps takes a frame of its own; with one,
/// a frame goes on to the next step while it has time left.
class SpreadLoad {
public:
    SpreadLoad(std::string name, SceneMode mode) : name(std::move(name)), mode(mode) {}

    bool operator()(SceneOperation& operation)
    {
        const auto begin = std::chrono::steady_clock::now();
        const auto hasTime = [&] {
            return spreadBudget > 0 &&
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() < spreadBudget;
        };
        bool done = false;
        do
            done = Advance(operation);
        while (!done && hasTime() && (stage != Stage::Activate || operation.allowActivation));
        return done;
    }

    /// A load stopped by the end of the game or by an unload of its scene.
    void Abandon()
    {
        if (stage == Stage::Start)
            Lifecycle::ReleaseScene();
        else
            for (const Ref<SceneObject>& root : roots)
                if (root)
                    Lifecycle::DestroyNow(*root);
        roots.clear();
    }

private:
    bool Advance(SceneOperation& operation)
    {
        switch (stage) {
        case Stage::Read:
            scene = ReadScene(name);
            operation.progress = ReadProgress;
            stage = Stage::Make;
            return false;
        case Stage::Make:
            roots = MakeDormant(*scene->Root());
            operation.progress = HeldProgress;
            stage = Stage::Activate;
            return false;
        case Stage::Activate:
            if (!operation.allowActivation)
                return false;
            id = Activate(name, mode, roots);
            operation.activated = true;
            Lifecycle::HoldScene(id, roots);
            stage = Stage::Start;
            return StartNext();
        case Stage::Start: return StartNext();
        }
        return true;
    }

    bool StartNext()
    {
        // The scene may have been unloaded meanwhile, by a load of another one.
        if (!loaded.contains(id)) {
            Abandon();
            return true;
        }
        while (next < roots.size() && !roots[next])
            ++next;
        if (next < roots.size())
            Lifecycle::StartRoot(roots[next++]);
        if (next < roots.size())
            return false;
        Lifecycle::ReleaseScene();
        return true;
    }

    enum class Stage { Read, Make, Activate, Start };

    std::string name;
    SceneMode mode;
    Stage stage = Stage::Read;
    Asset<SceneTemplate> scene;
    std::vector<Ref<SceneObject>> roots;
    int id = 0;
    size_t next = 0;
};

std::shared_ptr<SceneOperation> Enqueue(Step step)
{
    return queue.emplace_back(std::make_shared<SceneOperation>(), std::move(step)).operation;
}

void AdvanceQueue()
{
    if (queue.empty())
        return;
    const std::shared_ptr<SceneOperation> operation = queue.front().operation;
    bool done = true;
    Guarded([&] { done = queue.front().step(*operation); });
    if (!done)
        return;
    queue.pop_front();
    operation->progress = 1;
    operation->completed.Raise();
}

const FrameHook advanceHook(Phase::Input, AdvanceQueue, 1000);
const FrameHook shutdownHook(Phase::Shutdown, [] {
    for (QueuedOperation& queued : queue)
        if (auto* load = queued.step.target<SpreadLoad>())
            load->Abandon();
    queue.clear();
    loaded = {{0, ""}};
    Lifecycle::activeScene = 0;
});

} // namespace

void Scenes::Load(const std::string& name, SceneMode mode)
{
    const Asset<SceneTemplate> scene = ReadScene(name);
    Activate(name, mode, MakeDormant(*scene->Root()));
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
    auto operation = Enqueue(SpreadLoad(name, mode));
    Guarded([&] { LoadStarted().Raise(name); });
    return operation;
}
std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name)
{
    // Two frames, so that its starter sees it at the held progress first.
    return Enqueue([name](SceneOperation& operation) {
        if (operation.progress < HeldProgress || !operation.allowActivation) {
            operation.progress = HeldProgress;
            return false;
        }
        Unload(name);
        return true;
    });
}
void Scenes::SetSpreadBudget(double seconds)
{
    spreadBudget = seconds;
}

bool Scenes::IsLoaded(std::string_view name)
{
    const std::optional<int> id = IdOf(name);
    return id && *id != Lifecycle::HeldScene();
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

Event<const std::string&>& Scenes::LoadStarted()
{
    [[clang::no_destroy]] static Event<const std::string&> event;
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
