#pragma once

#include "match3/specials/effects/beams/WavyLine.h"

namespace Match3Engine {

/// A wavy beam that grows, wiggles and shrinks back. Its shape takes two draws from the level's seeded stream.
class SmoothLightning : public WavyLine {
public:
    static Ref<SmoothLightning> Create(Ref<SceneObject> start, Ref<SceneObject> end);

    void OnCreate() override;
    void Update() override;

    /// Its maker has chosen its colours.
    bool setColors = false;

private:
    static inline float startToEnddistance = 0;
    /// The clock runs only once `Create` has been used.
    static inline bool isCreate = false;
};

} // namespace Match3Engine
