/*
 * Keeps the season pass running: it opens the pass by the player's level, turns won levels into
 * waiting points and restarts the ladder when the period's end moves. A reset writes the save
 * section first, then rebuilds the working copy `ZephyDatas` from it and the loaded settings, then
 * shows the popup. Later step changes here touch only `ZephyDatas`, so the two can differ until
 * something writes the section again. The popup is looked up by name at each use, and the flag
 * `popupWaiting` keeps a second opening from being queued beside a running wait.
 */
#include "events/pass/ZephyPassController.h"

#include "content/AssetBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "engine/data/DateTime.h"
#include "engine/reflect/Describe.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassPressSettings.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelMapAssistant.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ZephyPassController, engine::Component);

namespace {

constexpr int DaySeconds = DateTimeUtils::SECONDS_IN_DAY;

// Counts the days between the first of this month and the first of the next, which leaves leap
// years to the date class: for February 2024 it is 1 March minus 1 February, 29. December has to
// step into January of the next year.
int DaysInMonth(int year, int month)
{
    const engine::DateTime first(year, month, 1);
    const engine::DateTime next = month == 12 ? engine::DateTime(year + 1, 1, 1) : engine::DateTime(year, month + 1, 1);
    return (next - first).Days();
}

Ref<UIZephyPassPopup> RegisteredPopup()
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(ZephyPassController::PopupName).As<UIZephyPassPopup>();
}

bool InTown()
{
    return SceneLoader::HasInstance() && SceneLoader::Instance()->CurrentSceneName == SceneLoader::Town;
}

/// A window open over the town screen, which a popup of its own accord does not cover.
bool WindowInFront()
{
    return UIMainController::HasInstance() && UIMainController::Instance()->WindowsHoldingQueue() >= 2;
}

} // namespace

void ZephyPassController::Describe(TypeBuilder<ZephyPassController>& type)
{
    ENGINE_FIELDS(type, LastZephyPassEndingTime, CurrentZephyPassEndingTime, collectlastlevel);
}

ZephyPassDatas& ZephyPassController::Section()
{
    // Stands in while there is no storage controller. Being static, it keeps the returned
    // reference valid and holds what is written to it between calls, though no save takes it up.
    static ZephyPassDatas unsaved;
    return StorageController::HasInstance() ? StorageController::Instance()->Data().zephyPassDatas : unsaved;
}

void ZephyPassController::Init()
{
    const auto game = GameController::Instance();
    isZephyPassOpen =
        game && game->GameSettings()->ZephyPassOpenMatchLevel < GameController::GetProgress().MaxMatch3Level;
    LoadSettings();
}

void ZephyPassController::LoadSettings()
{
    settings = AssetBundlesLoader::GetZephyPassDataAsset("", SettingsName);
    // The test covers an empty list as well as a lone free track. It only warns, so the code that
    // reads a track checks the size and the pointer again.
    if (!settings || settings->zephyPassStepsConfigures.size() <= ZephyPassPressSettings::PaidTrack)
        engine::LogWarning("the season pass's settings \"{}\" lack their two tracks", SettingsName);
}

int ZephyPassController::PointsOfLevel(int level)
{
    static constexpr int PointsByTier[] = {1, 2, 5};
    // The clamp keeps the index inside the table whatever tier the level reports: a tier above 2
    // counts as 2 and gives 5 points, a negative one gives 1. With the boost a level of tier 1
    // gives 2 * 2 = 4.
    const int tier = std::clamp(Match3Engine::LevelMapAssistant::getkvLevelBalanceLevelDiffcult(level), 0, 2);
    const auto game = GameController::Instance();
    return PointsByTier[tier] * (game && game->IsInfiniteDoubleKey() ? 2 : 1);
}

void ZephyPassController::CountWonLevel(int level)
{
    // Refreshed before the test, so that the win which opens the pass already brings its points.
    RefreshZephyPassOpenStatus();
    if (IsZephyPassOpen())
        collectlastlevel += PointsOfLevel(level);
}

int ZephyPassController::PeriodEndAfter(int localNow)
{
    // The next local midnight; at exactly midnight it is the one a whole day later, so the first
    // second of a month already belongs to the new period. From 10 March, 15:00, this is the start
    // of 11 March, and the 31 - 10 = 21 days added below lead to the start of 1 April.
    const int dayEnd = localNow - localNow % DaySeconds + DaySeconds;
    const engine::DateTime today = engine::DateTime::FromUnixSeconds(localNow);
    return dayEnd + (DaysInMonth(today.Year(), today.Month()) - today.Day()) * DaySeconds;
}

int ZephyPassController::GetCurrentZephyPassEndingTime() const
{
    return PeriodEndAfter(DateTimeUtils::GetCurrentLocalTime());
}

bool ZephyPassController::CheckZephyPassReset()
{
    CurrentZephyPassEndingTime = GetCurrentZephyPassEndingTime();
    // Compared for equality, not order, so a clock set back into another month starts a period
    // too. The initial 0 matches no real end, hence the first check of a new record resets as
    // well.
    if (CurrentZephyPassEndingTime == LastZephyPassEndingTime)
        return false;
    // Stored before the reset, so that a check made while the reset runs finds the period already
    // current.
    LastZephyPassEndingTime = CurrentZephyPassEndingTime;
    engine::Log("重置ZephyPass");
    ResetZephyPass();
    return true;
}

void ZephyPassController::ResetZephyPass()
{
    ZephyPassDatas& section = Section();
    section.PassToday.currentquestIndex = 1;
    section.PassToday.currentStepCollected = 0;
    const int steps = settings && !settings->zephyPassStepsConfigures.empty() && settings->zephyPassStepsConfigures[0]
                          ? settings->zephyPassStepsConfigures[0]->Count()
                          : 0;
    // The lists are the save section's own and are changed in place. They grow to the free track's
    // step count but never shrink; without settings the count is 0 and the claims stay as they
    // are.
    for (std::vector<bool>* claims : {&section.freeclain, &section.payclain}) {
        if (std::ssize(*claims) < steps)
            claims->resize(steps);
        for (int i = 0; i < steps; ++i)
            (*claims)[i] = false;
    }
    // Has to follow the writes above, since it copies the section, and to precede the popup's
    // opening, which then shows the new period.
    InitPassThisRound();
    if (!InTown() || popupWaiting)
        return;
    if (WindowInFront())
        StartRoutine(OpenPopupWhenInFront());
    else if (const auto popup = RegisteredPopup())
        popup->OpenPopup();
}

Routine ZephyPassController::OpenPopupWhenInFront()
{
    popupWaiting = true;
    // Clears the flag when the coroutine's frame is destroyed, so a wait that is stopped midway
    // does not block later ones.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{popupWaiting};
    // Checked anew each frame; leaving the town ends the wait without a popup.
    while (InTown() && WindowInFront())
        co_await engine::NextFrame();
    // Looked up only after the wait, as the popup may have gone or been opened by the player
    // meanwhile.
    if (const auto popup = RegisteredPopup(); popup && InTown() && !popup->IsWindowVisible())
        popup->OpenPopup();
}

void ZephyPassController::InitPassThisRound()
{
    ZephyDatas = GetQuestFromConfigure();
    if (const auto popup = RegisteredPopup())
        popup->SetData();
}

// Builds a fresh record: progress and the payment state come from the save, the goal, box and
// gifts of the step from the paid track. Without that track these three keep their defaults.
ZephyPassDatas::ZephyPassData ZephyPassController::GetQuestFromConfigure() const
{
    const ZephyPassDatas::ZephyPassData& saved = Section().PassToday;
    ZephyPassDatas::ZephyPassData today;
    const int i = saved.currentquestIndex;
    today.currentquestIndex = i;
    today.PayInformation = saved.PayInformation;
    today.currentStepCollected = saved.currentStepCollected;
    if (settings) {
        today.zephyPassStepsConfigures = settings->zephyPassStepsConfigures;
        if (settings->zephyPassStepsConfigures.size() > ZephyPassPressSettings::PaidTrack)
            if (const auto& track = settings->zephyPassStepsConfigures[ZephyPassPressSettings::PaidTrack]) {
                today.currentStepGoal = track->GetCurrentStepPassGoal(i);
                today.currentStepRewardBoxSize = track->GetCurrentStepPassAwardsGiftBox(i);
                today.currentStepRewardsList = track->GetCurrentStepPassAwards(i);
            }
    }
    today.IconSlider = 0;
    return today;
}

void ZephyPassController::RefreshCurrentSteps()
{
    ZephyDatas.currentStepCollected = 0;
    // The index grows without a bound and the track's lookups wrap it: on a track of 30 steps,
    // index 30 reads step 0 again. Without a paid track the index still moves on, while goal and
    // rewards stay those of the step before.
    ++ZephyDatas.currentquestIndex;
    const auto& tracks = ZephyDatas.zephyPassStepsConfigures;
    if (tracks.size() <= ZephyPassPressSettings::PaidTrack || !tracks[ZephyPassPressSettings::PaidTrack])
        return;
    const auto& track = tracks[ZephyPassPressSettings::PaidTrack];
    ZephyDatas.currentStepGoal = track->GetCurrentStepPassGoal(ZephyDatas.currentquestIndex);
    ZephyDatas.currentStepRewardBoxSize = track->GetCurrentStepPassAwardsGiftBox(ZephyDatas.currentquestIndex);
    ZephyDatas.currentStepRewardsList = track->GetCurrentStepPassAwards(ZephyDatas.currentquestIndex);
}

bool ZephyPassController::RefreshZephyPassOpenStatus()
{
    if (isZephyPassOpen)
        return false;
    const auto game = GameController::Instance();
    if (!game || GameController::GetProgress().MaxMatch3Level < game->GameSettings()->ZephyPassOpenMatchLevel)
        return false;
    engine::Log("dq:: ZephyPassOpenMatch3Level 启用功能");
    isZephyPassOpen = true;
    return true;
}

void ZephyPassController::ApplyReward(int level, int pay)
{
    const auto& tracks = ZephyDatas.zephyPassStepsConfigures;
    if (pay < 0 || pay >= std::ssize(tracks) || !tracks[pay])
        return;
    // Unlike the lookups by step, this does not wrap: a level outside the track grants nothing.
    // Claims are neither checked nor marked here, so that is up to the caller.
    const auto& steps = tracks[pay]->zephyPassStepsRewardItemDatas;
    if (level < 0 || level >= std::ssize(steps))
        return;
    const ZephyPassStepsRewardItemData& step = steps[level];
    for (const auto& gift : step.singleGiftNodeList) {
        if (gift)
            gift->ApplyGift();
        // Without a box only the first entry counts, even when it is empty; with a box the loop
        // runs through the whole list.
        if (step.giftBoxSize == GiftBoxSize::None)
            break;
    }
}
