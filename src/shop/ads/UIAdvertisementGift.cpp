/*
 * Plays a tapped gift as a timed sequence. The tap starts the box's "Open" animation and a routine
 * that waits for its length, then runs the steps in onSend in order: the icon is shown, a copy of
 * it flies off and fades, and two delayed calls start the closing. OnEnable gathers the references
 * and fills onSend, so it has to run before a tap. The static wasUsed blocks further taps on every
 * instance until the delayed popup step sets it back.
 */
#include "shop/ads/UIAdvertisementGift.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UIGameWindow.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

using namespace engine;

ENGINE_TYPE(UIAdvertisementGift, Component);

namespace {

/// The path's middle point bends it upward or downward by where it goes.
constexpr float Bend = 0.8509035f;

} // namespace

void UIAdvertisementGift::Describe(TypeBuilder<UIAdvertisementGift>& type)
{
    ENGINE_REQUIRED(type, animController, gift);
    ENGINE_METHODS(type, OnGiftClick);
}

void UIAdvertisementGift::OnEnable()
{
    if (UIMainController::HasInstance())
        gameUI = UIMainController::Instance()->GetWindow("GameUI").As<UIGameWindow>();
    popup = Owner()->GetComponentInParent<UIPopupWindow>();
    // An Animator on the gift's own object wins over the one assigned in the field.
    animController = Owner()->GetComponent<Animator>() ? Owner()->GetComponent<Animator>() : animController;
    giftIcon = gift->GetComponent<Image>();
    giftText = gift->ChildCount() > 0 ? gift->Child(0)->GetComponent<Text>() : nullptr;
    onSend = {[this] { ShowIcon(); }, [this] { FlyIcon(); }, [this] { CloseGift(); }, [this] { ClosePopup(); }};
}

void UIAdvertisementGift::OnGiftClick()
{
    if (wasUsed)
        return;
    animController->Play("Open");
    wasUsed = true;
    StartRoutine(SendAfterOpening());
}

Routine UIAdvertisementGift::SendAfterOpening()
{
    co_await Seconds(animController->CurrentState().length);
    // The steps run from a copy, because OnDisable clears onSend, and a step that leads there
    // would otherwise pull the list from under the loop.
    for (const Action& step : std::vector(onSend))
        step();
}

void UIAdvertisementGift::ShowIcon()
{
    if (!giftIcon)
        return;
    giftIcon->Owner()->SetActive(true);
    giftIcon->preserveAspect = true;
}

void UIAdvertisementGift::FlyIcon()
{
    gift->SetActive(false);
    if (!giftIcon)
        return;
    const Ref<SceneObject> icon = giftIcon->Owner();
    const Ref<SceneObject> copy = Instantiate(icon, icon->Parent());
    copy->SetActive(true);
    copy->SetWorldPosition(Owner()->WorldPosition());
    const Vec3 first = icon->WorldPosition();
    // Nothing chooses where the copy goes, so it flies to the middle of the world.
    const Vec3 last{0, 0, 0};
    // A start above the target is bent more: from (2, 4, 0) k is about 1.85 and the middle (0.85,
    // 3.70, 0); from (2, -4, 0) k is 0.85 and the middle (0.85, -1.70, 0).
    const float k = first.y > last.y ? 1 + Bend : Bend;
    const Vec3 middle{(first.x + last.x) * Bend * 0.5f, (first.y + last.y) * k * 0.5f, first.z};

    // The copy goes when the last of its five tweens has ended.
    const auto running = std::make_shared<int>(5);
    const auto done = [copy, running] {
        if (--*running == 0)
            Destroy(copy);
    };
    Tweens::Move(copy, gift->WorldPosition(), DURATION_PART_1).OnComplete(done);
    Tweens::FollowPath(copy, {first, middle, last}, DURATION_PART_2, {.type = PathType::CatmullRom, .resolution = 10})
        .SetDelay(DURATION_DELAY)
        .OnComplete(done);
    Tweens::Scale(copy, Vec3(0.5f, 0.5f, 0), DURATION_PART_1).OnComplete(done);
    if (copy->ChildCount() > 0)
        if (const auto text = copy->Child(0)->GetComponent<Text>())
            text->color.a = 0;
    // The text's alpha is set at once instead of tweened, so its share of the five is counted off
    // here; without this call the count would stop at 1 and the copy would stay.
    done();
    Tweens::Fade(copy->GetComponent<Image>(), 0, DURATION_PART_1).OnComplete(done);
}

void UIAdvertisementGift::CloseGift()
{
    CallLater(CloseGiftDelay, [this] { animController->Play("Close"); });
}

void UIAdvertisementGift::ClosePopup()
{
    CallLater(ClosePopupDelay, [this] {
        wasUsed = false;
        // The qualified call runs UIPopupWindow's own close and passes by any override in the
        // popup's class.
        if (popup)
            popup->UIPopupWindow::CloseWindow();
    });
}

Vec3 UIAdvertisementGift::GetEndPoint(RewardType rewardType) const
{
    if (!gameUI)
        return {};
    // Every kind but Coins is answered with the hearts element; an absent counter gives the zero
    // vector.
    if (rewardType == RewardType::Coins) {
        if (gameUI->currencyController)
            if (const auto coins = gameUI->currencyController->GetCurrencyItem(SoftCurrencyType::Coins))
                return coins->Owner()->WorldPosition();
        return {};
    }
    if (gameUI->notificationsPanel && gameUI->notificationsPanel->heartsNotificationElement)
        return gameUI->notificationsPanel->heartsNotificationElement->Owner()->WorldPosition();
    return {};
}
