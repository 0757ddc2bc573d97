#include "events/special/UIHalloweenGift.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIHalloweenGift, UIAnimatedGift);

void UIHalloweenGift::Describe(TypeBuilder<UIHalloweenGift>& type)
{
    ENGINE_FIELDS(type, placements, level);
}

void UIHalloweenGift::Init(const Asset<GiftsPack>& pack)
{
    m_init = true;
    // A filled present is the one reached: it glows until it is opened.
    if (greenBg)
        greenBg->Owner()->SetActive(true);
    if (unlock)
        unlock->SetActive(true);
    if (!pack)
        return;
    for (size_t index = 0; index < pack->giftList.size(); ++index) {
        const Asset<GiftNode>& node = pack->giftList[index];
        if (!node || index >= placements.size() || !placements[index])
            continue;
        if (const Ref<UIBaseGift> view = UIBaseGift::Make(node, placements[index])) {
            view->SetOrigin(node);
            m_gifts.push_back(view);
            list.push_back(node);
        }
    }
}

void UIHalloweenGift::Show()
{
    SetShown(true);
}

void UIHalloweenGift::Hide()
{
    SetShown(false);
}

void UIHalloweenGift::SetShown(bool shown)
{
    if (m_init)
        return;
    Owner()->SetActive(shown);
    OnStateChange.Raise(shown);
}

Routine UIHalloweenGift::SendGiftStart()
{
    co_await NextFrame();
}

Ref<SceneObject> UIHalloweenGift::TargetOf(const Asset<GiftNode>& node)
{
    const GiftNode* gift = node.get();
    if (const auto* currency = dynamic_cast<const ICurrencyGift*>(gift))
        return SceneObjectExtensions::GetItemOnGameUI(currency->ValueType());
    if (const auto* booster = dynamic_cast<const IBoosterGift*>(gift))
        return SceneObjectExtensions::GetLevelButtonHitPointOnGameUI(booster->ValueType());
    return SceneObjectExtensions::GetHeartIconOnGameUI();
}

Routine UIHalloweenGift::SendGiftEnd()
{
    const Ref<SceneObject> root = UIMainController::Instance()->Owner();
    Sequence flight = Tweens::NewSequence(Owner());
    for (const Ref<UIBaseGift>& view : m_gifts) {
        if (!view)
            continue;
        const Ref<SceneObject> object = view->Owner();
        const Ref<SceneObject> start = object->Parent();
        const Ref<SceneObject> target = TargetOf(view->Origin());
        object->SetParent(root);
        if (target)
            flight = flight.Join(SceneObjectExtensions::FlyToPoint(object, start ? start : object, target,
                                                                   FLY_TO_POINT_DURATION, PathType::CatmullRom)
                                     .SetDelay(FLY_TO_POINT_DELAY));
    }
    const std::vector<Ref<UIBaseGift>> views = m_gifts;
    const Ref<engine::Animator> animator = animController;
    flight.OnComplete([views, animator] {
        if (animator)
            animator->SetTrigger("Close");
        for (const Ref<UIBaseGift>& view : views) {
            if (!view)
                continue;
            if (const auto gift = view->Origin())
                gift->ApplyGift();
            Destroy(view->Owner());
        }
    });
    co_await While([flight] { return flight.IsPlaying(); });
}
