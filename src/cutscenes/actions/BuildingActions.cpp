/*
 * Carries out the cutscene steps that change buildings, businesses and shop items. Plain building
 * steps do their work in Start and again on the skip path, so a skipped scene leaves the town as a
 * played one would. The two customization steps instead open a window and stay unfinished until
 * its callback arrives, and they differ in what a skip does: one still opens its window, the other
 * takes its offer back. Buildings are looked up by name at each use, and a missing one turns the
 * work into nothing.
 */
#include "cutscenes/actions/BuildingActions.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "core/InvokeHelper.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "quests/Quest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingsSettings.h"
#include "town/buildings/LocationController.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessItem.h"
#include "town/shop/ShopController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(BuildingBaseNode, ActionNode);
ENGINE_TYPE(BuildingBuildNode, BuildingBaseNode);
ENGINE_TYPE(BuildingProgressNode, BuildingBaseNode);
ENGINE_TYPE(BuildingProgressLastSkinNode, BuildingBaseNode);
ENGINE_TYPE(BuildingCraftStageNode, BuildingBaseNode);
ENGINE_TYPE(BuildingFinishNode, BuildingBaseNode);
ENGINE_TYPE(BuildingCustomizeNode, BuildingBaseNode);
ENGINE_TYPE(BuildingCustomizeShopNode, BuildingBaseNode);
ENGINE_TYPE(BuildingShopSkinNode, BuildingBaseNode);
ENGINE_TYPE(BusinessBuildNode, ActionNode);
ENGINE_TYPE(IncreaseBusinessLevelActionNode, ActionNode);
ENGINE_TYPE(SetShopItemStatusNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<BuildingBuildNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingProgressNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingProgressLastSkinNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingCraftStageNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingFinishNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingCustomizeNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingCustomizeShopNode>(NodeGroupAttribute::GroupConstants::SHOP),
    NodeGroupAttribute::File<BuildingShopSkinNode>(NodeGroupAttribute::GroupConstants::SHOP),
    NodeGroupAttribute::File<BusinessBuildNode>(NodeGroupAttribute::BusinessGroupConstants::TIMED),
    NodeGroupAttribute::File<IncreaseBusinessLevelActionNode>(NodeGroupAttribute::BusinessGroupConstants::TIMED),
    NodeGroupAttribute::File<SetShopItemStatusNode>(NodeGroupAttribute::GroupConstants::SHOP),
};

// The back office's words for a repaired building.
constexpr int RepairSourceType = 4;
constexpr int RepairProductAction = 6;
constexpr char RepairSource[] = "Location";
constexpr char RepairedMark[] = "repaired";

// Null without a game, so callers check the result before using it.
std::shared_ptr<LocationController> Locations()
{
    const Ref<GameController> game = GameController::Instance();
    return game ? game->Locations() : nullptr;
}

void SaveAll()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

// The result may be null; both customization steps treat that as a reason to end rather than wait.
Ref<UIGameWindow> GameWindow()
{
    return UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
}

/// Makes the look the building's current one and shows it when it is a customization look; a look of another kind
/// is only recorded.
void SetLook(::Building& building, const std::string& skinName)
{
    if (building.SkinOptions.contains(skinName))
        building.ChangeCustomizeSkin(skinName, BuildingTransitionType::None);
    else
        building.SetCurrentSkin(skinName);
}

} // namespace

// Nodes

void BuildingBaseNode::Describe(engine::TypeBuilder<BuildingBaseNode>& type)
{
    ENGINE_FIELDS(type, BuildingName);
}

void BuildingBuildNode::Describe(engine::TypeBuilder<BuildingBuildNode>& type)
{
    ENGINE_FIELDS(type, ProgressSkin);
}

void BuildingProgressNode::Describe(engine::TypeBuilder<BuildingProgressNode>& type)
{
    ENGINE_FIELDS(type, ProgressSkin);
}

// Nothing to add: the building name described by the base node is all this step needs.
void BuildingProgressLastSkinNode::Describe(engine::TypeBuilder<BuildingProgressLastSkinNode>& /*type*/) {}

void BuildingCraftStageNode::Describe(engine::TypeBuilder<BuildingCraftStageNode>& type)
{
    ENGINE_FIELDS(type, CraftStage);
}

void BuildingFinishNode::Describe(engine::TypeBuilder<BuildingFinishNode>& type)
{
    ENGINE_FIELDS(type, ProgressSkin);
}

void BuildingCustomizeNode::Describe(engine::TypeBuilder<BuildingCustomizeNode>& type)
{
    ENGINE_FIELDS(type, delay);
}

void BuildingCustomizeShopNode::Describe(engine::TypeBuilder<BuildingCustomizeShopNode>& type)
{
    ENGINE_FIELDS(type, skinName);
}

void BuildingShopSkinNode::Describe(engine::TypeBuilder<BuildingShopSkinNode>& type)
{
    ENGINE_FIELDS(type, CurrentSkin);
}

void BusinessBuildNode::Describe(engine::TypeBuilder<BusinessBuildNode>& type)
{
    ENGINE_FIELDS(type, BusinessName, ZoneId);
}

void IncreaseBusinessLevelActionNode::Describe(engine::TypeBuilder<IncreaseBusinessLevelActionNode>& type)
{
    ENGINE_FIELDS(type, BusinessName, Level);
}

void SetShopItemStatusNode::Describe(engine::TypeBuilder<SetShopItemStatusNode>& type)
{
    ENGINE_FIELDS(type, ShopItemKey, Status);
}

// Building steps

std::shared_ptr<::Building> ActionBuildingBase::Building() const
{
    // Looked up afresh on each call instead of being kept, because time can pass between a step's
    // start and its window or delayed call.
    const auto locations = Locations();
    return locations ? locations->GetBuildingByName(BuildingName) : nullptr;
}

void ActionBuildingStep::Start()
{
    ActionBase::Start();
    // The work precedes Finish, so the change is in place before the cutscene moves on.
    Work();
    Finish();
}

void ActionBuildingStep::ForceFinish()
{
    ActionBase::ForceFinish();
    // The same work as in Start, so that skipping does not leave the building behind the story.
    Work();
}

void ActionBuildingBuild::Build()
{
    const auto building = Building();
    if (!building)
        return;
    const std::shared_ptr<Quest> quest = ParentQuest();
    // A quest with a duration turns the build into a timed one: with Duration 600 the timer
    // starts, the building shows its progress skin and the method ends there. With Duration 0, no
    // quest or _ignoreQuestTimer set, the building progresses at once below.
    if (!_ignoreQuestTimer && quest && quest->Duration != 0) {
        // The quest is told its building before the timer starts, so a running timer always has
        // the building it belongs to.
        quest->TimedBuilding = BuildingName;
        quest->StartTimer();
        building->ChangeProgressSkin(ProgressSkin);
        // Saved after both the timer and the skin have changed, so the two are stored together.
        SaveAll();
        return;
    }
    // Locations() cannot be null here, since the building above was found through it.
    Locations()->ProgressBuilding(BuildingName, ProgressSkin);
}

void ActionBuildingProgress::StepProgress()
{
    // The progress itself comes first and does not depend on the report below, whose early returns
    // skip only the analytics.
    if (const auto locations = Locations())
        locations->ProgressBuilding(BuildingName, ProgressSkin);
    // The mark may stand anywhere in the skin name and is case-sensitive: "house_repaired" is
    // reported, "house_Repaired" is not.
    if (ProgressSkin.find(RepairedMark) == std::string::npos)
        return;
    const auto locations = Locations();
    const auto& settings = locations ? locations->Settings() : nullptr;
    if (!settings)
        return;
    // The back office id sits two levels down: first the building is found by its name, then the
    // step within it whose name equals the progress skin. Either one missing means no report.
    const auto data = std::ranges::find(settings->building, BuildingName, &BuildingSettingsSpace::BuildingData::name);
    if (data == settings->building.end())
        return;
    const auto step = std::ranges::find(data->steps, ProgressSkin, &BuildingSettingsSpace::StepData::name);
    if (step != data->steps.end())
        AppBackofficeAnalyticsController::ProductMovements(step->backofficeId, BuildingName, RepairSourceType,
                                                           RepairProductAction, 1, 0, "", RepairSource);
}

void ActionBuildingProgressLastSkin::StepProgress()
{
    // Passes no skin name, unlike ActionBuildingProgress; the choice of the last skin is left to
    // the location controller.
    if (const auto locations = Locations())
        locations->ProgressLastSkinBuilding(BuildingName);
}

void ActionBuildingCraftStage::StepProgress()
{
    if (const auto locations = Locations())
        locations->ProgressCraftStage(BuildingName, CraftStage);
}

void ActionBuildingFinish::FinishTimedBuild()
{
    const auto building = Building();
    if (!building)
        return;
    // The timed build is ended before the visible object is refreshed, so the refresh works from
    // the finished state, and the save comes last to include it.
    building->FinishTimedBuild();
    building->UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
    SaveAll();
}

void ActionBuildingShopSkinSet::SetCurrentSkin()
{
    const auto building = Building();
    if (!building)
        return;
    // Goes through SetLook because the stored name may or may not be a customization look, and the
    // two kinds are applied differently.
    SetLook(*building, CurrentSkin);
}

// Customization

void ActionBuildingCustomize::Start()
{
    // No Finish here: the step ends when Customize finds no building or when the window closes.
    ActionBase::Start();
    Customize();
}

void ActionBuildingCustomize::ForceFinish()
{
    // Customize runs only on a true answer. Otherwise nothing is repeated, and a delayed call or
    // window already under way goes on by itself, as it holds the action.
    if (ForceFinishWasWaiting())
        Customize();
}

void ActionBuildingCustomize::Customize()
{
    // Fetched early and kept in a member, because the window may close after the stage has let go
    // of the action, and the timer still needs the quest then.
    if (!quest)
        quest = ParentQuest();
    const auto building = Building();
    if (!building) {
        Finish();
        return;
    }
    building->MakeCustomizeable();
    // The building may have no default look; it then keeps the one it has and the window opens all
    // the same.
    if (const BuildingSkinOption* look = building->GetDefaultCustomizeSkin())
        building->ChangeCustomizeSkin(look->Name, BuildingTransitionType::MakeCustomizable);
    // A delay of 0 or less opens the window within this same call; only a positive one goes
    // through InvokeHelper.
    if (delay <= 0) {
        StartCustomize();
        return;
    }
    // The delayed call and the window hold the action: a skipped stage lets go of it, and the window must still open
    // and its close still start the quest's timer.
    InvokeHelper::Invoke(
        [self = std::static_pointer_cast<ActionBuildingCustomize>(shared_from_this())] { self->StartCustomize(); },
        delay);
}

void ActionBuildingCustomize::StartCustomize()
{
    // Window and building are both looked up again, since either may have gone during the delay.
    const Ref<UIGameWindow> game = GameWindow();
    const auto building = Building();
    if (!game || !building) {
        // Handled as if the player had closed the window, so the action still finishes, and a
        // quest whose building exists still gets its timer.
        OnCustomizationWindowClosed();
        return;
    }
    game->OpenCustomizeBuildingWindow(
        building,
        [self = std::static_pointer_cast<ActionBuildingCustomize>(shared_from_this())](PopupCallbackParameters) {
            self->OnCustomizationWindowClosed();
        },
        true);
}

void ActionBuildingCustomize::OnCustomizationWindowClosed()
{
    // The timer is started before Finish, so the quest is already running when the cutscene
    // continues.
    StartQuestTimer();
    Finish();
}

void ActionBuildingCustomize::StartQuestTimer()
{
    const auto building = Building();
    // A completed quest must not be timed again, and one with a Duration of 0 has no timer to
    // start. With Duration 300 and an existing building, all the steps below run.
    if (!quest || quest->Status == Quest::State::Complete || !building || quest->Duration <= 0)
        return;
    quest->TimedBuilding = BuildingName;
    quest->StartTimer();
    building->UpdateGameObjectCurrentSkin(BuildingTransitionType::Progress);
    SaveAll();
}

void ActionBuildingCustomizeShop::Start()
{
    ActionBase::Start();
    Customize();
}

void ActionBuildingCustomizeShop::ForceFinish()
{
    ActionBase::ForceFinish();
    // The player never answered the offer, so the skip counts as a refusal and the old look
    // returns. If Customize recorded nothing, Cancel does nothing.
    Cancel();
}

void ActionBuildingCustomizeShop::Customize()
{
    const auto building = Building();
    const Ref<UIGameWindow> game = GameWindow();
    if (!building || !game) {
        Finish();
        return;
    }
    // Look and state must be recorded before MakeCustomizeable and SetLook change them; Cancel has
    // no other source for them.
    m_LastSkin = building->CurrentSkin();
    m_LastState = building->CurrentState();
    // A look offered while an earlier one still awaits its answer: the save goes on keeping the look before both.
    const bool offeredBefore = building->BeforePreview() && building->SkinOptions.contains(*m_LastSkin) &&
                               !building->SkinOptions.at(*m_LastSkin).Purchased;
    // Suppose look A was shown, B was offered without an answer, and now C is offered. m_LastSkin
    // is B, while m_EarlierOffer and the look kept for the save are both A. If B had been
    // purchased, or nothing was kept, the look kept would be B itself.
    m_EarlierOffer = offeredBefore ? building->BeforePreview() : std::nullopt;
    ::Building::LookBeforePreview before =
        offeredBefore ? *building->BeforePreview() : ::Building::LookBeforePreview{*m_LastSkin, m_LastState};
    building->MakeCustomizeable();
    SetLook(*building, skinName);
    building->KeepLookBeforePreview(std::move(before));
    // Held weakly, unlike in ActionBuildingCustomize: the window does not keep this action alive,
    // and an answer that comes after the action is gone is dropped.
    std::weak_ptr<ActionBase> self = weak_from_this();
    game->OpenCustomizeShopBuildingWindow(
        building,
        [self](PopupCallbackParameters result) {
            if (const auto action = std::static_pointer_cast<ActionBuildingCustomizeShop>(self.lock()))
                action->OnCustomizationWindowClosed(result.CallbackType);
        },
        true);
}

void ActionBuildingCustomizeShop::OnCustomizationWindowClosed(PopupCallbackType type)
{
    // Only a denial brings the old look back; after any other answer the offered look stays. The
    // step finishes either way.
    if (type == PopupCallbackType::Denied)
        Cancel();
    Finish();
}

void ActionBuildingCustomizeShop::Cancel()
{
    const auto building = Building();
    // m_LastSkin is empty until Customize has recorded a look, so a skip before that point has
    // nothing to undo.
    if (!building || !m_LastSkin)
        return;
    // The offer made the building customizable: the old look comes back with the state that showed it.
    building->RestoreLook({*m_LastSkin, m_LastState});
    // Comes after RestoreLook, so that the earlier offer, now showing again, keeps its own way
    // back. In the example of A, B and C, the building shows B again and A stays stored as the
    // look before it.
    if (m_EarlierOffer)
        building->KeepLookBeforePreview(*m_EarlierOffer);
}

// Businesses and the shop

void ActionBusinessBuild::Start()
{
    ActionBase::Start();
    Build();
    Finish();
}

void ActionBusinessBuild::ForceFinish()
{
    ActionBase::ForceFinish();
    // A skipped step still builds, so later scenes find the business in place.
    Build();
}

void ActionBusinessBuild::Build()
{
    const Ref<GameController> game = GameController::Instance();
    // Without a game or a build manager the step ends with nothing built.
    if (game && game->BuildManager())
        game->BuildManager()->ForceBuild(BusinessName, ZoneId);
}

void ActionIncreaseBusinessLevel::Start()
{
    ActionBase::Start();
    IncreaseBusinessLevel();
    Finish();
}

void ActionIncreaseBusinessLevel::ForceFinish()
{
    ActionBase::ForceFinish();
    IncreaseBusinessLevel();
}

void ActionIncreaseBusinessLevel::IncreaseBusinessLevel()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->BuildManager())
        return;
    const auto item = game->BuildManager()->GetItemWithName(BusinessName);
    if (!item)
        return;
    // Level is an increase, not a target: an item at level 2 with Level 3 ends at 5. Each call
    // adds again, so running this twice for one step would raise the level twice.
    item->level += Level;
    // An item without a building still keeps its new level. The skin is updated after the level
    // has changed, so it can reflect the new value.
    if (item->businessBuilding)
        item->businessBuilding->UpdateSkin();
}

void ActionShopItemStatusSet::Start()
{
    ActionBase::Start();
    UnlockShopItem();
    Finish();
}

void ActionShopItemStatusSet::ForceFinish()
{
    ActionBase::ForceFinish();
    UnlockShopItem();
}

void ActionShopItemStatusSet::UnlockShopItem()
{
    // Sets whatever Status the step holds, not just an unlocked one, and does nothing while there
    // is no shop controller.
    if (ShopController::HasInstance())
        ShopController::Instance()->SetShopItemStatus(ShopItemKey, Status);
}

bool ActionBuildingBuild::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                  const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // With ignorequesttimer set, Build progresses the building at once even when the quest has a
    // duration.
    reader.Field("building", BuildingName).Field("step", ProgressSkin).Field("ignorequesttimer", _ignoreQuestTimer);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBuildingProgress::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                     const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The step word is both the skin to show and the name by which StepProgress finds the settings
    // entry for its report.
    reader.Field("building", BuildingName).Field("step", ProgressSkin);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBuildingCraftStage::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                       const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // Only the building name is read; CraftStage keeps the value the action already has.
    reader.Field("building", BuildingName);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBuildingFinish::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                   const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("building", BuildingName).Field("step", ProgressSkin);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBuildingCustomize::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                      const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The delay is not read here and keeps its current value. The quest is not taken from the
    // parameter either: Customize gets it from ParentQuest.
    reader.Field("building", BuildingName);
    return ReadXmlFields(subtree, stage, reader);
}
