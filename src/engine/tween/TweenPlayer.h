#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimatedProperty.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A tween stored in a template, which can be played again and again. See docs/formats/clips.md.
class TweenPlayer : public Component {
public:
    static void Describe(TypeBuilder<TweenPlayer>& type);

    /// These act on the players of `object` that have this id, or on all of them when it is empty.
    static void RestartAll(Ref<SceneObject> object, std::string_view id = {});
    static void CompleteAll(Ref<SceneObject> object, std::string_view id = {}, bool withCallbacks = true);
    static bool IsAnyPlaying(Ref<SceneObject> object, std::string_view id = {});

    /// Shows the start value and plays, delay included.
    Tween Restart();
    void Play() { GetTween().Play(); }
    void Pause() { tween.Pause(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Complete(bool withCallbacks = true) { GetTween().Complete(withCallbacks); }
    bool IsPlaying() const { return tween.IsPlaying(); }

    bool IsEndless() const { return loops < 0; }
    /// The player's own tween, which survives its completion. It is paused until it is first played.
    Tween GetTween();
    /// A separate tween of the same motion that plays once, as a part for a sequence.
    Tween NewTween();
    /// The value that the tween ends on.
    Vec4 EndValue();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string id;
    std::string property;
    float duration = 1;
    float delay = 0;
    Event<> onComplete;

private:
    static std::vector<Ref<TweenPlayer>> Matching(Ref<SceneObject> object, std::string_view id);

    /// Finds the property and notes its own value, once.
    void Bind();
    void Show(float progress) const;

    Json from, to;
    Curve ease;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::optional<bool> autoPlay;

    bool bound = false;
    std::optional<PropertyBinding> binding;
    Vec4 start{0}, end{0};
    /// How many channels move.
    int channels = 0;
    Tween tween;
    bool resumeOnEnable = false;
};

} // namespace engine
