// What the HUD lays over the board: dark layers, banners and the skip button.
#include "match3/screens/hud/HUDController.h"

#include "audio/AudioManager.h"
#include "content/localization/Language.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "match3/elements/layers/Water.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/CompoundBomb.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "player/BoosterType.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

// Alpha stays at 1, so the water turns darker but not see-through.
constexpr Color DimmedWater{0.3f, 0.3f, 0.3f, 1};
constexpr int OrderAboveBackdrop = 10;
constexpr int OrderBelowEffects = -100;
constexpr float ShuffleTurn = 224;
constexpr float ShuffleSwingSeconds = 0.6f;

/// Water is drawn with the board, but cannot be aimed at.
void TintWater(Color color)
{
    // The colour is set outright, not multiplied in, so dimming twice is no darker than dimming
    // once, and white undoes it in one step.
    for (const auto& water : FieldAssistant::GetCachedItems<Water>())
        for (const auto& sprite : water->Owner()->GetComponentsInChildren<SpriteRenderer>())
            sprite->color = color;
}

// The turn and the scaling are joined, so both take the same 0.6 seconds. The sequence is returned
// so that a caller can act on its end.
Sequence Swing(Ref<SceneObject> popup, float angle, float scale)
{
    return Tweens::NewSequence(popup)
        .Append(Tweens::Rotate(popup, {0, 0, angle}, ShuffleSwingSeconds))
        .Join(Tweens::Scale(popup, scale, ShuffleSwingSeconds));
}

// Only the angle is reset before the swing. The scale starts from what the popup has: one left at
// 0.01 by HideShufflePopup grows while it turns, one at full size just turns.
void SwingIn(Ref<SceneObject> popup)
{
    popup->SetActive(true);
    popup->SetLocalAngle(ShuffleTurn);
    Swing(popup, 0, 1);
}

} // namespace

// UnblurSlots has to follow, to undo the carpet, the water's tint and the canvas order.
void HUDController::BlurSlots(BoosterType boosterType)
{
    BlackCarpet->SetActive(true);
    TintWater(DimmedWater);
    // The list starts at WoodenSpoon, so that type gives index 0 and the next one 1. The boosters
    // must keep consecutive enum values in the list's order; a type outside that range makes at()
    // throw.
    fueBoosterIcon->SetSprite(
        boosterImageArray.at(static_cast<int>(boosterType) - static_cast<int>(BoosterType::WoodenSpoon)));
    // The enum's name is part of the text key, so renaming a booster's enum value also changes the
    // keys looked up here.
    fueBoosterName->SetText(Language::Get("Gift." + EnumName(boosterType), "Match3"));
    fueBoosterDesc->SetText(Language::Get("match3fue." + EnumName(boosterType), "Match3"));
    SetAiming(true);
}

void HUDController::UnblurSlots()
{
    BlackCarpet->SetActive(false);
    TintWater(Color::White());
    SetAiming(false);
}

void HUDController::SetAiming(bool aiming)
{
    // With the HUD sunk behind the board, the carpet dims everything else; that includes the settings.
    GetComponent<Canvas>()->SetSorting(aiming ? "BackGround" : "Particles",
                                       aiming ? OrderAboveBackdrop : OrderBelowEffects);
    // While aiming, the settings panel gives up its own sorting and sinks with the rest of the
    // HUD; otherwise it would stay bright above the carpet.
    SettingsPanelTrans->GetComponent<Canvas>()->overrideSorting = !aiming;
}

// This mask is separate from the carpet of BlurSlots. The two can be on together, and each is
// removed only by its own counterpart.
void HUDController::BlurGridForMixRainbow()
{
    CoverSlotGridsBlackMask->SetActive(true);
}

void HUDController::UnBlurGridForMixRainbow()
{
    CoverSlotGridsBlackMask->SetActive(false);
}

// Swings in the HUD's own popup, the one that HideShufflePopup puts away. Copies from
// GetShufflePopup are not affected by either.
void HUDController::ShowShufflePopup()
{
    if (const auto hud = Instance()) {
        AudioAssistant::Shot("MagicSwish");
        SwingIn(hud->ShufflePopup);
    }
}

Ref<SceneObject> HUDController::GetShufflePopup()
{
    const auto hud = Instance();
    if (!hud)
        return nullptr;
    PlayUiSound("magicswish");
    const auto popup = Instantiate(hud->ShufflePopup, UIMainController::Instance()->windowsRoot);
    SwingIn(popup);
    return popup;
}

// Ends at the angle from which SwingIn starts. The popup is switched off only when the swing is
// complete, or the swing would not be seen. The callback holds the popup itself and does not need
// the HUD.
void HUDController::HideShufflePopup()
{
    if (const auto hud = Instance())
        Swing(hud->ShufflePopup, ShuffleTurn, 0.01f).OnComplete([popup = hud->ShufflePopup] {
            popup->SetActive(false);
        });
}

void HUDController::ShowPartyTimePopup()
{
    AudioAssistant::SwitchMusicPlayPause(false);
    AudioAssistant::Shot("partyTimeEnter");
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(Instance()->PartyTimePopupSkeletonArt, {{"show"}}, true);
    Character::PoseCurrent(CharacterSkeletonPose::dancing);
}

void HUDController::SetFirework(Vec3 position, int count)
{
    const auto hud = Instance();
    if (!hud)
        return;
    const auto copy = Instantiate(hud->firework, UIMainController::Instance()->windowsRoot);
    // The bomb is optional; without one the copy still appears, but `count` has no effect.
    if (const auto bomb = copy->GetComponent<CompoundBomb>())
        bomb->SetCount(count);
    // Moves a copy with a RectTransform just above the given point and keeps its own depth: (2, 3)
    // becomes (2, 3.75). Any other copy stays where it was created.
    if (RectTransform::Find(*copy))
        copy->SetWorldPosition({position.x, position.y + 0.75f, copy->WorldPosition().z});
}

void HUDController::ShowTapToSkipButton()
{
    if (!Instance())
        return;
    // The button belongs to UIMainController. The test for a HUD above only keeps it from
    // appearing outside a level's screen.
    const auto skip = UIMainController::Instance()->skip;
    skip->SetActive(true);
    skip->GetComponentInChildren<Button>()->onClick.Add(SessionAssistant::logic.Get(), &LevelLogic::OnClickTapToSkip);
}

void HUDController::HideTapToSkipButton()
{
    if (Instance())
        UIMainController::Instance()->skip->SetActive(false);
}
