#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "engine/assets/Assets.h"

class GiftsPack;
class UIPackRewardPopup;

/// Opens the reward popup of the quest's day or chapter and waits until it closes; the popup grants the gifts. It
/// needs a quest of a chapter's day: in any other stage it does nothing and ends at once.
class ActionPackRewardPopup : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    /// A skipped reward still opens its popup, unless it had already opened it.
    void ForceFinish() override;
    void GetReward();
    void OnCloseMailPopupWindow();

protected:
    /// The popup, filled in for the day and chapter; none when there is nothing to show.
    virtual Ref<UIPackRewardPopup> Popup(const std::string& chapter, int day) const = 0;
};

/// The gifts of a finished day, in "DayCompletedRewardPopup".
class ActionDailyReward : public ActionPackRewardPopup {
protected:
    Ref<UIPackRewardPopup> Popup(const std::string& chapter, int day) const override;
};

/// The gift of a finished chapter, in "ChapterCompletedRewardPopup".
class ActionChapterReward : public ActionPackRewardPopup {
protected:
    Ref<UIPackRewardPopup> Popup(const std::string& chapter, int day) const override;
};

struct GiftFields {
    engine::Asset<GiftsPack> gift;
};

/// Grants every gift of a pack; a skipped one grants them too.
class ActionGift : public ActionBase, public GiftFields {
public:
    void Start() override;
    void ForceFinish() override;
};

/// "dailyreward": a stored `ActionDailyReward`. It does not pass `DoNotWaitForFinish` on.
class DailyRewardNode : public StoredAction<ActionDailyReward, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<DailyRewardNode>& type);

    std::string Type() const override { return "dailyreward"; }
};

/// "chapterreward": a stored `ActionChapterReward`. It does not pass `DoNotWaitForFinish` on.
class ChapterRewardNode : public StoredAction<ActionChapterReward, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<ChapterRewardNode>& type);

    std::string Type() const override { return "chapterreward"; }
};

/// "gift": a stored `ActionGift` with its pack.
class GiftActionNode : public StoredAction<ActionGift, GiftFields> {
public:
    static void Describe(engine::TypeBuilder<GiftActionNode>& type);

    std::string Type() const override { return "gift"; }
};
