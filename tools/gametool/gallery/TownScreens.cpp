/*
 * Shows the town screen in three conditions: as loaded, busy with timed offers and tournaments,
 * and with a quest banner. The later two start with ShowTown and then work on the live
 * GameController and its GameUI, so the map scene has to be loaded first.
 */
#include "core/DateTimeUtils.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "quests/QuestSystem.h"
#include "quests/notification/UIQuestNotification.h"
#include "social/KelpSocialController.h"

namespace gametool {
namespace {

void ShowTown()
{
    // The managers are made before the scene is loaded, and the wait gives the scene time to
    // settle before a caller changes it.
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
}

/// A hard level, running periods and both tournaments.
void ShowBusyTown()
{
    constexpr int Hour = 3600;
    ShowTown();
    const Ref<GameController> game = GameController::Instance();
    GameController::GetProgress().MaxMatch3Level = 45;
    game->UseInfinityLives(2 * Hour);
    game->UseInfinityDoubleChip(Hour / 2);
    const Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    social->StarTourEventState = social->ClanTourEventState = SocialEventState::Opening;
    // 30 hours leave 1 day and 6 hours for the star tournament, 60 hours leave 2 days and 12 hours
    // for the clans'.
    social->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + 30 * Hour;
    social->ClanTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + 60 * Hour;
    const Ref<UIGameWindow> screen = game->GameUI;
    screen->starTourRank = 6;
    // The screen is refreshed by hand, after the progress, the periods and the tournament states
    // have been set.
    screen->UpdateElements();
    screen->SetupLevelButton();
    screen->UpdateStarTourIcon(-1);
    screen->UpdateClanTourIcon();
    screen->ShowTurnplateBtn();
    screen->SetTurnplateHint(true);
    screen->ZephyPass->SetActive(true);
    Wait(1.5);
}

/// The banner of a new quest, at rest at the top right.
void ShowQuestNotice()
{
    ShowTown();
    const Ref<UIGameWindow> screen = GameController::Instance()->GameUI;
    screen->questNotification->GetComponent<UIQuestNotification>()->ShowNotification(
        QuestSystem::Instance()->GetQuestByName("townhall_rebuild"), 10, true);
    Wait(1);
}

const Registered<GalleryEntry> entries{
    {"town/Screen", ShowTown}, {"town/Screen-busy", ShowBusyTown}, {"town/Screen-quest", ShowQuestNotice}};

} // namespace
} // namespace gametool
