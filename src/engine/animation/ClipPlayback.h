#pragma once

#include "engine/animation/Clip.h"

namespace engine {

/// One clip bound to one object tree, with its own clock. Its properties are looked up when it first starts.
class ClipPlayback {
public:
    /// What one step brought about.
    struct Progress {
        /// The clip ended, or its loop came round.
        bool reachedEnd = false;
        /// For `Send`, once the player is in a state that can be called back.
        std::vector<const Clip::Call*> events;
    };

    ClipPlayback(Asset<Clip> clip, Ref<SceneObject> root) : clip(std::move(clip)), root(root) {}

    const Clip& GetClip() const { return *clip; }
    bool IsRunning() const { return running; }
    float Time() const { return time; }
    /// How many times the clip has played since its start.
    float NormalizedTime() const;

    /// Takes over from `previous`, if any, and shows the first pose or begins to blend towards it.
    void Start(ClipPlayback* previous, float fadeSeconds);
    Progress Advance(float seconds);
    void Send(const Progress& progress) const;
    /// Jumps without events.
    void Seek(float seconds);
    /// Ends a running clip on its last pose, or a looping one on its first.
    void Settle();

    float speed = 1;

private:
    struct BoundTrack {
        const Clip::Track* track;
        PropertyBinding binding;
        Vec4 rest{0};
        Vec4 fadeFrom{0};
        const Clip::Track::Step* shownStep = nullptr;
    };

    void Bind();
    void Show();
    void ShowCurves(const BoundTrack& bound) const;
    void ShowStep(BoundTrack& bound) const;
    void CollectEvents(float upTo, Progress& progress);

    Asset<Clip> clip;
    Ref<SceneObject> root;
    std::vector<BoundTrack> tracks;
    bool bound = false;
    bool running = false;
    float time = 0;
    int laps = 0;
    size_t nextEvent = 0;
    float fadeLength = 0;
    float fadeLeft = 0;
};

} // namespace engine
