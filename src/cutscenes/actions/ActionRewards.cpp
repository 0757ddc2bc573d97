/*
 * Grants or presents rewards as cutscene steps. The day and chapter steps share one path:
 * `GetReward` climbs from the quest to its day and chapter, asks the subclass's `Popup` for a
 * window filled in for them, opens it and finishes when it reports its closing. The gift step
 * needs no window: it applies its pack and finishes at once.
 */
#include "cutscenes/actions/ActionRewards.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIChapterCompletedRewardPopup.h"
#include "player/popups/UIDayCompletedRewardPopup.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"
#include "quests/QuestSystem.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(DailyRewardNode, ActionNode);
ENGINE_TYPE(ChapterRewardNode, ActionNode);
ENGINE_TYPE(GiftActionNode, ActionNode);
static const NodeGroupAttribute dayGroup =
    NodeGroupAttribute::File<DailyRewardNode>(NodeGroupAttribute::GroupConstants::QUESTS);
static const NodeGroupAttribute chapterGroup =
    NodeGroupAttribute::File<ChapterRewardNode>(NodeGroupAttribute::GroupConstants::QUESTS);
static const NodeGroupAttribute giftGroup =
    NodeGroupAttribute::File<GiftActionNode>(NodeGroupAttribute::GroupConstants::OTHER);

void DailyRewardNode::Describe(engine::TypeBuilder<DailyRewardNode>& /*type*/) {}

void ChapterRewardNode::Describe(engine::TypeBuilder<ChapterRewardNode>& /*type*/) {}

void GiftActionNode::Describe(engine::TypeBuilder<GiftActionNode>& type)
{
    ENGINE_FIELDS(type, gift);
}

void ActionPackRewardPopup::Start()
{
    ActionBase::Start();
    GetReward();
}

void ActionPackRewardPopup::ForceFinish()
{
    // A step that had already started has opened its popup, so only one still waiting opens it
    // here.
    if (ForceFinishWasWaiting())
        GetReward();
}

void ActionPackRewardPopup::GetReward()
{
    const std::shared_ptr<Quest> quest = ParentQuest();
    // The links upwards are weak, and each step of the climb yields null once one is missing. A
    // chapter is found only through a day, so `day->Id` needs no check of its own below: day 3 of
    // a chapter gives `Popup(chapter->Id, 3)`.
    const std::shared_ptr<Day> day = quest ? quest->ParentDay.lock() : nullptr;
    const std::shared_ptr<Chapter> chapter = day ? day->ParentChapter.lock() : nullptr;
    const Ref<UIPackRewardPopup> popup = chapter ? Popup(chapter->Id, day->Id) : nullptr;
    if (!popup) {
        // A quest of no chapter's day has no reward to show.
        Finish();
        return;
    }
    // The popup must not keep the step alive, so its callback finishes the action only if it still
    // exists.
    std::weak_ptr<ActionPackRewardPopup> self = std::static_pointer_cast<ActionPackRewardPopup>(shared_from_this());
    popup->OpenPopup(
        [self](PopupCallbackParameters) {
            if (const auto action = self.lock())
                action->OnCloseMailPopupWindow();
        },
        false);
}

void ActionPackRewardPopup::OnCloseMailPopupWindow()
{
    Finish();
}

Ref<UIPackRewardPopup> ActionDailyReward::Popup(const std::string& chapter, int day) const
{
    const auto popup =
        UIMainController::Instance()->GetWindow<UIDayCompletedRewardPopup>(UIConstants::POPUP_DAY_COMPLETE);
    // The fields are set before `GetReward` opens the window. A missing window is returned as
    // null, which makes `GetReward` end the step.
    if (popup) {
        popup->chapter = chapter;
        popup->day = day;
    }
    return popup;
}

// The day is ignored, since this popup is filled in by chapter alone.
Ref<UIPackRewardPopup> ActionChapterReward::Popup(const std::string& chapter, int /*day*/) const
{
    const auto popup =
        UIMainController::Instance()->GetWindow<UIChapterCompletedRewardPopup>(UIConstants::POPUP_CHAPTER_COMPLETE);
    if (popup)
        popup->chapter = chapter;
    return popup;
}

void ActionGift::Start()
{
    ActionBase::Start();
    // An unset pack grants nothing, yet the step still finishes, so the cutscene goes on.
    if (gift)
        gift->ApplyAllGifts();
    Finish();
}

void ActionGift::ForceFinish()
{
    // `Start` grants the pack in full, so a step that has run must not grant it again here.
    if (ForceFinishWasWaiting() && gift)
        gift->ApplyAllGifts();
}

bool ActionPackRewardPopup::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                    const std::shared_ptr<ActionStage>& stage)
{
    // The older form has nothing of its own; these always wait for their popup.
    ActionBase::ReadXml(subtree, nullptr, stage);
    // Set after the base has read the element, so that it overrides whatever value the read left.
    DoNotWaitForFinish = false;
    return true;
}
