#include "engine/assets/Template.h"
#include "engine/data/Clock.h"
#include "events/daily/DailyBonusController.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/UIDailyBonusPopup.h"
#include "events/daily/UIDailyQuestPopup.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "match3/board/ChipType.h"
#include "player/ProgressData.h"
#include "player/save/LocalStorage.h"

namespace gametool {
namespace {

/// A Tuesday, on which the weekday quest runs.
void StageQuestDay()
{
    engine::Clock::UseVirtual(engine::DateTime(2030, 3, 5, 10));
    StageTownScreen();
    GameController::GetProgress().MaxMatch3Level = 30;
}

/// The quest of the week on its third step, with some of it collected.
void OpenQuestOnThirdStep(UIDailyQuestPopup& popup)
{
    StageQuestDay();
    const auto quests = DailyQuestController::CreateInstance(true);
    quests->RefreshDailyQuestOpenStatus();
    quests->CheckDailyQuestReset();
    quests->RefreshCurrentSteps();
    quests->RefreshCurrentSteps();
    quests->CurrentQuestData.currentStepCollected = 37;
    popup.Reset();
    popup.SetData();
    popup.OpenPopup();
}

/// The same, on its page that explains the quest.
void OpenQuestExplained(UIDailyQuestPopup& popup)
{
    OpenQuestOnThirdStep(popup);
    Wait(0.5);
    popup.OpenExplain();
}

/// The quest strip of the town screen.
void ShowQuestStrip()
{
    StageQuestDay();
    const auto quests = DailyQuestController::CreateInstance(true);
    quests->RefreshDailyQuestOpenStatus();
    quests->CheckDailyQuestReset();
    quests->CurrentQuestData.currentStepCollected = 12;
    const Ref<UIGameWindow> screen = GameController::Instance()->GameUI;
    screen->DailyQuestPanel->SetData();
    screen->DailyQuestPanel->UpdateDailyQuestIcon();
    Wait(1);
}

/// The short word on the quests, which opens their ladder.
void OpenQuestWord(UIDailyQuestExplainPopup& popup)
{
    StageQuestDay();
    popup.OpenPopup();
}

/// A player back for the fourth day in a row: the calendar comes in with today's box.
void OpenFourthDay(UIDailyBonusPopup&)
{
    StageQuestDay();
    const auto bonus = DailyBonusController::CreateInstance(true);
    bonus->IsFueShown = true;
    bonus->day = 4;
    bonus->index = {0, 0, 0};
    bonus->lastTime = 0;
    bonus->IsDailyBonusGiftBoxAvaiable();
    bonus->RefreshDailyBonusSystem();
}

/// Back from today's box: the page tears off and tomorrow's box shows.
void OpenAfterTheBox(UIDailyBonusPopup& popup)
{
    OpenFourthDay(popup);
    Wait(0.2);
    popup.CloseWindow();
    Wait(0.5);
    DailyBonusController::Instance()->ApplyReward();
    popup.SetData(true);
    popup.OpenWindow();
}

/// The daily target of wins on the town screen, with twelve of the fifty won.
void ShowDailyTarget()
{
    StageQuestDay();
    LocalStorage::SaveDailyCount(12);
    Instantiate(RequireTemplate("windows/daily/parts#Target"), StageWindows()->windowsRoot);
    Wait(1);
}

/// A quest's target in the world for each kind a quest may ask for, with the digits of three difficulties.
void ShowCollectItems()
{
    using Match3Engine::ChipType;
    StageCamera();
    const int kinds[] = {ChipType::ChipBlue,    ChipType::ChipRed,      ChipType::Bomb_H,       ChipType::Bomb_V,
                         ChipType::Bomb_Square, ChipType::Bomb_FishFly, ChipType::Bomb_Rainbow, ChipType::Bomb_Splash};
    const Ref<SceneObject> source = RequireTemplate("windows/daily/parts#CollectItem");
    for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i) {
        const Ref<SceneObject> item = PutOnStage(source);
        item->SetWorldPosition(
            Vec3(-1.8f + 1.2f * static_cast<float>(i % 4), 0.8f - 1.6f * static_cast<float>(i / 4), 0));
        item->GetComponent<DailyQuestCollectItem>()->SetChipIcon(
            kinds[i], kinds[i] <= ChipType::ChipCyan ? kinds[i] : 0, 1 + i % 3);
    }
    Wait(0.5);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIDailyQuestPopup>(UIDailyQuestPopup::NameId, OpenQuestOnThirdStep),
    WindowSample<UIDailyQuestPopup>(std::string(UIDailyQuestPopup::NameId) + "-Explained", OpenQuestExplained),
    WindowSample<UIDailyQuestExplainPopup>("DailyQuestExplainPopup", OpenQuestWord),
    WindowSample<UIDailyBonusPopup>("DailyBonusPopup", OpenFourthDay, 0.8),
    WindowSample<UIDailyBonusPopup>("DailyBonusPopup-Opened", OpenAfterTheBox, 3.5),
    {"town/DailyQuestStrip", ShowQuestStrip},
    {"town/DailyTarget", ShowDailyTarget},
    {"town/DailyQuestCollectItems", ShowCollectItems},
};

} // namespace
} // namespace gametool
