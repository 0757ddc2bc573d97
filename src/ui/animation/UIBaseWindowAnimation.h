#pragma once

#include "audio/AudioClipType.h"
#include "core/Basics.h"

/// How a window comes and goes, and what that sounds like.
class UIBaseWindowAnimation : public Component {
public:
    static void Describe(TypeBuilder<UIBaseWindowAnimation>& type);

    virtual void PlayOpenAnimation() = 0;
    virtual void PlayCloseAnimation() = 0;
    virtual void UpdateAnimation() = 0;
    virtual bool IsAnimationPlaying() const = 0;
    /// Jump to the end of the close animation, and of the open animation.
    virtual void HideImmediately() = 0;
    virtual void ShowImmediately() = 0;
    virtual void StopAnimation() = 0;

    void PlayOpenAudio() const;
    void PlayCloseAudio() const;

    AudioClipType openClipType = AudioClipType::DefaultWindowOpen;
    /// An interface sound by name, played as well; the default kind of opening has none of its own.
    std::string openClipName;
    AudioClipType closeClipType = AudioClipType::DefaultWindowClose;
};
