/*
 * Runs a tap on a present as a chain of routines: GiftRoutine waits for OpenGift and for
 * SendGiftStart, starts SendGiftEnd, then tells the owner. The icon in gift is made by Spawn and
 * destroyed by Clear or at the end of its last flight. Origin has to be set before the tap, since
 * both Spawn and SendGiftEnd read it.
 */
#include "player/popups/UIAnimatedGift.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "player/gifts/GiftNode.h"
#include "player/popups/UIBaseGift.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIAnimatedGift, Component);

void UIAnimatedGift::Describe(TypeBuilder<UIAnimatedGift>& type)
{
    ENGINE_REQUIRED(type, showPosition, spawnPosition, unlock, rightDir, greenBg, blueBg, giftButton);
    ENGINE_FIELDS(type, animController);
    ENGINE_METHODS(type, OnGiftClick);
}

void UIAnimatedGift::OnGiftClick()
{
    // A second tap during the opening must neither call onPicked again nor start a second chain.
    if (opening.IsRunning())
        return;
    if (onPicked)
        onPicked();
    opening = StartRoutine(GiftRoutine());
}

Routine UIAnimatedGift::GiftRoutine()
{
    co_await OpenGift();
    co_await SendGiftStart();
    // Started without waiting, so the owner hears of the gift at once and not after the flight,
    // which takes about 0.77 seconds (0.1 of delay and 0.666 of movement).
    StartRoutine(SendGiftEnd());
    // A copy, because the owner clears the callback from inside it.
    if (const auto onTaken = callback)
        onTaken(*this);
}

void UIAnimatedGift::ShowOpened(bool opened)
{
    greenBg->Owner()->SetActive(opened);
    rightDir->Owner()->SetActive(!opened);
    blueBg->Owner()->SetActive(!opened);
}

Routine UIAnimatedGift::OpenGift()
{
    // Without an animator there is nothing to wait for, and the opened look comes from Spawn a
    // moment later.
    if (!animController)
        co_return;
    ShowOpened(true);
    co_await Seconds(animController->Play(OPEN_GIFT_ANIMATION));
}

void UIAnimatedGift::CloseGift()
{
    ShowOpened(false);
    unlock->SetActive(false);
    if (animController)
        animController->Play(CLOSE_GIFT_ANIMATION);
}

void UIAnimatedGift::Spawn()
{
    // Make runs only while there is no icon, and only a new icon is moved to the spawn point. A
    // gift without a template leaves gift empty, and the present then keeps its closed look.
    if (!gift && (gift = UIBaseGift::Make(Origin, spawnPosition)))
        UIAnimationAssistant::SetMyselfZero(gift->Owner(), 1);
    unlock->SetActive(static_cast<bool>(gift));
    ShowOpened(static_cast<bool>(gift));
}

void UIAnimatedGift::Clear()
{
    if (gift)
        Destroy(gift->Owner());
    // Emptied so that the next Spawn makes a new icon.
    gift = {};
}

Routine UIAnimatedGift::SendGiftStart()
{
    Spawn();
    if (!gift)
        co_return;
    const Ref<SceneObject> view = gift->Owner();
    // Starts at half size and grows to full size during the same second in which it rises.
    view->SetLocalScale({0.5f, 0.5f, 1});
    co_await Tweens::NewSequence(view)
        .Append(SceneObjectExtensions::FlyToPoint2(view, view, showPosition, START_TWEEN_DURATION, PathType::Linear))
        .Join(Tweens::Scale(view, 1.f, START_TWEEN_DURATION));
}

Routine UIAnimatedGift::SendGiftEnd()
{
    // With no counter to fly to, the icon is removed on the spot.
    if (!gift || !GameController::Instance()->GameUI) {
        Clear();
        co_return;
    }
    // Currency gifts fly to the counter of their currency, all others to the heart icon.
    const auto* currency = dynamic_cast<const ICurrencyGift*>(static_cast<const GiftNode*>(Origin.get()));
    const Ref<SceneObject> target = currency ? SceneObjectExtensions::GetItemOnGameUI(currency->ValueType())
                                             : SceneObjectExtensions::GetHeartIconOnGameUI();
    const Ref<SceneObject> view = gift->Owner();
    // Hung on the main controller, the icon no longer depends on the present's own object during
    // the flight. For the same reason the closing step captures the view and not this component.
    view->SetParent(UIMainController::Instance()->Owner());
    co_await Tweens::NewSequence(view)
        .Append(
            SceneObjectExtensions::FlyToPoint(view, showPosition, target, FLY_TO_POINT_DURATION, PathType::CatmullRom)
                .SetDelay(FLY_TO_POINT_DELAY))
        .OnComplete([view] { Destroy(view); });
}
