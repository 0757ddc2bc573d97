// The panels that slide in and out, and the booster bar's part in locking the input.
#include "match3/screens/hud/HUDController.h"

#include "core/InvokeHelper.h"
#include "engine/colliders/Collider2D.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "player/BoosterType.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr float AdBoosterDelay = 4;

// Returns a copy of the list, empty without a HUD, so the loops over it need no test of their own.
std::vector<Ref<BoosterButton>> Buttons()
{
    const auto hud = HUDController::Instance();
    return hud ? hud->boosterButtons : std::vector<Ref<BoosterButton>>();
}

// Locked boosters are passed over in both directions, so switching the others back on cannot open
// one that the player has not unlocked. Without a GameController no button changes.
void SetUnlockedButtonsInteractable(bool interactable)
{
    const auto game = GameController::Instance();
    for (const auto& button : Buttons())
        if (game && !game->IsBoosterLocked(button->boosterType))
            button->SetInteractable(interactable);
}

} // namespace

void HUDController::ShowHUD()
{
    if (const auto hud = Instance())
        hud->ProgressPanelTrans->ShowElement();
    ShowBoosterButtonPanel();
    InvokeHelper::Invoke(ShowBoosterFromWatchAdButton, AdBoosterDelay);
    ShowingHUD = true;
}

void HUDController::HideHUD()
{
    if (const auto hud = Instance()) {
        hud->ProgressPanelTrans->HideElement();
        HideBoosterButtonPanel();
        ShowingHUD = false;
    }
}

// Works out each button's state afresh, so a booster unlocked since the last call opens here. This
// is also why SetOtherBoosterButtonAlive can call it to undo SetOtherBoosterButtonGray.
void HUDController::ShowBoosterButtonPanel()
{
    const auto hud = Instance();
    if (!hud)
        return;
    if (const auto game = GameController::Instance()) {
        for (const auto& button : hud->boosterButtons) {
            button->Owner()->SetActive(true);
            if (game->IsBoosterLocked(button->boosterType)) {
                button->LockBoosters();
                button->Disable();
            } else {
                Log("09231-- ShowBoosterButtonPanel {}", EnumName(button->boosterType));
                button->Enable();
                button->RefreshSelfOnly();
            }
        }
    }
    // The panels slide in even when there is no GameController to set the buttons' states.
    for (const auto& panel : {hud->SettingsPanelTrans, hud->BottomBusterPanelTrans, hud->BottomBusterPanelTransBG})
        panel->ShowElement();
}

// Takes the settings panel away along with the booster bar; ShowSettingsPanel brings back the
// settings alone.
void HUDController::HideBoosterButtonPanel()
{
    if (const auto hud = Instance())
        for (const auto& panel : {hud->SettingsPanelTrans, hud->BottomBusterPanelTrans, hud->BottomBusterPanelTransBG})
            panel->HideElement();
}

// The argument is not used: the armed booster is the one GameController reports as selected, so
// the selection must be made before this call.
void HUDController::SetOtherBoosterButtonGray(BoosterType)
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    for (const auto& button : Buttons()) {
        Log("bt:: 道具  boosterType = {}", EnumName(button->boosterType));
        // The selected booster is tested first so that it stays usable. Locked ones keep the look
        // they have, and only the remaining ones are disabled.
        if (game->IsBoosterSelected(button->boosterType)) {
            Log(" -- bt::  Enable();");
            button->Enable();
        } else if (game->IsBoosterLocked(button->boosterType)) {
            Log(" -- bt::  尚未解锁");
        } else {
            button->Disable();
        }
    }
}

void HUDController::DisableBoosterButton()
{
    SetUnlockedButtonsInteractable(false);
}

void HUDController::EnableBoosterButton()
{
    SetUnlockedButtonsInteractable(true);
}

void HUDController::StopBoosterAnimation()
{
    for (const auto& button : Buttons())
        button->PlayUseToWinAnimation(false);
}

// The bar is searched by type, so a type that has no button changes nothing.
void HUDController::RefreshBoosterButton(BoosterType boosterType)
{
    for (const auto& button : Buttons()) {
        Log("boosterType = {}", EnumName(boosterType));
        if (button->boosterType == boosterType)
            button->Refresh();
    }
}

// EnableButtons undoes the boosters and the cells, but does not turn the pause toggle on again.
void HUDController::DisableButtons(bool ctlSettingBtn)
{
    const auto hud = Instance();
    if (!hud)
        return;
    if (ctlSettingBtn)
        hud->PauseButton->SetOn(false);
    DisableBoosterButton();
    SetAllColliders(false);
}

void HUDController::EnableButtons()
{
    if (!Instance())
        return;
    EnableBoosterButton();
    SetAllColliders(true);
}

// Does nothing before there is a field. The list may hold empty entries and slots without a
// collider, and both are skipped.
void HUDController::SetAllColliders(bool state)
{
    if (!FieldAssistant::main)
        return;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
        if (const auto collider = slot ? slot->GetComponent<Collider2D>() : nullptr)
            collider->SetEnabled(state);
}

void HUDController::ShowSettingsPanel()
{
    if (const auto hud = Instance())
        hud->SettingsPanelTrans->ShowElement();
}

void HUDController::ShowCoinPanel()
{
    UserPanelTrans->ShowElement();
}

void HUDController::HideCoinPanel()
{
    UserPanelTrans->HideElement();
}

// The toggle being on means muted, so without a HUD the music counts as not muted.
bool HUDController::GetMusicMute()
{
    return Instance() && Instance()->MusicButton->IsOn();
}

// Here on means enabled, so without a HUD vibration counts as off.
bool HUDController::GetVibrateEnabled()
{
    return Instance() && Instance()->VibrateButton->IsOn();
}

// The helper goes at once, whatever mood is passed in.
void HUDController::HideCurrentNPC(bool)
{
    if (const auto helper = Character::Current())
        helper->HideNow();
}
