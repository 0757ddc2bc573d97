// The actions that move the town's buildings on with the story, and those that touch businesses and the shop.
#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "town/buildings/Building.h"
#include "town/shop/ShopStatus.h"
#include "ui/windows/PopupCallbackParameters.h"
#include <optional>

/// The building that a building action and its node name.
struct BuildingFields {
    std::string BuildingName;
};

/// The construction look that a building step and its node name.
struct BuildingSkinFields {
    std::string ProgressSkin;
};

struct BuildingCraftStageFields {
    std::string CraftStage;
};

struct BuildingShopSkinFields {
    std::string CurrentSkin;
};

struct BuildingCustomizeFields {
    /// Seconds before the window opens.
    float delay = 0;
};

struct BuildingCustomizeShopFields {
    std::string skinName;
};

struct BusinessBuildFields {
    std::string BusinessName;
    int ZoneId = 0;
};

struct IncreaseBusinessLevelFields {
    std::string BusinessName;
    int Level = 0;
};

struct ShopItemStatusFields {
    std::string ShopItemKey;
    Shop::Status Status = Shop::Status::unlocked;
};

/// What the building actions share: the building of that name in the town's location.
class ActionBuildingBase : public ActionBase, public BuildingFields {
public:
    /// None without a location or such a building.
    std::shared_ptr<::Building> Building() const;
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
class ActionBuildingBuild : public ActionBuildingStep, public BuildingSkinFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Build();

    /// Steps at once even in a timed quest.
    bool _ignoreQuestTimer = false;

protected:
    void Work() override { Build(); }
};

/// Steps a building to a construction look, never on the quest's timer; a repaired look is reported to the back
/// office.
class ActionBuildingProgress : public ActionBuildingStep, public BuildingSkinFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void StepProgress();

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
class ActionBuildingCraftStage : public ActionBuildingStep, public BuildingCraftStageFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void StepProgress();

protected:
    void Work() override { StepProgress(); }
};

/// Ends a building's timed build; its `ProgressSkin` is not used.
class ActionBuildingFinish : public ActionBuildingStep, public BuildingSkinFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void FinishTimedBuild();

protected:
    void Work() override { FinishTimedBuild(); }
};

/// Makes a building's look the given one, without saving.
class ActionBuildingShopSkinSet : public ActionBuildingStep, public BuildingShopSkinFields {
public:
    void SetCurrentSkin();

protected:
    void Work() override { SetCurrentSkin(); }
};

/// Makes a building customizable and lets the player choose its look for free; the quest's timer starts when the
/// window closes. It waits for the player.
class ActionBuildingCustomize : public ActionBuildingBase, public BuildingCustomizeFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    /// A skipped step still opens the window, unless it had already opened it.
    void ForceFinish() override;
    void Customize();
    void StartCustomize();
    void OnCustomizationWindowClosed();
    void StartQuestTimer();

private:
    /// Taken when the work starts: the window may close after the stage has ended and let go of its quest.
    std::shared_ptr<Quest> quest;
};

/// Shows a shop look on a building while the shop's window offers it; declined, the old look comes back.
class ActionBuildingCustomizeShop : public ActionBuildingBase, public BuildingCustomizeShopFields {
public:
    void Start() override;
    void ForceFinish() override;
    void Customize();
    void OnCustomizationWindowClosed(PopupCallbackType type);
    void Cancel();

private:
    /// The look before the offer, once the offer is made; a building may have had none.
    std::optional<std::string> m_LastSkin;
    /// The state that showed that look.
    ::Building::State m_LastState = ::Building::State::Default;
    /// What the save kept for an earlier offer that was still unanswered when this one came.
    std::optional<::Building::LookBeforePreview> m_EarlierOffer;
};

/// Builds a business in its zone.
class ActionBusinessBuild : public ActionBase, public BusinessBuildFields {
public:
    void Start() override;
    void ForceFinish() override;
    void Build();
};

/// Raises a business's level.
class ActionIncreaseBusinessLevel : public ActionBase, public IncreaseBusinessLevelFields {
public:
    void Start() override;
    void ForceFinish() override;
    void IncreaseBusinessLevel();
};

/// Sets the status of a decoration-shop item.
class ActionShopItemStatusSet : public ActionBase, public ShopItemStatusFields {
public:
    void Start() override;
    void ForceFinish() override;
    void UnlockShopItem();
};

/// The base of the stored building steps; it makes no action by itself.
class BuildingBaseNode : public ActionNode, public BuildingFields {
public:
    static void Describe(engine::TypeBuilder<BuildingBaseNode>& type);

protected:
    /// A new building action, for the building of this node.
    template <class A>
    std::shared_ptr<A> Make(bool copyWaitFlag = true) const
    {
        return WithFields<BuildingFields>(*this, ActionNode::Make<A>(copyWaitFlag));
    }
};

/// "buildingbuild": a stored `ActionBuildingBuild`.
class BuildingBuildNode : public StoredAction<ActionBuildingBuild, BuildingSkinFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingBuildNode>& type);

    std::string Type() const override { return "buildingbuild"; }
};

/// "buildingprogress": a stored `ActionBuildingProgress`.
class BuildingProgressNode : public StoredAction<ActionBuildingProgress, BuildingSkinFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingProgressNode>& type);

    std::string Type() const override { return "buildingprogress"; }
};

/// A stored `ActionBuildingProgressLastSkin`; its kind word is "buildingprogress".
class BuildingProgressLastSkinNode
    : public StoredAction<ActionBuildingProgressLastSkin, NoStoredFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingProgressLastSkinNode>& type);

    std::string Type() const override { return "buildingprogress"; }
};

/// "buildingcraftstage": a stored `ActionBuildingCraftStage`.
class BuildingCraftStageNode
    : public StoredAction<ActionBuildingCraftStage, BuildingCraftStageFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingCraftStageNode>& type);

    std::string Type() const override { return "buildingcraftstage"; }
};

/// "buildingfinish": a stored `ActionBuildingFinish`.
class BuildingFinishNode : public StoredAction<ActionBuildingFinish, BuildingSkinFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingFinishNode>& type);

    std::string Type() const override { return "buildingfinish"; }
};

/// "buildingcustomize": a stored `ActionBuildingCustomize`.
class BuildingCustomizeNode : public StoredAction<ActionBuildingCustomize, BuildingCustomizeFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingCustomizeNode>& type);

    std::string Type() const override { return "buildingcustomize"; }
};

/// A stored `ActionBuildingCustomizeShop`; its kind word is "buildingcustomize".
class BuildingCustomizeShopNode
    : public StoredAction<ActionBuildingCustomizeShop, BuildingCustomizeShopFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingCustomizeShopNode>& type);

    std::string Type() const override { return "buildingcustomize"; }
};

/// "buildingshopskin": a stored `ActionBuildingShopSkinSet`.
class BuildingShopSkinNode : public StoredAction<ActionBuildingShopSkinSet, BuildingShopSkinFields, BuildingBaseNode> {
public:
    static void Describe(engine::TypeBuilder<BuildingShopSkinNode>& type);

    std::string Type() const override { return "buildingshopskin"; }
};

/// "businessbuild": a stored `ActionBusinessBuild`.
class BusinessBuildNode : public StoredAction<ActionBusinessBuild, BusinessBuildFields> {
public:
    static void Describe(engine::TypeBuilder<BusinessBuildNode>& type);

    std::string Type() const override { return "businessbuild"; }
};

/// A stored `ActionIncreaseBusinessLevel`, with no kind word of its own. It does not pass `DoNotWaitForFinish` on.
class IncreaseBusinessLevelActionNode
    : public StoredAction<ActionIncreaseBusinessLevel, IncreaseBusinessLevelFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<IncreaseBusinessLevelActionNode>& type);
};

/// "setshopitemstatus": a stored `ActionShopItemStatusSet`.
class SetShopItemStatusNode : public StoredAction<ActionShopItemStatusSet, ShopItemStatusFields> {
public:
    static void Describe(engine::TypeBuilder<SetShopItemStatusNode>& type);

    std::string Type() const override { return "setshopitemstatus"; }
};
