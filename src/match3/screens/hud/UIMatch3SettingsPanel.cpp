/*
 * Connects the pause panel's switches to sound, music, vibration, game speed and input, and runs
 * the way to the quit popup. OnEnable copies the current settings into the switches. A close press
 * that passes its checks sets `isPaused` and starts PauseRoutine, which locks input, waits for the
 * board to settle, and then opens the popup or gives way to whatever stopped play.
 */
#include "match3/screens/hud/UIMatch3SettingsPanel.h"

#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "cutscenes/ActionManager.h"
#include "devtools/replay/ReplayController.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "game/app/AppUtils.h"
#include "match3/input/ControlAssistant.h"
#include "match3/screens/endings/UIQuitMatch3Window.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr std::array Speeds{1.f, 1.5f, 2.f};
// How long the board must stay able to finish, without a break, before the popup may open.
constexpr float StillSeconds = 0.5f;

/// Any other speed counts as the normal one.
size_t SpeedIndex()
{
    const auto game = GameController::Instance();
    // A speed that isn't listed gives index 3, and 3 % 3 = 0.
    return game ? (std::ranges::find(Speeds, game->GameSpeed) - Speeds.begin()) % Speeds.size() : 0;
}

} // namespace

ENGINE_TYPE(UIMatch3SettingsPanel, Component);

void UIMatch3SettingsPanel::Describe(TypeBuilder<UIMatch3SettingsPanel>& type)
{
    ENGINE_REQUIRED(type, MuteSoundButton, MuteMusicButton, DisableVibrateButton, SpeedButtonSp, bgmask);
    ENGINE_FIELDS(type, SpeedButtons);
    ENGINE_METHODS(type, OnButtonMuteEffectAudioClick, OnButtonMuteMusicClick, OnButtonDisableVibrateClick, OnSetBgMask,
                   Fold, OnButtonSpeedClick, OnButtonCloseMatch3Click);
}

void UIMatch3SettingsPanel::OnEnable()
{
    ShowSpeed();
    if (const auto audio = AudioManager::Instance()) {
        // Setting the switches silently shows the stored state without running the click handlers.
        MuteSoundButton->SetOnSilently(audio->IsSoundOn());
        MuteMusicButton->SetOnSilently(audio->IsMusicOn());
        DisableVibrateButton->SetOnSilently(audio->IsVibrateOn());
    }
}

void UIMatch3SettingsPanel::OnButtonMuteEffectAudioClick(bool value)
{
    // True means that sound is on, in spite of the button's name: OnEnable fills the same switch
    // from IsSoundOn.
    AudioManager::Instance()->SwitchSound(value, true);
    AudioAssistant::SwitchSound(value);
}

void UIMatch3SettingsPanel::OnButtonMuteMusicClick(bool value)
{
    AudioManager::Instance()->SwitchMusic(value, true);
    AudioAssistant::SwitchMusic(value);
}

void UIMatch3SettingsPanel::OnButtonDisableVibrateClick(bool value)
{
    AudioManager::Instance()->SwitchVibrate(value, true);
}

void UIMatch3SettingsPanel::OnSetBgMask()
{
    isbgShow = !isbgShow;
    bgmask->SetActive(isbgShow);
    // The flag starts false and flips on each call, so locks and unlocks alternate, beginning with
    // a lock.
    isbgShow ? ControlAssistant::LockInput(false) : ControlAssistant::UnlockInput();
}

void UIMatch3SettingsPanel::Fold()
{
    HUDController::Instance()->PauseButton->SetOn(false);
}

void UIMatch3SettingsPanel::ShowSpeed()
{
    // `at` throws when sprites are too few, so `SpeedButtons` needs one for each entry of
    // `Speeds`, in the same order.
    SpeedButtonSp->SetSprite(SpeedButtons.at(SpeedIndex()));
}

void UIMatch3SettingsPanel::OnButtonSpeedClick()
{
    // Steps through 1, 1.5 and 2 and wraps: from 2, (2 + 1) % 3 = 0 leads back to 1.
    AppUtils::SetTimeScale(Speeds[(SpeedIndex() + 1) % Speeds.size()]);
    ShowSpeed();
}

void UIMatch3SettingsPanel::OnButtonCloseMatch3Click()
{
    // This comes before the checks, so even a press that they refuse stops a running replay.
    if (const auto replay = ReplayController::Instance())
        replay->StopReplayCorotine();
    Log("todo...关闭返回按钮事件需处理");
    if (ActionManager::IsRunning() && !ActionManager::IsPaused())
        return Log("ActionManager...IsRunning && !IsPaused");
    if (!SessionAssistant::main->showHint)
        return Log("showHint = false");
    if (!window)
        Log("this.window == null");
    // `isPaused` keeps a second press from starting another routine during the wait, and a popup
    // that is already fully open needs none.
    if (isPaused || !SessionAssistant::IsPlaying() || (window && window->IsWindowCompletelyOpen()))
        return;
    if (window)
        Log("!this.isPaused && !this.window.IsWindowCompletelyOpen()");
    isPaused = true;
    StartRoutine(PauseRoutine());
}

Routine UIMatch3SettingsPanel::PauseRoutine()
{
    Fold();
    ControlAssistant::LockInput(false);
    const auto windows = UIMainController::Instance();
    if (const auto tutorial = windows->GetWindow(UIConstants::POPUP_MATCH3_FUE))
        tutorial->CloseWindow();
    window = windows->GetWindow<UIQuitMatch3Window>(UIConstants::WINDOW_QUIT_MATCH3);

    // The move under way may win or lose the level; then that ending takes over.
    const auto session = SessionAssistant::main;
    // Still time adds up frame by frame, and one busy frame sets it back: after 0.4 seconds of
    // stillness a new move starts the count from 0 again. The loop also ends as soon as play
    // stops.
    for (float still = 0; still <= StillSeconds && session->isPlaying;) {
        co_await Seconds(0);
        still = session->CanIFinish() ? still + Time::Delta() : 0;
    }
    // Cleared ahead of the exits below, so a later press gets through whichever one is taken.
    isPaused = false;
    if (SessionAssistant::logic->IsComplete())
        co_return;
    // Play stopped for something else, such as a shuffle: no question comes, so the board is given back.
    if (!session->isPlaying) {
        ControlAssistant::UnlockInput();
        co_return;
    }

    // Releases the lock taken at the start of the routine, before the session itself is paused.
    ControlAssistant::UnlockInput();
    session->PauseSession();
    Match3AnalyiticsController::OnLevelScore(HUDController::GetScore());
    // With no collect logic the popup still opens, just without being given a goal list.
    if (const auto logic = CollectLevelLogic::Current())
        window->SetData(logic->GetMainTaskList());
    window->OpenWindow();
}
