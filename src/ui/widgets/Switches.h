#pragma once

// Small components that show and hide objects.

#include "core/Basics.h"

/// Hides its object at the start, and shows it after a while.
class Delay : public Component {
public:
    static void Describe(TypeBuilder<Delay>& type);

    void DelayFunc() { Owner()->SetActive(true); }

    void OnStart() override;

private:
    float delayTime = 1;
};

/// Marks an object that is only there for its author: it is gone as soon as it is created.
class DiableOnAwake : public Component {
public:
    void OnCreate() override;
};

/// Hides its object at the start.
class DisableComponent : public Component {
public:
    void OnStart() override { Owner()->SetActive(false); }
};

/// While it is enabled, a description takes the place of a mask.
class MaskActive : public Component {
public:
    static void Describe(TypeBuilder<MaskActive>& type);

    void OnEnable() override;
    void OnDisable() override { mask->SetActive(true); }

private:
    Ref<SceneObject> mask;
    Ref<SceneObject> Des;
};
