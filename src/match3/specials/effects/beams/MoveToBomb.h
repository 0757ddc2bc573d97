#pragma once

#include "match3/specials/effects/beams/WavyLine.h"

namespace Match3Engine {

/// A wavy beam that grows from one object toward another, wiggles and is gone.
class MoveToBomb : public WavyLine {
public:
    static Ref<MoveToBomb> Create(Ref<SceneObject> start, Ref<SceneObject> end);

    void OnCreate() override;
    void Update() override;

private:
    static inline float startToEnddistance = 0;
    /// The clock runs only once `Create` has been used.
    static inline bool isCreate = false;
};

} // namespace Match3Engine
