/*
 * Takes one training from its first step to its closing cutscene. Steps advance through `upgrade`,
 * either by a level or by a purchase, and `cutsceneState` alone decides whether the item counts as
 * finished. The cutscene methods do not check the step count themselves; UITrainingItem shows its
 * ready panel only once the steps are done.
 */
#include "quests/training/TrainingItem.h"

#include "analytics/AnalyticsController.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"
#include "quests/Quest.h"
#include "quests/training/TrainingConstants.h"
#include "quests/training/TrainingController.h"

ENGINE_TYPE(TrainingItem, engine::Resource);

namespace {

constexpr char IconBundle[] = "commonresources";
constexpr char FinishedAction[] = "finished";

} // namespace

void TrainingItem::Describe(TypeBuilder<TrainingItem>& type)
{
    ENGINE_FIELDS(type, key, animalName, animalType, status, cutsceneName, iconPrefab, upgrade, conditions,
                  currentStatus, cutsceneState);
}

void TrainingItem::PlayCutSceneAction()
{
    // Only NotOpen passes, so a second tap neither tracks the finish again nor replays the
    // cutscene.
    if (cutsceneState != CutsceneState::NotOpen)
        return;
    AnalyticsController::TrackTraining({.trainingId = key, .actionId = FinishedAction});
    StartCutscene();
    // From here Finished() is true and Available() false, and PlayForceCutSceneAction begins to
    // work.
    cutsceneState = CutsceneState::Finished;
}

void TrainingItem::PlayForceCutSceneAction()
{
    if (cutsceneState == CutsceneState::Finished)
        StartCutscene();
}

void TrainingItem::StartCutscene() const
{
    // A missing cutscene leaves the queue as it is; the queue starts either way.
    ActionManager::ReadFromScriptableObject(KelpConstants::PATH_TO_TRAINING_CUTSCENE_ACTIONS, cutsceneName,
                                            std::make_shared<Quest>(), true);
    ActionManager::Start();
}

void TrainingItem::PlayAction()
{
    // The callback keeps a bare `this`, so the item must still exist when it runs. The controller
    // is looked up only then, and without one nothing is remembered.
    upgrade.upgrade.PlayLevel([this] {
        if (const auto controller = TrainingController::Instance())
            controller->SetCurrentTrainingItem(*this);
    });
}

void TrainingItem::BuyAction()
{
    if (const auto price = GetCurrentPrice())
        upgrade.upgrade.TryIncreaseProgressByBuy(*price, nullptr);
}

std::optional<Price> TrainingItem::GetCurrentPrice() const
{
    const int step = upgrade.upgrade.currentProgress;
    // The progress serves as the index of the next price: with three prices, progress 0 to 2 finds
    // one and 3 finds none, which also makes BuyAction do nothing.
    if (step < 0 || step >= static_cast<int>(upgrade.prices.size()))
        return std::nullopt;
    return upgrade.prices[step];
}

Ref<SceneObject> TrainingItem::GetIconPrefab() const
{
    // Without a template name the bundle is not asked at all.
    if (iconPrefab.empty())
        return {};
    return AssetBundlesLoader::GetResourceAsset<SceneObject>(IconBundle, "", iconPrefab, "mould");
}

std::string TrainingItem::LocalizedName() const
{
    return Language::Get(key + ".Key", Training::TrainingConstants::TRAINING_ITEM);
}

std::string TrainingItem::LocalizedDescription() const
{
    return Language::Get(key + ".Description", Training::TrainingConstants::TRAINING_ITEM);
}
