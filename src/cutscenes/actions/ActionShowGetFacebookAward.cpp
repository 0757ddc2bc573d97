/*
 * Shows the coins of the login award in a popup, at most once for each time `ReadyShowAction` is
 * set. The constructor prepares the reward from the game settings, `Start` uses up the flag and
 * opens the popup, and the popup's callback finishes the step. The flag is static and so shared by
 * all actions of this type.
 */
#include "cutscenes/actions/ActionShowGetFacebookAward.h"

#include "audio/AudioClipType.h"
#include "content/ResourceManager.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GameSettings.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShowGetFacebookAwardNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<ShowGetFacebookAwardNode>(NodeGroupAttribute::GroupConstants::OTHER);

void ShowGetFacebookAwardNode::Describe(engine::TypeBuilder<ShowGetFacebookAwardNode>& /*type*/) {}

std::shared_ptr<ActionBase> ShowGetFacebookAwardNode::GetAction(const std::shared_ptr<ActionStage>& /*stage*/) const
{
    return Make<ActionShowGetFacebookAward>(false);
}

ActionShowGetFacebookAward::ActionShowGetFacebookAward()
{
    const auto settings = ResourceManager::GetGameSettings();
    // The amount is fixed when the action is made, not when it starts; without settings it is 0.
    coin = std::make_shared<CoinsReward>(settings ? settings->facebook_login_reward_coins : 0);
}

void ActionShowGetFacebookAward::Start()
{
    ActionBase::Start();
    const auto popup = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    // If the flag is set but the popup is missing, the step ends with the flag untouched, so a
    // later step can still show the award.
    if (!ReadyShowAction || !popup) {
        Finish();
        return;
    }
    // Cleared before the popup opens, so another step that starts meanwhile finishes at once and
    // does not show the award again.
    ReadyShowAction = false;
    std::weak_ptr<ActionShowGetFacebookAward> self =
        std::static_pointer_cast<ActionShowGetFacebookAward>(shared_from_this());
    popup->SetData(
        {coin}, OpenBoxTitleType::reward, GiftBoxSpineType::BrownBoxSpine, AudioClipType::Reward,
        [self] {
            if (const auto action = self.lock())
                action->OnCompleted();
        },
        "", false, true);
    popup->OpenWindow();
}

void ActionShowGetFacebookAward::OnCompleted()
{
    // The login paid the coins; the award only showed them.
    Finish();
}
