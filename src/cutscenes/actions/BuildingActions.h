// The actions that move the town's buildings on with the story, and those that touch businesses and the shop.
#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "town/shop/ShopStatus.h"
#include "ui/windows/PopupCallbackParameters.h"

class Building;

/// What the building actions share: the building of that name in the town's location.
class ActionBuildingBase : public ActionBase {
public:
    /// None without a location or such a building.
    std::shared_ptr<::Building> Building() const;

    std::string BuildingName;
};

/// The actions of this family that end as they start and do their work also when skipped.
class ActionBuildingStep : public ActionBuildingBase {
public:
    void Start() override;
    void ForceFinish() override;

protected:
    virtual void Work() = 0;
};

/// Steps a building to a construction look. In a quest with a building time, the quest's timer runs for it.
class ActionBuildingBuild : public ActionBuildingStep {
public:
    void Build();

    std::string ProgressSkin;
    /// Steps at once even in a timed quest.
    bool _ignoreQuestTimer = false;

protected:
    void Work() override { Build(); }
};

/// Steps a building to a construction look, never on the quest's timer; a repaired look is reported to the back
/// office.
class ActionBuildingProgress : public ActionBuildingStep {
public:
    void StepProgress();

    std::string ProgressSkin;

protected:
    void Work() override { StepProgress(); }
};

/// Puts a building back on its last look, customizable.
class ActionBuildingProgressLastSkin : public ActionBuildingStep {
public:
    void StepProgress();

protected:
    void Work() override { StepProgress(); }
};

/// Shows a craft stage on a building.
class ActionBuildingCraftStage : public ActionBuildingStep {
public:
    void StepProgress();

    std::string CraftStage;

protected:
    void Work() override { StepProgress(); }
};

/// Ends a building's timed build.
class ActionBuildingFinish : public ActionBuildingStep {
public:
    void FinishTimedBuild();

    /// Not used.
    std::string ProgressSkin;

protected:
    void Work() override { FinishTimedBuild(); }
};

/// Makes a building's look the given one, without saving.
class ActionBuildingShopSkinSet : public ActionBuildingStep {
public:
    void SetCurrentSkin();

    std::string CurrentSkin;

protected:
    void Work() override { SetCurrentSkin(); }
};

/// Makes a building customizable and lets the player choose its look for free; the quest's timer starts when the
/// window closes. It waits for the player.
class ActionBuildingCustomize : public ActionBuildingBase {
public:
    void Start() override;
    /// A skipped step still opens the window, unless it had already opened it.
    void ForceFinish() override;
    void Customize();
    void StartCustomize();
    void OnCustomizationWindowClosed();
    void StartQuestTimer();

    /// Seconds before the window opens.
    float delay = 0;
};

/// Shows a shop look on a building while the shop's window offers it; declined, the old look comes back.
class ActionBuildingCustomizeShop : public ActionBuildingBase {
public:
    void Start() override;
    void ForceFinish() override;
    void Customize();
    void OnCustomizationWindowClosed(PopupCallbackType type);
    void Cancel();

    std::string skinName;

private:
    std::string m_LastSkin;
};

/// Builds a business in its zone.
class ActionBusinessBuild : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;
    void Build();

    std::string BusinessName;
    int ZoneId = 0;
};

/// Raises a business's level.
class ActionIncreaseBusinessLevel : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;
    void IncreaseBusinessLevel();

    std::string BusinessName;
    int Level = 0;
};

/// Sets the status of a decoration-shop item.
class ActionShopItemStatusSet : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;
    void UnlockShopItem();

    std::string ShopItemKey;
    Shop::Status Status = Shop::Status::unlocked;
};

/// The base of the stored building steps; it makes no action by itself.
class BuildingBaseNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<BuildingBaseNode>& type);

    std::string BuildingName;

protected:
    template <class A>
    std::shared_ptr<A> MakeStep() const
    {
        auto action = Make<A>();
        action->BuildingName = BuildingName;
        return action;
    }
};

/// "buildingbuild": a stored `ActionBuildingBuild`.
class BuildingBuildNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingBuildNode>& type);

    std::string Type() const override { return "buildingbuild"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string ProgressSkin;
};

/// "buildingprogress": a stored `ActionBuildingProgress`.
class BuildingProgressNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingProgressNode>& type);

    std::string Type() const override { return "buildingprogress"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string ProgressSkin;
};

/// A stored `ActionBuildingProgressLastSkin`; its kind word is "buildingprogress".
class BuildingProgressLastSkinNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingProgressLastSkinNode>& type);

    std::string Type() const override { return "buildingprogress"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
};

/// "buildingcraftstage": a stored `ActionBuildingCraftStage`.
class BuildingCraftStageNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingCraftStageNode>& type);

    std::string Type() const override { return "buildingcraftstage"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string CraftStage;
};

/// "buildingfinish": a stored `ActionBuildingFinish`.
class BuildingFinishNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingFinishNode>& type);

    std::string Type() const override { return "buildingfinish"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string ProgressSkin;
};

/// "buildingcustomize": a stored `ActionBuildingCustomize`.
class BuildingCustomizeNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingCustomizeNode>& type);

    std::string Type() const override { return "buildingcustomize"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    float delay = 0;
};

/// A stored `ActionBuildingCustomizeShop`; its kind word is "buildingcustomize".
class BuildingCustomizeShopNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingCustomizeShopNode>& type);

    std::string Type() const override { return "buildingcustomize"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string skinName;
};

/// "buildingshopskin": a stored `ActionBuildingShopSkinSet`.
class BuildingShopSkinNode : public BuildingBaseNode {
public:
    static void Describe(engine::TypeBuilder<BuildingShopSkinNode>& type);

    std::string Type() const override { return "buildingshopskin"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string CurrentSkin;
};

/// "businessbuild": a stored `ActionBusinessBuild`.
class BusinessBuildNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<BusinessBuildNode>& type);

    std::string Type() const override { return "businessbuild"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string BusinessName;
    int ZoneId = 0;
};

/// A stored `ActionIncreaseBusinessLevel`, with no kind word of its own. It does not pass `DoNotWaitForFinish` on.
class IncreaseBusinessLevelActionNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<IncreaseBusinessLevelActionNode>& type);

    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string BusinessName;
    int Level = 0;
};

/// "setshopitemstatus": a stored `ActionShopItemStatusSet`.
class SetShopItemStatusNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<SetShopItemStatusNode>& type);

    std::string Type() const override { return "setshopitemstatus"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string ShopItemKey;
    Shop::Status Status = Shop::Status::unlocked;
};
