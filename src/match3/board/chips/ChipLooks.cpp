// A chip's short-lived looks: the hint, the combo highlight and the entrance of a new special chip.

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/VisualTweens.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/effects/ChipAnimations.h"
#include "match3/specials/effects/ShineController.h"

namespace Match3Engine {
namespace {

using namespace engine;

/// By `WantTo`.
constexpr std::array HintClips{"Flashing", "ChipWantUp", "ChipWantDown", "ChipWantLeft", "ChipWantRight"};
/// Lifts a hinted rainbow above its neighbours.
constexpr int HintOrderRaise = 100;

} // namespace

void Chip::Flashing(int /*eventCount*/, WantTo want, bool changeLayer)
{
    if (animController) {
        const auto wanted = static_cast<size_t>(want);
        // A value outside the table, including a negative one that wraps to a huge index, falls
        // back to the plain hint.
        const char* clip = wanted < HintClips.size() ? HintClips[wanted] : HintClips.front();
        animController->SetSpeed(clip, 1);
        animController->Play(clip);
        // The exchange stands last, so the flag is set only when the order is really raised. A
        // second hint before StopFlashing finds it set and does not raise again: order 5 becomes
        // 105, not 205.
        if (changeLayer && powerup == PowerupType::Rainbow && !std::exchange(raisedForHint, true))
            ShiftArtOrder(HintOrderRaise);
    }
    // Subscribes even without a player, since StopFlashing also ends the shine line. StopFlashing
    // removes the subscription first, so a hint ends once.
    SessionAssistant::OnEventCountWasChanged.Add(this, &Chip::StopFlashing);
}

void Chip::StopFlashing()
{
    SessionAssistant::OnEventCountWasChanged.Remove(this, &Chip::StopFlashing);
    if (ShineController::HasInstance())
        ShineController::Instance()->StopShineLine();
    if (!animController)
        return;
    // A hint loops, and stopping a loop puts the chip back in its first pose at once.
    for (const char* clip : HintClips)
        animController->Stop(clip);
    // Lowers by the same amount and only after a raise, so 105 returns to 5 and a chip that was
    // never raised keeps its order.
    if (std::exchange(raisedForHint, false))
        ShiftArtOrder(-HintOrderRaise);
}

// Shifts relative to each renderer's present order, so the parts keep their order among
// themselves. Inactive parts are included; otherwise one that is switched on or off during a hint
// would be raised without being lowered, or the reverse.
void Chip::ShiftArtOrder(int by)
{
    const auto shift = [&](const auto& renderers) {
        for (const auto& renderer : renderers)
            renderer->SetSortingOrder(renderer->SortingOrder() + by);
    };
    shift(artRoot->GetComponentsInChildren<SpriteRenderer>(Inactive::Include));
    shift(artRoot->GetComponentsInChildren<ParticleSystem>(Inactive::Include));
}

void Chip::SetBgLight(bool flag, bool showBGLight)
{
    // A chip without an outline light has no highlight at all, so the background light is skipped
    // too.
    if (!MixPowerOutlineLight)
        return;
    // Fades in quickly and out slowly: 0.05 seconds against 1.
    Tweens::Fade(MixPowerOutlineLight, flag ? 1 : 0, flag ? 0.05f : 1);
    if (flag && showBGLight) {
        MixPowerBackgroundLight = ContentAssistant::main->GetItem("MixPower__bg_light", Vec3(0));
        MixPowerBackgroundLight->SetParent(artRoot, Keep::Local);
        MixPowerBackgroundLight->SetLocalScale(Vec3(1));
    } else if (!flag && MixPowerBackgroundLight) {
        MixPowerBackgroundLight->SetActive(false);
    }
}

void Chip::SetArtRootActive()
{
    artRoot->SetActive(true);
    IsWarmingUp = false;
    // The idle effect follows 0.2 seconds after the art appears, and StartIdleEffect does nothing
    // for a chip without a Rainbow.
    CallLater(0.2f, [this] { StartIdleEffect(); });
}

void Chip::StartIdleEffect()
{
    if (!GetComponent<Rainbow>())
        return;
    // The order is read from the art root itself, while the routine applies it to the root's first
    // child.
    if (const Ref<SpriteRenderer> renderer = artRoot->GetComponent<SpriteRenderer>())
        StartRoutine(ArtToDefaultLayer(0, renderer->SortingOrder()));
    if (animController)
        animController->Play("RainbowIdle");
    if (animations)
        animations->PlayIdleAnimation(childAnimController, true);
}

void Chip::SetLayerToDefault(int order)
{
    StartRoutine(ArtToDefaultLayer(0.5f, order));
}

Routine Chip::ArtToDefaultLayer(float delay, int order)
{
    co_await Seconds(delay);
    // Checked after the wait, because the chip may have started to end or lost its art meanwhile.
    // HideChip and the forced ways of destruction set the flag without stopping this routine.
    if (destroing || artRoot->ChildCount() == 0)
        co_return;
    if (const Ref<SpriteRenderer> renderer = artRoot->Child(0)->GetComponent<SpriteRenderer>())
        renderer->SetSorting(Constants::DEFAULT_RENDER_LAYER, order);
}

} // namespace Match3Engine
