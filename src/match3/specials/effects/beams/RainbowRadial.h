#pragma once

#include "core/Basics.h"

namespace engine {
class SpriteMask;
}

namespace Match3Engine {

/// A long ray that a mask cuts to the distance between two objects.
class RainbowRadial : public Component {
public:
    static void Describe(TypeBuilder<RainbowRadial>& type);

    static Ref<RainbowRadial> Create(Ref<SceneObject> from, Ref<SceneObject> to);
    /// Aims and shows it.
    void SetData(Ref<SceneObject> from, Ref<SceneObject> to);
    void debug() { SetData(startDebug, endDebug); }
    /// It goes at once.
    void Fade();

    Ref<SceneObject> start, end;

private:
    Ref<SceneObject> startDebug, endDebug;
    Ref<engine::SpriteMask> spriteMask;
    bool destroing = false;
};

} // namespace Match3Engine
