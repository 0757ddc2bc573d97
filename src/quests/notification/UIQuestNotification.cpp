/*
 * Shows a quest's icon and title on a panel that slides in from the right or left, waits and
 * slides out again. Each step starts the next: the end of the slide in starts the
 * HideAfterDuration routine, which starts the slide out, whose end switches the object off. The
 * chosen side is passed along the chain so the panel leaves the way it came.
 */
#include "quests/notification/UIQuestNotification.h"

#include "audio/AudioManager.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/Quest.h"

using namespace engine;

ENGINE_TYPE(UIQuestNotification, Component);

void UIQuestNotification::Describe(TypeBuilder<UIQuestNotification>& type)
{
    ENGINE_REQUIRED(type, questIconImage, textElement, elementRectTransform);
    ENGINE_FIELDS(type, rightActivePosition, rightHiddenPosition, leftActivePosition, leftHiddenPosition, animDuration);
}

void UIQuestNotification::ShowNotification(std::shared_ptr<Quest> quest, float duration, bool right)
{
    // SlideOut leaves the object switched off, so it is switched on before anything moves.
    Owner()->SetActive(true);
    // Without a quest the panel still slides in, with the icon and title it had before.
    if (quest) {
        questIconImage->SetSprite(AssetBundlesLoader::GetResourceAsset<Sprite>(
            KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, KelpConstants::PATH_TO_QUEST_ICONS, quest->GetQuestIconName(),
            "png"));
        textElement->SetText(Language::Get(quest->Id + ".Title", "Quests"));
    }
    // Counts only the wait between the slides: with a duration of 3 and an animDuration of 0.5 the
    // whole run takes 0.5 + 3 + 0.5 = 4 seconds.
    _duration = duration;
    right ? ShowNotificationRight() : ShowNotificationLeft();
}

void UIQuestNotification::ShowNotificationRight()
{
    SlideIn({1, 1}, rightHiddenPosition, rightActivePosition, true);
}

void UIQuestNotification::ShowNotificationLeft()
{
    SlideIn({0, 1}, leftHiddenPosition, leftActivePosition, false);
}

void UIQuestNotification::HideNotificationRight()
{
    SlideOut(rightHiddenPosition);
}

void UIQuestNotification::HideNotificationLeft()
{
    SlideOut(leftHiddenPosition);
}

void UIQuestNotification::SlideIn(Vec2 anchor, Vec2 hidden, Vec2 active, bool right)
{
    PlayUiSound("taskappear");
    // The anchors are set before the position, because an anchored position is measured from them.
    elementRectTransform->SetAnchors(anchor, anchor);
    elementRectTransform->SetAnchoredPosition(hidden);
    _tweener = Tweens::AnchoredMove(elementRectTransform, active, animDuration).OnComplete([self = Ref(this), right] {
        if (self)
            self->StartRoutine(self->HideAfterDuration(right));
    });
}

void UIQuestNotification::SlideOut(Vec2 hidden)
{
    _tweener = Tweens::AnchoredMove(elementRectTransform, hidden, animDuration).OnComplete([self = Ref(this)] {
        if (self)
            self->Owner()->SetActive(false);
    });
}

Routine UIQuestNotification::HideAfterDuration(bool right)
{
    co_await Seconds(_duration);
    right ? HideNotificationRight() : HideNotificationLeft();
}
