#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A component that notes what happens to it, and does in a hook whatever a test has put into `on`.
class Probe : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Probe>& type);

    static void Note(const std::string& entry);
    /// The notes since the last call, joined by spaces.
    static std::string TakeNotes();

    /// Notes "<name>.<what>".
    void Hit(const std::string& what);
    engine::Routine HitLater(int frames);

    void OnCreate() override { Hook("create"); }
    void OnEnable() override { Hook("enable"); }
    void OnStart() override { Hook("start"); }
    void FixedUpdate() override { Hook("fixed", verbose); }
    void Update() override { Hook("update", verbose); }
    void LateUpdate() override { Hook("late", verbose); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }
    void OnApplicationFocus(bool focused) override { Hook(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Hook("quit"); }

    /// By hook name.
    std::map<std::string, std::function<void()>> on;
    /// Whether it notes its per-frame hooks too.
    bool verbose = false;

    int number = 0;
    engine::Ref<Probe> other;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    /// Raised by the creation hook.
    engine::Event<> onCreate;

private:
    void Hook(const std::string& name, bool noted = true);
};
