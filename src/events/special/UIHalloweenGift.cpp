/*
 * Turns a reward's pack into gift views, flies them to the town screen and pays the gifts on
 * landing. Init comes first and fills two lists: m_gifts holds the views that can fly, list holds
 * the gifts to pay. SendGiftEnd reads both: it joins a flight for each view that has a target, and
 * a single landing step raises OnLanding, pays, saves and destroys the views.
 */
#include "events/special/UIHalloweenGift.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/windows/UIMainController.h"

#include <optional>

using namespace engine;

ENGINE_TYPE(UIHalloweenGift, UIAnimatedGift);

void UIHalloweenGift::Describe(TypeBuilder<UIHalloweenGift>& type)
{
    ENGINE_FIELDS(type, placements, level);
}

// Setting m_init also freezes the visibility: SetShown returns early from here on, so a later
// refresh by the popup can neither hide nor re-show a filled present. Call it once per present, as
// it appends to both lists and a second call would add the gifts again.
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
        if (!node)
            continue;
        // Payment does not depend on a view. With 4 gifts and 3 placements, list gets 4 entries
        // and m_gifts at most 3, yet all 4 are paid.
        list.push_back(node);
        if (index < placements.size() && placements[index])
            if (const Ref<UIBaseGift> view = UIBaseGift::Make(node, placements[index]))
                m_gifts.push_back(view);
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

// Currency is tested before booster, so a gift that is both goes to the currency's counter.
// Anything else, a null node included, falls through to the heart icon, as dynamic_cast on null
// gives null.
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
    bool flying = false;
    for (const Ref<UIBaseGift>& view : m_gifts) {
        if (!view)
            continue;
        const Ref<SceneObject> object = view->Owner();
        // Read before SetParent below, which makes root the parent and would lose the placement
        // the flight starts from.
        const Ref<SceneObject> start = object->Parent();
        const Ref<SceneObject> target = TargetOf(view->Origin());
        object->SetParent(root);
        if (!target)
            continue;
        flight = flight.Join(SceneObjectExtensions::FlyToPoint(object, start ? start : object, target,
                                                               FLY_TO_POINT_DURATION, PathType::CatmullRom)
                                 .SetDelay(FLY_TO_POINT_DELAY));
        flying = true;
    }
    // Every gift of the pack is paid as the flights land, also one that had no view to fly. The reward's mark and all
    // its gifts reach the file in one save, so that a game ended in between keeps the whole present or none of it.
    const auto land = [self = Ref(this), views = m_gifts, gifts = list, animator = animController] {
        if (animator)
            animator->SetTrigger("Close");
        {
            // The inner block bounds the hold, which is gone by the time SaveAll runs.
            std::optional<HeldSaves> held;
            if (StorageController::HasInstance())
                held.emplace(*StorageController::Instance());
            if (self)
                self->OnLanding.Raise();
            for (const Asset<GiftNode>& gift : gifts)
                if (gift)
                    gift->ApplyGift();
        }
        if (StorageController::HasInstance())
            StorageController::Instance()->SaveAll(false);
        for (const Ref<UIBaseGift>& view : views)
            if (view)
                Destroy(view->Owner());
    };
    // With nothing to fly, the sequence is dropped and the landing runs directly, so gifts without
    // a view or a target are still paid.
    if (!flying) {
        flight.Kill();
        land();
        co_return;
    }
    flight.OnComplete(land);
    co_await While([flight] { return flight.IsPlaying(); });
}
