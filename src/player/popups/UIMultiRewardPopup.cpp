/*
 * Rebuilds the row of rewards for each mail it is given, since one popup can show several mails in
 * turn. The items and the pluses are kept in two lists, only so that the next mail can remove
 * them.
 */
#include "player/popups/UIMultiRewardPopup.h"

#include "content/ResourceManager.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "player/popups/UIRewardItem.h"
#include "player/rewards/Rewards.h"
#include "social/mail/Mail.h"
#include "social/mail/MailRewardBase.h"
#include "ui/layout/UIAdvancedLayoutGroup.h"

using namespace engine;

ENGINE_TYPE(UIMultiRewardPopup, UIBaseMailPopup);

void UIMultiRewardPopup::Describe(TypeBuilder<UIMultiRewardPopup>& type)
{
    ENGINE_REQUIRED(type, layourGroup);
}

void UIMultiRewardPopup::SetMail(std::shared_ptr<Mail> mail)
{
    UIBaseMailPopup::SetMail(mail);
    // The exchange leaves the list empty, which the loop below relies on to tell the first reward.
    for (const Ref<UIRewardItem>& item : std::exchange(_rewardItems, {}))
        Destroy(item->Owner());
    for (const Ref<SceneObject>& plus : std::exchange(_plusItems, {}))
        Destroy(plus);

    const auto add = [this](const std::string& name) {
        return Instantiate(ResourceManager::GetResource<SceneObject>("RewardPrefabs", name), layourGroup->Owner());
    };
    for (const std::shared_ptr<MailRewardBase>& reward : mail->Rewards()) {
        // Tested before the reward is added, so three rewards give reward, plus, reward, plus,
        // reward.
        if (!_rewardItems.empty())
            _plusItems.push_back(add("DayCompletePlus"));
        // Templates are looked up by lower-case name, and each needs a UIRewardItem.
        _rewardItems.push_back(add(ToLower(reward->GetUIPrefabName()))->GetComponent<UIRewardItem>());
        _rewardItems.back()->SetReward(*reward);
    }
    // Done once, after the last item is in.
    layourGroup->RebuildLayout();
}
