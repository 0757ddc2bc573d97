/*
 * Animates one lizard and carries out its two ways of leaving the board. DestroyChipFunction is
 * the catch, which collects it for its goal and scores. FlyAway is the escape, which plays the
 * jump and then moves the lizard left while Update fades the picture. Both end in DestoryNow.
 */
#include "match3/blockers/creatures/Lizard.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/session/AnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {
constexpr int Score = 6000;
constexpr float CrouchSeconds = 1.3f;
} // namespace

ENGINE_TYPE(Lizard, ChipElement);

void Lizard::Describe(TypeBuilder<Lizard>& type)
{
    ENGINE_REQUIRED(type, ChipSkeleton);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Lizard::OnCreate()
{
    ChipElement::OnCreate();
    chip->chipType = Chip::LIZARD_CHIP_TYPE;
    // The colour may not be set yet, so OnStart chooses the skin again.
    StopAnim();
}

void Lizard::SetupLizard(int colorid)
{
    chip->id = colorid;
}

void Lizard::PlayAnim(int type)
{
    if (isDestroying)
        return;
    // The names stand in the order of Anim, whose values index them; a type out of range plays
    // idle.
    constexpr std::array Animations{"idle", "jump", "collect", "escape"};
    // An id outside the colours is clamped, so -1 wears skin 0.
    ChipSkeleton->SetSkin(std::to_string(std::clamp(chip->id, 0, ColorCount - 1)));
    ElementKit::PlaySkeleton(ChipSkeleton, Animations[type >= Idle && type <= Escape ? type : Idle],
                             type == Idle || type == Escape);
}

void Lizard::Update()
{
    // The shift grows by 0.5 a second, so the lizard is invisible after 2 seconds of fading, and
    // the alpha is held at 0 from then on.
    shift = StartDoFade ? shift + Time::Delta() * doFadeTime : 0;
    ChipSkeleton->SetAlpha(1 - std::min(shift, 1.f));
}

Routine Lizard::DestroyChipFunction()
{
    if (std::exchange(isDestroying, true)) {
        Log("已经在销毁了");
        co_return;
    }
    SetMatching(true);
    const bool counted = ElementKit::Collect(
        *this, {.id = ChipType::Lizard, .upScale = 1, .mouldName = "Lizard_collect", .childID = chip->id});
    if (counted)
        ElementKit::ShowScore(WorldPosition(), chip->id, Score);

    ElementKit::PlaySound("GemsGained");
    chip->collapseToPowerup = false;
    SetMatching(false);
    // Needs the chip's cell, so it comes before the chip is removed.
    EventManager::NotifyChipDestroy(chip->GetSlot());
    DestoryNow();
    if (!counted)
        Log("<color=red>todo:// 处理篮子不是收集目标的逻辑 Error - Not Collect Lizard!</color>");
}

Routine Lizard::FlyAway()
{
    // The mark makes IsStanding false, so the turn logic leaves the lizard alone. isDestroying
    // stays false, or PlayAnim would ignore the jump and escape clips.
    chip->destroing = true;
    ElementKit::PlaySound("lollipopflyaway");
    PlayAnim(Jump);
    co_await Seconds(CrouchSeconds);

    AnimationAssistant::main->MoveToPosition(Owner(), WorldPosition() + Vec3(0, 1.1f, 0), 0.24f, 1, 0);
    co_await Seconds(0.25f);

    PlayAnim(Escape);
    StartDoFade = true;
    co_await Seconds(AnimationAssistant::main->MoveToPosition(Owner(), WorldPosition() - Vec3(2, 0, 0), 3.2f, 1, 0));
    DestoryNow();
}

} // namespace Match3Engine
