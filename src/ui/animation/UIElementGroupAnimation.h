/*
 * An element animation made up of others; being an element itself, a group can also contain
 * groups.
 */
#pragma once

#include "ui/animation/UIElementBaseAnimation.h"

/// Shows and hides several elements as one.
class UIElementGroupAnimation : public UIElementBaseAnimation {
public:
    static void Describe(TypeBuilder<UIElementGroupAnimation>& type);

    void ShowElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    void HideElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    bool IsAnimationPlaying() const override;

    // Entries are called without a null test, so each must be set.
    std::vector<Ref<UIElementBaseAnimation>> childs;
};
