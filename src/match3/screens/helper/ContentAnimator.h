#pragma once

#include "core/Basics.h"

#include <map>

namespace engine {
class Clip;
class ClipPlayer;
} // namespace engine

/// Implemented by what needs certain clips of its `ContentAnimator`.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    virtual std::vector<std::string> GetAnimationNames() const = 0;
};

/// Plays clips on its object by their role, such as "Show", whatever the clips themselves are called.
class ContentAnimator : public Component {
public:
    struct Clip {
        static void Describe(TypeBuilder<Clip>& type);

        std::string name;
        Asset<engine::Clip> clip;
    };

    static void Describe(TypeBuilder<ContentAnimator>& type);

    /// An unknown name plays nothing.
    void Play(const std::string& clip_name);
    /// The wait lasts while the clip plays.
    engine::Wait PlayAndWait(const std::string& clip_name);
    void Stop();
    /// Jumps to the end of what plays.
    void Complete() { Stop(); }
    void CompleteAndPlay(const std::string& clip_name);
    bool IsPlaying() const;
    std::vector<std::string> GetClipNames() const;
    void PutAnimations();

    void OnCreate() override;
    void Update() override;

private:
    std::vector<Clip> clips;
    /// Keeps playing while the game is paused.
    bool ignoreTimeScale = false;
    std::string current_clip;
    Ref<engine::ClipPlayer> anim;
    std::map<std::string, Asset<engine::Clip>> byName;
};
