#pragma once

#include "match3/specials/effects/beams/LightningEffectParticle.h"

/// Fires bolts at its targets in turn and for ever, for tuning their parameters.
class TestLightning : public Component {
public:
    static void Describe(TypeBuilder<TestLightning>& type);

    void OnStart() override { StartRoutine(Fire()); }

private:
    Routine Fire();

    Ref<Match3Engine::LightningEffectParticle> lightning;
    Ref<SceneObject> startTransform;
    std::vector<Ref<SceneObject>> endTransforms;
    float interval = 0.5f;
    Match3Engine::LightningParams parameters = Match3Engine::LightningParams::Default();
};
