#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// A new scene object that is named after the class of its one component.
template <class T>
engine::Ref<T> CreateManager()
{
    const std::string& name = engine::TypeOf<T>().Name();
    return engine::SceneObject::Create(name.substr(name.rfind(':') + 1))->template AddComponent<T>();
}

/// Base of a manager `T` of which only one may exist. Register it with `ENGINE_TYPE(T, engine::Component)`.
/// A manager that overrides `OnCreate` without calling this one gets no `Init`, but `Instance` still finds it.
template <class T>
class MonoSingleton : public engine::Component {
public:
    /// The registered manager, else the first in the loaded scenes, else empty. Never creates one.
    static engine::Ref<T> Instance()
    {
        if (!instance && RegisterFirstInScenes() > 1)
            LogDuplicates("[MonoSingleton]");
        return instance;
    }

    /// Whether one is registered; never searches.
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// `Instance`, made when the scenes hold none.
    static engine::Ref<T> CreateInstance(bool dontDestroyOnLoad)
    {
        if (instance)
            return instance;
        if (const size_t found = RegisterFirstInScenes(); found > 0) {
            engine::LogWarning("[MonoSingleton]: You trying to create instance of {}, but it is already existing!",
                               engine::TypeOf<T>().Name());
            if (found > 1)
                LogDuplicates("[MonoSingleton]:");
            return instance;
        }
        instance = CreateManager<T>();
        if (dontDestroyOnLoad)
            engine::Scenes::KeepAcrossScenes(instance->Owner());
        return instance;
    }

    /// The manager's own set-up; runs once it is the registered one.
    virtual void Init() {}

    void OnCreate() override
    {
        if (!instance)
            instance = static_cast<T*>(this);
        if (instance == this)
            Init();
        else
            engine::Destroy(Owner());
    }

    void OnDestroy() override
    {
        if (instance == this)
            instance = nullptr;
    }

    void OnApplicationQuit() override { instance = nullptr; }

private:
    /// How many the scenes hold; the first of them is registered.
    static size_t RegisterFirstInScenes()
    {
        const auto found = engine::SceneObject::FindAll<T>();
        instance = found.empty() ? engine::Ref<T>() : found.front();
        return found.size();
    }

    static void LogDuplicates(const char* logPrefix)
    {
        engine::Log("{} Something went really wrong - there should never be more than 1 {}! Reopening the scene might "
                    "fix it. ",
                    logPrefix, engine::TypeOf<T>().Name());
    }

    static inline engine::Ref<T> instance;
};
