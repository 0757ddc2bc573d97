#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// The loading screen's effects; they play by themselves, so starting and playing them asks nothing more.
class FirstLoadingAnimFXControl : public Component {
public:
    static void Describe(TypeBuilder<FirstLoadingAnimFXControl>& type);

    void OnStart() override {}
    void Play() {}

private:
    std::vector<Ref<SceneObject>> effects;
    Ref<engine::Animator> animator;
};
