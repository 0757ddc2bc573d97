// The training page of the journal with the trainings of the settings: the tiger's half done, the lion's steps all
// won and its show still to come, the zebra's learnt and shown; the tabs of species without trainings are grey.
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "quests/training/TrainingController.h"
#include "quests/training/screens/UITraingTypeContainer.h"
#include "quests/training/screens/UITrainingItemContainer.h"

namespace gametool {
namespace {

void SetProgress(const std::string& key, int done, CutsceneState state)
{
    for (const auto& item : TrainingController::Instance()->trainingItems)
        if (item && item->key == key) {
            item->currentStatus = Shop::Status::unlocked;
            item->upgrade.upgrade.currentProgress = done;
            item->cutsceneState = state;
        }
}

void ShowTrainingPage(Training::AnimalType chosen)
{
    StageWindows();
    SetProgress("TigerBalance", 1, CutsceneState::NotOpen);
    SetProgress("LionRoar", 2, CutsceneState::NotOpen);
    SetProgress("ZebraStripes", 2, CutsceneState::Finished);
    const Ref<UITraingTypeContainer> page =
        Instantiate(RequireTemplate("quests/training/TrainingTab"), StageWindows()->windowsRoot)
            ->GetComponent<UITraingTypeContainer>();
    Step();
    // As the journal does when it opens the page.
    TrainingController::Instance()->CheckItemsConditions();
    page->itemContainer->UpdateContainer();
    page->UpdateContainer();
    page->OnChoise(chosen, page->GetByOrigin(TrainingType{chosen}));
    Wait(1);
}

const Registered<GalleryEntry> entries{
    {"quests/TrainingTab", [] { ShowTrainingPage(Training::AnimalType::tigers); }},
    {"quests/TrainingTab-Lions", [] { ShowTrainingPage(Training::AnimalType::lions); }},
};

} // namespace
} // namespace gametool
