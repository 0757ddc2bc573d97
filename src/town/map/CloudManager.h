#pragma once

#include "core/Basics.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

/// Keeps a list of clouds of one kind, made from one template, and refreshes them every frame.
template <class T>
class CloudManager : public Component {
public:
    static void Describe(TypeBuilder<CloudManager>& type) { ENGINE_FIELDS(type, cloudTemplate, clouds); }

    /// Refreshes the clouds, and forgets those that were destroyed.
    virtual void UpdateClouds()
    {
        std::erase_if(clouds, [](const Ref<T>& cloud) { return !cloud; });
        for (const Ref<T>& cloud : std::vector(clouds))
            if (cloud)
                cloud->UpdateCloud();
    }
    virtual void HideClouds()
    {
        for (const Ref<T>& cloud : std::vector(clouds))
            if (cloud)
                cloud->HideCloud();
    }
    virtual void ShowClouds()
    {
        for (const Ref<T>& cloud : std::vector(clouds))
            if (cloud)
                cloud->ShowCloud();
    }
    virtual void Init() {}

    void OnStart() override { Init(); }
    void Update() override { UpdateClouds(); }

    Ref<T> cloudTemplate;
    std::vector<Ref<T>> clouds;
};
