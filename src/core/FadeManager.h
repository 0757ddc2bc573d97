#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Fades a full-screen image in or out, to cover a change of scene.
class FadeManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FadeManager>& type);

    /// The one that was created last.
    static engine::Ref<FadeManager> Instance() { return instance; }

    /// Covers the screen when `showing`, else clears it; always from the far end, over `seconds` of game time.
    void Fade(bool showing, float seconds);
    /// The colour stays for later fades.
    void Fade(bool showing, float seconds, engine::Color cover);

    void OnCreate() override { instance = this; }
    void Update() override;

    engine::Ref<engine::Image> FadeImage;

private:
    static inline engine::Ref<FadeManager> instance;

    bool isInTransition = false;
    bool isShowing = false;
    /// From 0 (clear) to 1 (covered).
    float transition = 0;
    float duration = 0;
    engine::Color color = engine::Color::Black();
};
