#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class Quest;

/// The banner on the town screen that announces a quest: it slides in at a top corner, stays a while and slides away.
class UIQuestNotification : public engine::Component {
public:
    static void Describe(TypeBuilder<UIQuestNotification>& type);

    /// Slides in at the top right when `right`, else at the top left, and out again `duration` seconds later.
    void ShowNotification(std::shared_ptr<Quest> quest, float duration, bool right);
    void ShowNotificationRight();
    void ShowNotificationLeft();
    void HideNotificationRight();
    void HideNotificationLeft();
    /// Whether the latest slide is running.
    bool IsTweenerPlaying() const { return _tweener.IsPlaying(); }

    Ref<engine::Image> questIconImage;
    Ref<engine::Text> textElement;
    Vec2 rightActivePosition, rightHiddenPosition;
    Vec2 leftActivePosition, leftHiddenPosition;
    Ref<engine::RectTransform> elementRectTransform;
    /// Seconds of each slide.
    float animDuration = 0.5f;

private:
    void SlideIn(Vec2 anchor, Vec2 hidden, Vec2 active, bool right);
    void SlideOut(Vec2 hidden);
    engine::Routine HideAfterDuration(bool right);

    engine::Tween _tweener;
    /// Seconds the banner stays.
    float _duration = 0;
};
