/*
 * Replaces the direct grant of a reward by a present the player has to open. The base
 * UpdateElements calls ReceivReward, which fills the present, raises the cover and blocks closing;
 * OnGiftClick opens it and drops m_currentGift. OnLanding then marks the reward, and
 * MarkReceivedRoutine unlocks the window after its delay. m_currentGiftIndex outlives the tap
 * because the marking needs it.
 */
#include "events/special/UIHalloweenPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/special/RewardPart.h"
#include "events/special/UIHalloweenGift.h"
#include "quests/fue/FUECircleMask.h"
#include "quests/journal/UIAdditionalMatch3Button.h"
#include "ui/widgets/UIProgress.h"

using namespace engine;

ENGINE_TYPE(UIHalloweenPopup, UISpecialEventPopup);

void UIHalloweenPopup::Describe(TypeBuilder<UIHalloweenPopup>& type)
{
    ENGINE_FIELDS(type, gifts, fueMask);
    ENGINE_METHODS(type, OnGiftClick);
}

void UIHalloweenPopup::CloseWindow()
{
    if (_preventWindowClose)
        return;
    UISpecialEventPopup::CloseWindow();
}

void UIHalloweenPopup::LateUpdate()
{
    FollowCurrentGift();
}

void UIHalloweenPopup::FollowCurrentGift()
{
    if (m_currentGift && fueMask && fueMask->circleRect)
        fueMask->circleRect->Owner()->SetWorldPosition(m_currentGift->Owner()->WorldPosition());
}

// The base runs first, as it may fill a present through ReceivReward; the Show call in the loop
// then has no effect on that one. Presents and rewards pair by index: with 3 presents and 2
// rewards, the third is hidden.
void UIHalloweenPopup::UpdateElements()
{
    UISpecialEventPopup::UpdateElements();
    bool anyLeft = false;
    for (size_t index = 0; index < gifts.size(); ++index) {
        const Ref<UIHalloweenGift>& gift = gifts[index];
        if (!gift)
            continue;
        if (!m_RewardPart || index >= m_RewardPart->rewards.size()) {
            gift->Hide();
            continue;
        }
        const RewardEventData& reward = m_RewardPart->rewards[index];
        if (gift->level)
            gift->level->SetText(std::to_string(reward.level));
        if (reward.Received()) {
            gift->Hide();
        } else {
            gift->Show();
            anyLeft = true;
        }
    }
    if (progressBar)
        progressBar->Owner()->SetActive(anyLeft);
    if (descriptionText)
        descriptionText->Owner()->SetActive(!anyLeft);
}

void UIHalloweenPopup::SetLevelButtonInteractable(bool value)
{
    if (match3Button && match3Button->button)
        match3Button->button->interactable = value;
}

void UIHalloweenPopup::ReceivReward(int index)
{
    // A reward stays unreceived until its gifts land, so another UpdateElements can ask for the
    // same index again; the last test keeps that from filling the present twice.
    if (index < 0 || index >= static_cast<int>(gifts.size()) || index == m_currentGiftIndex)
        return;
    m_currentGiftIndex = index;
    m_currentGift = gifts[static_cast<size_t>(index)];
    if (fueMask)
        fueMask->Owner()->SetActive(true);
    FollowCurrentGift();
    if (m_currentGift && m_RewardPart && index < static_cast<int>(m_RewardPart->rewards.size())) {
        m_currentGift->Init(m_RewardPart->rewards[static_cast<size_t>(index)].pack);
        // OnLanding is raised before the payment and within the present's held saves, so the mark
        // and the gifts are stored together.
        m_currentGift->OnLanding.Add(this, &UIHalloweenPopup::MarkReceived);
    }
    _preventWindowClose = true;
    SetLevelButtonInteractable(false);
}

void UIHalloweenPopup::OnGiftClick()
{
    if (!m_currentGift)
        return;
    m_currentGift->OnGiftClick();
    if (fueMask)
        fueMask->Owner()->SetActive(false);
    m_currentGift->callback = [self = Ref(this)](UIAnimatedGift& gift) {
        if (self)
            self->OnGiftCallback(gift);
    };
    // Emptied so that a second tap returns early and the cover stops following the present.
    m_currentGift = {};
}

void UIHalloweenPopup::OnGiftCallback(UIAnimatedGift& /*gift*/)
{
    StartRoutine(MarkReceivedRoutine());
}

void UIHalloweenPopup::MarkReceived()
{
    if (m_RewardPart && m_currentGiftIndex >= 0 && m_currentGiftIndex < static_cast<int>(m_RewardPart->rewards.size()))
        m_RewardPart->ReceivedReward(m_currentGiftIndex);
}

Routine UIHalloweenPopup::MarkReceivedRoutine()
{
    co_await Seconds(GiftLandingSeconds);
    MarkReceived();
    _preventWindowClose = false;
    SetLevelButtonInteractable(true);
}
