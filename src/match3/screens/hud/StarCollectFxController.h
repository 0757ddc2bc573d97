#pragma once

#include "core/Basics.h"

/// The two bursts of a collected star: where it appears, and where it ends.
class StarCollectFxController : public Component {
public:
    static void Describe(TypeBuilder<StarCollectFxController>& type);

    void PlayAppear() { Play(Appear); }
    void PlayEnd() { Play(End); }
    /// Removes the first burst once it has had its time, whatever the delay.
    Routine HideAppear(float delay);

private:
    static void Play(Ref<SceneObject> burst);

    Ref<SceneObject> Appear, End;
};
